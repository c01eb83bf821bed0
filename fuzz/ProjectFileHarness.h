#pragma once

#include "project_file/DropInletSection.h"
#include "project_file/GeneralDesignSection.h"
#include "project_file/PlungeBasinSection.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RiprapBasinSection.h"
#include "project_file/ScourHoleSection.h"
#include "project_file/SiteIDSection.h"
#include "project_file/StandardDesignsSection.h"
#include "project_file/TWCrossSectionSection.h"
#include "project_file/TWQDepthSection.h"
#include "project_file/TWRatingCurveSection.h"
#include "project_file/TaperedInletSection.h"
#include "project_file/USGSMavo1987Section.h"
#include "project_file/USGSRunoffSection.h"
#include "project_file/VoskRunoffChartSection.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Runs File Open on a project file's bytes, as the File menu runs it, with
// plain data in place of each window: the header check, every record read
// into each section's data as its window was when cleared, each section
// settled, and what a save would write of that data held against the file to
// learn what a save would lose. The fuzz target and the tests share it.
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

// The NE plunge basin or HEC-14 riprap basin window as clearing leaves it: the
// catalogue's first culvert type with its defaults, no results.
template <class Contents> Contents ClearedBasin() {
    Contents contents;
    contents.culvert = CulvertChoice::Cleared();
    return contents;
}

// The channel cross-section window as clearing leaves it: 50 empty points
// and three empty boxes.
CrossSectionContents ClearedCrossSection();
// The rating curve window as clearing leaves it: an empty step size and 4
// empty rows.
RatingCurveContents ClearedRatingCurve();
// The Q-depth window as clearing leaves it: mode 0, a Q-elevation grid of 10
// empty rows, design grids of 7, 6 and 8 empty rows (their return periods
// left out).
QDepthContents ClearedQDepth();

enum class Result {
    Refused,  // not a project file, another units edition, or cut inside its header
    Failed,   // the read ended early; `error` says why
    Complete, // read to the end, end record met
};

struct Outcome {
    Result result = Result::Refused;
    std::string error;
    // What the read could not use, and what a save would lose or change.
    ProjectFileFormat::SkippedRecords skipped;
    SiteIDContents site;
    RunoffChartContents runoffChart = ClearedRunoffChart();
    USGSRegressionContents usgsRegression = ClearedUSGSRegression();
    Mavo1987Contents mavo1987 = ClearedMavo1987();
    CrossSectionContents crossSection = ClearedCrossSection();
    RatingCurveContents ratingCurve = ClearedRatingCurve();
    QDepthContents qDepth = ClearedQDepth();
    TaperedInletContents taperedInlet = ClearedTaperedInlet();
    DropInletContents dropInlet = ClearedDropInlet();
    GenDesignContents generalDesign = ClearedGeneralDesign();
    StandardDesignsContents standardDesigns = ClearedStandardDesigns();
    ScourHoleContents scourHole;
    PlungeBasinContents plungeBasin = ClearedBasin<PlungeBasinContents>();
    Hec14RiprapContents riprapBasin = ClearedBasin<Hec14RiprapContents>();
};

// The fourteen sections, each reading into its data in `outcome` and writing
// that data as a save writes its window; `outcome` must outlive them.
ProjectFileFormat::SectionTable Sections(Outcome& outcome);

Outcome Read(std::string_view bytes);

} // namespace ProjectFileHarness
