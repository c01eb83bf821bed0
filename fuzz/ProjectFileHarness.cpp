/*
 * Runs File Open's header check and record read over raw bytes, with every section reading into a
 * field of one Outcome instead of into a window. The Cleared functions give those fields what a
 * cleared window would hold, so a section the file lacks keeps that state. Sections binds each
 * section's write, read and settle steps to its Outcome field by reference, so the table must be
 * built from the Outcome that Read returns and used only while it lives. Read then sorts the run
 * into Refused, Failed or Complete.
 */
#include "ProjectFileHarness.h"

#include "platform/AppError.h"
#include "project_file/FieldReader.h"
#include "project_file/FileHeader.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/ProjectOpen.h"
#include "project_file/RecordWriter.h"

#include <memory>

namespace ProjectFileHarness {

// Every design row starts unticked with NumDesignCells empty cells, the result rows are
// default-built, and the culvert is CulvertChoice's cleared choice.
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

// The row counts are set here and the column counts come from DropInletContents; both weir lengths
// are a single blank, not an empty string.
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

// Grids are numbered from 1 but stored from index 0, so grid 1 lands in grids[0]; each gets
// MinGridRows - 1 empty rows as wide as its own table's column count.
StandardDesignsContents ClearedStandardDesigns() {
    StandardDesignsContents contents;
    for (int grid = 1; grid <= StandardDesignTables::NumGrids; ++grid) {
        const auto columns = static_cast<size_t>(StandardDesignTables::TableOf(grid).columns);
        contents.grids[static_cast<size_t>(grid - 1)].assign(StandardDesignTables::MinGridRows - 1,
                                                             std::vector<std::string>(columns));
    }
    return contents;
}

// Positions of 0 pick the first of the 5 land uses and the first of the 4 slopes.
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

// The section reads its records into `contents`, begun as its window was
// when cleared, settles them once the file is read and writes them as a save
// writes its window.
template <class Section>
void ReadsInto(ProjectFileFormat::SectionTable& sections, typename Section::Contents& contents) {
    // write, readRecord and endRead capture `contents` by reference, so what a read puts there is
    // what a later write sends out. readAside reads into its own Contents, made once per
    // registration, so records routed aside never change `contents`; copies of that callback share
    // the one store through the shared pointer.
    sections.Register(
        Section::Number,
        {
            .write =
                [&contents](RecordWriter& out) { SectionLayout::Write<Section>(out, contents); },
            .readRecord =
                [&contents](FieldReader& in) { SectionLayout::ReadRecord<Section>(in, contents); },
            .endRead = [&contents] { SectionLayout::Settle<Section>(contents); },
            .readAside = [aside = std::make_shared<typename Section::Contents>()](
                             FieldReader& in) { SectionLayout::ReadRecord<Section>(in, *aside); },
        });
}

ProjectFileFormat::SectionTable Sections(Outcome& outcome) {
    ProjectFileFormat::SectionTable sections;
    ReadsInto<SiteIDSection>(sections, outcome.site);
    ReadsInto<VoskRunoffChartSection>(sections, outcome.runoffChart);
    ReadsInto<USGSRunoffSection>(sections, outcome.usgsRegression);
    ReadsInto<USGSMavo1987Section>(sections, outcome.mavo1987);
    ReadsInto<TWCrossSectionSection>(sections, outcome.crossSection);
    ReadsInto<TWRatingCurveSection>(sections, outcome.ratingCurve);
    ReadsInto<TWQDepthSection>(sections, outcome.qDepth);
    ReadsInto<StandardDesignsSection>(sections, outcome.standardDesigns);
    ReadsInto<TaperedInletSection>(sections, outcome.taperedInlet);
    ReadsInto<DropInletSection>(sections, outcome.dropInlet);
    ReadsInto<GeneralDesignSection>(sections, outcome.generalDesign);
    ReadsInto<ScourHoleSection>(sections, outcome.scourHole);
    ReadsInto<PlungeBasinSection>(sections, outcome.plungeBasin);
    ReadsInto<RiprapBasinSection>(sections, outcome.riprapBasin);
    return sections;
}

Outcome Read(std::string_view bytes) {
    Outcome outcome;
    // The table is bound to `outcome` before any read, so the reads below fill the very object
    // this returns.
    const ProjectFileFormat::SectionTable sections = Sections(outcome);
    // File Open's own steps, from the file's bytes to what it would tell.
    FieldReader in(ProjectFileFormat::ReadableContent(bytes));
    ProjectFileFormat::FileHeader header;
    try {
        header = ProjectFileFormat::CheckHeader(in);
        // A file that is not a project file returns with the default Refused result and no error.
        if (header.check != ProjectFileFormat::HeaderCheck::ProjectFile) {
            return outcome;
        }
    } catch (const AppError& error) {
        // A header the check throws on ends as Failed, with the thrown description as the error.
        outcome.result = Result::Failed;
        outcome.error = error.description;
        return outcome;
    }
    // An early stop counts as Failed, yet whatever records were read before it stay in the
    // Outcome's section data.
    ProjectFileFormat::RecordsRead read = ProjectFileFormat::ReadRecords(in, header, sections);
    outcome.skipped = std::move(read.skipped);
    outcome.result = read.stopped ? Result::Failed : Result::Complete;
    outcome.error = read.stopped ? read.stopped->description : "";
    return outcome;
}

} // namespace ProjectFileHarness
