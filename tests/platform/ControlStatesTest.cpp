/*
 * These tests check that a `ControlStates` snapshot of a window tells when anything a control
 * shows has changed. Each case takes a snapshot, acts on one control, then compares a new snapshot
 * with the old one. All cases run in turn on the same window, so each compares only against the
 * state left by the case before it.
 */
#include "platform/ControlStates.h"

#include "KeyboardInput.h"

#include "platform/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

// A shown window of one control of each kind a project is saved from: a box,
// a list, a check box, two options, a caption and a typed grid whose first
// column holds ticks.
class ControlStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // `addWidget` reparents each control under the window, which then deletes them.
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* control : std::initializer_list<QWidget*>{box, list, check, options[0],
                                                                options[1], caption, grid}) {
            layout->addWidget(control);
        }
        box->setText("Mill Creek");
        list->addItems({"Rural", "Urban"});
        // The data 42 sits on item 1; a later case first selects that item, then changes its data
        // to 7.
        list->setItemData(1, 42);
        options[0]->setChecked(true);
        caption->setText("0.94");
        grid->SetRows(4);
        grid->SetCols(3);
        // Column 0 holds ticks, which the Space case toggles at (2, 0).
        grid->SetCheckBoxColumn(0);
        grid->SetEditable(true);
        // Rows 1 to 3 of column 1 hold "1", "2" and "3", so writing "1" into (1, 1) leaves it
        // unchanged.
        for (int r = 1; r < 4; ++r) {
            grid->SetTextMatrix(r, 1, QString::number(r));
        }
        window.show();
        window.activateWindow();
        // The window must be active for focus and the simulated keys to reach the controls.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    QLineEdit* box = new QLineEdit;
    QComboBox* list = new QComboBox;
    QCheckBox* check = new QCheckBox("Include multiple barrels");
    std::array<QRadioButton*, 2> options = {new QRadioButton("A"), new QRadioButton("B")};
    QLabel* caption = new QLabel;
    FlexGrid* grid = new FlexGrid;
};

struct Case {
    const char* what;
    std::function<void()> act;
    // This flag records whether the action should make the new snapshot differ.
    bool seen;
};

} // namespace

// Every change of what a control shows is seen, by the user or by code, with
// the control's signals blocked or under a grid's bulk update; moving about,
// and a text set to what it is, are not. A grid cell changed and changed back
// counts as changed: of a grid only its count of changes is kept.
TEST_F(ControlStatesTest, SeesEveryChangeOfWhatAControlShowsAndNothingElse) {
    const std::vector<Case> cases = {
        {"a key typed into the box",
         [this] {
             box->setFocus();
             QTest::keyClicks(box, "s");
         },
         true},
        {"a key typed and taken back",
         [this] {
             box->setFocus();
             // End, "s", then Backspace leaves the text as it was, so nothing is seen: only
             // content counts, not keystrokes.
             QTest::keyClick(box, Qt::Key_End);
             QTest::keyClicks(box, "s");
             QTest::keyClick(box, Qt::Key_Backspace);
         },
         false},
        {"the box set by code, its signals blocked",
         [this] {
             const QSignalBlocker quiet(box);
             // A trailing space written with signals blocked is still seen, so the snapshot reads
             // the text itself rather than waiting for signals.
             box->setText("Mill Creek ");
         },
         true},
        {"another list item chosen", [this] { list->setCurrentIndex(1); }, true},
        {"the list's item given other data, its signals blocked",
         [this] {
             const QSignalBlocker quiet(list);
             list->setItemData(list->currentIndex(), 7);
         },
         true},
        {"the box ticked", [this] { check->click(); }, true},
        {"the other option chosen", [this] { options[1]->click(); }, true},
        {"the caption set", [this] { caption->setText("1.89"); }, true},
        {"a cell typed into",
         [this] {
             grid->setFocus();
             grid->SetSelection(2, 1, 2, 1);
             KeyboardInput::Type("7");
             KeyboardInput::CommitCell();
             ASSERT_EQ(grid->TextMatrix(2, 1), "7");
         },
         true},
        {"a cell ticked with Space",
         [this] {
             grid->setFocus();
             grid->SetSelection(2, 0, 2, 0);
             QTest::keyClick(grid, Qt::Key_Space);
             ASSERT_TRUE(grid->CellChecked(2, 0));
         },
         true},
        {"a cell pasted into",
         [this] {
             grid->SetSelection(3, 2, 3, 2);
             // The paste goes into the selected cell (3, 2), with no focus needed.
             grid->SetClip("16");
         },
         true},
        {"a cell written by code", [this] { grid->SetTextMatrix(1, 2, "x"); }, true},
        {"a cell written as it is", [this] { grid->SetTextMatrix(1, 1, "1"); }, false},
        {"a cell written, then back as it was",
         [this] {
             grid->SetTextMatrix(1, 1, "9");
             grid->SetTextMatrix(1, 1, "1");
         },
         true},
        {"a cell written under a bulk update",
         [this] {
             // Cell (1, 2) already holds "x" from an earlier case, and the grid already has 6 rows
             // when the later bulk case runs. Yet both bulk cases are expected to be seen.
             const FlexGrid::BulkUpdate bulk(*grid);
             grid->SetTextMatrix(1, 2, "x");
         },
         true},
        {"a cell's colour", [this] { grid->SetCellForeColor(1, 1, Qt::red); }, true},
        {"a tick set by code", [this] { grid->SetCellChecked(3, 0, true); }, true},
        {"rows added", [this] { grid->SetRows(6); }, true},
        {"rows added under a bulk update",
         [this] {
             const FlexGrid::BulkUpdate bulk(*grid);
             grid->SetRows(6);
         },
         true},
        {"a row inserted", [this] { grid->AddItem("", 1); }, true},
        {"a row removed", [this] { grid->RemoveItem(2); }, true},
        {"cells gone to and selected",
         [this] {
             // Moving the current cell, selecting a range and selecting the box's text all leave
             // the snapshot equal.
             grid->setFocus();
             QTest::keyClick(grid, Qt::Key_Down);
             QTest::keyClick(grid, Qt::Key_Right);
             grid->SetSelection(1, 1, 3, 2);
             box->setFocus();
             box->selectAll();
         },
         false},
        {"a control raised over the others", [this] { caption->raise(); }, false},
        {"the window hidden and shown again",
         [this] {
             window.hide();
             window.show();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ControlStates before(window);
        // Two snapshots of an untouched window must compare equal, or every case below would prove
        // nothing.
        EXPECT_EQ(ControlStates(window), before) << "taken twice over nothing";
        c.act();
        // The `!=` operator is compared against `seen`, so a change that is missed fails just as
        // one that is wrongly reported.
        EXPECT_EQ(ControlStates(window) != before, c.seen);
    }
}
