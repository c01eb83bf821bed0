/*
 * Tests of the main window's menus and keys, run through the program fixture. The fixture's
 * scripted user hands out the queued answers to the program's yes/no questions and records each
 * question's text, title and default button. Modal dialogs are run by scripts queued in
 * user.modalScripts. Each test triggers a menu action, a key or a close, then checks the recorded
 * questions, the caption, tool window contents, the shown help page or the end of the program.
 */
#include "ProgramFixture.h"
#include "app/FrmAbout.h"
#include "app/FrmSiteIdentification.h"
#include "app/GlobalVariables.h"
#include "app/MDIFrmMain.h"
#include "general_design/FrmGenDesign.h"
#include "main/StartUpSequence.h"
#include "platform/FlexGrid.h"
#include "platform/HelpPages.h"
#include "platform/ToolWindow.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using MainWindow = ProgramTest;

TEST_F(MainWindow, FileNewAsksWithYesAsDefaultAndNoKeepsEverything) {
    windows->siteIdentification->TxtStream->setText("Salt Creek");
    GlobalVariables::DataFileName = "/tmp/a.twl";
    main->SetCaptionForFile(GlobalVariables::DataFileName);

    // Answering No must leave both the typed stream name and the file's caption untouched.
    user.answers = {false};
    main->mnuNew->trigger();
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text, "New will clear existing data, and any unsaved data will be "
                                  "lost. Would you like to continue with New?");
    EXPECT_EQ(user.shown[0].title, "Confirm New");
    EXPECT_TRUE(user.shown[0].defaultYes);
    EXPECT_EQ(windows->siteIdentification->TxtStream->text(), "Salt Creek");
    // The caption is the program name and units, then "/" and the file name, so "/tmp/a.twl" gives
    // a double slash.
    EXPECT_EQ(main->windowTitle(), "Tarnwell v2.00, U.S. Units//tmp/a.twl");

    user.answers = {true};
    main->mnuNew->trigger();
    EXPECT_TRUE(windows->siteIdentification->TxtStream->text().isEmpty());
    // After Yes the file name is cleared, so the caption ends with the bare separator.
    EXPECT_EQ(main->windowTitle(), "Tarnwell v2.00, U.S. Units/");
}

TEST_F(MainWindow, ExitAndTheCloseBoxAskWithNoAsDefault) {
    const QString question =
        "Are you sure you want to Exit Tarnwell?\nDATA NOT SAVED TO A FILE WILL BE LOST.";
    user.answers = {false, false};
    main->mnuExit->trigger();
    // The menu uses the first No and the close box the second; close() returns false, so the
    // window stays shown.
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    ASSERT_EQ(user.shown.size(), 2u);
    for (const auto& shown : user.shown) {
        EXPECT_EQ(shown.text, question);
        EXPECT_EQ(shown.title, "Confirm Program Exit");
        EXPECT_FALSE(shown.defaultYes);
    }

    // Yes from the close box ends the program without a second question, even
    // with a tool window shown.
    windows->siteIdentification->StartUp();
    user.answers = {true};
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(ToolWindow::ProgramEnding());
    // Only one more question is asked, so the count goes from 2 to 3.
    EXPECT_EQ(user.shown.size(), 3u);
}

TEST_F(MainWindow, FileExitYesEndsTheProgram) {
    user.answers = {true};
    main->mnuExit->trigger();
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(ToolWindow::ProgramEnding());
}

TEST_F(MainWindow, EveryMenuItemHasItsWindowOrCommand) {
    for (QMenu* menu : {main->mnuFile, main->mnuSite, main->mnuRunoff, main->mnuTailwater,
                        main->mnuDesign, main->mnuErosion, main->mnuHelp}) {
        for (QAction* item : menu->actions()) {
            // Separators carry no window or command, so only real items must be enabled.
            if (!item->isSeparator()) {
                EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
            }
        }
    }
}

TEST_F(MainWindow, AboutIsModalWithTheDisclaimerAndThePointerBackToNormal) {
    bool pointerNormal = false;
    QString caption;
    QString disclaimer;
    // The script runs while the dialog is modal, so it captures the state the user would see, then
    // closes the dialog through its OK handler.
    user.modalScripts.push_back([&](QDialog& dialog) {
        auto& about = static_cast<FrmAbout&>(dialog);
        // The wait cursor must already be off while the dialog waits for the user.
        pointerNormal = !WaitCursor::IsShown();
        caption = about.windowTitle();
        disclaimer = about.Text1->toPlainText();
        about.CmdOK_Click();
        return int(QDialog::Accepted);
    });
    main->mnuAbout->trigger();
    EXPECT_EQ(user.modalCount, 1);
    EXPECT_TRUE(pointerNormal);
    EXPECT_EQ(caption, "About");
    EXPECT_TRUE(disclaimer.startsWith("Disclaimer:\n\n"));
    EXPECT_TRUE(disclaimer.contains("warranty"));
    EXPECT_FALSE(WaitCursor::IsShown());
}

TEST_F(MainWindow, OnlineHelpOpensThePagesOrSaysTheyAreMissing) {
    // The temporary directory starts empty, so the first trigger finds no page.
    QTemporaryDir dir;
    QString page = dir.filePath("index.html");
    main->SetHelpFile(page);
    main->mnuOnLineHelp->trigger();
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_EQ(user.MessageTexts()[0], "The help file " + page + " could not be found.");
    EXPECT_EQ(HelpPages::ShownPage(), "");

    // An empty file is enough, since only the page's presence is tested.
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    main->mnuOnLineHelp->trigger();
    EXPECT_EQ(HelpPages::ShownPage(), page);
    // No second message: the count stays at the first one.
    EXPECT_EQ(user.MessageTexts().size(), 1u);
}

TEST_F(MainWindow, F1InAToolWindowOpensItsOwnShippedHelpPage) {
    struct Case {
        ToolWindow* window;
        QWidget* focus;
        QString page;
    };
    const Case cases[] = {
        {windows->siteIdentification, windows->siteIdentification->TxtCounty,
         "site_identification.html"},
        {windows->genDesign, windows->genDesign->TxtManningN, "general_culvert_design.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        c.window->ShowAndRaise();
        c.focus->setFocus();
        // F1 from a focused control opens that window's own page, not the online help page.
        QTest::keyClick(c.focus, Qt::Key_F1);
        EXPECT_TRUE(user.MessageTexts().empty());
        EXPECT_EQ(HelpPages::ShownPage(), HelpPages::Path(c.page));
    }
}

TEST_F(MainWindow, OpeningTheFileMenuKeepsACellStillBeingTyped) {
    FrmGenDesign& design = *windows->genDesign;
    design.StartUp();
    main->activateWindow();
    FlexGrid& grid = *design.GrdDesignQs;
    grid.setFocus();
    grid.SetSelection(1, 3, 1, 3);
    // F2 opens the cell's editor, and processing events lets the editor take the focus.
    QTest::keyClick(&grid, Qt::Key_F2);
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("150");
    // Typed text stays in the editor until it is committed, so the cell is still empty.
    EXPECT_TRUE(grid.TextMatrix(1, 3).isEmpty());

    // Showing the File menu must commit the pending edit into the cell.
    emit main->mnuFile->aboutToShow();
    EXPECT_EQ(grid.TextMatrix(1, 3), "150");
}
