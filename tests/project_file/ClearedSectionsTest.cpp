#include "ProjectFileHarness.h"
#include "ProjectFixture.h"
#include "hydrology/FrmUSGSRegression.h"
#include "hydrology/FrmVoskRunoffChart.h"
#include "hydrology/frmUSGSMavo1987.h"
#include "inlets/FrmDropInletDesign.h"
#include "inlets/FrmTaperedInletDesign.h"
#include "outlet_protection/frmNEPlungeBasin.h"
#include "outlet_protection/frmScourHoleDesign.h"
#include "riprap_basin/frmHec14RipRap.h"
#include "standard_designs/FrmVSHAStandardDesigns.h"
#include "tailwater/FrmTailWaterCrossSection.h"
#include "tailwater/FrmTailWaterRatingCurve.h"
#include "tailwater/FrmTailwaterQDepth.h"

#include <sstream>
#include <string>

namespace {

using SectionLayout::Choices;
using SectionLayout::FlagForm;
using SectionLayout::Grid;
using SectionLayout::Place;
using SectionLayout::Presence;
using SectionLayout::TextForm;

// The lines of `file` that are records of section `number`, each with its
// line end, in file order.
std::string RecordsOf(const std::string& file, int number) {
    const std::string lead = "\"" + std::string(ProjectFileFormat::Section(number).marker) + "\",";
    std::istringstream lines(file);
    std::string records;
    for (std::string line; std::getline(lines, line, '\n');) {
        if (line.starts_with(lead)) {
            records += line + "\n";
        }
    }
    return records;
}

// Runs a section's description to tell every member it binds, one line each,
// including what a save leaves out of the file and a read still goes by: a
// blank text, a grid's rows and the columns of each that the file holds, a
// list's length.
class BoundMembers {
public:
    void Text(const Place& place, const std::string& text, TextForm = {}, Presence = {}) {
        Line(place) << '"' << text << '"';
    }
    template <class... More>
    void Texts(const Place& place, const std::string& first, const More&... more) {
        std::ostream& line = Line(place) << '"' << first << '"';
        ((line << ",\"" << more << '"'), ...);
    }
    void Choice(const Place& place, int value, const Choices& choices, Presence = {}) {
        Line(place) << value << " of " << choices.count;
    }
    void Flag(const Place& place, bool value, FlagForm = {}) { Line(place) << value; }
    template <class Named, class... Integers>
    void Selection(const Place& place, const Named&, const Integers&... values) {
        std::ostream& line = Line(place);
        ((line << values << ' '), ...);
    }
    template <class ReadFields> void UnknownItems(int, const ReadFields&) {}
    template <class Read, class Write> void Custom(int item, const Read&, const Write& write) {
        RecordWriter out;
        write([&]() -> RecordWriter& { return out.Integer(item); });
        members_ << out.Output();
    }
    void Noted(int, bool) {}
    template <class Rows> void Cells(int item, const Rows& rows, const Grid& grid) {
        Table(item, rows, [&grid](const auto& row) {
            return std::vector<std::string>(row.begin() + grid.firstColumn, row.end());
        });
    }
    template <class Rows>
    void Column(int item, const Rows& rows, const Grid&, size_t column = SectionLayout::WholeRow) {
        Table(item, rows, [column](const auto& row) {
            return std::vector<std::string>{SectionLayout::TextIn(row, column)};
        });
    }
    template <class Table>
    void Rows(int item, const Table& rows, const Grid& grid, TextForm = TextForm::Stored) {
        Cells(item, rows, grid);
    }
    template <class Describe> void WrittenIf(bool condition, const Describe& describe) {
        members_ << "written " << condition << '\n';
        describe();
    }

    std::string Listed() const { return members_.str(); }

private:
    std::ostream& Line(const Place& place) {
        members_ << '\n' << place.item << ',' << place.index << ": ";
        return members_;
    }
    template <class Rows, class CellsOf>
    void Table(int item, const Rows& rows, const CellsOf& cellsOf) {
        members_ << '\n' << item << ": " << rows.size() << " rows";
        for (const auto& row : rows) {
            members_ << "\n  ";
            for (const std::string& cell : cellsOf(row)) {
                members_ << '"' << cell << "\",";
            }
        }
    }

    std::ostringstream members_;
};

template <class Section> std::string Bound(const typename Section::Contents& contents) {
    BoundMembers members;
    Section::Describe(members, contents);
    return members.Listed();
}

// Every member that the section binds stands in `window` as in `cleared`.
template <class Section, class Window>
void ExpectCleared(const Window& window, const typename Section::Contents& cleared) {
    EXPECT_EQ(Bound<Section>(window.Contents()), Bound<Section>(cleared))
        << ProjectFileFormat::Section(Section::Number).marker;
}

// The fuzz harness and the section tests begin each section's data as its
// window is when cleared, stated there apart from the windows: a save of the
// program just started, and of the example project cleared by New, writes
// every section as the harness writes its cleared data, and every member
// that a section binds, blank or not, stands in the window as in that data.
TEST_F(ProjectFileTest, TheHarnessBeginsEverySectionAsItsWindowIsWhenCleared) {
    ProjectFileHarness::Outcome cleared;
    const ProjectFileFormat::SectionTable harness = ProjectFileHarness::Sections(cleared);
    const auto expectSameSections = [&](const QString& saved) {
        user.shown.clear();
        SaveAs(saved);
        ASSERT_TRUE(user.shown.empty());
        const std::string file = FileBytes(saved).toStdString();
        for (int number = 1; number <= ProjectFileFormat::NumSections; ++number) {
            EXPECT_EQ(RecordsOf(file, number), ProjectFileFormat::WriteSection(harness, number))
                << ProjectFileFormat::Section(number).marker;
        }
        const StartUpMod::LoadedWindows& w = *windows;
        ExpectCleared<SiteIDSection>(*w.siteIdentification, cleared.site);
        ExpectCleared<VoskRunoffChartSection>(*w.voskRunoffChart, cleared.runoffChart);
        ExpectCleared<USGSRunoffSection>(*w.usgsRegression, cleared.usgsRegression);
        ExpectCleared<USGSMavo1987Section>(*w.usgsMavo1987, cleared.mavo1987);
        ExpectCleared<TWCrossSectionSection>(*w.tailwaterCrossSection, cleared.crossSection);
        ExpectCleared<TWRatingCurveSection>(*w.tailwaterRatingCurve, cleared.ratingCurve);
        ExpectCleared<TWQDepthSection>(*w.tailwaterQDepth, cleared.qDepth);
        ExpectCleared<StandardDesignsSection>(*w.standardDesigns, cleared.standardDesigns);
        ExpectCleared<TaperedInletSection>(*w.taperedInlet, cleared.taperedInlet);
        ExpectCleared<DropInletSection>(*w.dropInlet, cleared.dropInlet);
        ExpectCleared<GeneralDesignSection>(*w.genDesign, cleared.generalDesign);
        ExpectCleared<ScourHoleSection>(*w.scourHole, cleared.scourHole);
        ExpectCleared<PlungeBasinSection>(*w.plungeBasin, cleared.plungeBasin);
        ExpectCleared<RiprapBasinSection>(*w.riprapBasin, cleared.riprapBasin);
    };

    {
        SCOPED_TRACE("just started");
        expectSameSections(Path("started.twl"));
    }
    Open(TW_EXAMPLE_PROJECT);
    ASSERT_TRUE(user.shown.empty());
    New();
    SCOPED_TRACE("the example cleared by New");
    expectSameSections(Path("new.twl"));
}

} // namespace
