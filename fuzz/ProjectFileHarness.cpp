#include "ProjectFileHarness.h"

#include "platform/AppError.h"
#include "project_file/AppliedRecords.h"
#include "project_file/FieldReader.h"
#include "project_file/ProjectFileFormat.h"

namespace ProjectFileHarness {

GenDesignContents ClearedGeneralDesign() {
    GenDesignContents contents;
    contents.designRows.assign(
        GenDesignContents::NumDesignRows,
        {false, std::vector<std::string>(GenDesignContents::NumDesignCells)});
    contents.resultRows.resize(GenDesignContents::ClearedResultRows);
    contents.culvert = CulvertChoice::Cleared();
    return contents;
}

TaperedInletContents ClearedTaperedInlet() {
    TaperedInletContents cleared;
    cleared.resultRows.resize(4);
    return cleared;
}

DropInletContents ClearedDropInlet() {
    using Cells = DropInletContents::GridTexts;
    DropInletContents cleared;
    cleared.rcb = Cells(4, std::vector<std::string>(DropInletContents::RCBColumns));
    cleared.rcp = Cells(4, std::vector<std::string>(DropInletContents::RCPColumns));
    cleared.weirCalc = Cells(10, std::vector<std::string>(DropInletContents::WeirCalcColumns));
    cleared.weirWeirLength = " ";
    cleared.weirOption = WidthAndLengthGivenComputeHW;
    cleared.barrelWeirLength = " ";
    return cleared;
}

StandardDesignsContents ClearedStandardDesigns() {
    StandardDesignsContents contents;
    for (int grid = 1; grid <= StandardDesignTables::NumGrids; ++grid) {
        const auto columns = static_cast<size_t>(StandardDesignTables::TableOf(grid).columns);
        contents.grids[static_cast<size_t>(grid - 1)].assign(StandardDesignTables::MinGridRows - 1,
                                                             std::vector<std::string>(columns));
    }
    return contents;
}

RunoffChartContents ClearedRunoffChart() {
    RunoffChartContents contents;
    contents.landUsePosition = 0;
    contents.landUseCount = 5;
    contents.slopePosition = 0;
    contents.slopeCount = 4;
    contents.results.resize(7);
    return contents;
}

USGSRegressionContents ClearedUSGSRegression() {
    USGSRegressionContents contents;
    contents.results.resize(8);
    return contents;
}

Mavo1987Contents ClearedMavo1987() {
    Mavo1987Contents contents;
    contents.results.resize(6);
    return contents;
}

CrossSectionContents ClearedCrossSection() {
    CrossSectionContents contents;
    contents.points.resize(CrossSectionContents::NumPoints);
    return contents;
}

RatingCurveContents ClearedRatingCurve() {
    RatingCurveContents contents;
    contents.rows.resize(4);
    return contents;
}

QDepthContents ClearedQDepth() {
    QDepthContents contents;
    contents.mode = 0;
    contents.qElev.resize(10);
    contents.design[QDepthContents::RunoffChart].resize(7);
    contents.design[QDepthContents::Mavo1987].resize(6);
    contents.design[QDepthContents::Yuld2001].resize(8);
    return contents;
}

Outcome Read(std::string_view bytes) {
    Outcome outcome;
    ProjectFileFormat::SectionTable sections;
    sections.Register(1, {{}, [&outcome](FieldReader& in) {
                              SectionLayout::ReadRecord<SiteIDSection>(in, outcome.site);
                          }});
    sections.Register(2, {{}, [&outcome](FieldReader& in) {
                              SectionLayout::ReadRecord<VoskRunoffChartSection>(
                                  in, outcome.runoffChart);
                          }});
    sections.Register(3, {{}, [&outcome](FieldReader& in) {
                              SectionLayout::ReadRecord<USGSRunoffSection>(in,
                                                                           outcome.usgsRegression);
                          }});
    sections.Register(4, {{}, [&outcome](FieldReader& in) {
                              SectionLayout::ReadRecord<USGSMavo1987Section>(in, outcome.mavo1987);
                          }});
    sections.Register(5, {{}, [&outcome](FieldReader& in) {
                              SectionLayout::ReadRecord<TWCrossSectionSection>(
                                  in, outcome.crossSection);
                          }});
    sections.Register(6, {{}, [&outcome](FieldReader& in) {
                              SectionLayout::ReadRecord<TWRatingCurveSection>(in,
                                                                              outcome.ratingCurve);
                          }});
    sections.Register(7, {{}, [&outcome](FieldReader& in) {
                              SectionLayout::ReadRecord<TWQDepthSection>(in, outcome.qDepth);
                          }});
    sections.Register(8, {{}, [&outcome](FieldReader& in) {
                              SectionLayout::ReadRecord<StandardDesignsSection>(
                                  in, outcome.standardDesigns);
                          }});
    sections.Register(9, {{}, [&outcome](FieldReader& in) {
                              SectionLayout::ReadRecord<TaperedInletSection>(in,
                                                                             outcome.taperedInlet);
                          }});
    sections.Register(10, {{}, [&outcome](FieldReader& in) {
                               SectionLayout::ReadRecord<DropInletSection>(in, outcome.dropInlet);
                           }});
    sections.Register(11, {{}, [&outcome](FieldReader& in) {
                               SectionLayout::ReadRecord<GeneralDesignSection>(
                                   in, outcome.generalDesign);
                           }});
    sections.Register(12, {{}, [&outcome](FieldReader& in) {
                               SectionLayout::ReadRecord<ScourHoleSection>(in, outcome.scourHole);
                           }});
    sections.Register(13, {{}, [&outcome](FieldReader& in) {
                               SectionLayout::ReadRecord<PlungeBasinSection>(in,
                                                                             outcome.plungeBasin);
                           }});
    sections.Register(14, {{}, [&outcome](FieldReader& in) {
                               SectionLayout::ReadRecord<RiprapBasinSection>(in,
                                                                             outcome.riprapBasin);
                           }});
    FieldReader in(bytes);
    try {
        if (ProjectFileFormat::CheckHeader(in) != ProjectFileFormat::HeaderCheck::ProjectFile) {
            return outcome;
        }
        ProjectFileFormat::AppliedRecords applied;
        ProjectFileFormat::ReadProject(in, sections, outcome.skipped, applied);
        outcome.result = Result::Complete;
    } catch (const AppError& error) {
        outcome.result = Result::Failed;
        outcome.error = error.description;
    }
    return outcome;
}

} // namespace ProjectFileHarness
