/*
 * Drives the drop inlet design window through a full program round trip. The fixture fetches the
 * window, the first test fills the inputs, runs both calculations, selects rows, then saves,
 * starts a new project and reopens the file. It compares a text rendering of every control before
 * and after the round trip. A second test opens a hand-built file whose records point outside the
 * grids, then checks the single warning raised, which grid grew and which selection was dropped.
 */
#include "GoldenFiles.h"
#include "ProjectFixture.h"
#include "inlets/FrmDropInletDesign.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

class DropInletSectionInProgram : public ProjectFileTest {
protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        drop = windows->dropInlet;
        // Every test reaches the window through drop, so a missing window stops the test here
        // instead of failing later on a null pointer.
        ASSERT_TRUE(drop);
    }

    // Every control of the window that the project file carries, one line each.
    QStringList Controls() const {
        QStringList lines;
        for (const QLineEdit* box : drop->TxtDP) {
            lines << "input [" + box->text() + "]";
        }
        lines << "multiple " + QString::number(drop->ChkIncludeMultipleBarrels->isChecked());
        lines << "barrel length [" + drop->LblBarrelWeirLength->text() + "]";
        lines << "weir length [" + drop->LblWeirWeirLengthCalc->text() + "]";
        for (const QRadioButton* option : drop->OptWeirCalc) {
            lines << "option " + QString::number(option->isChecked());
        }
        for (const FlexGrid* grid : {drop->GrdRCB, drop->GrdRCP, drop->GrdWeirCalc}) {
            lines << "rows " + QString::number(grid->Rows());
            // Row 0, the heading row, is skipped. Each cell's red fore colour is recorded, so cell
            // colouring must survive the reopen as well as the text.
            for (int r = 1; r < grid->Rows(); ++r) {
                QString line;
                for (int c = 0; c < grid->Cols(); ++c) {
                    const bool red = grid->CellForeColor(r, c) == QColor(255, 0, 0);
                    line += " |" + grid->TextMatrix(r, c) + (red ? " (red)" : "");
                }
                lines << line;
            }
        }
        int grid = 0;
        int row = 0;
        drop->GetBarrelDesignSelect(grid, row);
        lines << QString("selected %1 %2, weir %3")
                     .arg(grid)
                     .arg(row)
                     .arg(drop->GetWeirDesignSelect());
        return lines;
    }

    FrmDropInletDesign* drop = nullptr;
};

} // namespace

TEST_F(DropInletSectionInProgram, SaveNewOpenRestoresInputsGridsSelectionsAndCaptions) {
    // Seven texts, one for each input box. The third has blanks around it to show that a reopened
    // input comes back trimmed.
    const char* inputs[] = {"150", "108", " 105 ", "120", "98", "1.5", "100"};
    for (size_t i = 0; i < drop->TxtDP.size(); ++i) {
        drop->TxtDP[i]->setText(inputs[i]);
    }
    drop->ChkIncludeMultipleBarrels->setChecked(true);
    // Computing barrels fills the box grid, which is checked below to be non-empty before a barrel
    // row is selected.
    drop->CmdComputeBarrels->click();
    drop->OptWeirCalc[0]->setChecked(true);
    drop->GrdWeirCalc->SetTextMatrix(2, 1, "4");
    drop->GrdWeirCalc->SetTextMatrix(4, 1, "20");
    drop->CmdWeirClac->click();
    // The streamed message is evaluated only when the assertion fails, so shown[0] is read only
    // when something was actually shown.
    ASSERT_TRUE(user.shown.empty()) << user.shown[0].text.toStdString();
    ASSERT_NE(drop->GrdRCB->TextMatrix(2, 1), "");
    // Barrel grid 1, row 2, and weir row 4 are chosen so the saved file carries both selections.
    // The last line of Controls records them.
    drop->SetBarrelDesignSelect(1, 2);
    drop->SetWeirDesignSelectRow(4);
    const QStringList before = Controls();

    SaveAs(Path("drop.twl"));
    New();
    // If New left the window unchanged, a matching reopen would prove nothing, so the window must
    // differ here first.
    ASSERT_NE(Controls(), before);
    Open(Path("drop.twl"));
    QStringList expected = before;
    expected.replaceInStrings("input [ 105 ]", "input [105]"); // texts come back trimmed
    EXPECT_EQ(Controls().join("\n").toStdString(), expected.join("\n").toStdString());
    EXPECT_TRUE(user.MessageTexts().empty());
}

TEST_F(DropInletSectionInProgram, AReadSelectionOfARowTheGridDoesNotHaveSelectsNothing) {
    const std::string marker = "\"DROPINLETDESIGNINFO837321\",";
    // The five records are: box row 7, which grows the box grid; weir row 12, outside the weir
    // grid; a barrel selection of pipe-grid row 7, which does not exist; weir selection row 10;
    // and a barrel caption with blanks and doubled apostrophes.
    const std::string records = marker + "1,7,1,\"Twin\"\r\n" + marker + "3,12,1,\"8\"\r\n" +
                                marker + "6,2,7\r\n" + marker + "7,10\r\n" + marker +
                                "9,\" 1''5 \"\r\n";
    WriteBytes(Path("selections.twl"), ProjectFile(records));
    Open(Path("selections.twl"));
    // The weir cell and the barrel selection, which no record grows its grid
    // to, are named; the rest opens.
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    const QString message = user.MessageTexts()[0];
    EXPECT_TRUE(message.contains(
        " 2 of its records would be lost or changed by a save:\nA row or column outside its grid "
        "(line 5, section DROPINLETDESIGNINFO837321, item 3)\nA value that a save would not write "
        "back (line 6, section DROPINLETDESIGNINFO837321, item 6)\n\n"))
        << message.toStdString();
    EXPECT_EQ(drop->GrdRCB->Rows(), 8); // grown to take row 7
    EXPECT_EQ(drop->GrdRCB->TextMatrix(7, 1), "Twin");
    EXPECT_EQ(drop->GrdWeirCalc->Rows(), 11); // never grown
    int grid = -1;
    int row = -1;
    drop->GetBarrelDesignSelect(grid, row);
    EXPECT_EQ(std::pair(grid, row), std::pair(0, 0)); // the pipe grid has rows 1 to 4 only
    EXPECT_EQ(drop->GetWeirDesignSelect(), 10);
    // The weir selection shows as the >> mark in column 0 of the selected row.
    EXPECT_EQ(drop->GrdWeirCalc->TextMatrix(10, 0), ">>");
    // The caption comes back exactly as stored, with its blanks and apostrophes.
    EXPECT_EQ(drop->LblBarrelWeirLength->text(), " 1''5 ");
}
