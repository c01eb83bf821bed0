/*
 * Computes every hydrology and tailwater window of the example project, changes one input, and
 * checks that exactly the results derived from that input are emptied while every other result
 * keeps its text. The ResultsFollowInputs fixture caches the windows in SetUp. ComputeEverything
 * fills and computes them in dependency order: first the hydrology windows, then the channel, then
 * the rating curve, then Q - Depth. Shown, Cleared and ShownAll turn each Result into the strings
 * on screen so states before and after can be compared. Helpers drive the grids through real keys,
 * the Edit menu and modal dialogs scripted on the fake user. Parameterized suites cover single
 * edits, refused Computes, Sort over shifted point rows and projects read from disk, including
 * hand-edited ones.
 */
#include "ExampleChannel.h"
#include "ProjectFixture.h"
#include "app/frmInsertRows.h"
#include "hydrology/FrmUSGSRegression.h"
#include "hydrology/FrmVoskRunoffChart.h"
#include "hydrology/frmUSGSMavo1987.h"
#include "platform/PlotCanvas.h"
#include "tailwater/FrmTailWaterCrossSection.h"
#include "tailwater/FrmTailWaterRatingCurve.h"
#include "tailwater/FrmTailwaterQDepth.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Path of the example project, taken from the TW_EXAMPLE_PROJECT macro; every test that opens or
// rewrites the example reads it.
const QString ExampleProject = TW_EXAMPLE_PROJECT;

// What the hydrology and tailwater windows show as computed.
enum class Result {
    RunoffChart,       // chart Q and the Q column
    Yuld2001,          // total area and the Q column
    Mavo1987,          // total area and the Q column
    RatingTable,       // the table, its plot and the right to print the plot
    QElevation,        // depth and elevation of the first Q-elevation row
    RunoffChartDepths, // depths and elevations of the Q - Depth design grids
    // The last three enumerators must stay in the order of the grids array in Shown, which picks a
    // design grid by the distance from RunoffChartDepths.
    Yuld2001Depths,
    Mavo1987Depths,
};

// Lists every enumerator in declaration order; ShownAll and the tests index their snapshots by
// position here, so a Result left out of this array is never compared.
const Result AllResults[] = {
    Result::RunoffChart, Result::Yuld2001,          Result::Mavo1987,       Result::RatingTable,
    Result::QElevation,  Result::RunoffChartDepths, Result::Yuld2001Depths, Result::Mavo1987Depths};

// Everything computed from the channel.
const std::set<Result> ChannelResults = {Result::RatingTable, Result::QElevation,
                                         Result::RunoffChartDepths, Result::Yuld2001Depths,
                                         Result::Mavo1987Depths};

// Public: the tables' edits reach the windows through the fixture.
class ResultsFollowInputs : public ProjectFileTest {
public:
    // The base SetUp runs first so that windows is ready; the six pointers then let the helpers
    // and the case lambdas reach each window by a short name.
    void SetUp() override {
        ProjectFileTest::SetUp();
        chart = windows->voskRunoffChart;
        yuld = windows->usgsRegression;
        mavo = windows->usgsMavo1987;
        channel = windows->tailwaterCrossSection;
        rating = windows->tailwaterRatingCurve;
        qDepth = windows->tailwaterQDepth;
    }

    // The example project's inputs, each window computed.
    void ComputeEverything() {
        // The example's runoff chart inputs: an area of 640, land use 2 and slope 1.
        // ChangesThatKeepTheValuesClearNothing retypes these same values, so the two places must
        // agree.
        chart->Txt_VRC_DA->setText("640");
        chart->SelectLandUse(2);
        chart->SelectSlope(1);
        chart->Cmd_VRC_ComputeQ->click();
        // Region 1 area 1.0 and first characteristic 35 for Yuld, and region 1 area 1.0 for Mavo,
        // each followed by its Compute.
        yuld->TxtDA[0]->setText("1.0");
        yuld->TxtWSChar[0]->setText("35");
        yuld->CmdUSGSComputeQ->click();
        mavo->TxtDA[0]->setText("1.0");
        mavo->cmdComputeQs->click();

        // The channel is typed before the rating curve and Q - Depth are computed, because both
        // are computed from it. Q 200 goes into row 1, column 0 of the Q-elevation grid; the last
        // click fills the design grids' depths.
        TypeExampleChannel(*channel);
        rating->TxtRCStepSize->setText("0.5");
        rating->CmdComputeRatingsCurve->click();
        qDepth->GrdQElevCalc->SetTextMatrix(1, 0, "200");
        qDepth->CmdComputeElevQ->click();
        qDepth->CmdComputeVRCUSGSTW->click();
        // The streamed message is evaluated only when the assertion fails, so shown[0] is read
        // only when a dialog was actually shown.
        ASSERT_TRUE(user.shown.empty()) << user.shown[0].text.toStdString();
        // Every result must hold some text before an edit; otherwise an expected clearing would
        // pass without anything having been cleared.
        for (Result result : AllResults) {
            ASSERT_FALSE(Cleared(result)) << static_cast<int>(result);
        }
    }

    // Appends one column's texts from row 1 down, leaving out the header row 0; whole vectors are
    // compared, so any changed cell counts as a change.
    static void AddColumn(std::vector<std::string>& texts, const FlexGrid& grid, int col) {
        for (int r = 1; r < grid.Rows(); ++r) {
            texts.push_back(grid.TextMatrix(r, col).toStdString());
        }
    }

    // Gives what a result shows as a list of strings, label first where there is one.
    std::vector<std::string> Shown(Result result) const {
        std::vector<std::string> texts;
        switch (result) {
        case Result::RunoffChart:
            texts.push_back(chart->Lbl_VRC_ChartQValue->text().toStdString());
            AddColumn(texts, *chart->GrdVRCQs, 2);
            break;
        case Result::Yuld2001:
            texts.push_back(yuld->LblTotalDA->text().toStdString());
            AddColumn(texts, *yuld->GrdUSGSDesignQs, 1);
            break;
        case Result::Mavo1987:
            texts.push_back(mavo->lblTotalDA->text().toStdString());
            AddColumn(texts, *mavo->grdQs, 1);
            break;
        case Result::RatingTable:
            for (int c = 0; c < rating->GrdRateCurve->Cols(); ++c) {
                AddColumn(texts, *rating->GrdRateCurve, c);
            }
            // The plot and the right to print it become "drawn" and "plotted" or empty strings, so
            // a cleared curve reads as empty like a cleared cell.
            texts.push_back(rating->PicRateCurvePlot->DisplayList().lines.empty() ? "" : "drawn");
            texts.push_back(rating->Curve().Plotted == 1 ? "plotted" : "");
            break;
        case Result::QElevation:
            // Only row 1 is checked, at column 1 (depth) and column 2 (elevation); the Q in column
            // 0 is an input.
            texts.push_back(qDepth->GrdQElevCalc->TextMatrix(1, 1).toStdString());
            texts.push_back(qDepth->GrdQElevCalc->TextMatrix(1, 2).toStdString());
            break;
        case Result::RunoffChartDepths:
        case Result::Yuld2001Depths:
        case Result::Mavo1987Depths: {
            const FlexGrid* grids[] = {qDepth->GrdVRCTailWaterCalc, qDepth->GrdUSGSTailWaterCalc,
                                       qDepth->grdMavo87TWCalc};
            // Index example: Yuld2001Depths minus RunoffChartDepths is 1, which picks
            // GrdUSGSTailWaterCalc.
            const FlexGrid& grid =
                *grids[static_cast<int>(result) - static_cast<int>(Result::RunoffChartDepths)];
            // Columns 2 and 3 hold depths and elevations. The discharges in column 1 are inputs
            // and are left out, so a cleared depth grid may still show its Qs.
            AddColumn(texts, grid, 2);
            AddColumn(texts, grid, 3);
            break;
        }
        }
        return texts;
    }

    // True when every string is empty, and also when there are none, as for a grid that has only
    // its header row.
    bool Cleared(Result result) const {
        for (const std::string& text : Shown(result)) {
            if (!text.empty()) {
                return false;
            }
        }
        return true;
    }

    // One entry per Result, in the order of AllResults.
    std::vector<std::vector<std::string>> ShownAll() const {
        std::vector<std::vector<std::string>> all;
        for (Result result : AllResults) {
            all.push_back(Shown(result));
        }
        return all;
    }

    // Types into a grid cell as the user does: the first key opens the
    // editor, Enter stores the text.
    static void TypeCell(FlexGrid& grid, int row, int col, const QString& text) {
        // Activation is awaited so that setFocus takes effect and focusWidget can report the
        // editor the first key opens.
        QWidget* top = grid.window();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        grid.SetSelection(row, col, row, col);
        grid.setFocus();
        // Only the first character goes to the grid. An empty text sends no key, opens no editor
        // and fails the next checks, so the text must not be empty.
        QTest::keyClicks(&grid, text.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        // If focus is still on the grid, the key opened no editor and the remaining keys would go
        // astray.
        ASSERT_NE(editor, &grid);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the editor commits through a queued call
        // Confirms the text was stored before the test compares any result.
        ASSERT_EQ(grid.TextMatrix(row, col), text);
    }

    // Sends a key to the channel's point grid with the cells of rows top to
    // bottom selected, as the user presses it there.
    void ChannelKey(int top, int bottom, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        FlexGrid& grid = *channel->GrdXSection;
        // The window is started up before its grid takes keys; the selection covers columns 1 to
        // the last, which is the point cells without column 0.
        channel->StartUp();
        QWidget* window = grid.window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        grid.SetSelection(top, 1, bottom, grid.Cols() - 1);
        grid.setFocus();
        QTest::keyClick(&grid, key, modifiers);
    }

    // Chooses an item of the Edit menu that Shift+F10 opens on the point rows
    // top to bottom.
    void ChooseChannelRowsItem(int top, int bottom, QAction* item) {
        // Shift+F10 on the grid must show the main window's Edit menu; the item is clicked at the
        // centre of its rectangle, and the menu must close afterwards.
        ChannelKey(top, bottom, Qt::Key_F10, Qt::ShiftModifier);
        QMenu& menu = *main->mnuEdit;
        ASSERT_TRUE(menu.isVisible());
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
        ASSERT_FALSE(menu.isVisible());
    }

    // Insert Rows: count empty rows before the row, or after it.
    void InsertChannelRows(int row, const QString& count, bool after = false) {
        // Queued before the menu is clicked so the modal Insert Rows dialog finds it. It sets the
        // count, picks option 0 for before or 1 for after, presses cmdGo[0] and returns the
        // dialog's result.
        user.modalScripts.push_back([count, after](QDialog& dialog) {
            auto& insert = static_cast<frmInsertRows&>(dialog);
            insert.txtNumRows->setText(count);
            insert.optInsertPoint[after ? 1 : 0]->click();
            insert.cmdGo[0]->click();
            return insert.result();
        });
        ChooseChannelRowsItem(row, row, main->mnuEditInsertRows);
        // The queue is empty only if the dialog was shown and took the script.
        EXPECT_TRUE(user.modalScripts.empty());
    }

    // Delete Selected Rows, answered Yes.
    void DeleteChannelRows(int top, int bottom) {
        // The Yes to the delete confirmation is queued first; an empty queue afterwards shows the
        // question was asked.
        user.answers.push_back(true);
        ChooseChannelRowsItem(top, bottom, main->mnuEditDeleteRows);
        EXPECT_TRUE(user.answers.empty());
    }

    // Puts the text on the system clipboard and selects a single cell. pasteKey calls the window's
    // own key handler, so one helper serves both the channel grid and the Q-elevation grid.
    static void Paste(FlexGrid& grid, int row, int col, const QString& text,
                      const std::function<void()>& pasteKey) {
        QGuiApplication::clipboard()->setText(text);
        grid.SetSelection(row, col, row, col);
        pasteKey();
    }

    // Reference accessors for the case lambdas, which receive the fixture as T&; each one
    // dereferences a pointer SetUp filled, so they are valid only after SetUp.
    FrmVoskRunoffChart& Chart() { return *chart; }
    FrmUSGSRegression& Yuld() { return *yuld; }
    frmUSGSMavo1987& Mavo() { return *mavo; }
    FrmTailWaterCrossSection& Channel() { return *channel; }
    FrmTailWaterRatingCurve& Rating() { return *rating; }
    FrmTailwaterQDepth& QDepth() { return *qDepth; }
    FakeDialogs& User() { return user; }

protected:
    // Null until SetUp runs.
    FrmVoskRunoffChart* chart = nullptr;
    FrmUSGSRegression* yuld = nullptr;
    frmUSGSMavo1987* mavo = nullptr;
    FrmTailWaterCrossSection* channel = nullptr;
    FrmTailWaterRatingCurve* rating = nullptr;
    FrmTailwaterQDepth* qDepth = nullptr;
};

using Edit = std::function<void(ResultsFollowInputs&)>;

struct EditCase {
    // Used by the name generator as the test's suffix, so it may hold only letters, digits and
    // underscores.
    const char* name;
    Edit edit;
    // Results expected empty after the edit; every result not in this set must keep the exact
    // texts it had before.
    std::set<Result> cleared;
};

class ResultsFollowInputsEdit : public ResultsFollowInputs,
                                public ::testing::WithParamInterface<EditCase> {};

// Every change of an input clears exactly the results computed from it: the
// others keep their texts.
TEST_P(ResultsFollowInputsEdit, ClearsTheResultsOfTheChangedInputOnly) {
    // A fatal failure inside ComputeEverything returns only from that helper, so the test checks
    // for it and stops here.
    ComputeEverything();
    if (HasFatalFailure()) {
        return;
    }
    const std::vector<std::vector<std::string>> before = ShownAll();
    GetParam().edit(*this);
    // An edit must clear results silently, with no message shown.
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>{});
    for (size_t i = 0; i < std::size(AllResults); ++i) {
        const Result result = AllResults[i];
        // Failures name the result's position in AllResults.
        SCOPED_TRACE(static_cast<int>(result));
        if (GetParam().cleared.count(result) != 0) {
            EXPECT_TRUE(Cleared(result));
        } else {
            EXPECT_EQ(Shown(result), before[i]);
        }
    }
}

using R = Result;
using T = ResultsFollowInputs;

// Each case types or pastes one change. The channel cases expect all five results computed from
// the channel to be emptied, while the other cases expect their own window's result only.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ResultsFollowInputsEdit,
    ::testing::Values(
        EditCase{"RunoffChartArea",
                 [](T& t) { t.Chart().Txt_VRC_DA->setText("650"); },
                 {R::RunoffChart}},
        EditCase{"RunoffChartAnotherLandUse",
                 [](T& t) { t.Chart().SelectLandUse(1); },
                 {R::RunoffChart}},
        EditCase{
            "RunoffChartAnotherSlope", [](T& t) { t.Chart().SelectSlope(0); }, {R::RunoffChart}},
        EditCase{"RunoffChartSpecify",
                 [](T& t) { t.Chart().Opt_VRC_LUS[1]->click(); },
                 {R::RunoffChart}},
        EditCase{"RunoffChartTypedFactor",
                 [](T& t) { t.Chart().Txt_VRC_UserLF->setText("0.5"); },
                 {R::RunoffChart}},
        EditCase{"Yuld2001Region2", [](T& t) { t.Yuld().TxtDA[1]->setText("0.2"); }, {R::Yuld2001}},
        EditCase{"Yuld2001MainChannelSlope",
                 [](T& t) { t.Yuld().TxtWSChar[0]->setText("40"); },
                 {R::Yuld2001}},
        EditCase{
            "Yuld2001OrlenLobe", [](T& t) { t.Yuld().TxtWSChar[1]->setText("0"); }, {R::Yuld2001}},
        EditCase{"Mavo1987Region1", [](T& t) { t.Mavo().TxtDA[0]->setText("2"); }, {R::Mavo1987}},
        EditCase{"Mavo1987Region5", [](T& t) { t.Mavo().TxtDA[4]->setText("0.5"); }, {R::Mavo1987}},
        EditCase{"RatingStepSize",
                 [](T& t) { t.Rating().TxtRCStepSize->setText("1"); },
                 {R::RatingTable}},
        EditCase{"ChannelSlope", [](T& t) { t.Channel().TxtChannelSlope->setText("0.005"); },
                 ChannelResults},
        EditCase{"ChannelLeftOverBank", [](T& t) { t.Channel().TxtLeftOBStation->setText("42"); },
                 ChannelResults},
        EditCase{"ChannelRightOverBankEmptied",
                 [](T& t) { t.Channel().TxtRightOBStation->setText(""); }, ChannelResults},
        EditCase{"ChannelStationTyped",
                 [](T& t) {
                     t.Channel().StartUp();
                     // Row 12 is the last of the twelve example points; column 1 is its station,
                     // changed here from 110 to 112.
                     T::TypeCell(*t.Channel().GrdXSection, 12, 1, "112");
                 },
                 ChannelResults},
        EditCase{"ChannelManningNTyped",
                 [](T& t) {
                     t.Channel().StartUp();
                     // Column 3 holds Manning's n, here that of the fifth point.
                     T::TypeCell(*t.Channel().GrdXSection, 5, 3, "0.045");
                 },
                 ChannelResults},
        EditCase{"ChannelPointPasted",
                 [](T& t) {
                     FlexGrid& grid = *t.Channel().GrdXSection;
                     // Row 13 is the first empty row, so pasting station 120 and elevation 107.0
                     // there adds a thirteenth point.
                     T::Paste(grid, 13, 1, "120\t107.0", [&] {
                         t.Channel().GrdXSection_KeyDown(Qt::Key_V, Qt::ControlModifier);
                     });
                 },
                 ChannelResults},
        EditCase{"ChannelPointDeleted",
                 [](T& t) {
                     // Selects every cell of the last point's row, so Delete removes the point.
                     t.Channel().GrdXSection->SetSelection(12, 1, 12, 3);
                     t.Channel().GrdXSection_KeyDown(Qt::Key_Delete, Qt::NoModifier);
                 },
                 ChannelResults},
        EditCase{"ChannelRowDeleted", [](T& t) { t.DeleteChannelRows(12, 12); }, ChannelResults},
        EditCase{"ChannelPointDeletedWithABlankRowInsertedAboveIt",
                 [](T& t) {
                     // The blank row pushes point 5 down to row 6, so deleting rows 5 and 6 takes
                     // the blank row and a real point.
                     t.InsertChannelRows(5, "1");
                     t.DeleteChannelRows(5, 6);
                 },
                 ChannelResults},
        // Empty rows are no part of the section: inserted or deleted among the
        // points, above them or at the end of the 50 rows, they clear nothing,
        // and neither do texts set to what they were.
        EditCase{"ChannelBlankRowInsertedAmongThePoints",
                 [](T& t) {
                     t.InsertChannelRows(12, "1");
                     // The last point, at station 110, moved from row 12 to row 13.
                     EXPECT_EQ(t.Channel().GrdXSection->TextMatrix(12, 1), "");
                     EXPECT_EQ(t.Channel().GrdXSection->TextMatrix(13, 1), "110");
                 },
                 {}},
        EditCase{"ChannelBlankRowInsertedAmongThePointsThenDeleted",
                 [](T& t) {
                     // A snapshot of the channel contents; the points must match it once the blank
                     // row is gone again.
                     const CrossSectionContents typed = t.Channel().Contents();
                     t.InsertChannelRows(5, "1");
                     t.DeleteChannelRows(5, 5);
                     EXPECT_EQ(t.Channel().Contents().points, typed.points);
                 },
                 {}},
        EditCase{"ChannelBlankRowsInsertedAboveThePointsThenDeleted",
                 [](T& t) {
                     t.InsertChannelRows(1, "3");
                     // Three blank rows above push the first point, at station 0, down to row 4.
                     ASSERT_EQ(t.Channel().GrdXSection->TextMatrix(4, 1), "0");
                     t.DeleteChannelRows(1, 3);
                 },
                 {}},
        EditCase{"ChannelBlankRowsInsertedAfterAPointThenDeletedOneByOne",
                 [](T& t) {
                     // Two rows after row 8 become rows 9 and 10, which moves the old ninth point,
                     // at station 64, to row 11; deleting 10 and then 9 restores the layout.
                     t.InsertChannelRows(8, "2", true);
                     ASSERT_EQ(t.Channel().GrdXSection->TextMatrix(11, 1), "64");
                     t.DeleteChannelRows(10, 10);
                     t.DeleteChannelRows(9, 9);
                 },
                 {}},
        EditCase{"ChannelBlankRowsInsertedAtTheEndOfTheFifty",
                 [](T& t) {
                     // Both inserts fall below the twelfth point, so only empty rows move.
                     t.InsertChannelRows(48, "5");
                     t.InsertChannelRows(50, "1", true);
                 },
                 {}},
        EditCase{"ChannelPointsPastedOverThemselves",
                 [](T& t) {
                     // The clipboard holds the copied rows with a tab between cells and a carriage
                     // return between rows; the second point has no n, which leaves an empty cell.
                     t.ChannelKey(1, 12, Qt::Key_C, Qt::ControlModifier);
                     ASSERT_TRUE(QGuiApplication::clipboard()->text().startsWith(
                         "0\t106.0\t0.060\r15\t104.5\t\r"));
                     // Pasting at row 1 writes the twelve points back over themselves.
                     t.ChannelKey(1, 1, Qt::Key_V, Qt::ControlModifier);
                 },
                 {}},
        EditCase{
            "ChannelBlankCellsDeleted", [](T& t) { t.ChannelKey(13, 50, Qt::Key_Delete); }, {}},
        EditCase{"QDepthQTyped",
                 [](T& t) {
                     t.QDepth().StartUp();
                     // A new Q in the Q-elevation row clears only that row's depth and elevation;
                     // the design grids keep theirs.
                     T::TypeCell(*t.QDepth().GrdQElevCalc, 1, 0, "250");
                 },
                 {R::QElevation}},
        EditCase{"QDepthQPasted",
                 [](T& t) {
                     T::Paste(*t.QDepth().GrdQElevCalc, 1, 0, "300", [&] {
                         t.QDepth().GrdQElevCalc_KeyDown(Qt::Key_V, Qt::ControlModifier);
                     });
                 },
                 {R::QElevation}},
        EditCase{"QDepthQDeleted",
                 [](T& t) {
                     t.QDepth().GrdQElevCalc->SetSelection(1, 0, 1, 0);
                     t.QDepth().GrdQElevCalc_KeyDown(Qt::Key_Delete, Qt::NoModifier);
                 },
                 {R::QElevation}},
        EditCase{"QDepthDesignQsDeleted",
                 [](T& t) {
                     // Deletes the whole discharge column of the Mavo design grid; only its depths
                     // go, and the other design grids keep theirs.
                     FlexGrid& grid = *t.QDepth().grdMavo87TWCalc;
                     grid.SetSelection(1, 1, grid.Rows() - 1, 1);
                     t.QDepth().DesignGrid_KeyDown(grid, Qt::Key_Delete, Qt::NoModifier);
                 },
                 {R::Mavo1987Depths}}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes that leave every value as it was clear nothing: among them a
// hydrology Compute that hands over the discharges the depths were computed
// for, empty channel rows deleted or inserted below the points, and another
// Q - Depth mode, which only makes another column the input.
TEST_F(ResultsFollowInputs, ChangesThatKeepTheValuesClearNothing) {
    ComputeEverything();
    if (HasFatalFailure()) {
        return;
    }
    const std::vector<std::vector<std::string>> before = ShownAll();

    // Focusing each area box selects its text; a focus change alone must not count as an edit.
    mavo->StartUp();
    for (QLineEdit* box : mavo->TxtDA) {
        box->setFocus(); // selects the box's text
    }
    yuld->StartUp();
    for (QLineEdit* box : yuld->TxtDA) {
        box->setFocus();
    }
    // Retypes the exact values of ComputeEverything, so nothing has changed.
    chart->Txt_VRC_DA->setText("640");
    chart->SelectLandUse(2);
    // Emits the combo box's activated signal as a user pick of the slope already chosen.
    emit chart->Cmbo_VRC_Slope->activated(1);
    // Clicks the land-use option already chosen; option 1 is the one RunoffChartSpecify uses.
    chart->Opt_VRC_LUS[0]->click();
    yuld->TxtWSChar[0]->setText("35");
    mavo->TxtDA[0]->setText("1.0");
    rating->TxtRCStepSize->setText("0.5");
    // The same slope the example channel already has; the ChannelSlope case uses 0.005 as a real
    // change.
    channel->TxtChannelSlope->setText("0.004");
    channel->StartUp();
    // The first point's elevation, retyped as it already stands.
    TypeCell(*channel->GrdXSection, 1, 2, "106.0");
    user.answers.push_back(true); // the points are in order already
    channel->CmdSort->click();
    qDepth->StartUp();
    // The same Q 200 that was computed, typed through the editor.
    TypeCell(*qDepth->GrdQElevCalc, 1, 0, "200");
    qDepth->OptQElevCalc[0]->click();
    // The hydrology Computes run again and hand over the same discharges the depths were computed
    // for.
    chart->Cmd_VRC_ComputeQ->click();
    yuld->CmdUSGSComputeQ->click();
    mavo->cmdComputeQs->click();
    // Rows 14 and 15 lie below the twelve points and are empty.
    DeleteChannelRows(14, 15);
    InsertChannelRows(13, "3");
    // The other mode only makes another column the input.
    qDepth->OptQElevCalc[1]->click();

    EXPECT_EQ(user.MessageTexts(), std::vector<QString>{});
    EXPECT_EQ(ShownAll(), before);
}

// A Compute that refuses its inputs clears what it would have replaced, also
// results that a project file put beside those inputs.
struct RefusedCase {
    const char* name;
    // Makes an input invalid and puts result texts back where that edit would already have cleared
    // them, so the refusal has something left to clear.
    Edit prepare;
    Edit compute;
    // The one result the refused Compute must empty.
    Result cleared;
};

class ResultsFollowInputsRefused : public ResultsFollowInputs,
                                   public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ResultsFollowInputsRefused, ARefusedComputeClearsItsResults) {
    const RefusedCase& c = GetParam();
    ComputeEverything();
    if (HasFatalFailure()) {
        return;
    }
    c.prepare(*this);
    // The result must show text before the Compute; otherwise the final check could not tell a
    // clearing apart from nothing done.
    ASSERT_FALSE(Cleared(c.cleared));
    // Earlier dialogs are dropped so that the refusal's message is counted alone.
    user.shown.clear();
    c.compute(*this);
    // Exactly one message, the refusal itself.
    EXPECT_EQ(user.shown.size(), 1u);
    EXPECT_TRUE(Cleared(c.cleared));
}

using RT = ResultsFollowInputs;

INSTANTIATE_TEST_SUITE_P(
    Computes, ResultsFollowInputsRefused,
    ::testing::Values(
        RefusedCase{"RunoffChartNegativeArea",
                    [](RT& t) {
                        t.Chart().Txt_VRC_DA->setText("-5");
                        // Editing the area clears these, so they are written back with the example
                        // file's texts (655 and 216).
                        t.Chart().Lbl_VRC_ChartQValue->setText("655");
                        t.Chart().GrdVRCQs->SetTextMatrix(1, 2, "216");
                    },
                    [](RT& t) { t.Chart().Cmd_VRC_ComputeQ->click(); }, Result::RunoffChart},
        RefusedCase{"Yuld2001AreaNotANumber",
                    [](RT& t) {
                        // Typing the area clears the Yuld results, so the total and one Q are
                        // written back as a project file would.
                        t.Yuld().TxtDA[0]->setText("one");
                        t.Yuld().LblTotalDA->setText("1.0");
                        t.Yuld().GrdUSGSDesignQs->SetTextMatrix(1, 1, "55");
                    },
                    [](RT& t) { t.Yuld().CmdUSGSComputeQ->click(); }, Result::Yuld2001},
        RefusedCase{"Mavo1987AreaNotANumber",
                    [](RT& t) {
                        // Same preparation for Mavo: the area is made not a number, and the total
                        // and one Q are written back.
                        t.Mavo().TxtDA[0]->setText("abc");
                        t.Mavo().lblTotalDA->setText("1");
                        t.Mavo().grdQs->SetTextMatrix(1, 1, "211");
                    },
                    [](RT& t) { t.Mavo().cmdComputeQs->click(); }, Result::Mavo1987},
        RefusedCase{"RatingNegativeStep",
                    [](RT& t) {
                        t.Rating().TxtRCStepSize->setText("-1");
                        // A first rating row is written so that the refused step has a table to
                        // clear.
                        t.Rating().GrdRateCurve->SetTextMatrix(1, 0, "98.90");
                    },
                    [](RT& t) { t.Rating().CmdComputeRatingsCurve->click(); }, Result::RatingTable},
        // A V-shaped channel 1,000,000 ft wide and deep at the steepest slope:
        // its discharges run past what can be shown.
        RefusedCase{"RatingDischargesTooLarge",
                    [](RT& t) {
                        FrmTailWaterCrossSection& channel = t.Channel();
                        // Empties the twelve example rows first, so only the three new points
                        // remain.
                        for (int r = 1; r <= 12; ++r) {
                            for (int c = 1; c <= 3; ++c) {
                                channel.GrdXSection->SetTextMatrix(r, c, "");
                            }
                        }
                        // Stations 0, 500,000 and 1,000,000, with elevations 1,000,000, 0 and
                        // 1,000,000, form the V; the n is given on the first row only.
                        const char* points[3][3] = {{"0", "1,000,000", "0.04"},
                                                    {"500,000", "0", ""},
                                                    {"1,000,000", "1,000,000", ""}};
                        for (int r = 0; r < 3; ++r) {
                            for (int c = 0; c < 3; ++c) {
                                channel.GrdXSection->SetTextMatrix(r + 1, c + 1, points[r][c]);
                            }
                        }
                        // No overbank stations, so the whole V is the channel.
                        channel.TxtLeftOBStation->clear();
                        channel.TxtRightOBStation->clear();
                        channel.TxtChannelSlope->setText("1,000,000");
                        t.Rating().TxtRCStepSize->setText("200,000");
                        t.Rating().GrdRateCurve->SetTextMatrix(1, 0, "98.90");
                    },
                    [](RT& t) { t.Rating().CmdComputeRatingsCurve->click(); }, Result::RatingTable},
        RefusedCase{"RatingChannelWithoutSlope",
                    [](RT& t) {
                        t.Channel().TxtChannelSlope->setText("");
                        t.Rating().GrdRateCurve->SetTextMatrix(1, 0, "98.90");
                    },
                    [](RT& t) { t.Rating().CmdComputeRatingsCurve->click(); }, Result::RatingTable},
        RefusedCase{"QElevationChannelWithoutSlope",
                    [](RT& t) {
                        t.Channel().TxtChannelSlope->setText("");
                        // Emptying the slope clears the Q-elevation results, so a depth and an
                        // elevation are written back for the refusal to clear.
                        t.QDepth().GrdQElevCalc->SetTextMatrix(1, 1, "3.30");
                        t.QDepth().GrdQElevCalc->SetTextMatrix(1, 2, "102.20");
                    },
                    [](RT& t) { t.QDepth().CmdComputeElevQ->click(); }, Result::QElevation},
        RefusedCase{"QElevationQNotANumber",
                    [](RT& t) { t.QDepth().GrdQElevCalc->SetTextMatrix(2, 0, "lots"); },
                    [](RT& t) { t.QDepth().CmdComputeElevQ->click(); }, Result::QElevation},
        // The grid after the refused one loses its depths as well.
        RefusedCase{"DesignQNotANumber",
                    [](RT& t) {
                        // Breaks the second discharge of the USGS grid and gives the Mavo grid a
                        // depth, so the test sees the grid after the refused one lose its depths
                        // as well.
                        t.QDepth().GrdUSGSTailWaterCalc->SetTextMatrix(2, 1, "lots");
                        t.QDepth().grdMavo87TWCalc->SetTextMatrix(1, 2, "3.37");
                    },
                    [](RT& t) { t.QDepth().CmdComputeVRCUSGSTW->click(); },
                    Result::Mavo1987Depths}),
    [](const auto& info) { return std::string(info.param.name); });

// The example project with its twelve channel points in the grid rows
// given, in the example's order of station, and its saved results.
struct SortCase {
    const char* name;
    // rows[i] is the grid row given to the i-th point of the example; for example, {3, ..., 50}
    // puts the first point in row 3 and the last in row 50.
    std::array<int, 12> rows;
    // Whether Sort must reorder points among themselves, rather than only close up empty rows.
    bool movesAPoint;
};

class ResultsFollowInputsSort : public ResultsFollowInputs,
                                public ::testing::WithParamInterface<SortCase> {};

// Sort closes up the empty rows and puts the points in order of station: only
// a point moved to another place among the points is a change of the channel.
TEST_P(ResultsFollowInputsSort, ClearsTheChannelsResultsOnlyWhenAPointMoves) {
    const SortCase& c = GetParam();
    // The lines keep their carriage returns after the split on line feeds, so joining on '\n'
    // gives back the file's line endings.
    QList<QByteArray> lines = FileBytes(ExampleProject).split('\n');
    // Opens the example as it stands to read its points, which every sorted result must equal.
    const CrossSectionContents example = [this] {
        Open(ExampleProject);
        return channel->Contents();
    }();
    // Each point record names its row after its tag.
    const QByteArray point = "\"TAILWATERCROSSSECTIONINFO432078\",1,";
    size_t moved = 0;
    for (QByteArray& line : lines) {
        if (line.startsWith(point)) {
            // The row number runs from the end of the tag to the next comma. For row 10 under
            // TwoSwapped it becomes 9; the rest of the record is kept as it was.
            const qsizetype comma = line.indexOf(',', point.size());
            const int row = line.mid(point.size(), comma - point.size()).toInt();
            line =
                point + QByteArray::number(c.rows[static_cast<size_t>(row - 1)]) + line.mid(comma);
            ++moved;
        }
    }
    // All twelve point records must have been rewritten.
    ASSERT_EQ(moved, c.rows.size());
    WriteBytes(Path("points.twl"), lines.join('\n').toStdString());
    Open(Path("points.twl"));
    ASSERT_TRUE(user.shown.empty()) << user.shown[0].text.toStdString();
    // The first point, at station 0, must now sit in the row the case gave it.
    ASSERT_EQ(channel->GrdXSection->TextMatrix(c.rows[0], 1), "0");
    for (Result result : AllResults) {
        ASSERT_FALSE(Cleared(result)) << static_cast<int>(result);
    }
    const std::vector<std::vector<std::string>> before = ShownAll();

    // The Yes for the Sort confirmation.
    user.answers.push_back(true);
    channel->CmdSort->click();

    ASSERT_EQ(user.MessageTexts(), std::vector<QString>{});
    EXPECT_EQ(channel->Contents().points, example.points);
    for (size_t i = 0; i < std::size(AllResults); ++i) {
        const Result result = AllResults[i];
        SCOPED_TRACE(static_cast<int>(result));
        // Only a case that moves a point may clear results, and then only the five that are
        // computed from the channel.
        if (c.movesAPoint && ChannelResults.count(result) != 0) {
            EXPECT_TRUE(Cleared(result));
        } else {
            EXPECT_EQ(Shown(result), before[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, ResultsFollowInputsSort,
    ::testing::Values(
        SortCase{"InOrder", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false},
        SortCase{
            "InOrderWithEmptyRowsAmongThem", {1, 2, 4, 5, 6, 9, 10, 11, 12, 13, 14, 30}, false},
        SortCase{"InOrderBelowEmptyRows", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 50}, false},
        SortCase{"TwoSwapped", {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12}, true},
        SortCase{"TwoSwappedAmongEmptyRows", {1, 3, 2, 5, 6, 9, 10, 11, 12, 13, 14, 30}, true},
        SortCase{"LastFirst", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Opening the example shows every result it saved, as saved (the texts below
// are those of the file's records).
TEST_F(ResultsFollowInputs, AnOpenedProjectShowsItsSavedResults) {
    Open(ExampleProject);
    ASSERT_TRUE(user.shown.empty());
    EXPECT_EQ(chart->Lbl_VRC_ChartQValue->text(), "655");
    EXPECT_EQ(chart->GrdVRCQs->TextMatrix(4, 2), "491");
    EXPECT_EQ(yuld->LblTotalDA->text(), "1.0");
    EXPECT_EQ(yuld->GrdUSGSDesignQs->TextMatrix(8, 1), "253");
    EXPECT_EQ(mavo->lblTotalDA->text(), "1");
    EXPECT_EQ(mavo->grdQs->TextMatrix(4, 1), "1,140");
    // Seventeen rows include the header, so sixteen rating rows.
    EXPECT_EQ(rating->GrdRateCurve->Rows(), 17);
    EXPECT_EQ(rating->GrdRateCurve->TextMatrix(16, 2), "1,490.11");
    EXPECT_EQ(qDepth->GrdQElevCalc->TextMatrix(3, 1), "5.23");
    EXPECT_EQ(qDepth->GrdQElevCalc->TextMatrix(3, 2), "104.13");
    EXPECT_EQ(qDepth->GrdVRCTailWaterCalc->TextMatrix(7, 2), "5.77");
    EXPECT_EQ(qDepth->GrdUSGSTailWaterCalc->TextMatrix(8, 3), "102.53");
    EXPECT_EQ(qDepth->grdMavo87TWCalc->TextMatrix(1, 2), "3.37");
}

// A hand-edited file that puts a result before the input it came from shows
// that result: the results saved belong to the inputs saved with them.
TEST_F(ResultsFollowInputs, AResultReadBeforeItsInputStays) {
    QList<QByteArray> lines = FileBytes(ExampleProject).split('\n');
    // Moves the line that is exactly record plus carriage return to just above the line of before.
    // A failed ASSERT leaves only this lambda, and the test goes on.
    const auto move = [&lines](const QByteArray& record, const QByteArray& before) {
        const qsizetype from = lines.indexOf(record + '\r');
        ASSERT_GE(from, 0) << record.toStdString();
        const QByteArray line = lines.takeAt(from);
        const qsizetype to = lines.indexOf(before + '\r');
        ASSERT_GE(to, 0) << before.toStdString();
        lines.insert(to, line);
    };
    // Puts the chart's first Q result ahead of the area record, the Mavo Q ahead of its area, and
    // a Q - Depth depth ahead of its Q.
    move(R"("VOSKRUNOFFCHARTINFO328457",8,1,"216")", R"("VOSKRUNOFFCHARTINFO328457",1,"640")");
    move(R"("[USGSMAVO1987DAQ]",1,1,"211")", R"("[USGSMAVO1987DAQ]",0,1,"1.0")");
    move(R"("TWQDEPTHINFO34853",3,1,2,"3.41")", R"("TWQDEPTHINFO34853",3,1,1,"216")");
    WriteBytes(Path("edited.twl"), lines.join('\n').toStdString());

    Open(Path("edited.twl"));
    ASSERT_TRUE(user.shown.empty());
    // The moved results show, and their neighbours (315, 502, 3.96) still read as saved.
    EXPECT_EQ(chart->GrdVRCQs->TextMatrix(1, 2), "216");
    EXPECT_EQ(chart->GrdVRCQs->TextMatrix(2, 2), "315");
    EXPECT_EQ(mavo->grdQs->TextMatrix(1, 1), "211");
    EXPECT_EQ(mavo->grdQs->TextMatrix(2, 1), "502");
    EXPECT_EQ(qDepth->GrdVRCTailWaterCalc->TextMatrix(1, 2), "3.41");
    EXPECT_EQ(qDepth->GrdVRCTailWaterCalc->TextMatrix(1, 3), "102.31");
    EXPECT_EQ(qDepth->GrdVRCTailWaterCalc->TextMatrix(2, 2), "3.96");
}

} // namespace
