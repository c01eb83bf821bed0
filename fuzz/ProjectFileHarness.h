#pragma once

#include "project_file/DropInletSection.h"
#include "project_file/GeneralDesignSection.h"
#include "project_file/PlungeBasinSection.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RiprapBasinSection.h"
#include "project_file/ScourHoleSection.h"
#include "project_file/SiteIDSection.h"
#include "project_file/StandardDesignsSection.h"
#include "project_file/TWCrossSectionRecords.h"
#include "project_file/TWQDepthRecords.h"
#include "project_file/TWRatingCurveRecords.h"
#include "project_file/TaperedInletSection.h"
#include "project_file/USGSMavo1987Section.h"
#include "project_file/USGSRunoffSection.h"
#include "project_file/VoskRunoffChartSection.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Reads a project file's bytes the way File Open does (header check, then
// every record), into plain stand-ins for the windows. The fuzz target and the
// robustness test share it.
namespace ProjectFileHarness {

// The General Culvert Design window as clearing leaves it: 10 design rows of
// 4 cells after their ticks, 10 result rows, the catalogue's first culvert
// type with its defaults.
GenDesignContents ClearedGeneralDesign();

// The VSHA Standard Designs window as clearing leaves it: five grids of 4
// data rows (7, 7, 8, 8 and 8 columns), no selection.
StandardDesignsContents ClearedStandardDesigns();

// The Tapered Inlet Design window as clearing leaves it: 4 empty result rows.
TaperedInletContents ClearedTaperedInlet();

// The Drop Inlet Design window as clearing leaves it: seven empty inputs, box
// and pipe grids of 4 empty rows (8 and 6 columns), a weir grid of 10 empty
// rows of 4 columns, the third weir option and blank captions.
DropInletContents ClearedDropInlet();

// The Vosk Runoff Chart window as clearing leaves it: 5 land uses and 4
// slopes with the first of each selected, "Select", 7 discharge rows.
RunoffChartContents ClearedRunoffChart();

// The USGS 2001 regression window as clearing leaves it: 8 discharge rows.
USGSRegressionContents ClearedUSGSRegression();

// The USGS 1987 window as clearing leaves it: 6 discharge rows.
Mavo1987Contents ClearedMavo1987();

// The channel cross-section window as clearing leaves it: 50 empty points
// (rows 1 to 50; row 0 is the heading) and three empty boxes. It aborts the
// program when the reader steps outside the points.
struct CrossSectionWindow final : TWCrossSectionRecords::Target {
    using Box = TWCrossSectionRecords::Box;

    std::vector<TWCrossSectionRecords::PointTexts> points =
        std::vector<TWCrossSectionRecords::PointTexts>(TWCrossSectionRecords::NumPoints + 1);
    std::map<Box, std::string> boxes;

    void SetPointCell(int row, int col, const std::string& text) override;
    void SetBoxText(Box box, const std::string& text) override { boxes[box] = text; }
};

// The rating curve window as clearing leaves it: an empty step size and 5
// rows of 6 columns. It aborts the program when the reader steps outside the
// grid or grows it past the reader's cap.
struct RatingCurveWindow final : TWRatingCurveRecords::Target {
    std::string stepSize;
    std::vector<TWRatingCurveRecords::RowTexts> rows =
        std::vector<TWRatingCurveRecords::RowTexts>(5);

    void SetStepSize(const std::string& text) override { stepSize = text; }
    int Rows() const override { return static_cast<int>(rows.size()); }
    void SetRows(int count) override;
    void SetCell(int row, int col, const std::string& text) override;
};

// The Q-depth window as clearing leaves it: mode 0, a Q-elevation grid of 11
// rows of 3 columns, design grids of 8, 9 and 7 rows of 4 columns. It aborts
// the program when the reader steps outside a grid or into a return period.
struct QDepthWindow final : TWQDepthRecords::Target {
    using Grid = TWQDepthRecords::Grid;
    using Cells = std::vector<std::vector<std::string>>;

    int mode = 0;
    Cells qElev = Cells(11, std::vector<std::string>(3));
    Cells runoffChart = Cells(8, std::vector<std::string>(4));
    Cells yuld2001 = Cells(9, std::vector<std::string>(4));
    Cells mavo1987 = Cells(7, std::vector<std::string>(4));

    void SelectMode(int option) override;
    int GridRows(Grid grid) const override { return static_cast<int>(Of(grid).size()); }
    int GridCols(Grid grid) const override { return static_cast<int>(Of(grid)[0].size()); }
    void SetGridCell(Grid grid, int row, int col, const std::string& text) override;

    const Cells& Of(Grid grid) const;
    Cells& Of(Grid grid);
};

// The NE plunge basin or HEC-14 riprap basin window as clearing leaves it: the
// catalogue's first culvert type with its defaults, no results.
template <class Contents> Contents ClearedBasin() {
    Contents contents;
    contents.culvert = CulvertChoice::Cleared();
    return contents;
}

enum class Result {
    Refused,  // not a project file, another units edition, or cut inside its header
    Failed,   // the read ended early; `error` says why
    Complete, // read to the end, end record met
};

struct Outcome {
    Result result = Result::Refused;
    std::string error;
    // What the read could not use.
    ProjectFileFormat::SkippedRecords skipped;
    SiteIDContents site;
    RunoffChartContents runoffChart = ClearedRunoffChart();
    USGSRegressionContents usgsRegression = ClearedUSGSRegression();
    Mavo1987Contents mavo1987 = ClearedMavo1987();
    CrossSectionWindow crossSection;
    RatingCurveWindow ratingCurve;
    QDepthWindow qDepth;
    TaperedInletContents taperedInlet = ClearedTaperedInlet();
    DropInletContents dropInlet = ClearedDropInlet();
    GenDesignContents generalDesign = ClearedGeneralDesign();
    StandardDesignsContents standardDesigns = ClearedStandardDesigns();
    ScourHoleContents scourHole;
    PlungeBasinContents plungeBasin = ClearedBasin<PlungeBasinContents>();
    Hec14RiprapContents riprapBasin = ClearedBasin<Hec14RiprapContents>();
};

Outcome Read(std::string_view bytes);

} // namespace ProjectFileHarness
