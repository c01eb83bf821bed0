/*
 * Tests that File Open asks before clearing the windows exactly when a Save would write something
 * other than the file last opened or saved. The UnsavedWork fixture opens the example project with
 * the main window active and writes a small second project holding one site record to open over
 * it. Its helpers drive real keys, menus and dialogs into a control's tool window, and Shown
 * snapshots every text, choice, tick and grid cell without saving. Each case does one piece of
 * work, then OpenAnsweringYes on the other file reports whether a question was shown, and the
 * county box proves that file was loaded. Further tests cover answering No, a cancelled dialog,
 * refused files, and the states left after start-up, New, Open and Save.
 */
#include "KeyboardInput.h"
#include "ProjectFixture.h"
#include "app/frmInsertRows.h"
#include "hydrology/FrmVoskRunoffChart.h"
#include "inlets/FrmTaperedInletDesign.h"
#include "outlet_protection/frmScourHoleDesign.h"
#include "riprap_basin/frmHec14RipRap.h"
#include "tailwater/FrmTailWaterCrossSection.h"
#include "tailwater/FrmTailwaterQDepth.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// The example project's path comes from the TW_EXAMPLE_PROJECT macro.
const QString ExampleProject = TW_EXAMPLE_PROJECT;

// The exact text the question must show, compared in the No test.
const QString OpenQuestion = "Open will clear existing data, and any unsaved data will be lost. "
                             "Would you like to continue with Open?";

// The example project open in a program whose main window takes the keys,
// and another project to open over it.
class UnsavedWork : public ProjectFileTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProjectFileTest::SetUp());
        // The main window must be active before keys can reach any control; the wait fails the
        // set-up if it never becomes active.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        other = Path("other.twl");
        // This site record's item 3 sets the county box, which the tests check after each Open of
        // this file.
        WriteBytes(other, ProjectFile("\"SITEIDINFO7438579\",3,\"Orlen\"\r\n"));
        Open(ExampleProject);
        // Opening in a program just started must ask nothing and show no message.
        ASSERT_TRUE(user.shown.empty());
    }

    // The keys go to `control`, in its window brought to the front.
    static void Focus(QWidget& control) {
        ToolWindow* tool = nullptr;
        // The first ToolWindow among the control's parents is the window to bring forward.
        for (QObject* up = &control; up && !tool; up = up->parent()) {
            tool = qobject_cast<ToolWindow*>(up);
        }
        ASSERT_NE(tool, nullptr);
        QWidget* top = control.window();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        tool->ShowAndRaise();
        // Events are processed so the show and raise take effect before focus is set.
        QApplication::processEvents();
        control.setFocus(Qt::TabFocusReason);
        // If focus landed elsewhere, the keys that follow would go to the wrong control.
        ASSERT_EQ(QApplication::focusWidget(), &control);
    }

    // Keys typed at the end of the box's text.
    static void TypeInto(QLineEdit& box, const QString& keys) {
        Focus(box);
        // End moves the cursor past the text so the keys are added after it.
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClicks(&box, keys);
    }

    // The box's text selected and typed over, key by key.
    static void TypeOver(QLineEdit& box, const QString& text) {
        Focus(box);
        // The keys replace the selected text one by one, as a user typing would.
        box.selectAll();
        QTest::keyClicks(&box, text);
        EXPECT_EQ(box.text(), text);
    }

    // The grid's Edit menu, which Shift+F10 opens on its rows top to bottom,
    // and its item chosen.
    void ChooseEditItem(FlexGrid& grid, int top, int bottom, QAction* item) {
        Focus(grid);
        // Rows top to bottom are selected from column 1 to the last column.
        grid.SetSelection(top, 1, bottom, grid.Cols() - 1);
        // Shift+F10 on the grid opens the main window's Edit menu.
        QTest::keyClick(&grid, Qt::Key_F10, Qt::ShiftModifier);
        QMenu& menu = *main->mnuEdit;
        ASSERT_TRUE(menu.isVisible());
        // The item is clicked at the centre of its place in the menu, which then closes.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
        ASSERT_FALSE(menu.isVisible());
    }

    // Insert Rows on the channel's point grid: `count` empty rows after `row`.
    void InsertPointRows(int row, int count) {
        // Queued for the Insert Rows dialog when it opens: it sets the count, clicks the second
        // insert option and cmdGo[0], and returns the dialog's result.
        user.modalScripts.push_back([count](QDialog& dialog) {
            auto& insert = static_cast<frmInsertRows&>(dialog);
            insert.txtNumRows->setText(QString::number(count));
            insert.optInsertPoint[1]->click();
            insert.cmdGo[0]->click();
            return insert.result();
        });
        ChooseEditItem(*windows->tailwaterCrossSection->GrdXSection, row, row,
                       main->mnuEditInsertRows);
        // An unused script would mean the dialog never opened.
        EXPECT_TRUE(user.modalScripts.empty());
    }

    // Every text, choice and tick the windows show, with the file and the
    // caption, read without a Save, which would change what Open compares.
    QStringList Shown() const {
        // The file name and the caption lead the list, so a change to either alone changes the
        // snapshot.
        QStringList shown = {GlobalVariables::DataFileName, main->windowTitle()};
        for (const QLineEdit* box : main->findChildren<QLineEdit*>()) {
            shown << box->objectName() + "=" + box->text();
        }
        for (const QComboBox* list : main->findChildren<QComboBox*>()) {
            shown << QString::number(list->currentIndex());
        }
        for (const QAbstractButton* button : main->findChildren<QAbstractButton*>()) {
            shown << QString::number(button->isChecked());
        }
        for (const FlexGrid* grid : main->findChildren<FlexGrid*>()) {
            for (int r = 0; r < grid->Rows(); ++r) {
                for (int c = 0; c < grid->Cols(); ++c) {
                    // Each cell adds its text and its checked state.
                    shown << grid->TextMatrix(r, c) + QString::number(grid->CellChecked(r, c));
                }
            }
        }
        return shown;
    }

    QString other;
};

// One piece of work, with whether Open must ask after it.
struct Work {
    const char* name;
    std::function<void()> act;
    bool asks;
};

} // namespace

// Whatever changes what a Save would write is work that Open asks about, and
// nothing else is: a Compute counts for the results it changes, a row inserted
// for the points it moves.
TEST_F(UnsavedWork, OpenAsksWhenASaveWouldWriteSomethingElseAndOnlyThen) {
    StartUpMod::LoadedWindows& w = *windows;
    const std::vector<Work> cases = {
        {"a key typed into a box", [this, &w] { TypeInto(*w.siteIdentification->TxtStream, "s"); },
         true},
        {"a key typed and taken back",
         [this, &w] {
             // A key typed and then erased leaves the box as saved; the check below shows the box
             // held text to begin with.
             TypeInto(*w.siteIdentification->TxtStream, "s");
             QTest::keyClick(w.siteIdentification->TxtStream, Qt::Key_Backspace);
             EXPECT_FALSE(w.siteIdentification->TxtStream->text().isEmpty());
         },
         false},
        {"a box typed over with its own text, which cleared the results from it",
         [this, &w] {
             QLineEdit& slope = *w.tailwaterCrossSection->TxtChannelSlope;
             // Typing the slope over with its own text still clears that window's results, which
             // changes what a Save writes, so Open asks.
             TypeOver(slope, slope.text());
         },
         true},
        {"a box typed over with its own text",
         [this, &w] {
             QLineEdit& county = *w.siteIdentification->TxtCounty;
             // Retyping the county with its own text changes nothing a Save writes.
             TypeOver(county, county.text());
         },
         false},
        {"a paste into a grid",
         [this, &w] {
             FlexGrid& grid = *w.tailwaterCrossSection->GrdXSection;
             Focus(grid);
             grid.SetSelection(2, 1, 2, 1);
             QGuiApplication::clipboard()->setText("16");
             QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
             EXPECT_EQ(grid.TextMatrix(2, 1), "16");
         },
         true},
        {"a point typed into a grid cell",
         [this, &w] {
             FlexGrid& grid = *w.tailwaterCrossSection->GrdXSection;
             Focus(grid);
             grid.SetSelection(2, 1, 2, 1);
             KeyboardInput::Type("17");
             KeyboardInput::CommitCell();
             EXPECT_EQ(grid.TextMatrix(2, 1), "17");
         },
         true},
        {"a design Q ticked with Space",
         [this, &w] {
             FlexGrid& grid = *w.genDesign->GrdDesignQs;
             // The first unticked row in column 0 is found, stopping at the last row.
             int row = 1;
             while (row + 1 < grid.Rows() && grid.CellChecked(row, 0)) {
                 ++row;
             }
             ASSERT_FALSE(grid.CellChecked(row, 0));
             Focus(grid);
             grid.SetSelection(row, 0, row, 0);
             QTest::keyClick(&grid, Qt::Key_Space);
             EXPECT_TRUE(grid.CellChecked(row, 0));
         },
         true},
        {"another Q - Depth mode chosen",
         [&w] {
             auto& modes = w.tailwaterQDepth->OptQElevCalc;
             (modes[0]->isChecked() ? modes[1] : modes[0])->click();
         },
         true},
        {"multiple barrels ticked", [&w] { w.taperedInlet->ChkIncludeMultipleBarrels->click(); },
         true},
        {"a Compute whose results are captions alone, after a Save of its changed input",
         [this, &w] {
             // After this Save the results are empty; the Compute then fills captions that a Save
             // would write, so Open asks.
             TypeOver(*w.scourHole->txtDesignQ[0], "500");
             SaveAs(Path("captions cleared.twl"));
             EXPECT_TRUE(w.scourHole->lblADim[0]->text().isEmpty());
             w.scourHole->cmdCompute->click();
             EXPECT_FALSE(w.scourHole->lblADim[0]->text().isEmpty());
             EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
         },
         true},
        {"a Compute after a Save of its changed input",
         [this, &w] {
             TypeOver(*w.riprapBasin->txtDesignQ, "500");
             SaveAs(Path("input changed.twl"));
             EXPECT_TRUE(w.riprapBasin->txtd50->text().isEmpty());
             w.riprapBasin->cmdCompute->click();
             EXPECT_FALSE(w.riprapBasin->txtd50->text().isEmpty());
             EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
         },
         true},
        {"a Compute that gives again the results saved",
         [this, &w] {
             // Compute, Save and Compute again gives the saved results once more, so nothing is
             // asked.
             TypeOver(*w.riprapBasin->txtDesignQ, "500");
             w.riprapBasin->cmdCompute->click();
             SaveAs(Path("computed.twl"));
             w.riprapBasin->cmdCompute->click();
         },
         false},
        {"a design marked with Space",
         [this, &w] {
             FlexGrid& grid = *w.taperedInlet->GrdAutoResults;
             Focus(grid);
             const int marked = w.taperedInlet->GetDesignSelectRow();
             // The row below the marked one is chosen in the last column, and Space marks it.
             grid.SetSelection(marked + 1, grid.Cols() - 1, marked + 1, grid.Cols() - 1);
             QTest::keyClick(&grid, Qt::Key_Space);
             EXPECT_EQ(w.taperedInlet->GetDesignSelectRow(), marked + 1);
         },
         true},
        {"a land use chosen",
         [&w] {
             QComboBox& list = *w.voskRunoffChart->Cmbo_VRC_LU;
             // The next land use, wrapping to the first after the last.
             list.setCurrentIndex((list.currentIndex() + 1) % list.count());
         },
         true},
        {"an empty row inserted between points", [this] { InsertPointRows(3, 1); }, true},
        {"empty rows inserted below the last point", [this] { InsertPointRows(12, 2); }, false},
        {"a point row deleted",
         [this, &w] {
             // Yes is queued for the delete confirmation, and must be used.
             user.answers.push_back(true);
             ChooseEditItem(*w.tailwaterCrossSection->GrdXSection, 5, 5, main->mnuEditDeleteRows);
             EXPECT_TRUE(user.answers.empty());
         },
         true},
        {"every window shown",
         [this] {
             for (QAction* title : main->menuBar()->actions()) {
                 // File and Help are skipped; every other menu item is triggered, and showing
                 // windows is not work.
                 if (title->menu() == main->mnuFile || title->menu() == main->mnuHelp) {
                     continue;
                 }
                 for (QAction* item : title->menu()->actions()) {
                     item->trigger();
                 }
             }
             QApplication::processEvents();
         },
         false},
        {"cells gone to and selected",
         [this, &w] {
             // Moving between cells and selecting them changes nothing a Save writes.
             FlexGrid& grid = *w.tailwaterCrossSection->GrdXSection;
             Focus(grid);
             QTest::keyClick(&grid, Qt::Key_Down);
             QTest::keyClick(&grid, Qt::Key_Right);
             grid.SetSelection(2, 1, 6, 2);
             grid.SetSelection(3, 2, 3, 2);
         },
         false},
    };
    for (const Work& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the example project just opened, which must not ask.
        EXPECT_FALSE(OpenAnsweringYes(ExampleProject)) << "asked over a project just opened";
        ASSERT_TRUE(user.shown.empty());
        c.act();
        EXPECT_EQ(OpenAnsweringYes(other), c.asks);
        // The other file was loaded, whether or not a question came first.
        ExpectCurrentFile(other);
        EXPECT_EQ(site->TxtCounty->text(), "Orlen");
        // Cleared so the next case starts with nothing shown.
        user.shown.clear();
    }
}

// The question is New's own, for Open, and comes once the file has passed its
// checks; No leaves the windows, the file name and the caption as they were.
TEST_F(UnsavedWork, NoLeavesTheProjectAsItWasAndYesOpensTheFile) {
    TypeInto(*site->TxtStream, " Fork");
    const QStringList before = Shown();

    // No is queued for the question.
    user.answers = {false};
    Open(other);
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].kind, "question");
    EXPECT_EQ(user.shown[0].text, OpenQuestion);
    EXPECT_EQ(user.shown[0].title, "Confirm Open");
    EXPECT_TRUE(user.shown[0].defaultYes);
    // The queued file name was taken, so the question came after the file was chosen.
    EXPECT_TRUE(user.fileNames.empty());
    EXPECT_EQ(Shown(), before);
    ExpectCurrentFile(ExampleProject);

    // The work is still unsaved: the next Open asks again, and Yes opens.
    user.shown.clear();
    // The work is still unsaved, so the question comes again; after Yes, the stream box is empty
    // because the other file holds no stream.
    EXPECT_TRUE(OpenAnsweringYes(other));
    ASSERT_EQ(user.shown.size(), 1u);
    ExpectCurrentFile(other);
    EXPECT_EQ(site->TxtCounty->text(), "Orlen");
    EXPECT_TRUE(site->TxtStream->text().isEmpty());
}

// Cancel in the file dialog and a file refused by its checks clear nothing,
// so they ask nothing, whatever the windows hold.
TEST_F(UnsavedWork, ACancelledDialogAndARefusedFileAskNothing) {
    TypeInto(*site->TxtStream, " Fork");
    const QStringList before = Shown();
    const QString notes = Path("notes.txt");
    WriteBytes(notes, "\"Culvert notes\"\r\n\"ENGLISHUNITS\"\r\n");
    const QString empty = Path("empty.twl");
    WriteBytes(empty, "");
    const QString cut = Path("cut.twl");
    WriteBytes(cut, "\"TARNWELLSOFTWAREVSHACHS\"\r\n");

    // std::nullopt entries are dialogs cancelled; the three files are each refused with a message.
    user.fileNames = {std::nullopt, notes, std::nullopt, empty, cut};
    for (int open = 0; open < 4; ++open) {
        main->mnuFileOpen->trigger();
    }
    EXPECT_TRUE(user.fileNames.empty());
    // Nothing shown may be a question.
    for (const auto& shown : user.shown) {
        EXPECT_EQ(shown.kind, "message") << shown.text.toStdString();
    }
    EXPECT_EQ(user.MessageTexts().size(), 3u);
    EXPECT_EQ(Shown(), before);
}

// After a start-up, New, Open or Save the windows hold what was last saved,
// and Open asks nothing; a Save that failed leaves the work unsaved.
TEST_F(UnsavedWork, AfterStartUpNewOpenOrSaveNothingIsAsked) {
    const QString lossy = Path("lossy.twl");
    // Item 42 is unknown to the site section, so this file opens with one message and with no
    // current file name.
    WriteBytes(lossy, ProjectFile("\"SITEIDINFO7438579\",42,\"unknown item\"\r\n"));
    const std::vector<Work> cases = {
        {"Save As", [this] { SaveAs(Path("saved as.twl")); }, false},
        {"Save to the file open",
         [this] {
             SaveAs(Path("first.twl"));
             // Typed after the Save As, then saved to the file already open, without a file
             // dialog.
             TypeInto(*site->TxtDesigner, "J. Doe");
             main->mnuFileSave->trigger();
             EXPECT_TRUE(user.fileNames.empty());
         },
         false},
        {"New", [this] { New(); }, false},
        {"Open of a file whose records a Save would lose",
         [this, lossy] {
             EXPECT_TRUE(OpenAnsweringYes(lossy));
             EXPECT_EQ(user.MessageTexts().size(), 1u);
             ExpectCurrentFile("");
         },
         false},
        {"a failed Save As",
         [this] {
             // Saving into a folder that does not exist fails with one message and leaves the
             // typed work unsaved, so Open asks.
             SaveAs(Path("no such folder/site.twl"));
             EXPECT_EQ(user.MessageTexts().size(), 1u);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the example with text typed, so there is unsaved work before the
        // action.
        OpenAnsweringYes(ExampleProject);
        TypeInto(*site->TxtStream, " Fork");
        c.act();
        user.shown.clear();
        EXPECT_EQ(OpenAnsweringYes(other), c.asks);
        ExpectCurrentFile(other);
    }
}

using JustStarted = ProjectFileTest;

// A program just started holds nothing to lose, whichever window was shown.
TEST_F(JustStarted, OpenAsksNothing) {
    // Windows are shown from their menus first; showing them is not work to lose.
    main->mnuIdentification->trigger();
    main->mnuGeneral->trigger();
    const QString path = Path("site.twl");
    WriteBytes(path, ProjectFile("\"SITEIDINFO7438579\",3,\"Orlen\"\r\n"));
    Open(path);
    EXPECT_TRUE(user.shown.empty());
    ExpectCurrentFile(path);
}
