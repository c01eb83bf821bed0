/*
 * Drives FrmVSHAStandardDesigns through the StandardDesignsWindow fixture: Type fills the inputs,
 * CmdCompute lists designs in five family grids, and Click or SetDesignSelect moves one selection
 * shared by all grids, marked ">>" in column 0 with the row's other cells red. GetDesignSelectInfo
 * reports that selection as a (grid, row) pair, with (0, 0) meaning none; grids are numbered 1 to
 * NumGrids and rows count from the header at 0. Show and Contents round-trip the saved project
 * data without computing, and cmdExport writes to the file names queued on the fixture's user. The
 * helpers read grids and files back for comparison.
 */
#include "AsGroupMember.h"
#include "FileSizeLimited.h"
#include "StandardDesignsWindowFixture.h"

#include "platform/ErrorReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include <climits>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace StandardDesignTables;

namespace {

// Pure red is the colour the window gives every non-marker cell of the selected row.
const QColor Red(255, 0, 0);

// Column 0 is included so the ">>" marker is part of each compared row.
QStringList Row(const FlexGrid& grid, int row) {
    QStringList cells;
    for (int col = 0; col < grid.Cols(); ++col) {
        cells << grid.TextMatrix(row, col);
    }
    return cells;
}

// Starts at column 1 because the marker column of a selected row is not red; true only when every
// other cell of the row is red.
bool RowIsRed(const FlexGrid& grid, int row) {
    for (int col = 1; col < grid.Cols(); ++col) {
        if (grid.CellForeColor(row, col) != Red) {
            return false;
        }
    }
    return true;
}

// Skips the header row 0 but checks column 0, so any red cell left in a data row is caught.
bool AnyRed(const FlexGrid& grid) {
    for (int row = 1; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col) {
            if (grid.CellForeColor(row, col) == Red) {
                return true;
            }
        }
    }
    return false;
}

// Read in binary so the \r\n line ends stay in place for a byte-for-byte comparison with the
// golden export.
std::string FileText(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace

// Grid and TableOf take the 1-based family number while GridCaptions is 0-based, hence g - 1; each
// grid starts with the header row plus four blank data rows.
TEST_F(StandardDesignsWindow, StartsWithFiveEmptyGridsUnderTheirHeadings) {
    EXPECT_EQ(window->Frame()->windowTitle(), "VSHA Standard Designs");
    const int columns[] = {7, 7, 8, 8, 8};
    for (int g = 1; g <= NumGrids; ++g) {
        SCOPED_TRACE(g);
        const FlexGrid& grid = *window->Grid(g);
        EXPECT_EQ(grid.Rows(), 5);
        EXPECT_EQ(grid.Cols(), columns[g - 1]);
        EXPECT_EQ(grid.FixedCols(), 0);
        EXPECT_EQ(grid.TextMatrix(0, 0), " \r\nSelected\r\nDesign");
        EXPECT_EQ(grid.TextMatrix(0, 1), "Number\r\nof\r\nBarrels");
        EXPECT_EQ(window->GridCaptions[static_cast<size_t>(g - 1)]->text(), TableOf(g).caption);
    }
    // The header texts differ by a leading space between the concrete and corrugated metal pipe
    // grids, and the comparison is exact.
    EXPECT_EQ(window->GrdStaConcPipe->TextMatrix(0, 4), " \r\n\r\nHWi/D");
    EXPECT_EQ(window->GrdStaCorrMetalPipe->TextMatrix(0, 4), "\r\n\r\nHWi/D");
    EXPECT_EQ(window->GrdStandardRCBox->TextMatrix(0, 3), " \r\nHeight\r\n(feet)");
    EXPECT_EQ(window->GrdRCArchPipe->TextMatrix(0, 7), "HWi\r\nElev.\r\n(feet)");
    EXPECT_EQ(window->GridCaptions[SteelPipeArch - 1]->text(),
              "Steel Pipe Arch (2-2/3\" by 1/2\" corrugations)");
    // Printing stays disabled until a report is set with SetPrintReport.
    EXPECT_FALSE(window->CmdSendToPrinter->isEnabled());
}

TEST_F(StandardDesignsWindow, ComputeListsEachFamilyInItsGrid) {
    Type("54", "0", "0.5", "100", true);
    window->CmdCompute->click();
    // A valid compute shows no message; families without a design get one "None" row, and each
    // grid keeps five rows while it has four designs or fewer.
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(Row(*window->GrdStandardRCBox, 1),
              QStringList({"", "Single", "6", "4", "0.50", "1.13", "4.50", "104.50"}));
    EXPECT_EQ(Row(*window->GrdStaConcPipe, 1),
              QStringList({"", "Twin", "48", "0.30", "1.07", "4.30", "104.30"}));
    for (int g : {CorrMetalPipe, RCArchPipe, SteelPipeArch}) {
        EXPECT_EQ(Cell(g, 1, 1), "None");
        EXPECT_EQ(Cell(g, 1, 2), "");
    }
    for (int g = 1; g <= NumGrids; ++g) {
        EXPECT_EQ(window->Grid(g)->Rows(), 5);
        EXPECT_EQ(Cell(g, 2, 1), "");
    }

    // Four barrels and more: five boxes listed, the four-barrel one by its count.
    Type("54", "-3", "0.5", "100", true);
    window->CmdCompute->click();
    // Five box designs need one row more than the four blank data rows, so the box grid grows to
    // six rows while the others keep five.
    EXPECT_EQ(window->GrdStandardRCBox->Rows(), 6);
    EXPECT_EQ(Row(*window->GrdStandardRCBox, 4),
              QStringList({"", "4", "6", "4", "-2.88", "0.28", "1.13", "101.13"}));
    EXPECT_EQ(Cell(RCBox, 5, 1), "Single");
}

TEST_F(StandardDesignsWindow, ABlankInvertIsShownAsZeroAndTheElevationsEqualTheHeads) {
    // A blank invert is written back as 0.00, and the last two box columns are then equal: 0 +
    // 4.50 = 4.50, where an invert of 100 gives 104.50 as in the test above.
    Type("54", "0", "0.5", "  ");
    window->CmdCompute->click();
    EXPECT_EQ(window->txtInletInvertElev->text(), "0.00");
    EXPECT_EQ(Cell(RCBox, 1, 6), "4.50");
    EXPECT_EQ(Cell(RCBox, 1, 7), "4.50");
}

TEST_F(StandardDesignsWindow, RefusedInputEmptiesTheResultsOfTheLastCompute) {
    // A row is selected first so the refusal below can be seen to clear the selection as well as
    // the grids.
    Type("54", "0", "0.5");
    window->CmdCompute->click();
    Click(RCBox, 1, 0);
    ASSERT_EQ(Cell(RCBox, 1, 1), "Single");

    window->TxtHMax->setText("0");
    window->CmdCompute->click();
    // The refusal comes as one message under the application title, and the grids return to five
    // blank rows with no red cell.
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text, "H-Max must be greater than H-Min.");
    EXPECT_EQ(user.shown[0].title, Dialogs::ApplicationTitle);
    int grid = -1;
    int row = -1;
    window->GetDesignSelectInfo(grid, row);
    EXPECT_EQ(grid, 0);
    EXPECT_EQ(row, 0);
    for (int g = 1; g <= NumGrids; ++g) {
        EXPECT_EQ(window->Grid(g)->Rows(), 5);
        for (int r = 1; r < 5; ++r) {
            EXPECT_EQ(Row(*window->Grid(g), r).join(""), "");
        }
        EXPECT_FALSE(AnyRed(*window->Grid(g)));
    }
    // Nothing typed is lost.
    EXPECT_EQ(window->txtTotalQ->text(), "54");
}

TEST_F(StandardDesignsWindow, AComputationErrorIsReportedAndLeavesNoHalfResults) {
    // The metal pipes are computed last: a barrel count of 0 there would leave
    // the four other families written if the grids were filled family by family.
    window.reset();
    // The window is destroyed and rebuilt after the sizes fixture is replaced, so its Initialize
    // runs over the table holding the inserted corrugated metal pipe row.
    sizes.reset();
    sizes = std::make_unique<StandardSizesFixture>(
        "INSERT INTO VSHAStandardCorrMetalPipeSizes VALUES (1072, 72, 0);");
    window = std::make_unique<FrmVSHAStandardDesigns>(area);
    window->Initialize();
    Type("54", "0", "0.5");
    window->CmdCompute->click();
    ASSERT_EQ(user.shown.size(), 1u);
    // The error is shown with the title "ERROR", and row 1 of every grid stays blank, including
    // the families computed before the metal pipes.
    EXPECT_EQ(user.shown[0].text, "Division by zero, 11");
    EXPECT_EQ(user.shown[0].title, "ERROR");
    for (int g = 1; g <= NumGrids; ++g) {
        EXPECT_EQ(Cell(g, 1, 1), "");
    }
}

TEST_F(StandardDesignsWindow, AHugeDischargeIsRefusedByNameNotAnInfiniteHead) {
    // 1e200 reads as a number, so it is refused by the message about Q instead of being carried
    // into the heads.
    Type("1e200", "0", "0.5");
    window->CmdCompute->click();
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text, "The value entered for Q is too large. Please re-enter.");
    EXPECT_EQ(Cell(ConcretePipe, 1, 1), "");
}

TEST_F(StandardDesignsWindow, OneDesignIsSelectedAcrossTheFiveGrids) {
    Type("54", "-3", "0.5", "100", true);
    window->CmdCompute->click();
    const FlexGrid& boxes = *window->GrdStandardRCBox;
    const FlexGrid& pipes = *window->GrdStaConcPipe;
    // Each call reads the pair afresh; RCBox is grid 3, ConcretePipe 1 and SteelPipeArch 5, as the
    // expected pairs show.
    auto selection = [this] {
        int grid = -1;
        int row = -1;
        window->GetDesignSelectInfo(grid, row);
        return std::pair(grid, row);
    };
    EXPECT_EQ(selection(), std::pair(0, 0));

    // A click in column 0 selects row 2: the marker goes in column 0 and the other cells of the
    // row turn red.
    Click(RCBox, 2, 0);
    EXPECT_EQ(selection(), std::pair(3, 2));
    EXPECT_EQ(boxes.TextMatrix(2, 0), ">>");
    EXPECT_TRUE(RowIsRed(boxes, 2));
    EXPECT_NE(boxes.CellForeColor(2, 0), Red);
    EXPECT_FALSE(RowIsRed(boxes, 1));

    // Another column of the row changes nothing.
    Click(RCBox, 1, 1);
    Click(RCBox, 1, 7);
    EXPECT_EQ(selection(), std::pair(3, 2));

    // Another grid takes the selection over.
    Click(ConcretePipe, 1, 0);
    EXPECT_EQ(selection(), std::pair(1, 1));
    EXPECT_EQ(boxes.TextMatrix(2, 0), "");
    EXPECT_FALSE(AnyRed(boxes));
    EXPECT_EQ(pipes.TextMatrix(1, 0), ">>");
    EXPECT_TRUE(RowIsRed(pipes, 1));

    // The same cell again deselects.
    Click(ConcretePipe, 1, 0);
    EXPECT_EQ(selection(), std::pair(0, 0));
    EXPECT_EQ(pipes.TextMatrix(1, 0), "");
    EXPECT_FALSE(AnyRed(pipes));

    // A blank row below the designs and the "None" row are rows like any other.
    Click(ConcretePipe, 4, 0);
    EXPECT_EQ(selection(), std::pair(1, 4));
    Click(SteelPipeArch, 1, 0);
    EXPECT_EQ(selection(), std::pair(5, 1));
    EXPECT_EQ(window->GrdSteelPipeArch->TextMatrix(1, 0), ">>");
    EXPECT_EQ(pipes.TextMatrix(4, 0), "");

    // A new Compute forgets the selection.
    window->CmdCompute->click();
    EXPECT_EQ(selection(), std::pair(0, 0));
    EXPECT_EQ(window->GrdSteelPipeArch->TextMatrix(1, 0), "");
}

TEST_F(StandardDesignsWindow, SelectionPairsThatNameNoRowSelectNothing) {
    Type("54", "0", "0.5");
    window->CmdCompute->click();
    // Each pair is set after selecting (3, 1), so the check shows a pair naming no row also clears
    // an existing selection: rows past 4, negative rows, the header row 0, grid 0, grid 6 and
    // negative grids.
    const std::pair<int, int> pairs[] = {{3, 7}, {3, 5}, {3, -2}, {-1, 1},
                                         {0, 2}, {6, 1}, {2, 0},  {INT_MIN, INT_MIN}};
    for (auto [grid, row] : pairs) {
        SCOPED_TRACE(std::to_string(grid) + ", " + std::to_string(row));
        window->SetDesignSelect(3, 1);
        window->SetDesignSelect(grid, row);
        int selectedGrid = -1;
        int selectedRow = -1;
        window->GetDesignSelectInfo(selectedGrid, selectedRow);
        EXPECT_EQ(selectedGrid, 0);
        EXPECT_EQ(selectedRow, 0);
        EXPECT_EQ(Cell(RCBox, 1, 0), "");
        EXPECT_FALSE(AnyRed(*window->GrdStandardRCBox));
    }
    // None of the refused pairs shows a message.
    EXPECT_TRUE(user.shown.empty());
    // The last data row is still a row.
    window->SetDesignSelect(3, 4);
    EXPECT_EQ(Cell(RCBox, 4, 0), ">>");
}

// What a project file holds comes back as it was saved: the grids at the
// rows they had, beside the inputs that every changed input would have
// cleared them for, and the selection marked in its row, column 0 being the
// selection's alone. Nothing is computed.
TEST_F(StandardDesignsWindow, ShowPutsBackTheInputsTheGridsAndTheSelection) {
    // A concrete pipe row is selected before Show so the later checks see Show remove that marker
    // and its red.
    Type("54", "-3", "0.5", "100", true);
    window->CmdCompute->click();
    Click(ConcretePipe, 1, 0);
    ASSERT_TRUE(RowIsRed(*window->GrdStaConcPipe, 1));

    StandardDesignsContents saved;
    saved.totalQ = " 250 ";
    saved.hMax = "2.5";
    saved.hMin = "0";
    saved.inletInvertElev = "";
    saved.includeMultipleBarrels = true;
    // Every grid is saved with four data rows of its table's column count; the box grid is then
    // resized to eight, which makes nine grid rows with the header.
    for (int g = 1; g <= NumGrids; ++g) {
        saved.grids[static_cast<size_t>(g - 1)].assign(
            4, std::vector<std::string>(static_cast<size_t>(TableOf(g).columns)));
    }
    auto& boxes = saved.grids[RCBox - 1];
    boxes.resize(8, std::vector<std::string>(8));
    // boxes[5] is grid row 6, the row selectedRow names below; the ">>" saved in boxes[0] is not
    // shown because column 0 is written from the selection alone.
    boxes[5] = {"", "Twin", "6", "4", "1.10", "0.28", "1.12", "101.12"};
    boxes[0] = {">>", "Single", "8", "", "", "", "", "  "};
    saved.selectedGrid = RCBox;
    saved.selectedRow = 6;

    window->Show(saved);

    const StandardDesignsContents shown = window->Contents();
    EXPECT_EQ(shown.totalQ, " 250 ");
    EXPECT_EQ(shown.hMax + "|" + shown.hMin + "|" + shown.inletInvertElev, "2.5|0|");
    EXPECT_TRUE(shown.includeMultipleBarrels);
    EXPECT_EQ(window->GrdStandardRCBox->Rows(), 9);
    for (int g : {ConcretePipe, CorrMetalPipe, RCArchPipe, SteelPipeArch}) {
        EXPECT_EQ(window->Grid(g)->Rows(), MinGridRows);
        EXPECT_FALSE(AnyRed(*window->Grid(g)));
    }
    EXPECT_EQ(shown.Grid(ConcretePipe), saved.Grid(ConcretePipe));
    EXPECT_EQ(Row(*window->GrdStandardRCBox, 6),
              QStringList({">>", "Twin", "6", "4", "1.10", "0.28", "1.12", "101.12"}));
    EXPECT_TRUE(RowIsRed(*window->GrdStandardRCBox, 6));
    EXPECT_EQ(Row(*window->GrdStandardRCBox, 1),
              QStringList({"", "Single", "8", "", "", "", "", "  "}));
    EXPECT_EQ(shown.selectedGrid, RCBox);
    EXPECT_EQ(shown.selectedRow, 6);

    // A selection below its grid's rows names no design.
    saved.selectedRow = 9;
    window->Show(saved);
    EXPECT_EQ(window->Contents().selectedGrid, 0);
    EXPECT_FALSE(AnyRed(*window->GrdStandardRCBox));
    EXPECT_EQ(Cell(RCBox, 6, 0), "");

    // Shown, the inputs react to the user as ever.
    saved.selectedRow = 6;
    window->Show(saved);
    // Editing H-Max after Show clears the grids back to MinGridRows and drops the selection.
    window->TxtHMax->setText("3");
    EXPECT_EQ(window->GrdStandardRCBox->Rows(), MinGridRows);
    EXPECT_EQ(window->Contents().selectedGrid, 0);
}

TEST_F(StandardDesignsWindow, ClearAllDataEmptiesEveryInputAndGrid) {
    // Each grid in Contents after the clear has four empty rows, the inputs are empty and the
    // multiple-barrels box is unchecked.
    Type("54", "-3", "0.5", "100", true);
    window->CmdCompute->click();
    Click(RCBox, 1, 0);
    window->ClearAllData();
    const StandardDesignsContents contents = window->Contents();
    EXPECT_EQ(contents.totalQ + contents.hMin + contents.hMax + contents.inletInvertElev, "");
    EXPECT_FALSE(contents.includeMultipleBarrels);
    EXPECT_EQ(contents.selectedGrid, 0);
    for (const auto& grid : contents.grids) {
        ASSERT_EQ(grid.size(), 4u);
        for (const auto& row : grid) {
            for (const std::string& cell : row) {
                EXPECT_EQ(cell, "");
            }
        }
    }
    EXPECT_FALSE(AnyRed(*window->GrdStandardRCBox));
}

TEST_F(StandardDesignsWindow, ExportWritesTheChosenFileAndReportsWhatFails) {
    QTemporaryDir dir;
    const QString path = dir.filePath("results.txt");
    // A fresh window gives the empty export of the golden file; a name typed
    // without extension gets the text file's.
    user.fileNames = {"  " + dir.filePath("results") + " "};
    window->cmdExport->click();
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(FileText(path), FileText(QString(TW_EXPORT_GOLDEN_DIR) + "/export_empty.txt"));

    // A cancelled dialog writes nothing.
    QFile::remove(path);
    // A nullopt answer stands for a cancelled dialog.
    user.fileNames = {std::nullopt};
    window->cmdExport->click();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(user.shown.empty());

    // A folder that does not exist, a full disk: reported without a title by
    // the file and the system's reason, no file left behind.
    const auto notExported = [](const QString& file, const QString& reason) {
        return "The standard design results were not exported: the file " + file +
               " could not be written (" + reason + "). No file was made, 75";
    };
    user.fileNames = {dir.filePath("missing/results.txt")};
    window->cmdExport->click();
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].title, Dialogs::ApplicationTitle);
    EXPECT_EQ(user.shown[0].text,
              notExported(dir.filePath("missing/results.txt"), "No such file or directory"));
    user.shown.clear();
    user.fileNames = {path};
    {
        // The size limit lasts only while the guard lives, so the export inside the block fails
        // with "File too large", and the directory is left with no file at all.
        const FileSizeLimited full(64);
        window->cmdExport->click();
    }
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>({notExported(path, "File too large")}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());

    // An older file of that name stays as it was.
    {
        // An existing file is written first; a failed export leaves its text as it was, and the
        // message ends differently to say so.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older");
    }
    user.shown.clear();
    user.fileNames = {path};
    {
        const FileSizeLimited full(64);
        window->cmdExport->click();
    }
    EXPECT_EQ(
        user.MessageTexts(),
        std::vector<QString>({"The standard design results were not exported: the file " + path +
                              " could not be written (File too large). The file on disk is "
                              "unchanged, 75"}));
    EXPECT_EQ(FileText(path), "older");
}

// A colleague's file that the user may write is written into when exported
// over, as only root could give a new file back to her: it stays hers, and
// the export says nothing, as Save does.
TEST_F(StandardDesignsWindow, AnExportOverAColleaguesFileKeepsItHersAndSaysNothing) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as another user, which only root may";
    }
    // Only root can chown the file to user 12345 and act as a member of the project group; the
    // 0777 folder and 0666 file let that member write.
    constexpr gid_t ProjectGroup = 23456;
    QTemporaryDir dir;
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    const QString path = dir.filePath("results.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_EQ(chown(path.toLocal8Bit().constData(), 12345, ProjectGroup), 0);
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0666), 0);
    user.fileNames = {path};
    {
        // The group membership lasts only for the export inside this block.
        const AsGroupMember member(ProjectGroup);
        window->cmdExport->click();
    }
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
    // The file keeps its owner, takes the empty export's text, and no message is shown.
    EXPECT_EQ(QFileInfo(path).ownerId(), 12345u);
    EXPECT_EQ(FileText(path), FileText(QString(TW_EXPORT_GOLDEN_DIR) + "/export_empty.txt"));
}

TEST_F(StandardDesignsWindow, PrintRunsTheReportOnceItIsSet) {
    int printed = 0;
    // Setting a report enables the print button; one click runs the report exactly once.
    window->SetPrintReport([&printed] { ++printed; });
    ASSERT_TRUE(window->CmdSendToPrinter->isEnabled());
    window->CmdSendToPrinter->click();
    EXPECT_EQ(printed, 1);
}
