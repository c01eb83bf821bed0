/*
 * Drives the riprap basin window inside the running program to check that its project file section
 * saves and reopens what the user sees. The fixture types a twin-barrel culvert case, computes it
 * and then types a box the computation ignores, so the save holds both typed and computed values.
 * Controls reads every carried control into an ordered list, which is compared before the save and
 * after the reopen. New between them must change that list, so an equal list after Open can only
 * come from the file. A third test checks the menu entry and the F1 help page.
 */
#include "ProjectFixture.h"
#include "outlet_protection/CulvertInputBlock.h"
#include "platform/FlexGrid.h"
#include "platform/HelpPages.h"
#include "riprap_basin/frmHec14RipRap.h"

#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

class RiprapBasinSectionInProgram : public ProjectFileTest {
protected:
    void SetUp() override {
        // The base setup runs first because it builds the windows this fixture reads from.
        ProjectFileTest::SetUp();
        // A fatal assertion in setup ends the test before its body runs, so the tests use basin
        // unchecked.
        basin = windows->riprapBasin;
        ASSERT_NE(basin, nullptr);
    }

    CulvertInputBlock& Culvert() const { return *basin->Frame2; }

    // Twin 36 in. concrete pipes typed by the user with a typed Ke, computed;
    // the channel bottom box, which the computation does not read, typed after.
    void TypeAndCompute() {
        // Index 1 of the size options is the one Controls reports as the user size option.
        Culvert().OptBarrelSize[1]->click();
        Culvert().TxtUserSize[0]->setText("36");
        Culvert().CmboUserNumBarrels->setCurrentIndex(1);
        Culvert().TxtInletInvertElevation->setText("100");
        Culvert().TxtOutletInvertElevation->setText("99");
        Culvert().TxtCulvertBarrelLength->setText("100");
        Culvert().TxtKeInlet->setText("0.7");
        basin->txtDesignQ->setText("175");
        basin->txtTailwaterDepth->setText("1.5");
        basin->cmdCompute->click();
        // The message list is streamed only when it is not empty, so front() is valid there.
        ASSERT_TRUE(user.MessageTexts().empty()) << user.MessageTexts().front().toStdString();
        // A computed W shows the results grid and labels were filled before any save.
        ASSERT_EQ(basin->txtW->text(), "12.0");
        basin->txtChannelBottomElevation->setText("98.5");
    }

    // Every control the file carries, and what its reactions show.
    QStringList Controls() const {
        QStringList lines;
        const CulvertInputBlock& c = Culvert();
        // Order matters: the Ke box is entry 4, after inlet, outlet, length and Manning n, and the
        // first test replaces that entry by position.
        for (const QLineEdit* box :
             {c.TxtInletInvertElevation, c.TxtOutletInvertElevation, c.TxtCulvertBarrelLength,
              c.TxtManningN, c.TxtKeInlet, basin->txtChannelBottomElevation, basin->txtDesignQ,
              basin->txtTailwaterDepth, basin->txtd50, basin->txtW}) {
            lines << "box [" + box->text() + "]";
        }
        for (const QComboBox* list :
             {c.CmboCulvertType, c.CmboInletType, c.CmboVSHAStandardSize, c.CmboUserNumBarrels}) {
            lines << "list " + list->currentText();
        }
        for (size_t i = 0; i < c.TxtUserSize.size(); ++i) {
            lines << "user size [" + c.TxtUserSize[i]->text() + "]";
        }
        lines << QString("user size option %1").arg(c.OptBarrelSize[1]->isChecked());
        for (const QLabel* label : {basin->lblRecD50, basin->lblCalcD[1], basin->lblRecD[1],
                                    basin->lblCalcD[2], basin->lblRecD[2]}) {
            lines << "label [" + label->text() + "]";
        }
        // Each results row gives its column 0 caption and column 1 value, so a row that moves or
        // goes missing changes the list.
        for (int r = 0; r < basin->fgResults->Rows(); ++r) {
            lines << basin->fgResults->TextMatrix(r, 0) + " [" +
                         basin->fgResults->TextMatrix(r, 1) + "]";
        }
        return lines;
    }

    frmHec14RipRap* basin = nullptr;
};

} // namespace

TEST_F(RiprapBasinSectionInProgram, SaveNewOpenRestoresEveryControlWithoutComputing) {
    TypeAndCompute();
    QStringList before = Controls();
    SaveAs(Path("riprap.twl"));
    const QByteArray saved = FileBytes(Path("riprap.twl"));
    // The channel bottom typed after Compute and the computed W must both reach the file, as
    // records 6 and 23 of the section.
    EXPECT_TRUE(saved.contains("\"HEC14RIPRAP857982\",6,\"98.5\"\r\n"));
    EXPECT_TRUE(saved.contains("\"HEC14RIPRAP857982\",23,\"12.0\"\r\n"));
    New();
    // Were New to leave the window unchanged, an equal list after Open would prove nothing.
    ASSERT_NE(Controls(), before);

    Open(Path("riprap.twl"));
    before.replace(4, "box [ 0.7]"); // Ke, read back with the window's blank
    EXPECT_EQ(Controls().join("\n").toStdString(), before.join("\n").toStdString());
    EXPECT_TRUE(user.MessageTexts().empty());
}

// A type the catalogue no longer holds is named, and the rest comes back.
TEST_F(RiprapBasinSectionInProgram,
       AnUnknownCulvertTypeIsNamedLeavesTheClearedChoiceAndRestoresTheRest) {
    TypeAndCompute();
    SaveAs(Path("riprap.twl"));
    QByteArray bytes = FileBytes(Path("riprap.twl"));
    // Builds the start of record 7 with the chosen type's identifier and the comma after it, so
    // the replacement touches that field alone and leaves the record's other identifiers as saved.
    const QByteArray type = "\"HEC14RIPRAP857982\",7," +
                            QByteArray::number(Culvert().CmboCulvertType->currentData().toInt()) +
                            ",";
    ASSERT_TRUE(bytes.contains(type));
    // 99 must be an identifier the catalogue does not hold, or the message checked below would not
    // appear.
    bytes.replace(type, "\"HEC14RIPRAP857982\",7,99,");
    WriteBytes(Path("retired type.twl"), bytes.toStdString());
    // Moving the list off index 0 before the open shows that index 0 afterwards comes from the
    // open clearing the choice, not from what was already shown.
    Culvert().CmboCulvertType->setCurrentIndex(1);
    EXPECT_TRUE(OpenAnsweringYes(Path("retired type.twl")));
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_TRUE(user.MessageTexts()[0].contains(
        "A culvert type, inlet or standard size that the catalogue does not hold"));
    EXPECT_EQ(Culvert().CmboCulvertType->currentIndex(), 0);
    // The Ke, W and channel bottom records still apply after the unknown type, Ke with its leading
    // blank as in the first test.
    EXPECT_EQ(Culvert().TxtKeInlet->text(), " 0.7");
    EXPECT_EQ(basin->txtW->text(), "12.0");
    EXPECT_EQ(basin->txtChannelBottomElevation->text(), "98.5");
}

TEST_F(RiprapBasinSectionInProgram, ErosionMenuShowsTheWindowAndF1OpensItsShippedPage) {
    ASSERT_TRUE(main->mnuHec14Riprap->isEnabled());
    // Triggering the action is what a menu click does, so the window must become visible from it
    // alone.
    main->mnuHec14Riprap->trigger();
    EXPECT_TRUE(basin->Frame()->isVisible());
    basin->txtDesignQ->setFocus();
    // F1 goes to the focused design Q box; the page shown must be the help file's path, and that
    // file must exist on disk.
    QTest::keyClick(basin->txtDesignQ, Qt::Key_F1);
    const QString page = HelpPages::Path("hec14_riprap_basin_design.html");
    EXPECT_EQ(HelpPages::ShownPage(), page);
    EXPECT_TRUE(QFile::exists(page));
}
