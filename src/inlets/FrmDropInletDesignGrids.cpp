/*
 * Builds the window's three grids, turns barrel and weir results into grid text, handles the weir
 * grid's Delete, copy and paste keys, and passes selection calls to the two GridRowSelection
 * objects. barrelSelection_ is shared by GrdRCB and GrdRCP, and weirSelection_ serves GrdWeirCalc.
 * Both optionals are dereferenced without a check, so they must be engaged before any mark click
 * or selection call reaches this code. Search results go through FillRows, while saved rows from a
 * project file go through ShowBarrelRows.
 */
#include "inlets/FrmDropInletDesign.h"

#include "app/modGridEdit.h"
#include "app/modGridEditMenu.h"
#include "hydraulics/GenDesignCatalogue.h"
#include "platform/ErrorReport.h"
#include "platform/FlexGrid.h"
#include "platform/GridRows.h"
#include "platform/InputChanges.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

using Grid = DropInletContents::Grid;
using HeadingLines = std::array<const char*, 3>;

// Each entry holds the three heading lines of one column; SetUpGrid joins them with line breaks.
// Column 0 is the selection mark column.
constexpr std::array<HeadingLines, DropInletContents::RCBColumns> RCBHeadings = {{
    {" ", "Selected", "Design"},
    {"Number", "of", "Barrels"},
    {" ", "Width", "(ft)"},
    {" ", "Height", "(ft)"},
    {"Headwater", "Elevation", "(ft)"},
    {"Head", "Loss", "(ft)"},
    {"Weir", "Width", "(ft)"},
    {"Weir", "Length", "(ft)"},
}};

constexpr std::array<HeadingLines, DropInletContents::RCPColumns> RCPHeadings = {{
    {" ", "Selected", "Design"},
    {" ", "Diameter", "(inches)"},
    {"Headwater", "Elevation", "(ft)"},
    {"Head", "Loss", "(ft)"},
    {"Weir", "Width", "(ft)"},
    {"Weir", "Length", "(ft)"},
}};

constexpr std::array<HeadingLines, DropInletContents::WeirCalcColumns> WeirCalcHeadings = {{
    {"", "Selected", "Design"},
    {"Weir", "Width", "(ft)"},
    {"Weir", "Length", "(ft)"},
    {"Headwater", "Elevation", "(ft)"},
}};

// Grids always keep their heading row and four data rows.
constexpr int LeastRows = 5;

// Patterns for Numbers::Format with digit grouping: the first always shows two decimals, the
// second shows one decimal and a second only when it is not zero.
constexpr const char* TwoDecimals = "###,###,###,##0.00";
constexpr const char* OneOrTwoDecimals = "###,###,###,##0.0#";

// Makes N centred, non-fixed columns and sets the heading row to 1.2 times the height of three
// text lines before the headings go in.
template <size_t N>
void SetUpGrid(FlexGrid& grid, int rows, const std::array<HeadingLines, N>& headings) {
    grid.SetFixedCols(0);
    grid.SetCols(static_cast<int>(N));
    grid.SetRows(rows);
    for (int c = 0; c < static_cast<int>(N); ++c) {
        grid.SetColAlignment(c, Qt::AlignCenter);
    }
    grid.SetRowHeightTwips(0, std::round(1.2 * grid.TextHeightTwips("B\r\nB\r\nB")));
    for (size_t c = 0; c < N; ++c) {
        const HeadingLines& lines = headings[c];
        grid.SetTextMatrix(0, static_cast<int>(c),
                           QString("%1\r\n%2\r\n%3").arg(lines[0], lines[1], lines[2]));
    }
    grid.FitRowHeight(0);
    // Wide enough for the headings; the results widen them when they need it.
    grid.AutoSize(0, static_cast<int>(N) - 1);
}

// Row texts go in through one place, so that large lists are handed over in
// one step: the rows from row 1, each from column 0, whose mark is the
// selection's. The grid keeps its least rows.
void ShowRows(FlexGrid& grid, const DropInletContents::GridTexts& rows) {
    // Data starts at row 1, and the grid never drops below the heading row plus four data rows.
    GridRows::Refill(grid, rows, 1, LeastRows);
}

// A search's results, "NONE" when there are none.
void FillRows(FlexGrid& grid, const DropInletContents::GridTexts& rows) {
    ShowRows(grid, rows);
    // Row 1 always exists here because ShowRows keeps LeastRows rows, so an empty search can still
    // write "NONE" into column 1.
    if (rows.empty()) {
        grid.SetTextMatrix(1, 1, "NONE");
    }
    // Sizing comes after the texts, so wide result values can widen a column beyond its heading.
    grid.AutoSize(0, grid.Cols() - 1);
}

} // namespace

void FrmDropInletDesign::InitializeRCBGrid() {
    SetUpGrid(*GrdRCB, LeastRows, RCBHeadings);
    GrdRCB->SetMarkColumn(0);
    // A mark click on GrdRCB toggles the shared barrel selection with Grid::RCB, and GrdRCP does
    // the same with Grid::RCP.
    connect(GrdRCB, &FlexGrid::MarkRow, this,
            [this](int row) { barrelSelection_->Toggle(Grid::RCB, row); });
    modGridEditMenu::ConnectGridEditMenu(*GrdRCB, modGridEditMenu::GridEditItems::Copy, false);
}

void FrmDropInletDesign::InitializeRCPGrid() {
    SetUpGrid(*GrdRCP, LeastRows, RCPHeadings);
    GrdRCP->SetMarkColumn(0);
    connect(GrdRCP, &FlexGrid::MarkRow, this,
            [this](int row) { barrelSelection_->Toggle(Grid::RCP, row); });
    modGridEditMenu::ConnectGridEditMenu(*GrdRCP, modGridEditMenu::GridEditItems::Copy, false);
}

void FrmDropInletDesign::InitializeWeirCalcGrid() {
    // Eleven rows: the heading and ten trial rows.
    SetUpGrid(*GrdWeirCalc, 11, WeirCalcHeadings);
    GrdWeirCalc->SetEditable(true);
    ShowWeirInputColumns();
    // Each edited cell range reaches GrdWeirCalc_Change, which clears the results of the rows it
    // touches.
    InputChanges::ConnectGrid(*GrdWeirCalc, this, [this](const FlexGrid::CellRange& cells) {
        GrdWeirCalc_Change(cells);
    });
    GrdWeirCalc->SetMarkColumn(0);
    connect(GrdWeirCalc, &FlexGrid::MarkRow, this,
            [this](int row) { weirSelection_->Toggle(1, row); });
    connect(
        GrdWeirCalc, &FlexGrid::KeyDown, this,
        [this](int key, Qt::KeyboardModifiers modifiers) { GrdWeirCalc_KeyDown(key, modifiers); });
    modGridEditMenu::ConnectGridEditMenu(*GrdWeirCalc, modGridEditMenu::GridEditItems::Copy, false);
}

void FrmDropInletDesign::GrdWeirCalc_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    RunUserAction(ErrorStyle::Untitled, [&] {
        FlexGrid& grid = *GrdWeirCalc;
        // Only Shift, Ctrl and Alt are compared, so Ctrl+C copies but Ctrl+Shift+C does nothing.
        const Qt::KeyboardModifiers shift =
            modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // Column 0 holds the selection mark, which only a click or Space sets:
        // a paste that starts there goes into the columns after it.
        const FlexGrid::CellRange block = grid.Selection();
        if (key == Qt::Key_Delete) {
            modGridEdit::ClearCells(grid, block, 0);
        } else if (key == Qt::Key_C && shift == Qt::ControlModifier) {
            modGridEdit::CopySelection(grid);
        } else if (key == Qt::Key_V && shift == Qt::ControlModifier) {
            // Example: a block over rows 2 to 4 in columns 0 to 0 becomes columns 1 to 1, and
            // columns 0 to 2 becomes columns 1 to 2.
            if (block.left == 0) {
                grid.SetSelection(block.top, 1, block.bottom, std::max(block.right, 1));
            }
            modGridEdit::PasteClipboard(grid);
        }
    });
}

void FrmDropInletDesign::DisplayRCBResults(FlexGrid& grid,
                                           const std::vector<DropInletBarrelResult>& results) {
    // Without the checkbox, only designs with a single barrel are listed; with it, designs with up
    // to four barrels are listed.
    const int allowed = ChkIncludeMultipleBarrels->isChecked() ? 4 : 1;
    DropInletContents::GridTexts rows;
    // Element 0 of results is never shown; the rows come from index 1 on.
    for (size_t i = 1; i < results.size(); ++i) {
        const DropInletBarrelResult& result = results[i];
        if (result.NumBarrels > allowed) {
            continue;
        }
        // The first text is left empty because column 0 holds the mark.
        rows.push_back({"", GenDesign::GetBarrelCountWord(result.NumBarrels), result.WidthText,
                        result.HeightText, Numbers::Format(result.HWElev, TwoDecimals),
                        Numbers::Format(result.HeadLoss, TwoDecimals),
                        Numbers::Format(result.WeirWidth, OneOrTwoDecimals),
                        Numbers::Format(result.WeirLength, OneOrTwoDecimals)});
    }
    FillRows(grid, rows);
}

void FrmDropInletDesign::DisplayRCPResults(FlexGrid& grid,
                                           const std::vector<DropInletPipeResult>& results) {
    DropInletContents::GridTexts rows;
    for (size_t i = 1; i < results.size(); ++i) {
        const DropInletPipeResult& result = results[i];
        rows.push_back({"", result.DiameterText, Numbers::Format(result.HWElev, TwoDecimals),
                        Numbers::Format(result.HeadLoss, TwoDecimals),
                        Numbers::Format(result.WeirWidth, OneOrTwoDecimals),
                        Numbers::Format(result.WeirLength, OneOrTwoDecimals)});
    }
    FillRows(grid, rows);
}

void FrmDropInletDesign::DisplayWeirCalcResults(const DropInletWeirCalc& calc) {
    // Row 0 is the heading. The loop stops at the shorter of the grid and WidthTexts, and each
    // column is written only where its own list has that row.
    const size_t rows =
        std::min<size_t>(calc.WidthTexts.size(), static_cast<size_t>(GrdWeirCalc->Rows()));
    auto show = [this](size_t row, int col, const std::vector<std::string>& texts) {
        if (row < texts.size()) {
            GrdWeirCalc->SetTextMatrixUtf8(static_cast<int>(row), col, texts[row]);
        }
    };
    for (size_t i = 1; i < rows; ++i) {
        // Each option writes only the columns it computes. The default case leaves every row
        // untouched.
        switch (calc.WeirOption) {
        case WidthGivenComputeLength:
            show(i, 2, calc.LengthTexts);
            show(i, 3, calc.HWElevTexts);
            break;
        case LengthGivenComputeWidth:
            show(i, 1, calc.WidthTexts);
            show(i, 3, calc.HWElevTexts);
            break;
        case WidthAndLengthGivenComputeHW:
            show(i, 3, calc.HWElevTexts);
            break;
        default:
            break;
        }
    }
}

void FrmDropInletDesign::ClearBarrelDesignSelect() {
    barrelSelection_->Clear();
}

void FrmDropInletDesign::ClearBarrelResults() {
    ClearBarrelDesignSelect();
    LblBarrelWeirLength->setText(" ");
    // Shrinking to the heading row drops every data row, and the grid is then restored to its
    // least rows.
    for (FlexGrid* grid : {GrdRCB, GrdRCP}) {
        grid->SetRows(1);
        grid->SetRows(LeastRows);
    }
}

void FrmDropInletDesign::ClearWeirDesignSelect() {
    weirSelection_->Clear();
}

void FrmDropInletDesign::SetBarrelDesignSelect(int GridNum, int GridRow) {
    barrelSelection_->Select(GridNum, GridRow);
}

void FrmDropInletDesign::SetWeirDesignSelectRow(int RowNum) {
    weirSelection_->Select(1, RowNum);
}

// Both values come from the one selection that the two barrel grids share.
void FrmDropInletDesign::GetBarrelDesignSelect(int& GridNum, int& RowNum) const {
    GridNum = barrelSelection_->Grid();
    RowNum = barrelSelection_->Row();
}

int FrmDropInletDesign::GetWeirDesignSelect() const {
    return weirSelection_->Row();
}

// Unlike FillRows, saved rows are shown as they stand: no "NONE" is written and no columns are
// resized.
void FrmDropInletDesign::ShowBarrelRows(const DropInletContents& contents) {
    ShowRows(*GrdRCB, contents.rcb);
    ShowRows(*GrdRCP, contents.rcp);
}
