/*
 * Drives the plunge basin window inside the running program: the fixture types into its culvert
 * block and basin boxes, computes, then saves, clears with New and reopens project files through
 * the program's own commands. Controls() flattens every saved control and result into lines of
 * text, so a whole window can be compared before and after a round trip. SetUp must have found the
 * window before any helper runs, and each test reads what the user was told through the fixture's
 * message record.
 */
#include "ProjectFixture.h"
#include "outlet_protection/CulvertInputBlock.h"
#include "outlet_protection/frmNEPlungeBasin.h"

#include "platform/HelpPages.h"

#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

class PlungeBasinSectionInProgram : public ProjectFileTest {
protected:
    // Stops the test when the program holds no plunge basin window, since every helper
    // dereferences basin.
    void SetUp() override {
        ProjectFileTest::SetUp();
        basin = windows->plungeBasin;
        ASSERT_NE(basin, nullptr);
    }

    // basin must be set, as SetUp does, before this is called.
    CulvertInputBlock& Culvert() const { return *basin->Frame2; }

    // A standard 6 x 4 ft twin box with a typed n, and typed sizes that the
    // standard size option hides but the file keeps, computed.
    void TypeAndCompute() {
        // Culvert type 3, inlet 306 and standard size 20604: the three identifiers record 7
        // writes, in that order.
        ChooseCulvert(Culvert(), 3, 306, 20604);
        Culvert().TxtInletInvertElevation->setText("100");
        Culvert().TxtOutletInvertElevation->setText("99.5");
        Culvert().TxtCulvertBarrelLength->setText("50");
        Culvert().TxtManningN->setText("0.015");
        // Index 0 takes a value that is compared later; index 2 takes a non-numeric text that only
        // the file keeps, written as record 10 with index 2.
        Culvert().TxtUserSize[0]->setText("6");
        Culvert().TxtUserSize[2]->setText("kept though hidden");
        Culvert().CmboUserNumBarrels->setCurrentIndex(2);
        // The comma stays inside the quoted text of record 13, as the first test's saved bytes
        // show.
        basin->txtDesignQ->setText("1,200");
        basin->txtTailwaterDepth->setText("2");
        basin->cmdCompute->click();
        // A message here means the compute refused the inputs; the first message is printed to
        // show why.
        ASSERT_TRUE(user.shown.empty()) << user.MessageTexts().front().toStdString();
        // An empty A dimension would mean no results were filled, leaving nothing for the round
        // trip to compare.
        ASSERT_FALSE(basin->txtAdim->text().isEmpty());
    }

    // Every control the file carries, and what its reactions show.
    QStringList Controls() const {
        // Each line pairs a control's kind with its text, and lists add a mark when disabled, so a
        // difference points at the control that changed.
        QStringList lines;
        const CulvertInputBlock& c = Culvert();
        for (const QLineEdit* box : {c.TxtInletInvertElevation, c.TxtOutletInvertElevation,
                                     c.TxtCulvertBarrelLength, c.TxtManningN, c.TxtKeInlet}) {
            lines << "box [" + box->text() + "]";
        }
        for (const QComboBox* list :
             {c.CmboCulvertType, c.CmboInletType, c.CmboVSHAStandardSize, c.CmboUserNumBarrels}) {
            lines << "list " + list->currentText() + (list->isEnabled() ? "" : " (disabled)");
        }
        // Each user size box is listed with its caption, so hidden boxes are compared too.
        for (size_t i = 0; i < c.TxtUserSize.size(); ++i) {
            lines << "user size " + c.LblUserSize[i]->text() + " [" + c.TxtUserSize[i]->text() +
                         "]";
        }
        lines << QString("user size option %1").arg(c.OptBarrelSize[1]->isChecked());
        for (const QLineEdit* box :
             {basin->txtDesignQ, basin->txtTailwaterDepth, basin->txtEquivPipeDiam,
              basin->txtDesignPipeDiam, basin->txtExitVelocity, basin->txtD50,
              basin->txtRiprapThickness, basin->txtAdim, basin->txtCdim, basin->txtEdim,
              basin->txtTdim, basin->txtFdim, basin->txtTotalLength, basin->txtW}) {
            lines << "result [" + box->text() + "]";
        }
        // The caption is compared whole, so New resetting it to CLASS: shows as a change.
        lines << "class " + basin->lblRiprapClass->text();
        return lines;
    }

    frmNEPlungeBasin* basin = nullptr;
};

} // namespace

TEST_F(PlungeBasinSectionInProgram, SaveNewOpenRestoresEveryControlWithoutComputing) {
    TypeAndCompute();
    QStringList before = Controls();
    // The saved bytes must hold record 13 with design Q and tailwater, and record 10 keeping the
    // hidden user size at index 2.
    SaveAs(Path("basin.twl"));
    const QByteArray saved = FileBytes(Path("basin.twl"));
    EXPECT_TRUE(saved.contains("\"NEPLUNGEBASIN847363\",13,\"1,200\",\"2\"\r\n"));
    EXPECT_TRUE(saved.contains("\"NEPLUNGEBASIN847363\",10,2,\"kept though hidden\"\r\n"));
    New();
    // New must change at least one line, or the reopen below would prove nothing.
    ASSERT_NE(Controls(), before);
    EXPECT_EQ(basin->lblRiprapClass->text(), "CLASS:");

    Open(Path("basin.twl"));
    // Manning n comes back behind the blank the window puts before the
    // catalogue's value; the results stay as they were shown, not as the
    // edited inputs would compute them.
    before.replaceInStrings("box [0.015]", "box [ 0.015]");
    // Joined into one string so a failure prints both windows line by line.
    EXPECT_EQ(Controls().join("\n").toStdString(), before.join("\n").toStdString());
    // Reopening a file the program wrote itself tells the user nothing.
    EXPECT_TRUE(user.MessageTexts().empty());
}

// A type the catalogue no longer holds is named, and the rest comes back.
TEST_F(PlungeBasinSectionInProgram,
       AnUnknownCulvertTypeIsNamedLeavesTheClearedChoiceAndRestoresTheRest) {
    TypeAndCompute();
    SaveAs(Path("basin.twl"));
    QByteArray bytes = FileBytes(Path("basin.twl"));
    // Rewrites the culvert type of record 7 from 3 to 99, leaving inlet and size as saved.
    bytes.replace("\"NEPLUNGEBASIN847363\",7,3,", "\"NEPLUNGEBASIN847363\",7,99,");
    WriteBytes(Path("retired type.twl"), bytes.toStdString());
    New();
    Open(Path("retired type.twl"));
    // Exactly one message, naming the unknown choice; the other records still apply.
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_TRUE(user.MessageTexts()[0].contains(
        "A culvert type, inlet or standard size that the catalogue does not hold"));
    EXPECT_EQ(Culvert().CmboCulvertType->currentIndex(), 0);
    EXPECT_EQ(Culvert().TxtManningN->text(), " 0.015");
    EXPECT_EQ(Culvert().CmboUserNumBarrels->currentIndex(), 2);
    EXPECT_EQ(basin->txtTailwaterDepth->text(), "2");
    // Results are restored from the file, not recomputed, so they survive the unknown type.
    EXPECT_FALSE(basin->txtAdim->text().isEmpty());
}

// An empty size list saves no selection; Open gives the list the type's first
// size, which a save would write in its place, and tells so.
TEST_F(PlungeBasinSectionInProgram,
       ClassCaptionWithQuotesIsEscapedAndAnEmptySizeListSavesNoSelection) {
    ChooseCulvert(Culvert(), 3, 306, 20604);
    // Index -1 leaves the size list without a selection, which record 7 writes as -1 after type 3
    // and inlet 306.
    Culvert().CmboVSHAStandardSize->setCurrentIndex(-1);
    basin->lblRiprapClass->setText("CLASS: \"E\"");
    SaveAs(Path("quotes.twl"));
    const QByteArray saved = FileBytes(Path("quotes.twl"));
    EXPECT_TRUE(saved.contains("\"NEPLUNGEBASIN847363\",7,3,306,-1\r\n"));
    // Each double quote of the caption is written as two single quotes inside the record's quotes.
    EXPECT_TRUE(saved.contains("\"NEPLUNGEBASIN847363\",20,\"CLASS: ''E''\"\r\n"));
    Open(Path("quotes.twl"));
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_TRUE(user.MessageTexts()[0].contains(
        "1 of its records would be lost or changed by a save:\nA value that a save would not "
        "write back (line "));
    EXPECT_TRUE(user.MessageTexts()[0].contains(", section NEPLUNGEBASIN847363, item 7)"));
    EXPECT_EQ(basin->lblRiprapClass->text(), "CLASS: ''E''");
    EXPECT_EQ(Culvert().CmboInletType->currentData().toInt(), 306);
    // Open put the type's first size, index 0, into the emptied list; a save would write it
    // instead of -1, the one change the message counts, for item 7.
    EXPECT_EQ(Culvert().CmboVSHAStandardSize->currentIndex(), 0);
}

TEST_F(PlungeBasinSectionInProgram, ErosionMenuShowsTheWindowAndF1OpensItsShippedPage) {
    // The menu item must be enabled before a trigger can show the window.
    ASSERT_TRUE(main->mnuNEPlungeDesign->isEnabled());
    main->mnuNEPlungeDesign->trigger();
    EXPECT_TRUE(basin->Frame()->isVisible());
    basin->txtDesignQ->setFocus();
    // F1 goes to the focused box and the window answers with its help page, whose file must also
    // exist.
    QTest::keyClick(basin->txtDesignQ, Qt::Key_F1);
    const QString page = HelpPages::Path("ne_plunge_basin_design.html");
    EXPECT_EQ(HelpPages::ShownPage(), page);
    EXPECT_TRUE(QFile::exists(page));
}
