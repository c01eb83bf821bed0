/*
 * Drives the tailwater channel cross-section window through the TailwaterWindows fixture as a user
 * would: typing points, clicking its buttons, pressing keys on its grid and right-clicking it. The
 * tests here share the fixture's channel window, its main window and its scripted user, whose
 * answers they set and whose shown messages they read; TypePoints writes the grid's point rows and
 * Points reads them back. They check the grid's layout, sorting, the clipboard and delete keys,
 * the edit menu, plotting and printing, clearing, and putting contents back as Open does.
 */
#include "TailwaterWindowFixture.h"
#include "app/modGridEdit.h"
#include "platform/AppError.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// The fixture alone: each test starts from the channel window and scripted user that
// TailwaterWindows sets up.
class ChannelWindow : public TailwaterWindows {};

// Row 0 and column 0 are fixed headings, so 51 rows hold points 1 to 50, and 4 columns hold the
// point number, station, elevation and Manning n.
TEST_F(ChannelWindow, HoldsFiftyNumberedPointsUnderTwoLineHeadings) {
    const FlexGrid& grid = *channel->GrdXSection;
    EXPECT_EQ(channel->Frame()->windowTitle(), "TailWater: Channel Cross-Section");
    EXPECT_EQ(grid.Rows(), 51);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Station\r\n(ft)");
    EXPECT_EQ(grid.TextMatrix(0, 3), "Manning\r\nn");
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
    EXPECT_EQ(grid.TextMatrix(50, 0), "50");
    // Widths are checked in twips, within 15 to allow for their conversion to pixels.
    EXPECT_NEAR(grid.ColWidthTwips(0), 700, 15);
    EXPECT_NEAR(grid.ColWidthTwips(2), 1000, 15);
    // The print buttons wait for the printed table and plot.
    EXPECT_FALSE(channel->CmdPrintCrossSectionTable->isEnabled());
    EXPECT_FALSE(channel->CmdPrtCrossSectionPlot->isEnabled());
}

// Each case clears the window, types its points, answers the Confirm Sort question with its
// answer, and then checks the grid and the messages.
TEST_F(ChannelWindow, SortingOrdersByStationAndLosesNothingTyped) {
    struct Case {
        const char* name;
        Cells typed;
        bool answer;
        Cells after;
        std::vector<QString> messages;
    };
    // Two points share station 10 (elevations 5 then 6), one row is blank, and one station has
    // blanks around it yet sorts as 30.
    const Cells mixed = {{"50", "3", "0.03"},
                         {"10", "5", ""},
                         {"", "", ""},
                         {" 30 ", "4", "0.04"},
                         {"10", "6", "0.05"}};
    // The refusing cases each leave the grid as typed and give one message naming the row. A row
    // with an elevation or an n but no station is refused, and so is a station that does not read
    // as a number.
    const Case cases[] = {
        // Equal stations keep their order; the blank n travels with its point,
        // which then takes the n of its new predecessor; empty rows close up.
        {"sorted",
         mixed,
         true,
         {{"10", "5", ""},
          {"10", "6", "0.05"},
          {" 30 ", "4", "0.04"},
          {"50", "3", "0.03"},
          {"", "", ""}},
         {}},
        {"answered No", mixed, false, mixed, {}},
        {"an elevation without a station",
         {{"50", "3", "0.03"}, {"", "5", ""}, {"", "", "0.04"}},
         true,
         {{"50", "3", "0.03"}, {"", "5", ""}, {"", "", "0.04"}},
         {"Row 2 has an elevation or a Manning n but no station. Enter its station or clear "
          "the row before sorting."}},
        {"an n without a station",
         {{"50", "3", "0.03"}, {"", "", "0.04"}},
         true,
         {{"50", "3", "0.03"}, {"", "", "0.04"}},
         {"Row 2 has an elevation or a Manning n but no station. Enter its station or clear "
          "the row before sorting."}},
        {"a station that is not a number",
         {{"50", "3", "0.03"}, {"", "", ""}, {"1O", "5", ""}},
         true,
         {{"50", "3", "0.03"}, {"", "", ""}, {"1O", "5", ""}},
         {"Value entered for Station for point 3 can not be evaluated as a number. Please check "
          "the value."}},
        {"no stations at all", {{"", "", ""}}, true, {{"", "", ""}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        channel->ClearData();
        user.shown.clear();
        TypePoints(c.typed);
        // The one scripted answer is what the sort's question takes: Yes sorts, No leaves the grid
        // untouched.
        user.answers = {c.answer};
        channel->CmdSort->click();

        // The question comes first in every case, even with no stations at all, and Yes is its
        // default.
        ASSERT_GE(user.shown.size(), 1u);
        EXPECT_EQ(user.shown[0].kind, "question");
        EXPECT_EQ(user.shown[0].text, "Would you like to sort the cross-section data by station, "
                                      "from smallest to largest?");
        EXPECT_EQ(user.shown[0].title, "Confirm Sort");
        EXPECT_TRUE(user.shown[0].defaultYes);
        // Points reads only as many rows as the case lists, so the rows below them stay unchecked.
        EXPECT_EQ(Points(static_cast<int>(c.after.size())), c.after);
        EXPECT_EQ(user.MessageTexts(), c.messages);
        // Rows move but column 0 keeps its numbering: row 3 still reads 3.
        EXPECT_EQ(channel->GrdXSection->TextMatrix(3, 0), "3");
    }
}

// Three points are typed, so rows 1 to 3 hold data.
TEST_F(ChannelWindow, DeleteClearsTheSelectionAndTheCopyKeysNeedCtrlAlone) {
    TypePoints({{"0", "105", "0.03"}, {"10", "100", ""}, {"30", "100", ""}});
    FlexGrid& grid = *channel->GrdXSection;

    grid.SetSelection(1, 1, 2, 2);
    QApplication::clipboard()->clear();
    // KeyDown is called directly here. With Shift added to Ctrl it copies nothing, while Ctrl
    // alone copies rows 1 to 2 and columns 1 to 2 as cells split by tabs and rows by a carriage
    // return.
    channel->GrdXSection_KeyDown(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    channel->GrdXSection_KeyDown(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "0\t105\r10\t100");

    // Pasting lands from the top-left selected cell; column 0 keeps its number.
    QApplication::clipboard()->setText("7\t8\t9\t99");
    // Paste starts at row 3, column 1. The 7, 8 and 9 fill columns 1 to 3, and the fourth value,
    // 99, has no column left and is dropped.
    grid.SetSelection(3, 1, 3, 1);
    channel->GrdXSection_KeyDown(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Points(3)[2], (std::vector<std::string>{"30", "100", ""}));
    channel->GrdXSection_KeyDown(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Points(3)[2], (std::vector<std::string>{"7", "8", "9"}));
    EXPECT_EQ(grid.TextMatrix(3, 0), "3");

    grid.SetSelection(1, 1, 2, 3);
    // Delete still clears with Shift held, unlike the copy and paste keys with Ctrl and Shift. It
    // clears rows 1 to 2 in columns 1 to 3 and leaves the numbers and headings.
    channel->GrdXSection_KeyDown(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Points(2), (Cells{{"", "", ""}, {"", "", ""}}));
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Station\r\n(ft)");

    // The keys reach the handler from the grid itself.
    grid.SetSelection(3, 1, 3, 3);
    grid.setFocus();
    // Real key presses need the grid to have focus so that they reach it.
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(Points(3)[2], (std::vector<std::string>{"", "", ""}));
    // None of these keys shows a message.
    EXPECT_TRUE(user.MessageTexts().empty());
}

TEST_F(ChannelWindow, ARightClickOffersEveryEditItemAndNumbersTheRows) {
    channel->StartUp();
    // The click needs the grid on screen to land.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(channel->GrdXSection));
    // Paste is hidden and the row-number flag is cleared beforehand, so the checks see the
    // right-click itself set the grid, the flag and every item's visibility.
    main.mnuEditPaste->setVisible(false);
    modGridEdit::RowNumberColumn = false;
    QTest::mouseClick(channel->GrdXSection->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(modGridEdit::EditGrid, channel->GrdXSection);
    EXPECT_TRUE(modGridEdit::RowNumberColumn);
    EXPECT_EQ(VisibleEditItems(),
              QStringList({"Copy", "Paste", "Insert Rows", "Delete Selected Rows"}));
    // Closes the edit menu that the right-click opened.
    main.mnuEdit->hide();
}

TEST_F(ChannelWindow, PlotDrawsAValidSectionAndAFaultKeepsTheEarlierDrawing) {
    int printed = 0;
    // Printing goes to this callback, which counts the prints. Once a callback is set, the print
    // button is enabled.
    channel->SetPrintPlot([&printed](const ChannelSection& section) {
        EXPECT_EQ(section.Plotted, 1);
        ++printed;
    });
    EXPECT_TRUE(channel->CmdPrtCrossSectionPlot->isEnabled());
    const QString plotFirst =
        "You need to plot the cross-section on screen before you can print the plot. Click the "
        "- Plot Cross-Section - button to plot the cross-section on the screen.";
    // Before any plot, printing is refused with a message and nothing is printed.
    channel->CmdPrtCrossSectionPlot->click();
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>{plotFirst});

    TypeTrapezoid();
    channel->CmdPlotXSection->click();
    EXPECT_EQ(channel->PlottedSection().Plotted, 1);
    const size_t drawn = channel->PicXSecPlot->DisplayList().lines.size();
    // A drawn trapezoid takes more than 10 lines.
    EXPECT_GT(drawn, 10u);
    channel->CmdPrtCrossSectionPlot->click();
    EXPECT_EQ(printed, 1);

    channel->TxtChannelSlope->setText("");
    // A blank slope refuses the plot and marks the section unplotted, but the earlier drawing
    // stays on screen line for line. Printing is refused again.
    channel->CmdPlotXSection->click();
    EXPECT_EQ(user.MessageTexts().back(), "You must enter a value for Channel Slope.");
    EXPECT_EQ(channel->PlottedSection().Plotted, 0);
    EXPECT_EQ(channel->PicXSecPlot->DisplayList().lines.size(), drawn);
    channel->CmdPrtCrossSectionPlot->click();
    EXPECT_EQ(user.MessageTexts().back(), plotFirst);
    EXPECT_EQ(printed, 1);
}

TEST_F(ChannelWindow, ClearDataEmptiesInputsPlotAndPlottedState) {
    TypeTrapezoid();
    channel->TxtLeftOBStation->setText("10");
    channel->TxtRightOBStation->setText("30");
    // The plot is made first so that clearing can be seen to empty it.
    channel->CmdPlotXSection->click();
    ASSERT_EQ(channel->PlottedSection().Plotted, 1);

    channel->ClearData();
    const CrossSectionContents contents = channel->Contents();
    EXPECT_EQ(contents.channelSlope, "");
    EXPECT_EQ(contents.leftOBStation, "");
    EXPECT_EQ(contents.rightOBStation, "");
    // Clearing keeps all 50 point rows, emptied, and keeps their numbers.
    ASSERT_EQ(contents.points.size(), 50u);
    EXPECT_EQ(contents.points[0], (CrossSectionContents::PointCells{"", "", ""}));
    EXPECT_EQ(channel->GrdXSection->TextMatrix(50, 0), "50");
    EXPECT_EQ(channel->PlottedSection().Plotted, 0);
    EXPECT_TRUE(channel->PicXSecPlot->DisplayList().lines.empty());
}

TEST_F(ChannelWindow, ContentsShowTheControlsAsTyped) {
    channel->TxtChannelSlope->setText(" 0.004 ");
    channel->TxtRightOBStation->setText("75");
    channel->GrdXSection->SetTextMatrix(50, 3, "0.05");
    const CrossSectionContents contents = channel->Contents();
    // Contents hands back each text untrimmed.
    EXPECT_EQ(contents.channelSlope, " 0.004 ");
    EXPECT_EQ(contents.rightOBStation, "75");
    // Grid row 50 is points[49], and grid columns 1 to 3 are its indices 0 to 2.
    EXPECT_EQ(contents.points[49][2], "0.05");
}

// As Open shows a channel: every point and box as the file holds it, the
// point numbers kept, no plot, and no change of the channel told to the
// windows whose results were saved with it.
TEST_F(ChannelWindow, ShowPutsTheContentsBackWithoutTellingAChange) {
    TypeTrapezoid();
    // The plot is made first so that Show can be seen to drop it.
    channel->CmdPlotXSection->click();
    ASSERT_EQ(channel->PlottedSection().Plotted, 1);
    int told = 0;
    // Counts every change of the channel the window tells.
    QObject::connect(channel.get(), &FrmTailWaterCrossSection::ChannelChanged, [&told] { ++told; });
    CrossSectionContents shown = channel->Contents();
    shown.points[0] = {"5", " 104 ", ""};
    shown.points[49] = {"", "", "0.05"};
    shown.channelSlope = "0.002";
    shown.rightOBStation = "75";
    channel->Show(shown);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(channel->Contents(), shown);
    EXPECT_EQ(channel->GrdXSection->TextMatrix(50, 0), "50");
    EXPECT_EQ(channel->PlottedSection().Plotted, 0);
    EXPECT_TRUE(channel->PicXSecPlot->DisplayList().lines.empty());

    // The points shown are the channel's from then on: blanks typed around a
    // value change nothing, another value does.
    channel->GrdXSection->SetTextMatrix(1, 2, "104");
    EXPECT_EQ(told, 0);
    channel->GrdXSection->SetTextMatrix(1, 1, "6");
    EXPECT_EQ(told, 1);

    // The grid keeps its 50 points.
    shown.points.emplace_back();
    // A 51st point is refused with AppError.
    EXPECT_THROW(channel->Show(shown), AppError);
}

} // namespace
