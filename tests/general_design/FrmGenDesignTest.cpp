/*
 * Drives the general culvert design window through its own widgets and checks what it shows. The
 * tests cover the order of the input checks on Compute, the computed results and their red
 * marking, and how a culvert type choice refills the form. They also cover how contents and
 * results pass through Contents and Show, how discharges arrive from a source grid and tailwater
 * depths from a channel, and the design grid's keys and layout. Each test runs in the
 * GenDesignWindow fixture, which supplies the window, a user whose shown messages are recorded,
 * and helpers that fill design rows and read result cells. A test clears user.shown when it counts
 * only the messages of one click.
 */
#include "FakeTailwaterChannel.h"
#include "GenDesignWindowFixture.h"
#include "GridChecks.h"
#include "general_design/CulvertChoice.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// One set of culvert inputs and the single message Compute is expected to show for it. Each case
// makes every earlier field valid, so the named field is the first to fail.
struct CheckCase {
    const char* inlet;
    const char* outlet;
    const char* length;
    const char* manningN;
    const char* ke;
    const char* message;
};

} // namespace

TEST_F(GenDesignWindow, CulvertChecksReportTheFirstFailureInOrder) {
    // The cases walk inlet, outlet, length, Manning N and Ke in that order. A value that only a
    // later check would reject goes unreported while an earlier field fails: the third case's
    // length of 0 is not mentioned because its outlet is empty. A negative inlet and an outlet
    // above the inlet are both accepted, a single blank counts as no value, and text such as 1e is
    // no number.
    const CheckCase cases[] = {
        {"", "", "", "", "", "A value is required for the Inlet Invert Elevation."},
        {"x", "", "", "", "",
         "The value entered for Inlet Invert Elevation can not be evaluated as a number. Please "
         "re-enter the Inlet Invert Elevation."},
        {"-5", "", "0", "", "", "A value is required for the Outlet Invert Elevation."},
        {"100", "1e", "", "", "",
         "The value entered for Outlet Invert Elevation can not be evaluated as a number. Please "
         "re-enter the Outlet Invert Elevation."},
        {"100", "101", "", "", "", "A value is required for the Culvert Barrel Length."},
        {"100", "99", "abc", "", "",
         "The value entered for Culvert Barrel Length can not be evaluated as a number. Please "
         "re-enter the Culvert Barrel Length."},
        {"100", "99", "0", "", "", "Culvert Barrel Length must be > 0."},
        {"100", "99", "100", " ", "", "A value is required for Manning N."},
        {"100", "99", "100", "n", "",
         "The value entered for Manning N can not be evaluated as a number. Please re-enter the "
         "Manning N."},
        {"100", "99", "100", "-0.012", "", "Manning N must be > 0."},
        {"100", "99", "100", "0.012", "", "A value is required for Ke."},
        {"100", "99", "100", "0.012", "k",
         "The value entered for Ke can not be evaluated as a number. Please re-enter the Ke."},
        {"100", "99", "100", "0.012", "0", "Ke must be > 0."},
    };
    // A valid design row, so the discharge checks that run first pass and the culvert fields are
    // reached.
    DesignRow(1, "50");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        window->TxtInletInvertElevation->setText(c.inlet);
        window->TxtOutletInvertElevation->setText(c.outlet);
        window->TxtCulvertBarrelLength->setText(c.length);
        window->TxtManningN->setText(c.manningN);
        window->TxtKeInlet->setText(c.ke);
        window->GrdAllResults->SetTextMatrix(1, 0, "earlier");
        // Cleared on each pass so the size check counts only this click's messages.
        user.shown.clear();
        window->CmdComputeAllResults->click();
        ASSERT_EQ(user.MessageTexts().size(), 1u);
        EXPECT_EQ(user.MessageTexts()[0].toStdString(), c.message);
        // The message is shown under the application title.
        EXPECT_EQ(user.shown[0].title, "Tarnwell V2.0");
        // A refused Compute leaves no results of other inputs on show.
        EXPECT_EQ(Result(1, 0), "");
    }
}

TEST_F(GenDesignWindow, DesignRowsAreCheckedBeforeTheCulvertAndOnlyTickedRowsCount) {
    struct RowCase {
        const char* q;
        const char* tw;
        const char* message;
    };
    // After ClearAllData the culvert fields are empty, yet each message is about row 2, so the
    // rows are checked before the culvert. Row 1 is ticked but has no discharge, so it is skipped
    // rather than refused. Row 3 is not ticked, so row 2 is the only row read.
    const RowCase cases[] = {
        {"abc", "", "Design Q in row 2 can not be evaluated as a number."},
        {"0", "", "Design Q in row 2 is <=0. Design Q must be > 0."},
        {"50", "-0.5", "Tailwater depth in row 2 is < 0. Tailwater depth must be >= 0."},
        {"50", "deep", "Tailwater depth in row 2 can not be evaluated as a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Resets the window between cases so that rows from the previous case do not linger.
        window->ClearAllData();
        DesignRow(1, "", "", true); // ticked without a discharge: skipped
        DesignRow(2, c.q, c.tw);
        DesignRow(3, "junk", "", false); // not ticked: never read by Compute
        user.shown.clear();
        window->CmdComputeAllResults->click();
        ASSERT_EQ(user.MessageTexts().size(), 1u);
        EXPECT_EQ(user.MessageTexts()[0].toStdString(), c.message);
    }
}

TEST_F(GenDesignWindow, ComputesTheExampleBarrelFromInchesAndShowsOneRowPerDischarge) {
    // Row 1 sends 50 ft^3/s through a single 3 ft barrel. The results fill column 0 with the
    // return period, 1 with the discharge and 2 with the tailwater. Column 13 holds the 1.84
    // normal depth and column 14 the regime.
    TypeCulvert();
    window->OptBarrelSize[1]->click();
    window->TxtUserSize[0]->setText("36"); // inches: 3 ft
    DesignRow(1, "50", "1.0", true, "10");
    DesignRow(2, "1,250", "", false);
    window->CmdComputeAllResults->click();
    EXPECT_TRUE(user.shown.empty());
    // Heading plus one row: row 2 is unticked, so its 1,250 is never computed.
    ASSERT_EQ(window->GrdAllResults->Rows(), 2);
    EXPECT_EQ(Result(1, 0), "10");
    EXPECT_EQ(Result(1, 1), "50.00");
    EXPECT_EQ(Result(1, 2), "1.00");
    EXPECT_EQ(Result(1, 12), "2.30");
    EXPECT_EQ(Result(1, 13), "1.84");
    EXPECT_EQ(Result(1, 14), "Steep");
    EXPECT_EQ(Result(1, 11), "8.59");
    EXPECT_EQ(Result(1, 3), Result(1, 6)); // inlet control governs
}

TEST_F(GenDesignWindow, StandardSizeTakesItsOwnBarrelCountWhateverTheListShows) {
    TypeCulvert();
    // A standard size brings its own barrel count. 100 ft^3/s in the twin 36 in size splits to 50
    // per barrel, the same flow as the single barrel of the previous test, so columns 12 and 13
    // repeat its 2.30 and 1.84.
    window->CmboUserNumBarrels->setCurrentIndex(2);   // "Triple", ignored for standard sizes
    window->CmboVSHAStandardSize->setCurrentIndex(1); // 36 in, twin
    DesignRow(1, "100", "1.0");
    window->CmdComputeAllResults->click();
    ASSERT_EQ(window->GrdAllResults->Rows(), 2);
    EXPECT_EQ(Result(1, 1), "100.00");
    EXPECT_EQ(Result(1, 12), "2.30"); // 50 ft^3/s in each barrel
    EXPECT_EQ(Result(1, 13), "1.84");
}

TEST_F(GenDesignWindow, GoverningHeadwaterAboveTheAllowableElevationIsRed) {
    // The example's inlet-control headwater is about 104.39.
    struct RedCase {
        const char* allowable;
        bool red;
    };
    // Of these allowables, only 104 turns the governing column red. Blank and non-numeric
    // allowables mark nothing and raise no message. The allowables of 100 and 99 also lie below
    // the 104.39 headwater, yet the expected values record them as leaving the cell uncoloured.
    const RedCase cases[] = {{"104", true},   {"106", false}, {"", false},
                             {"high", false}, {"100", false}, {"99", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allowable);
        window->ClearAllData();
        TypeCulvert(c.allowable);
        window->OptBarrelSize[1]->click();
        window->TxtUserSize[0]->setText("36");
        DesignRow(1, "50", "1.0");
        window->CmdComputeAllResults->click();
        bool red = window->GrdAllResults->CellForeColor(1, 3) == QColor(255, 0, 0);
        EXPECT_EQ(red, c.red);
        // Only the governing column 3 is coloured. Column 6 holds the same inlet-control value but
        // stays uncoloured in every case.
        EXPECT_NE(window->GrdAllResults->CellForeColor(1, 6), QColor(255, 0, 0));
        EXPECT_TRUE(user.shown.empty());
    }
}

TEST_F(GenDesignWindow, NoTickedRowLeavesOnlyTheHeadingRowWithoutAMessage) {
    TypeCulvert();
    DesignRow(1, "50", "", false);
    window->CmdComputeAllResults->click();
    // A row count of 1 is the heading alone: with nothing to compute, the grid does not keep the
    // 11 rows of the cleared state.
    EXPECT_EQ(window->GrdAllResults->Rows(), 1);
    EXPECT_TRUE(user.shown.empty());
}

TEST_F(GenDesignWindow, UserSizeChecksNameTheSizeAndPipeArchesMustForm) {
    // Type index 2 uses five size fields: span, rise and three radii, with field 2 labelled Bottom
    // Radius, field 3 the top radius and field 4 the corner radius.
    window->CmboCulvertType->setCurrentIndex(2);
    TypeCulvert();
    window->OptBarrelSize[1]->click();
    DesignRow(1, "50");
    // Span 60 and rise 46 with no radii, so the first missing field, Bottom Radius, is the one
    // named.
    const char* sizes[5] = {"60", "46", "", "", ""};
    for (int k = 0; k < 5; ++k) {
        window->TxtUserSize[k]->setText(sizes[k]);
    }
    window->CmdComputeAllResults->click();
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_EQ(user.MessageTexts()[0], "A value must be entered for Bottom Radius.");

    window->TxtUserSize[2]->setText("-1");
    window->CmdComputeAllResults->click();
    EXPECT_EQ(user.MessageTexts().back(), "The Bottom Radius must be > 0.");

    // A corner radius larger than the bottom radius cannot close the section.
    window->TxtUserSize[2]->setText("30");
    window->TxtUserSize[3]->setText("40");
    window->TxtUserSize[4]->setText("35");
    window->CmdComputeAllResults->click();
    EXPECT_TRUE(user.MessageTexts().back().startsWith("The barrel size entered can not form a "
                                                      "pipe-arch."));
    // The refusal leaves the results grid at its 11 rows.
    EXPECT_EQ(window->GrdAllResults->Rows(), 11);

    // Radii that do form a section, but not the one typed: a top radius of 10
    // in instead of 30 closes at a span of 2 x 10 = 20 in and a rise of
    // 94 - sqrt(5661) = 18.76 in.
    const char* wrongTop[5] = {"58.5", "36", "84", "10", "8.75"};
    for (int k = 0; k < 5; ++k) {
        window->TxtUserSize[k]->setText(wrongTop[k]);
    }
    window->CmdComputeAllResults->click();
    EXPECT_EQ(user.MessageTexts().back(),
              "The radii entered form a pipe-arch of span 20.0 in and rise 18.8 in, not the 58.5 "
              "in by 36 in entered. Please check the span, rise and radii.");
    // The mismatch is refused before any result is written.
    EXPECT_TRUE(Result(1, 1).isEmpty());

    // With the top radius back at 30, the radii close at the typed 58.5 by 36 section. No message
    // is added, and row 1 is computed.
    window->TxtUserSize[3]->setText("30");
    const auto shown = user.MessageTexts().size();
    window->CmdComputeAllResults->click();
    EXPECT_EQ(user.MessageTexts().size(), shown);
    EXPECT_EQ(Result(1, 1), "50.00");
}

TEST_F(GenDesignWindow, StandardOptionWithoutStandardSizesSaysSoAndComputesNothing) {
    // Type index 2 has no standard sizes, but the standard option is left selected, so Compute
    // names the lack instead of computing and the grid keeps 11 rows.
    window->CmboCulvertType->setCurrentIndex(2);
    TypeCulvert();
    DesignRow(1, "50");
    window->CmdComputeAllResults->click();
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_TRUE(user.MessageTexts()[0].contains("has no VSHA standard sizes"));
    EXPECT_EQ(window->GrdAllResults->Rows(), 11);
}

TEST_F(GenDesignWindow, TypeChoiceRefillsInletsSizesAndLabels) {
    // Choosing a type loads its Manning N and Ke, written with a leading space, then relabels the
    // size fields and shows those its shape needs.
    window->CmboCulvertType->setCurrentIndex(2);
    EXPECT_EQ(window->TxtManningN->text(), " 0.024");
    EXPECT_EQ(window->TxtKeInlet->text(), " 0.9");
    EXPECT_EQ(window->OptBarrelSize[1]->text(), "Enter Barrel Size");
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(window->LblUserSize[k]->isHidden());
    }
    EXPECT_EQ(window->LblUserSize[2]->text(), "Bottom Radius");
    EXPECT_EQ(window->LblUnits[4]->text(), "inches");
    window->TxtUserSize[0]->setText("60");

    // Type index 1 hides the fields past the two it uses and switches the units to feet, but keeps
    // the text already typed in field 0.
    window->CmboCulvertType->setCurrentIndex(1);
    EXPECT_EQ(window->OptBarrelSize[1]->text(), "Enter Barrel Size: (Span x Rise)");
    EXPECT_EQ(window->OptBarrelSize[0]->text(), "VSHA Standard Sizes: RC Box");
    EXPECT_EQ(window->CmboVSHAStandardSize->currentText(), "6 x 4 (feet) - Twin");
    EXPECT_FALSE(window->TxtUserSize[1]->isHidden());
    EXPECT_TRUE(window->TxtUserSize[2]->isHidden());
    EXPECT_EQ(window->LblUnits[0]->text(), "feet");
    EXPECT_EQ(window->TxtUserSize[0]->text(), "60");

    // Ke follows the inlet chosen after a type change: inlet 1 of type 0 gives 0.2, where the
    // startup inlet 0 gives 0.5.
    window->CmboInletType->setCurrentIndex(0);
    window->CmboCulvertType->setCurrentIndex(0);
    window->CmboInletType->setCurrentIndex(1);
    EXPECT_EQ(window->TxtKeInlet->text(), " 0.2");
}

TEST_F(GenDesignWindow, ClearAllDataReturnsToTheStartUpState) {
    window->CmboCulvertType->setCurrentIndex(1);
    TypeCulvert("106");
    window->TxtManningN->setText("0.013");
    window->OptBarrelSize[1]->click();
    window->CmboUserNumBarrels->setCurrentIndex(2);
    window->TxtUserSize[0]->setText("5");
    DesignRow(1, "50", "1.0", true, "10");
    // The results grid is shrunk to 3 rows, so the clear must restore both its 11 rows and its
    // headings.
    window->GrdAllResults->SetRows(3);

    window->ClearAllData();
    EXPECT_EQ(window->CmboCulvertType->currentIndex(), 0);
    EXPECT_EQ(window->TxtManningN->text(), " 0.012");
    EXPECT_EQ(window->TxtKeInlet->text(), " 0.5");
    EXPECT_EQ(window->CmboInletType->currentIndex(), 0);
    EXPECT_EQ(window->CmboUserNumBarrels->currentText(), "Single");
    EXPECT_TRUE(window->OptBarrelSize[0]->isChecked());
    // Startup selects the standard option, so the user-size frame is hidden and the standard list
    // is enabled.
    EXPECT_TRUE(window->FrmBarrelSelection->isHidden());
    EXPECT_TRUE(window->CmboVSHAStandardSize->isEnabled());
    EXPECT_TRUE(window->TxtInletInvertElevation->text().isEmpty());
    EXPECT_TRUE(window->TxtAllowableHeadWaterElevation->text().isEmpty());
    EXPECT_TRUE(window->TxtUserSize[0]->text().isEmpty());
    EXPECT_EQ(window->GrdDesignQs->Rows(), 11);
    EXPECT_TRUE(window->GrdDesignQs->TextMatrix(1, 3).isEmpty());
    EXPECT_FALSE(window->GrdDesignQs->CellChecked(1, 0));
    EXPECT_EQ(window->GrdAllResults->Rows(), 11);
    EXPECT_EQ(window->GrdAllResults->TextMatrix(0, 13), "Normal\r\nDepth\r\n(ft)");
}

// A choice by catalogue identifier, made in the window's contents and shown,
// selects as the lists would.
TEST_F(GenDesignWindow, AChoiceByIdentifierShowsAsTheListsMakeIt) {
    // Works on a copy of the window's contents and shows it back, so the test sees only what Show
    // makes of the catalogue choice. The returned value is false when any of the three identifiers
    // is unknown, as the cases show.
    auto choose = [this](int type, int inlet, int size) {
        GenDesignContents contents = window->Contents();
        const bool found = CulvertChoice::Choose(contents.culvert, type, inlet, size);
        window->Show(contents);
        return found;
    };
    // Identifiers 11, 102 and 502 select the second inlet and the second standard size, and that
    // inlet brings its Ke of 0.2.
    EXPECT_TRUE(choose(11, 102, 502));
    EXPECT_EQ(window->CmboInletType->currentIndex(), 1);
    EXPECT_EQ(window->TxtKeInlet->text(), " 0.2");
    EXPECT_EQ(window->CmboVSHAStandardSize->currentIndex(), 1);

    // An unknown type changes nothing at all.
    EXPECT_FALSE(choose(99, 101, 501));
    EXPECT_EQ(window->CmboInletType->currentIndex(), 1);
    EXPECT_EQ(window->TxtKeInlet->text(), " 0.2");
    EXPECT_EQ(window->CmboVSHAStandardSize->currentIndex(), 1);

    // A known type with unknown inlet and size keeps the type's first ones,
    // and shows what depends on the type.
    EXPECT_FALSE(choose(12, 999, 999));
    EXPECT_EQ(window->CmboCulvertType->currentIndex(), 1);
    EXPECT_EQ(window->CmboInletType->currentIndex(), 0);
    // Type 12 offers a single inlet, so index 0 is the only choice.
    EXPECT_EQ(window->CmboInletType->count(), 1);
    EXPECT_EQ(window->CmboVSHAStandardSize->currentIndex(), 0);
    EXPECT_EQ(window->TxtManningN->text(), " 0.012");
    EXPECT_EQ(window->TxtKeInlet->text(), " 0.4");
    EXPECT_EQ(window->LblUserSize[1]->text(), "Rise");
    EXPECT_EQ(window->LblUnits[1]->text(), "feet");
    EXPECT_TRUE(window->TxtUserSize[2]->isHidden());
}

// What a project file holds comes back as it was shown: the inputs, the ticks
// and the results beside them, red headwater elevation included, which the
// next change of an input clears as ever.
TEST_F(GenDesignWindow, ShownContentsKeepTheirResultsUntilAnInputChanges) {
    GenDesignContents contents = window->Contents();
    CulvertChoice::Choose(contents.culvert, 12, 201, 601);
    contents.culvert.userSizeOption = true;
    contents.culvert.userSizes[0] = "6";
    contents.culvert.userSizes[1] = "4";
    contents.culvert.userNumBarrelsPosition = 1;
    contents.culvert.inletInvertElevation = "100";
    contents.allowableHeadWaterElevation = "103";
    // designRows counts from zero without the heading row, so index 1 shows in grid row 2 and row
    // 1 stays unticked.
    contents.designRows[1] = {true, {"10", "", "80", "1.5"}};
    // Twelve result rows come back as 13 grid rows with the heading, more than the 11 of a cleared
    // grid, so Show sizes the grid to the contents.
    contents.resultRows.resize(12);
    contents.resultRows[11].cells[GenDesignResults::Q] = "80.00";
    contents.resultRows[11].cells[GenDesignResults::HWElev] = "104.20";
    // exceeded is the stored red flag. Show applies it to the HWElev cell alone, not to the
    // discharge.
    contents.resultRows[11].exceeded = true;

    window->Show(contents);
    EXPECT_EQ(window->CmboCulvertType->currentIndex(), 1);
    EXPECT_TRUE(window->OptBarrelSize[1]->isChecked());
    EXPECT_FALSE(window->FrmBarrelSelection->isHidden());
    EXPECT_FALSE(window->CmboVSHAStandardSize->isEnabled());
    EXPECT_EQ(window->CmboUserNumBarrels->currentText(), "Twin");
    EXPECT_EQ(window->TxtUserSize[1]->text(), "4");
    EXPECT_EQ(window->TxtAllowableHeadWaterElevation->text(), "103");
    EXPECT_TRUE(window->GrdDesignQs->CellChecked(2, 0));
    EXPECT_FALSE(window->GrdDesignQs->CellChecked(1, 0));
    EXPECT_EQ(window->GrdDesignQs->TextMatrix(2, 3), "80");
    ASSERT_EQ(window->GrdAllResults->Rows(), 13);
    EXPECT_EQ(Result(12, GenDesignResults::HWElev), "104.20");
    EXPECT_EQ(window->GrdAllResults->CellForeColor(12, GenDesignResults::HWElev),
              QColor(255, 0, 0));
    EXPECT_NE(window->GrdAllResults->CellForeColor(12, GenDesignResults::Q), QColor(255, 0, 0));

    // An input change clears the shown results back to the 11 blank rows.
    window->TxtOutletInvertElevation->setText("99");
    EXPECT_EQ(window->GrdAllResults->Rows(), 11);
    EXPECT_EQ(Result(10, GenDesignResults::Q), "");
}

TEST_F(GenDesignWindow, GetButtonsCopyTickedRowsAndWipeWhatWasTyped) {
    FlexGrid source;
    // Source laid out as the runoff chart: return period in column 0 and discharge in column 2.
    // Row 2 has no discharge.
    source.SetCols(3);
    source.SetRows(5);
    const char* periods[4] = {"2", "10", "50", "100"};
    const char* flows[4] = {"120.00", "", "1,250.00", "1,600.00"};
    for (int r = 1; r <= 4; ++r) {
        source.SetTextMatrix(r, 0, periods[r - 1]);
        source.SetTextMatrix(r, 2, flows[r - 1]);
    }
    // Disabled until a source grid is attached.
    EXPECT_FALSE(window->CmdGetVRCQs->isEnabled());
    window->SetDesignQSource(FrmGenDesign::QSource::RunoffChart, &source);
    EXPECT_TRUE(window->CmdGetVRCQs->isEnabled());

    // Row 5 holds typed values, tick included, which the Get must wipe.
    DesignRow(5, "99", "2.5", true, "typed");
    window->CmdGetVRCQs->click();
    // Rows with a discharge fill the grid from the top with no gap. The 10-year row has no flow
    // and is left out, so the 50-year row lands in row 2. Each copied row is ticked, with the
    // period in column 1 and the discharge in both columns 2 and 3.
    EXPECT_EQ(window->GrdDesignQs->Rows(), 11);
    const char* expected[3][3] = {
        {"2", "120.00", "120.00"}, {"50", "1,250.00", "1,250.00"}, {"100", "1,600.00", "1,600.00"}};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(window->GrdDesignQs->CellChecked(k, 0));
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(window->GrdDesignQs->TextMatrix(k, c + 1), expected[k - 1][c]);
        }
    }
    EXPECT_FALSE(window->GrdDesignQs->CellChecked(5, 0));
    // The wiped row's tailwater column is blank too.
    EXPECT_TRUE(window->GrdDesignQs->TextMatrix(5, 4).isEmpty());
    EXPECT_TRUE(user.shown.empty());
}

// The design grid's columns are designed for the widest discharge and depth a
// site has: one arriving or going moves neither the grid nor the buttons beside it.
TEST_F(GenDesignWindow, DesignGridKeepsItsWidthsWhenAWideDischargeComesAndGoes) {
    const FlexGrid& grid = *window->GrdDesignQs;
    // Snapshot of each column width, the grid width and the Get button's x position, so a change
    // in any of them fails the comparison.
    auto layout = [&grid, this] {
        std::vector<int> widths;
        for (int c = 0; c < grid.Cols(); ++c) {
            widths.push_back(grid.columnWidth(c));
        }
        widths.push_back(grid.width());
        widths.push_back(window->CmdGetVRCQs->x());
        return widths;
    };
    const std::vector<int> designed = layout();
    FlexGrid source;
    source.SetCols(3);
    source.SetRows(2);
    source.SetTextMatrix(1, 0, "500");
    source.SetTextMatrix(1, 2, "1,000,000.00");
    window->SetDesignQSource(FrmGenDesign::QSource::RunoffChart, &source);

    window->CmdGetVRCQs->click();
    // Puts the same wide text in the tailwater column, so both wide columns are tested together.
    window->GrdDesignQs->SetTextMatrix(1, 4, "1,000,000.00");
    ASSERT_EQ(grid.TextMatrix(1, 3), "1,000,000.00");
    // Columns 2 to 4 must show the whole text even though the widths do not change.
    for (int c = 2; c <= 4; ++c) {
        EXPECT_TRUE(CellShowsWhole(grid, 1, c)) << c;
    }
    EXPECT_EQ(layout(), designed);

    // A narrow discharge after the wide one. The Get also blanks the tailwater set above, as the
    // next assertion confirms.
    source.SetTextMatrix(1, 2, "120.00");
    window->CmdGetVRCQs->click();
    ASSERT_EQ(grid.TextMatrix(1, 3), "120.00");
    ASSERT_EQ(grid.TextMatrix(1, 4), "");
    EXPECT_EQ(layout(), designed);
}

TEST_F(GenDesignWindow, DesignGridKeepsItsSizeWhenAWideReturnPeriodIsCleared) {
    // As wide as the client area: room beside the grid for a wider column.
    window->ShowAndRaise();
    // Fills the MDI area so the grid has room to widen.
    window->Frame()->resize(area.viewport()->size());
    QApplication::processEvents();
    const FlexGrid& grid = *window->GrdDesignQs;
    const QSize designed = grid.size();
    window->GrdDesignQs->SetTextMatrix(1, 1, "2-year design flood of record");
    // The wide period widens the grid but leaves its height alone.
    ASSERT_GT(grid.width(), designed.width());
    ASSERT_EQ(grid.height(), designed.height());

    // Before New and Open read anything, the clear leaves the grid its rows.
    window->ClearAllData();
    EXPECT_EQ(grid.size(), designed);
}

TEST_F(GenDesignWindow, GetButtonRefusesMoreDischargesThanRowsBeforeChangingAnything) {
    FlexGrid source;
    source.SetCols(2);
    // Twelve discharges of 10 against the design grid's 10 data rows: the count is checked before
    // any row is written.
    source.SetRows(13);
    for (int r = 1; r <= 12; ++r) {
        source.SetTextMatrix(r, 0, QString::number(r));
        source.SetTextMatrix(r, 1, "10");
    }
    window->SetDesignQSource(FrmGenDesign::QSource::Mavo1987, &source);
    DesignRow(1, "75", "1.5", true, "typed");
    window->CmdGetMavoQs->click();
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_EQ(user.MessageTexts()[0], "The USGS, Mavo - 1987 lists 12 discharges, but the design Q "
                                      "grid holds only 10 rows. No discharges were copied.");
    // Row 1's typed discharge and its tick survive the refusal.
    EXPECT_EQ(window->GrdDesignQs->TextMatrix(1, 3), "75");
    EXPECT_TRUE(window->GrdDesignQs->CellChecked(1, 0));
}

namespace {

// A depth of a hundredth of each discharge, and none above 1,000.
class FakeChannel : public FakeTailwaterChannel {
public:
    FakeChannel() {
        // Returns Q/100 up to 1,000 and no depth above that: 150 gives 1.50, 50 gives 0.50, and
        // 2,500 gives none.
        depthOf = [](double Q) { return Q > 1000 ? std::nullopt : std::optional(Q / 100.0); };
    }
};

} // namespace

// The tailwater button asks for every row with a discharge, ticked or not, in row order. Row 2 has
// no discharge, so it is not asked and its typed 7.7 is wiped.
TEST_F(GenDesignWindow, TailwaterDepthsForEveryRowWithADischarge) {
    FakeChannel channel;
    window->SetTailwaterChannel(&channel);
    DesignRow(1, "150", "9.9", false);
    DesignRow(2, "", "7.7");
    DesignRow(3, "2,500");
    DesignRow(4, "50");
    window->CmdComputeTWDepths->click();
    EXPECT_EQ(channel.asked, std::vector<double>({150, 2500, 50}));
    EXPECT_EQ(window->GrdDesignQs->TextMatrix(1, 4), "1.50");
    EXPECT_TRUE(window->GrdDesignQs->TextMatrix(2, 4).isEmpty());
    // 2,500 is over the fake's limit, so row 3 gets no depth and the one message names it, while
    // row 4 after it is still filled.
    EXPECT_TRUE(window->GrdDesignQs->TextMatrix(3, 4).isEmpty());
    EXPECT_EQ(window->GrdDesignQs->TextMatrix(4, 4), "0.50");
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_TRUE(user.MessageTexts()[0].contains("in row 3."));
}

TEST_F(GenDesignWindow, RefusedTailwaterActionsLeaveTheTypedDepths) {
    FakeChannel channel;
    window->SetTailwaterChannel(&channel);
    DesignRow(1, "150", "9.9");
    // An unticked row with a bad discharge still stops the tailwater action, because this action
    // reads unticked rows that Compute ignores.
    DesignRow(3, "abc", "", false);
    window->CmdComputeTWDepths->click();
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_EQ(user.MessageTexts()[0],
              "Design Q in row 3 can not be evaluated as a number. Please re-enter.");
    EXPECT_EQ(window->GrdDesignQs->TextMatrix(1, 4), "9.9");

    // Row 3 is still unreadable, yet the slope fault is the message shown, so the channel is
    // checked before the rows are read.
    channel.fault = FakeTailwaterChannel::SlopeFault("The Channel Slope must be > 0.");
    window->CmdComputeTWDepths->click();
    ASSERT_TRUE(channel.refused);
    EXPECT_EQ(channel.refused->field, "TxtChannelSlope");
    EXPECT_EQ(user.MessageTexts().back(), "The Channel Slope must be > 0.");
    EXPECT_EQ(window->GrdDesignQs->TextMatrix(1, 4), "9.9");
    // No discharge reached the channel once it refused.
    EXPECT_TRUE(channel.asked.empty());
}

TEST_F(GenDesignWindow, DesignGridKeysDeleteCopyAndPasteWithCtrlAlone) {
    FlexGrid& grid = *window->GrdDesignQs;
    DesignRow(1, "50", "1.0", true, "10");
    DesignRow(2, "80", "1.5", true, "25");
    grid.SetSelection(1, 3, 2, 4);
    QApplication::clipboard()->setText("before");
    // Ctrl with Shift copies nothing; only Ctrl alone copies.
    window->GrdDesignQs_KeyDown(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    window->GrdDesignQs_KeyDown(Qt::Key_C, Qt::ControlModifier);
    // The selected columns 3 and 4 are joined by a tab within a row, and rows are joined by a
    // carriage return.
    EXPECT_EQ(QApplication::clipboard()->text(), "50\t1.0\r80\t1.5");

    grid.SetSelection(4, 3, 4, 3);
    // Pasting the two copied rows at row 4, column 3 fills rows 4 and 5 in columns 3 and 4.
    window->GrdDesignQs_KeyDown(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.TextMatrix(5, 4), "1.5");

    grid.SetSelection(1, 0, 2, 3);
    // Delete blanks the selected columns 1 to 3 and clears the tick in column 0. Column 4 lies
    // outside the selection and keeps its value.
    window->GrdDesignQs_KeyDown(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_TRUE(grid.TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(grid.TextMatrix(2, 3).isEmpty());
    EXPECT_EQ(grid.TextMatrix(1, 4), "1.0");
    EXPECT_FALSE(grid.CellChecked(1, 0));
    EXPECT_TRUE(user.shown.empty());
}

TEST_F(GenDesignWindow, ATypeWithoutInletsShowsNoKeAndIsNotComputed) {
    // Replaces the inlets of the catalogue type shown at list position 1, so that type offers
    // none.
    GlobalVariables::GenDesignCulvertTypes[2].Inlets = {{}};
    window->CmboCulvertType->setCurrentIndex(1);
    EXPECT_EQ(window->CmboInletType->count(), 0);
    EXPECT_TRUE(window->TxtKeInlet->text().isEmpty());
    TypeCulvert();
    // Even with a Ke typed by hand, Compute refuses the type by name in one message and leaves the
    // grid at 11 rows.
    window->TxtKeInlet->setText("0.5");
    DesignRow(1, "50");
    window->CmdComputeAllResults->click();
    EXPECT_EQ(
        user.MessageTexts(),
        std::vector<QString>(
            {"The culvert type RCB: Reinforced Concrete Box has no inlets in the catalogue."}));
    EXPECT_EQ(window->GrdAllResults->Rows(), 11);
}

// From the keyboard alone: Tab reaches Compute and Enter presses it, as Space
// does; Enter in a text box presses nothing.
TEST_F(GenDesignWindow, EnterPressesTheFocusedButton) {
    TypeCulvert();
    window->OptBarrelSize[1]->click();
    window->TxtUserSize[0]->setText("36");
    DesignRow(1, "50", "1.0", true, "10");
    // Key clicks reach a widget only in an active window, so the area is activated and awaited
    // first.
    window->ShowAndRaise();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));

    const int rowsBefore = window->GrdAllResults->Rows();
    window->TxtCulvertBarrelLength->setFocus();
    // Return in a text box must not compute, so the row count stays the same.
    QTest::keyClick(window->TxtCulvertBarrelLength, Qt::Key_Return);
    EXPECT_EQ(window->GrdAllResults->Rows(), rowsBefore);

    // Tabs through the focus chain, giving up after 100 presses so a chain that never reaches
    // Compute fails the assertion below instead of looping.
    for (int presses = 0;
         presses < 100 && QApplication::focusWidget() != window->CmdComputeAllResults; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), window->CmdComputeAllResults);
    QTest::keyClick(window->CmdComputeAllResults, Qt::Key_Return);
    EXPECT_TRUE(user.shown.empty());
    ASSERT_EQ(window->GrdAllResults->Rows(), 2);
    EXPECT_EQ(Result(1, 1), "50.00");
}
