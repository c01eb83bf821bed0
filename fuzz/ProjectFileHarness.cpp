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

// The section `number` of the table reads its records into `contents`.
template <class Section>
void ReadsInto(ProjectFileFormat::SectionTable& sections, int number,
               typename Section::Contents& contents) {
    sections.Register(number, {{}, [&contents](FieldReader& in) {
                                   SectionLayout::ReadRecord<Section>(in, contents);
                               }});
}

Outcome Read(std::string_view bytes) {
    Outcome outcome;
    ProjectFileFormat::SectionTable sections;
    ReadsInto<SiteIDSection>(sections, 1, outcome.site);
    ReadsInto<VoskRunoffChartSection>(sections, 2, outcome.runoffChart);
    ReadsInto<USGSRunoffSection>(sections, 3, outcome.usgsRegression);
    ReadsInto<USGSMavo1987Section>(sections, 4, outcome.mavo1987);
    ReadsInto<TWCrossSectionSection>(sections, 5, outcome.crossSection);
    ReadsInto<TWRatingCurveSection>(sections, 6, outcome.ratingCurve);
    ReadsInto<TWQDepthSection>(sections, 7, outcome.qDepth);
    ReadsInto<StandardDesignsSection>(sections, 8, outcome.standardDesigns);
    ReadsInto<TaperedInletSection>(sections, 9, outcome.taperedInlet);
    ReadsInto<DropInletSection>(sections, 10, outcome.dropInlet);
    ReadsInto<GeneralDesignSection>(sections, 11, outcome.generalDesign);
    ReadsInto<ScourHoleSection>(sections, 12, outcome.scourHole);
    ReadsInto<PlungeBasinSection>(sections, 13, outcome.plungeBasin);
    ReadsInto<RiprapBasinSection>(sections, 14, outcome.riprapBasin);
    FieldReader in(bytes);
    ProjectFileFormat::AppliedRecords applied;
    try {
        if (ProjectFileFormat::CheckHeader(in) != ProjectFileFormat::HeaderCheck::ProjectFile) {
            return outcome;
        }
        ProjectFileFormat::ReadProject(in, sections, outcome.skipped, applied);
        outcome.result = Result::Complete;
    } catch (const AppError& error) {
        outcome.result = Result::Failed;
        outcome.error = error.description;
    }
    applied.TellReplaced(outcome.skipped);
    return outcome;
}

} // namespace ProjectFileHarness
