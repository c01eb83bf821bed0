/*
 * Runs the scour hole window inside the program, where each of its two designs has three typed
 * boxes and eight result labels. Controls prints one line per design, boxes in brackets and labels
 * after bars, so a window can be compared whole. One test computes, saves, clears with New and
 * reopens, expecting every line back except the typed blanks; the other opens the small golden
 * file into the window.
 */
#include "GoldenFiles.h"
#include "ProjectFixture.h"
#include "outlet_protection/frmScourHoleDesign.h"

#include <QLabel>
#include <QPushButton>

namespace {

class ScourHoleSectionInProgram : public ProjectFileTest {
protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        scour = windows->scourHole;
        ASSERT_NE(scour, nullptr);
    }

    // Every control the section carries, one line each.
    QStringList Controls() const {
        QStringList lines;
        // Designs 0 and 1 each give one line, in that order.
        for (int i = 0; i < 2; ++i) {
            QString line = QString("%1:").arg(i);
            for (const QLineEdit* box : {scour->txtDesignQ[i], scour->txtTailwaterDepth[i],
                                         scour->txtNEScourHoleCulvertDiam[i]}) {
                line += " [" + box->text() + "]";
            }
            for (const QLabel* label : {scour->lblADim[i], scour->lblCDim[i], scour->lblEDim[i],
                                        scour->lblFDim[i], scour->lblCalcD50[i], scour->lblCalcD[i],
                                        scour->lblRecD50[i], scour->lblRecD[i]}) {
                line += " |" + label->text();
            }
            lines << line;
        }
        return lines;
    }

    frmScourHoleDesign* scour = nullptr;
};

} // namespace

TEST_F(ScourHoleSectionInProgram, AComputedDesignRoundTripsWithItsCopiesAndNothingRecomputed) {
    scour->txtDesignQ[0]->setText(" 240 ");
    scour->txtTailwaterDepth[0]->setText("2");
    scour->txtNEScourHoleCulvertDiam[0]->setText("3");
    // Only design 0 is typed; the lines checked below show design 1 holding the same inputs after
    // Compute.
    scour->cmdCompute->click();
    ASSERT_TRUE(user.shown.empty());
    const QStringList before = Controls();
    ASSERT_TRUE(
        before[0].startsWith("0: [ 240 ] [2] [3] |15 |18 |3 |1.5 |2.15 |4.31 |OUT OF RANGE"));
    ASSERT_TRUE(
        before[1].startsWith("1: [ 240 ] [2] [3] |24 |27 |3 |3 |1.41 |2.83 |Class B Riprap"));

    SaveAs(Path("scour.twl"));
    const QByteArray bytes = FileBytes(Path("scour.twl"));
    // Eleven records for each of the two designs.
    EXPECT_EQ(bytes.count("\"NESCOURHOLEINFO620\","), 22);
    EXPECT_TRUE(bytes.contains("\"NESCOURHOLEINFO620\",4,0,1,\"240\"\r\n"));
    // Design 1's copy of Q is saved under its own index 1, trimmed like design 0's.
    EXPECT_TRUE(bytes.contains("\"NESCOURHOLEINFO620\",4,1,1,\"240\"\r\n"));
    New();
    EXPECT_EQ(Controls(),
              QStringList({"0: [] [] [] | | | | | | | |", "1: [] [] [] | | | | | | | |"}));
    Open(Path("scour.twl"));
    EXPECT_TRUE(user.MessageTexts().empty());
    QStringList expected = before;
    // Only the typed blanks are lost; every label must come back as computed.
    expected.replaceInStrings("[ 240 ]", "[240]");
    EXPECT_EQ(Controls().join("\n").toStdString(), expected.join("\n").toStdString());
}

TEST_F(ScourHoleSectionInProgram, TheSmallGoldenFileOpensIntoTheWindow) {
    WriteBytes(Path("small.twl"), ReadGolden("scour_hole_small.twl"));
    Open(Path("small.twl"));
    EXPECT_TRUE(user.MessageTexts().empty());
    EXPECT_EQ(Controls(),
              QStringList({"0: [180] [2] [3] |15 |18 |3 |1.5 |1.47 |2.94 |Class B Riprap |3.00",
                           "1: [1,200] [2] [3 ''ft''] |24 |27 |3 |3 |0.96 |1.93 |Class E Riprap "
                           "|2.00"}));
}
