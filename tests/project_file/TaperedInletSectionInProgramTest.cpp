/*
 * Tests that the tapered inlet design window's controls survive the program's own Save As, New and
 * Open, and that records in a file land in those controls. The fixture's Controls method flattens
 * the three boxes, the multiple-barrels tick, the selected row and every grid row below the
 * heading into text lines, marking red cells, so two window states compare as string lists. The
 * round-trip test runs a Compute, saves, clears with New and then opens with a catalogue holding
 * only an empty StoredQueries table. Other tests open the golden file and hand-written records to
 * check the grid's row limits.
 */
#include "CatalogueFixture.h"
#include "GoldenFiles.h"
#include "ProjectFixture.h"
#include "inlets/FrmTaperedInletDesign.h"
#include "project_file/TaperedInletSection.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

class TaperedInletSectionInProgram : public ProjectFileTest {
protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        // The window comes from the loaded windows; the assertion stops each test before a null
        // pointer is used.
        tapered = windows->taperedInlet;
        ASSERT_NE(tapered, nullptr);
    }

    // Every control the section carries, one line each.
    QStringList Controls() const {
        QStringList lines;
        for (const QLineEdit* box :
             {tapered->TxtQAuto, tapered->TxtHMaxAuto, tapered->TxtHMinAuto}) {
            lines << "box [" + box->text() + "]";
        }
        lines << QString("multiple %1").arg(tapered->ChkIncludeMultipleBarrels->isChecked());
        lines << QString("selected %1").arg(tapered->GetDesignSelectRow());
        const FlexGrid& grid = *tapered->GrdAutoResults;
        // Row 0 is the heading, so only data rows go into the snapshot.
        for (int r = 1; r < grid.Rows(); ++r) {
            QString line = QString("row %1:").arg(r);
            for (int c = 0; c < grid.Cols(); ++c) {
                // Only the exact colour 255,0,0 counts as red; any other shade is reported as
                // plain.
                const bool red = grid.CellForeColor(r, c) == QColor(255, 0, 0);
                line += " |" + grid.TextMatrix(r, c) + (red ? " (red)" : "");
            }
            lines << line;
        }
        return lines;
    }

    FrmTaperedInletDesign* tapered = nullptr;
};

} // namespace

TEST_F(TaperedInletSectionInProgram, ASearchWithItsSelectionRoundTripsWithoutComputing) {
    tapered->TxtQAuto->setText("300");
    tapered->TxtHMaxAuto->setText(" 2.5 ");
    tapered->TxtHMinAuto->setText("-2");
    tapered->ChkIncludeMultipleBarrels->setChecked(true);
    tapered->CmdComputeAuto->click();
    // No message means the Compute ran without complaint; an empty grid has 5 rows, so more than 5
    // shows that results were added.
    ASSERT_TRUE(user.shown.empty());
    ASSERT_GT(tapered->GrdAutoResults->Rows(), 5);
    // A selection other than the default makes the saved selection part of what must come back.
    tapered->SetDesignSelectRow(2);
    QStringList before = Controls();

    SaveAs(Path("tapered.twl"));
    New();
    // If New left the controls as they were, equal snapshots after Open would prove nothing.
    ASSERT_NE(Controls(), before);
    // The catalogue is not read again on opening: the results come from the file.
    CatalogueFixture empty("CREATE TABLE StoredQueries (Name TEXT PRIMARY KEY, Sql TEXT);");
    Open(Path("tapered.twl"));
    EXPECT_TRUE(user.MessageTexts().empty());
    // The file stores texts trimmed, so the expected snapshot drops the blanks typed around 2.5;
    // the other boxes were typed without blanks.
    before.replaceInStrings("box [ 2.5 ]", "box [2.5]");
    EXPECT_EQ(Controls().join("\n").toStdString(), before.join("\n").toStdString());
}

TEST_F(TaperedInletSectionInProgram, TheSmallGoldenFileOpensIntoTheWindow) {
    WriteBytes(Path("small.twl"), ReadGolden("tapered_inlet_small.twl"));
    Open(Path("small.twl"));
    EXPECT_TRUE(user.MessageTexts().empty());
    // Each double quote typed in the golden design reads back as two apostrophes.
    EXPECT_EQ(tapered->TxtHMaxAuto->text(), "2.5 ''ft''");
    EXPECT_TRUE(tapered->ChkIncludeMultipleBarrels->isChecked());
    EXPECT_EQ(tapered->GetDesignSelectRow(), 1);
    // Column 0 is never read from a file, so this marker is drawn by the window for the selected
    // row 1.
    EXPECT_EQ(tapered->GrdAutoResults->TextMatrix(1, 0), ">>");
    EXPECT_EQ(tapered->GrdAutoResults->CellForeColor(1, 10), QColor(255, 0, 0));
    // The heading row, data rows 1 to 4, and one empty row kept below the last row read.
    EXPECT_EQ(tapered->GrdAutoResults->Rows(), 6);
    EXPECT_EQ(tapered->GrdAutoResults->TextMatrix(4, 4), "-1.31");
}

TEST_F(TaperedInletSectionInProgram, ResultRowsUpToTheGridsLimitAreReadAndBeyondItIgnored) {
    const std::string marker = "\"TAPEREDINLETDESIGNINFO98384\",";
    const int last = TaperedInletSection::MaxResultRow;
    struct Case {
        int row;
        int rows; // the grid's rows after reading
    };
    // One empty row stays below the row read; 9,999 would need a grid of
    // 10,001 rows, one more than a grid holds.
    for (const Case& c : {Case{12, 14}, Case{last, FlexGrid::MaxRows}, Case{last + 1, 5}}) {
        SCOPED_TRACE(c.row);
        // Messages from the previous case are cleared so the count below belongs to this Open
        // alone.
        user.shown.clear();
        // Item 4 puts "Twin" in column 1 of the row, and item 5 then selects that same row.
        WriteBytes(Path("rows.twl"),
                   ProjectFile(marker + "4," + std::to_string(c.row) + ",1,\"Twin\"\r\n" + marker +
                               "5," + std::to_string(c.row) + "\r\n"));
        Open(Path("rows.twl"));
        // A row beyond the limit loses its cell and its selection.
        EXPECT_EQ(user.MessageTexts().size(), c.rows > 5 ? 0u : 1u);
        // Row 12 gives 14 rows: the heading, rows 1 to 12 and one empty row; a row beyond the
        // limit leaves the 5 rows of an empty grid.
        ASSERT_EQ(tapered->GrdAutoResults->Rows(), c.rows);
        if (c.rows > 5) {
            EXPECT_EQ(tapered->GrdAutoResults->TextMatrix(c.row, 1), "Twin");
            EXPECT_EQ(tapered->GetDesignSelectRow(), c.row);
        } else {
            EXPECT_EQ(tapered->GetDesignSelectRow(), 0);
        }
    }
}
