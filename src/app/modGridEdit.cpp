/*
 * Carries out the Edit menu's grid commands on the grid held in EditGrid. Each menu handler does
 * nothing while that pointer is empty; otherwise it hands the grid to a worker that takes the grid
 * directly. Copy and Paste move clip text through the application clipboard, and row deletion tops
 * the grid back up to MinimumRowsAfterDelete, renumbering column 0 when RowNumberColumn is set.
 */
#include "app/modGridEdit.h"

#include "app/frmInsertRows.h"
#include "platform/Dialogs.h"
#include "platform/TextBoxes.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace modGridEdit {

QPointer<FlexGrid> EditGrid;
bool RowNumberColumn = false;

void mnuEditCopy_Click() {
    if (!EditGrid) {
        return;
    }
    CopySelection(*EditGrid);
}

void CopySelection(const FlexGrid& grid) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(grid.Clip());
}

void ClearCells(FlexGrid& grid, const FlexGrid::CellRange& block, int firstCol) {
    for (int r = block.top; r <= block.bottom; ++r) {
        // Starting at the larger of block.left and firstCol leaves the columns before firstCol
        // untouched, even when the block covers them.
        for (int c = std::max(block.left, firstCol); c <= block.right; ++c) {
            if (!grid.ColReadOnly(c)) {
                grid.SetTextMatrix(r, c, "");
            }
        }
    }
}

void mnuEditPaste_Click() {
    if (!EditGrid) {
        return;
    }
    PasteClipboard(*EditGrid);
}

void PasteClipboard(FlexGrid& grid) {
    const QString text = QGuiApplication::clipboard()->text();
    const int lastRow = grid.Rows() - 1;
    // lastRow is an index: a grid of 51 rows has lastRow 50. The reach is tested before SetClip,
    // so a refused paste leaves every cell as it was.
    if (grid.FixedRowCount() && grid.ClipLastFilledRow(text) > lastRow) {
        Dialogs::Message(QString("The pasted text reaches past row %1, the last row of this grid. "
                                 "Nothing was pasted.")
                             .arg(lastRow));
        return;
    }
    if (const std::optional<TextBoxes::PasteFault> fault = grid.SetClip(text)) {
        Dialogs::Message(TextBoxes::PasteRefusal(*fault, "A cell of the pasted text", "cell"));
    }
}

void mnuEditInsertRows_Click() {
    if (!EditGrid) {
        return;
    }
    frmInsertRows::StartUp(*EditGrid);
}

void mnuEditDeleteRows_Click() {
    if (!EditGrid) {
        return;
    }
    if (!Dialogs::AskYesNo("Are you sure you want to delete the selected rows?", "Confirm Deletion",
                           false)) {
        return;
    }
    FlexGrid::CellRange selection = EditGrid->Selection();
    // Each pass removes the row at selection.top because the rows below move up after a removal.
    // For a selection of rows 3 to 5, row 3 is removed three times.
    for (int i = selection.top; i <= selection.bottom; ++i) {
        EditGrid->RemoveItem(selection.top);
    }
    if (EditGrid->Rows() < MinimumRowsAfterDelete) {
        EditGrid->SetRows(MinimumRowsAfterDelete);
    }
    if (RowNumberColumn) {
        RenumberRows(*EditGrid);
    }
}

void RenumberRows(FlexGrid& grid) {
    // Row 0 is the heading and is skipped, so row 1 reads " 1".
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.SetTextMatrix(row, 0, " " + QString::number(row));
    }
}

} // namespace modGridEdit
