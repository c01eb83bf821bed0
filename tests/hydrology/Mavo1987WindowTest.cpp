/*
 * Tests of the USGS 1987 flood-frequency window, which sums the drainage areas of five regions and
 * gives six return-period discharges from each region's Q = a A^b. HydrologyWindows supplies the
 * window (mavo), the Q-depth window (qDepth), the recorded messages (user), and grid and focus
 * readers. A successful compute fills the window's Q column and copies it into qDepth's
 * grdMavo87TWCalc, blanking that grid's depth columns. A refused input or an edited area clears
 * only the window's own results. ClearData empties the window, and Show restores saved contents
 * without computing or handing anything over.
 */
#include "HydrologyWindowFixture.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using Mavo1987Window = HydrologyWindows;

// Boxes are filled in region order, TxtDA[0] being region 1. An empty text leaves a region out.
void Enter(frmUSGSMavo1987& window, const std::array<const char*, 5>& areas) {
    for (size_t i = 0; i < areas.size(); ++i) {
        window.TxtDA[i]->setText(areas[i]);
    }
}

// Before any compute, the grid holds a two-line heading row and six return periods with empty Q
// cells. The same periods stand in the Q-depth grid, and printing is off.
TEST_F(Mavo1987Window, LaysOutSixReturnPeriodsUnderTwoLineHeadings) {
    EXPECT_EQ(mavo->Frame()->windowTitle(), "USGS Flood Frequency, Mavo - 1987");
    EXPECT_EQ(Cells(*mavo->grdQs),
              (std::vector<std::string>{"Return Period\r\n(Years)|Q    \r\n(ft^3/s) ", "2|", "5|",
                                        "10|", "25|", "50|", "100|"}));
    // Widths are kept in whole pixels.
    EXPECT_NEAR(mavo->grdQs->ColWidthTwips(1), 1300, 15);
    EXPECT_EQ(Column(*qDepth->grdMavo87TWCalc, 0),
              (std::vector<std::string>{"2", "5", "10", "25", "50", "100"}));
    EXPECT_FALSE(mavo->CmdPrint->isEnabled());
}

// Q = a A^b of each region (a, b of the built-in table):
//   region 1: 211 0.62, 502 0.60, 757 0.60, 1140 0.57, 1500 0.60, 1880 0.60
//   region 2: 196 0.57, 402 0.55, 570 0.55, 821 0.54, 1020 0.53, 1230 0.53
struct ComputeCase {
    // name gives the instance name, areas the five region boxes, total the expected total label,
    // and discharges the six expected Q cells, rounded to whole units with thousands separators.
    const char* name;
    std::array<const char*, 5> areas;
    const char* total;
    std::vector<std::string> discharges;
};

class Mavo1987Compute : public Mavo1987Window, public ::testing::WithParamInterface<ComputeCase> {};

// The depth columns are filled first to show that a compute blanks them. The USGS 2001 Q-depth
// grid is captured to show that it is left untouched.
TEST_P(Mavo1987Compute, ShowsTheTotalAndDischargesAndHandsThemOver) {
    const ComputeCase& c = GetParam();
    FillDepths(*qDepth->grdMavo87TWCalc);
    FillDepths(*qDepth->GrdUSGSTailWaterCalc);
    const auto usgsBefore = Cells(*qDepth->GrdUSGSTailWaterCalc);
    Enter(*mavo, c.areas);
    mavo->cmdComputeQs->click();
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(mavo->lblTotalDA->text().toStdString(), c.total);
    EXPECT_EQ(Column(*mavo->grdQs, 1), c.discharges);
    EXPECT_EQ(Column(*qDepth->grdMavo87TWCalc, 1), c.discharges);
    EXPECT_EQ(Column(*qDepth->grdMavo87TWCalc, 2), std::vector<std::string>(6, ""));
    EXPECT_EQ(Column(*qDepth->grdMavo87TWCalc, 3), std::vector<std::string>(6, ""));
    EXPECT_EQ(Cells(*qDepth->GrdUSGSTailWaterCalc), usgsBefore);
}

// Each expected cell is the worked value in its comment, rounded to a whole number: 879.6 is shown
// as 880, and 4,235.5 as 4,236.
INSTANTIATE_TEST_SUITE_P(
    Watersheds, Mavo1987Compute,
    ::testing::Values(
        // 211 x 10^0.62 = 879.6, 502 x 10^0.6 = 1,998.5, 757 x 10^0.6 = 3,013.7,
        // 1140 x 10^0.57 = 4,235.5, 1500 x 10^0.6 = 5,971.6, 1880 x 10^0.6 = 7,484.4.
        ComputeCase{"Region1",
                    {"10", "", "", "", ""},
                    "10",
                    {"880", "1,998", "3,014", "4,236", "5,972", "7,484"}},
        // Blanks around the text are dropped before the check.
        ComputeCase{"BlanksAround",
                    {" 10 ", "   ", "", "", ""},
                    "10",
                    {"880", "1,998", "3,014", "4,236", "5,972", "7,484"}},
        // 25 > 20 square miles: 0.6 x region 1 at 25 + 0.4 x region 2 at 25, e.g.
        // 2 years 0.6 x 211 x 25^0.62 + 0.4 x 196 x 25^0.57 = 1,422.5.
        ComputeCase{"AreaWeightedAbove20",
                    {"15", "10", "", "", ""},
                    "25",
                    {"1,423", "3,022", "4,472", "6,152", "8,456", "10,491"}},
        // Exactly 20: each region on its own area, added: 211 x 10^0.62 + 196 x 10^0.57
        // = 879.6 + 728.2 = 1,607.8.
        ComputeCase{"OwnAreasAt20",
                    {"10", "10", "", "", ""},
                    "20",
                    {"1,608", "3,425", "5,036", "7,082", "9,428", "11,652"}},
        // The total in its shortest form; 211 x 0.25^0.62 + 196 x 0.1^0.57 = 142.1.
        ComputeCase{"FractionalTotal",
                    {"0.25", "0.1", "", "", ""},
                    "0.35",
                    {"142", "332", "490", "754", "954", "1,181"}},
        // Region 5's exponents rise with the return period, so on a small watershed
        // Q50 falls below Q25 and is shown as computed: at 0.1 square miles
        // 30 x 0.1^0.66 = 6.56, 37 x 0.1^0.71 = 7.21, 41 x 0.1^0.74 = 7.46,
        // 45 x 0.1^0.77 = 7.64, 47 x 0.1^0.79 = 7.62, 50 x 0.1^0.80 = 7.92.
        ComputeCase{"SmallRegion5Watershed",
                    {"", "", "", "", "0.1"},
                    "0.1",
                    {"7", "7", "7", "8", "8", "8"}},
        // At 0.05: 4.15, 4.41, 4.47, 4.48, 4.41, 4.55.
        ComputeCase{"SmallerRegion5Watershed",
                    {"", "", "", "", "0.05"},
                    "0.05",
                    {"4", "4", "4", "4", "4", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each case first makes a good compute with 10 in region 1 and records the hand-over, then clears
// the messages. The refused areas must then raise exactly one message, move focus to the box at
// focusBox (0-based), and blank the total and the Q column. The Q-depth grid keeps the earlier
// good results. Blanks and zeros both give a total of 0. With a non-number in region 3 and a
// negative area in region 4, region 3 is the one reported.
TEST_F(Mavo1987Window, RefusedAreasEmptyTheResultsButNotTheQDepthGrid) {
    struct Case {
        std::array<const char*, 5> areas;
        const char* message;
        int focusBox;
    };
    // StartUp runs once before the loop; each case then goes straight to its compute.
    mavo->StartUp();
    for (const Case& c :
         {Case{{"", " ", "", "", ""}, "Total drainage area is = 0. Can not compute Q's.", 0},
          Case{{"0", "", "", "", "0"}, "Total drainage area is = 0. Can not compute Q's.", 0},
          Case{{"10", "", "ten", "-1", ""},
               "Drainage area for Region 3 can not be evaluated as a number. Please re-enter.",
               2},
          Case{{"10", "", "", "-1", ""},
               "Drainage area for Region 4 is < 0. Drainage area must be >= 0.0",
               3}}) {
        Enter(*mavo, {"10", "", "", "", ""});
        mavo->cmdComputeQs->click();
        const auto handedOver = Cells(*qDepth->grdMavo87TWCalc);
        user.shown.clear();
        Enter(*mavo, c.areas);
        mavo->cmdComputeQs->click();
        ASSERT_EQ(user.shown.size(), 1u);
        EXPECT_EQ(user.shown[0].text.toStdString(), c.message);
        EXPECT_EQ(user.shown[0].title, "Tarnwell V2.0");
        EXPECT_EQ(Focused(*mavo), mavo->TxtDA[static_cast<size_t>(c.focusBox)]);
        EXPECT_EQ(mavo->lblTotalDA->text(), "");
        EXPECT_EQ(Column(*mavo->grdQs, 1), std::vector<std::string>(6, ""));
        EXPECT_EQ(Cells(*qDepth->grdMavo87TWCalc), handedOver);
    }
}

// Editing any area blanks the total and the Q column at once, before any recompute.
TEST_F(Mavo1987Window, ResultsGoWhenAnAreaIsEditedAndOnClearData) {
    Enter(*mavo, {"10", "", "", "", ""});
    mavo->cmdComputeQs->click();
    mavo->TxtDA[0]->setText("99");
    EXPECT_EQ(mavo->lblTotalDA->text(), "");
    EXPECT_EQ(Column(*mavo->grdQs, 1), std::vector<std::string>(6, ""));

    // A selection is set first so it can be seen that ClearData moves it back to the single cell
    // at row 1, column 1.
    mavo->grdQs->SetSelection(3, 0, 5, 1);
    mavo->ClearData();
    const Mavo1987Contents contents = mavo->Contents();
    EXPECT_EQ(contents.regionDA, (std::array<std::string, 5>{"", "", "", "", ""}));
    EXPECT_EQ(contents.totalDA, "");
    EXPECT_EQ(Column(*mavo->grdQs, 0),
              (std::vector<std::string>{"2", "5", "10", "25", "50", "100"}));
    EXPECT_EQ(Column(*mavo->grdQs, 1), std::vector<std::string>(6, ""));
    EXPECT_EQ(mavo->grdQs->Selection().top, 1);
    EXPECT_EQ(mavo->grdQs->Selection().left, 1);
    EXPECT_EQ(mavo->grdQs->Selection().bottom, 1);
    // ClearData leaves the Q-depth grid holding what the last compute handed over, 880 for the
    // 2-year flood.
    EXPECT_EQ(Column(*qDepth->grdMavo87TWCalc, 1)[0], "880");
}

// What a project file holds comes back as it was saved: the results stand
// beside the areas that every changed area would have cleared, and nothing
// is computed or handed over.
TEST_F(Mavo1987Window, ShowPutsBackTheAreasAndTheResultsBesideThem) {
    Enter(*mavo, {"10", "", "", "", ""});
    mavo->cmdComputeQs->click();
    const auto handedOver = Cells(*qDepth->grdMavo87TWCalc);
    Mavo1987Contents saved = mavo->Contents();
    // Area texts that are not plain numbers, or that have blanks around them, are restored exactly
    // as given, and the total is not recomputed from them.
    saved.regionDA = {"", "4 ''sq mi''", "", " 2.5 ", ""};
    saved.totalDA = "6.5";
    for (auto& row : saved.results) {
        row[Mavo1987Contents::QColumn] = "";
    }
    saved.results[5][Mavo1987Contents::QColumn] = "3,400";

    mavo->Show(saved);

    EXPECT_EQ(mavo->Contents().regionDA, saved.regionDA);
    EXPECT_EQ(mavo->lblTotalDA->text(), "6.5");
    EXPECT_EQ(Column(*mavo->grdQs, 0),
              (std::vector<std::string>{"2", "5", "10", "25", "50", "100"}));
    EXPECT_EQ(Column(*mavo->grdQs, 1), (std::vector<std::string>{"", "", "", "", "", "3,400"}));
    EXPECT_EQ(Cells(*qDepth->grdMavo87TWCalc), handedOver);
    // Shown, the areas react to the user as ever.
    mavo->TxtDA[0]->setText("1");
    EXPECT_EQ(mavo->lblTotalDA->text(), "");
    EXPECT_EQ(Column(*mavo->grdQs, 1), std::vector<std::string>(6, ""));
}

// StartUp puts focus on region 1 even when that box already holds text.
TEST_F(Mavo1987Window, OpensWithTheFocusOnTheFirstAreaAndNeverShrinksBelowItsFrame) {
    mavo->TxtDA[0]->setText("12.5");
    mavo->StartUp();
    EXPECT_EQ(Focused(*mavo), mavo->TxtDA[0]);
    QMdiSubWindow& frame = *mavo->Frame();
    const QSize initial = frame.size();
    // Halving the size is refused: the frame keeps at least its opening size. Growing it by 100 by
    // 50 takes effect exactly, and the window stays at least as wide as Frame1.
    frame.resize(initial.width() / 2, initial.height() / 2);
    EXPECT_GE(frame.width(), initial.width());
    EXPECT_GE(frame.height(), initial.height());
    frame.resize(initial.width() + 100, initial.height() + 50);
    EXPECT_EQ(frame.size(), QSize(initial.width() + 100, initial.height() + 50));
    EXPECT_GE(mavo->width(), mavo->Frame1->width());
}

} // namespace
