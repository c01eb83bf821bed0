/*
 * Drives the runoff chart window through its fixture-held instance: it fills inputs, clicks
 * Compute and checks the chart Q label, the Q column of the window's grid, and the Q-depth
 * window's chart grid that receives the discharges. The fixture's recording dialog service
 * (`user`) collects every message, so each test checks both what was shown and what was left
 * alone. Parameterised suites cover two things: refused inputs with their single message and
 * focused box, and edits that clear or keep results. `Show` and `Contents` are checked to
 * round-trip a saved state without recomputing or handing anything over.
 */
#include "HydrologyWindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using RunoffChartWindow = HydrologyWindows;

// Catalogue of HydrologyTestData.h: return periods 10 (FF 1), 2 (FF 0.5), 100
// (FF 2) in that order; 50 acres lie in the band Q = 2 A, so the chart gives
// 100 ft^3/s; Woods on Flat has LF 0.3.
//   Q(10) = 100 x 0.3 x 1 = 30, Q(2) = 100 x 0.3 x 0.5 = 15, Q(100) = 100 x 0.3 x 2 = 60.
void ComputeWoodsFlat50(FrmVoskRunoffChart& chart) {
    chart.Txt_VRC_DA->setText("50");
    // Option 0 is the select mode, where the factor comes from the land-use and slope lists and
    // the typed factor box is ignored.
    chart.SelectLUSOption(0);
    chart.SelectLandUse(0);
    chart.SelectSlope(0);
    // The click computes from the inputs set above and, as the trace above shows, yields 30, 15
    // and 60.
    chart.Cmd_VRC_ComputeQ->click();
}

TEST_F(RunoffChartWindow, StartsInSelectWithTheFirstClassesTheirFactorAndTheReturnPeriods) {
    EXPECT_EQ(chart->Frame()->windowTitle(), "Vosk Runoff Chart");
    const RunoffChartContents contents = chart->Contents();
    EXPECT_EQ(contents.lusOption, 0);
    EXPECT_EQ(contents.landUseText, " Woods");
    EXPECT_EQ(contents.slopeText, " Flat");
    EXPECT_EQ(contents.lfSelect, "0.3");
    EXPECT_EQ(chart->Cmbo_VRC_LU->itemText(1), " Urban");
    // isVisibleTo judges visibility relative to the window, so these checks hold even before the
    // frame itself is shown.
    EXPECT_FALSE(chart->Txt_VRC_UserLF->isVisibleTo(chart));
    EXPECT_TRUE(chart->Cmbo_VRC_LU->isVisibleTo(chart));
    // Cells joins each row's cells with "|": the header row, then one row per return period in
    // catalogue order with the Q column still blank.
    EXPECT_EQ(Cells(*chart->GrdVRCQs),
              (std::vector<std::string>{"Return\r\nPeriod\r\n(Years)|Frequency\r\nFactor\r\nFF| "
                                        "\r\nQ\r\n(ft^3/s)",
                                        "10|1|", "2|0.5|", "100|2|"}));
    // Printing stays disabled until something has been computed.
    EXPECT_FALSE(chart->CmdPrintVRC->isEnabled());
}

TEST_F(RunoffChartWindow, ComputeShowsTheDischargesAndHandsThemToItsQDepthGridOnly) {
    // All three tail-water grids get depths first, so the test can tell which grid the compute
    // overwrites.
    FillDepths(*qDepth->GrdVRCTailWaterCalc);
    FillDepths(*qDepth->GrdUSGSTailWaterCalc);
    FillDepths(*qDepth->grdMavo87TWCalc);
    // Snapshots of the two grids that must come through the compute unchanged.
    const auto usgsBefore = Cells(*qDepth->GrdUSGSTailWaterCalc);
    const auto mavoBefore = Cells(*qDepth->grdMavo87TWCalc);

    ComputeWoodsFlat50(*chart);

    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(chart->Lbl_VRC_ChartQValue->text(), "100");
    EXPECT_EQ(Column(*chart->GrdVRCQs, 2), (std::vector<std::string>{"30", "15", "60"}));
    // The hand-over writes return period and Q and blanks the depth and elevation columns that
    // FillDepths had filled.
    EXPECT_EQ(Cells(*qDepth->GrdVRCTailWaterCalc),
              (std::vector<std::string>{
                  "Return\r\nPeriod\r\n(Years)| \r\nQ\r\n(ft^3/s)| \r\nDepth\r\n(ft)| "
                  "\r\nElevation\r\n(ft)",
                  "10|30||", "2|15||", "100|60||"}));
    EXPECT_EQ(Cells(*qDepth->GrdUSGSTailWaterCalc), usgsBefore);
    EXPECT_EQ(Cells(*qDepth->grdMavo87TWCalc), mavoBefore);
}

TEST_F(RunoffChartWindow, SpecifyTakesTheTypedFactorAndIgnoresTheLists) {
    // 400 acres in the band Q = 30 A^0.5: chart Q = 30 x 20 = 600; LF 1 typed.
    //   Q(10) = 600, Q(2) = 300, Q(100) = 1,200 (digit grouping).
    chart->SelectLandUse(1);
    chart->Txt_VRC_DA->setText("400");
    // Clicking the second option button switches to specify mode, so the land use picked above
    // must have no effect on the factor.
    chart->Opt_VRC_LUS[1]->click();
    chart->Txt_VRC_UserLF->setText("1");
    chart->Cmd_VRC_ComputeQ->click();
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(chart->Lbl_VRC_ChartQValue->text(), "600");
    // The third period shows the grid's thousands separator.
    EXPECT_EQ(Column(*chart->GrdVRCQs, 2), (std::vector<std::string>{"600", "300", "1,200"}));
    EXPECT_EQ(Column(*qDepth->GrdVRCTailWaterCalc, 1),
              (std::vector<std::string>{"600", "300", "1,200"}));
}

// One refused input: the entries to type, the expected message and which box should take the
// focus.
struct RefusedCase {
    const char* name;
    const char* drainageArea;
    int option;
    const char* userLF;
    const char* message;
    bool factorBox; // the typed factor takes the focus, else the drainage area
};

class RunoffChartRefused : public RunoffChartWindow,
                           public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RunoffChartRefused, ShowsOneMessageFocusesTheBoxAndLeavesTheQDepthGridAsItWas) {
    const RefusedCase& c = GetParam();
    chart->StartUp();
    // A valid compute first fills the results and the hand-over, so the checks below can show that
    // a refusal blanks the window's own results but leaves the hand-over as it was.
    ComputeWoodsFlat50(*chart);
    const auto handedOver = Cells(*qDepth->GrdVRCTailWaterCalc);

    chart->Txt_VRC_DA->setText(c.drainageArea);
    // The case's option decides whether the typed factor box is read at all.
    chart->SelectLUSOption(c.option);
    chart->Txt_VRC_UserLF->setText(c.userLF);
    chart->Cmd_VRC_ComputeQ->click();

    // Exactly one message: the checks stop at the first failing input.
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text.toStdString(), c.message);
    EXPECT_EQ(user.shown[0].title, "Tarnwell V2.0");
    QLineEdit* box = c.factorBox ? chart->Txt_VRC_UserLF : chart->Txt_VRC_DA;
    EXPECT_EQ(Focused(*chart), box);
    EXPECT_EQ(chart->Lbl_VRC_ChartQValue->text(), "");
    EXPECT_EQ(Column(*chart->GrdVRCQs, 2), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Cells(*qDepth->GrdVRCTailWaterCalc), handedOver);
    // The refused area text is left as typed.
    EXPECT_EQ(chart->Txt_VRC_DA->text().toStdString(), c.drainageArea);
}

// The first case uses specify with a blank factor yet expects the area message, so the area is
// checked before the factor. The 450-acre case passes the 10 to 500 bounds but no band covers it.
// The last argument turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RunoffChartRefused,
    ::testing::Values(
        RefusedCase{"BlankAreaBeforeBlankFactor", "", 1, "",
                    "A value must be entered for the drainage area.", false},
        RefusedCase{"AreaNotANumber", "12 acres", 0, "",
                    "The entry for drainage area can not be evaluated as a number. Please "
                    "re-enter.",
                    false},
        RefusedCase{"AreaBelowTheChart", "9.99", 0, "",
                    "The drainage area must be >= 10 and <= 500 acres.", false},
        RefusedCase{"AreaAboveTheChart", "500.5", 0, "",
                    "The drainage area must be >= 10 and <= 500 acres.", false},
        // 450 acres pass the input bounds but no band of the chart holds them.
        RefusedCase{"AreaPastTheBands", "450", 0, "",
                    "The drainage area entered is outside the runoff chart's table. Please check "
                    "the standard data.",
                    false},
        RefusedCase{"BlankFactor", "50", 1, "  ", "You must enter an LF value.", true},
        RefusedCase{"FactorNotANumber", "50", 1, "0.5x",
                    "Entry for LF can not be evaluated as a number. Please re-enter.", true},
        RefusedCase{"FactorAboveOne", "50", 1, "1.01", "Value for LF must be between 0 and 1.",
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// In select mode the hidden typed factor is never evaluated, so even a non-number there computes
// normally.
TEST_F(RunoffChartWindow, SelectComputesWhateverTheHiddenTypedFactorHolds) {
    chart->Txt_VRC_UserLF->setText("not a number");
    ComputeWoodsFlat50(*chart);
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(Column(*chart->GrdVRCQs, 2), (std::vector<std::string>{"30", "15", "60"}));
}

// Which edits clear the results: the area, the typed factor, another option and
// a new class do; the description and a class or option picked again do not.
struct EditCase {
    const char* name;
    // Applied to the window after a valid compute.
    std::function<void(FrmVoskRunoffChart&)> edit;
    // Whether the edit should blank both the Q column and the chart Q label.
    bool clears;
};

class RunoffChartEdit : public RunoffChartWindow, public ::testing::WithParamInterface<EditCase> {};

TEST_P(RunoffChartEdit, ClearsTheResultsOnlyWhenTheInputChanges) {
    ComputeWoodsFlat50(*chart);
    // Some edits act through signals on user-facing controls, such as text changes and button
    // clicks.
    GetParam().edit(*chart);
    const std::vector<std::string> expected = GetParam().clears
                                                  ? std::vector<std::string>{"", "", ""}
                                                  : std::vector<std::string>{"30", "15", "60"};
    EXPECT_EQ(Column(*chart->GrdVRCQs, 2), expected);
    // The label is empty exactly when the Q column was cleared.
    EXPECT_EQ(chart->Lbl_VRC_ChartQValue->text().isEmpty(), GetParam().clears);
    // The hand-over stays whatever the window shows.
    EXPECT_EQ(Column(*qDepth->GrdVRCTailWaterCalc, 1),
              (std::vector<std::string>{"30", "15", "60"}));
}

// Picking the same entry or option again counts as no change. `insert` types at the cursor, which
// setText left at the end, so the area becomes 500.
INSTANTIATE_TEST_SUITE_P(
    Edits, RunoffChartEdit,
    ::testing::Values(
        EditCase{"TypingTheArea", [](auto& w) { w.Txt_VRC_DA->insert("0"); }, true},
        EditCase{"TypingTheFactor", [](auto& w) { w.Txt_VRC_UserLF->setText("0.4"); }, true},
        EditCase{"TypingTheDescription",
                 [](auto& w) { w.Txt_VRC_UserLUSDescript->setText("pasture"); }, false},
        EditCase{"PickingTheSameLandUse", [](auto& w) { w.SelectLandUse(0); }, false},
        EditCase{"PickingAnotherLandUse", [](auto& w) { w.SelectLandUse(1); }, true},
        EditCase{"PickingTheSameSlope", [](auto& w) { w.SelectSlope(0); }, false},
        EditCase{"PickingAnotherSlope", [](auto& w) { w.SelectSlope(1); }, true},
        EditCase{"SettingSelectAgain", [](auto& w) { w.SelectLUSOption(0); }, false},
        EditCase{"ClickingSelectAgain", [](auto& w) { w.Opt_VRC_LUS[0]->click(); }, false},
        EditCase{"ClickingSpecify", [](auto& w) { w.Opt_VRC_LUS[1]->click(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunoffChartWindow, PickingAClassByTheListRefreshesItsFactor) {
    // Urban on Steep: LF 0.8 is listed first for the pair, then 0.9; the later row holds.
    chart->Cmbo_VRC_LU->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it to stand for a user pick; the
    // factor shown here is refreshed on that signal.
    emit chart->Cmbo_VRC_LU->activated(1);
    chart->Cmbo_VRC_Slope->setCurrentIndex(1);
    emit chart->Cmbo_VRC_Slope->activated(1);
    // With two rows for the pair, the later factor 0.9 is the one shown.
    EXPECT_EQ(chart->Lbl_VRC_LFSelect->text(), "0.9");
    // Very steep has no factor for Urban: 0.
    chart->SelectSlope(2);
    EXPECT_EQ(chart->Lbl_VRC_LFSelect->text(), "0");
    // Selecting the class already chosen still runs the click: the factor is shown afresh.
    chart->Lbl_VRC_LFSelect->setText("stale");
    chart->SelectSlope(2);
    EXPECT_EQ(chart->Lbl_VRC_LFSelect->text(), "0");
}

TEST_F(RunoffChartWindow, SwitchingOptionsKeepsTheHiddenChoicesAndTexts) {
    chart->SelectLandUse(1);
    chart->SelectSlope(1);
    // Specify shows the typed factor box and hides the slope list and the factor label.
    chart->Opt_VRC_LUS[1]->click();
    EXPECT_TRUE(chart->Txt_VRC_UserLF->isVisibleTo(chart));
    EXPECT_FALSE(chart->Cmbo_VRC_Slope->isVisibleTo(chart));
    EXPECT_FALSE(chart->Lbl_VRC_LFSelect->isVisibleTo(chart));
    chart->Txt_VRC_UserLUSDescript->setText("pasture");
    chart->Txt_VRC_UserLF->setText("0.45");
    // Back in select mode, the class positions and the typed texts from specify mode are still
    // held, while the description box is hidden again.
    chart->Opt_VRC_LUS[0]->click();
    const RunoffChartContents contents = chart->Contents();
    EXPECT_EQ(contents.landUsePosition, 1);
    EXPECT_EQ(contents.slopePosition, 1);
    EXPECT_EQ(contents.userDescription, "pasture");
    EXPECT_EQ(contents.userLF, "0.45");
    EXPECT_FALSE(chart->Txt_VRC_UserLUSDescript->isVisibleTo(chart));
}

TEST_F(RunoffChartWindow, ClearInputReturnsToTheStartStateAndLeavesTheQDepthGrid) {
    chart->SelectLandUse(1);
    chart->SelectSlope(1);
    chart->Txt_VRC_UserLUSDescript->setText("pasture");
    chart->Txt_VRC_UserLF->setText("0.45");
    ComputeWoodsFlat50(*chart);
    // Switching to specify before clearing shows that ClearInput also restores option 0 and its
    // visible controls.
    chart->Opt_VRC_LUS[1]->click();

    chart->ClearInput();

    const RunoffChartContents contents = chart->Contents();
    EXPECT_EQ(contents.drainageArea, "");
    EXPECT_EQ(contents.lusOption, 0);
    EXPECT_TRUE(chart->Cmbo_VRC_LU->isVisibleTo(chart));
    EXPECT_EQ(contents.landUsePosition, 0);
    EXPECT_EQ(contents.slopePosition, 0);
    EXPECT_EQ(contents.lfSelect, "0.3");
    EXPECT_EQ(contents.userDescription, "");
    EXPECT_EQ(contents.userLF, "");
    EXPECT_EQ(contents.chartQ, "");
    // The return periods stay in column 0; only the computed Q is removed.
    EXPECT_EQ(Column(*chart->GrdVRCQs, 0), (std::vector<std::string>{"10", "2", "100"}));
    EXPECT_EQ(Column(*chart->GrdVRCQs, 2), (std::vector<std::string>{"", "", ""}));
    // ClearInput leaves the hand-over from the last compute.
    EXPECT_EQ(Column(*qDepth->GrdVRCTailWaterCalc, 1),
              (std::vector<std::string>{"30", "15", "60"}));
}

// What a project file holds comes back as it was saved: the inputs with what
// they show, and the discharges that every changed input would have cleared
// standing beside them; nothing is computed or handed over.
TEST_F(RunoffChartWindow, ShowPutsBackTheInputsWithTheirReactionsAndTheResultsBesideThem) {
    ComputeWoodsFlat50(*chart);
    const auto handedOver = Cells(*qDepth->GrdVRCTailWaterCalc);
    // Both options are restored, and the visibility of each control follows the saved option.
    for (const int option : {0, 1}) {
        SCOPED_TRACE(option);
        // Starting from the current contents keeps the return periods in the saved result rows.
        RunoffChartContents saved = chart->Contents();
        saved.drainageArea = "400";
        saved.lusOption = option;
        saved.landUsePosition = 1; // Urban on Steep: LF 0.9
        saved.slopePosition = 1;
        saved.userDescription = "pasture";
        saved.userLF = "0.45";
        // A chart Q that 400 acres would not give shows that saved values are put back, not
        // recomputed.
        saved.chartQ = "1,250";
        saved.results[0][RunoffChartContents::QColumn] = "1,250";
        saved.results[1][RunoffChartContents::QColumn] = "";
        saved.results[2][RunoffChartContents::QColumn] = "2,500";

        chart->Show(saved);

        const RunoffChartContents shown = chart->Contents();
        EXPECT_EQ(shown.drainageArea, "400");
        EXPECT_EQ(shown.lusOption, option);
        EXPECT_EQ(shown.landUseText, " Urban");
        EXPECT_EQ(shown.slopeText, " Steep");
        // The saved factor text was 0.3, yet 0.9 is shown: the factor is looked up again from the
        // restored class positions.
        EXPECT_EQ(shown.lfSelect, "0.9");
        EXPECT_EQ(chart->Txt_VRC_UserLF->isVisibleTo(chart), option == 1);
        EXPECT_EQ(chart->Cmbo_VRC_LU->isVisibleTo(chart), option == 0);
        EXPECT_EQ(shown.userDescription, "pasture");
        EXPECT_EQ(shown.userLF, "0.45");
        EXPECT_EQ(shown.chartQ, "1,250");
        EXPECT_EQ(Column(*chart->GrdVRCQs, 0), (std::vector<std::string>{"10", "2", "100"}));
        EXPECT_EQ(Column(*chart->GrdVRCQs, 2), (std::vector<std::string>{"1,250", "", "2,500"}));
        // Show hands nothing over; the Q-depth grid keeps the earlier compute.
        EXPECT_EQ(Cells(*qDepth->GrdVRCTailWaterCalc), handedOver);
    }
    // Shown, the inputs react to the user as ever.
    chart->Txt_VRC_DA->setText("401");
    // An edit after Show clears the restored results just as it clears computed ones.
    EXPECT_EQ(chart->Lbl_VRC_ChartQValue->text(), "");
    EXPECT_EQ(Column(*chart->GrdVRCQs, 2), (std::vector<std::string>{"", "", ""}));
}

TEST_F(RunoffChartWindow, ClosingHidesTheWindowWithItsInputsAndResults) {
    chart->StartUp();
    ComputeWoodsFlat50(*chart);
    // Closing only hides the frame; a later StartUp shows it again with inputs and results intact.
    chart->Frame()->close();
    EXPECT_FALSE(chart->Frame()->isVisible());
    chart->StartUp();
    EXPECT_TRUE(chart->Frame()->isVisible());
    EXPECT_EQ(chart->Contents().drainageArea, "50");
    EXPECT_EQ(Column(*chart->GrdVRCQs, 2), (std::vector<std::string>{"30", "15", "60"}));
}

} // namespace
