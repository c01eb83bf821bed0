#include "ProjectFileHarness.h"

#include "platform/AppError.h"
#include "project_file/AppliedRecords.h"
#include "project_file/FieldReader.h"
#include "project_file/ProjectFileFormat.h"

#include <cstdlib>

namespace ProjectFileHarness {
namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool Inside(int value, int count) {
    return value >= 0 && value < count;
}

} // namespace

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

void CrossSectionWindow::SetPointCell(int row, int col, const std::string& text) {
    Require(row >= 1 && Inside(row, static_cast<int>(points.size())) && col >= 1 && col <= 3);
    points[row][col - 1] = text;
}

void RatingCurveWindow::SetRows(int count) {
    Require(count >= 1 && count <= TWRatingCurveRecords::MaxRow + 1);
    rows.resize(count);
}

void RatingCurveWindow::SetCell(int row, int col, const std::string& text) {
    Require(row >= 1 && Inside(row, Rows()) && Inside(col, TWRatingCurveRecords::NumColumns));
    rows[row][col] = text;
}

void QDepthWindow::SelectMode(int option) {
    Require(Inside(option, TWQDepthRecords::NumModes));
    mode = option;
}

const QDepthWindow::Cells& QDepthWindow::Of(Grid grid) const {
    switch (grid) {
    case Grid::QElev:
        return qElev;
    case Grid::RunoffChart:
        return runoffChart;
    case Grid::Yuld2001:
        return yuld2001;
    case Grid::Mavo1987:
        break;
    }
    return mavo1987;
}

QDepthWindow::Cells& QDepthWindow::Of(Grid grid) {
    return const_cast<Cells&>(static_cast<const QDepthWindow&>(*this).Of(grid));
}

void QDepthWindow::SetGridCell(Grid grid, int row, int col, const std::string& text) {
    const int firstCol = grid == Grid::QElev ? 0 : 1;
    Require(row >= 1 && Inside(row, GridRows(grid)) && col >= firstCol &&
            Inside(col, GridCols(grid)));
    Of(grid)[row][col] = text;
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
                              TWCrossSectionRecords::ReadRecord(in, outcome.crossSection);
                          }});
    sections.Register(6, {{}, [&outcome](FieldReader& in) {
                              TWRatingCurveRecords::ReadRecord(in, outcome.ratingCurve);
                          }});
    sections.Register(
        7, {{}, [&outcome](FieldReader& in) { TWQDepthRecords::ReadRecord(in, outcome.qDepth); }});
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
