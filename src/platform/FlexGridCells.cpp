/*
 * Serves the grid's cells to Qt's views as a table model. The row and column counts are the sizes
 * of the held vectors. data and setData turn Qt roles into a cell's UTF-8 text, colour and tick,
 * and flags makes heading cells inert and data cells typable or tickable by column. Each change of
 * a cell goes through Changed, which emits dataChanged for that cell unless changes are held.
 * Setters compare before writing, so writing a value a cell already holds notifies nothing.
 */
#include "platform/FlexGridCells.h"

#include "platform/UiText.h"

#include <QBrush>

int FlexGridCells::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows();
}

int FlexGridCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Cols();
}

QVariant FlexGridCells::data(const QModelIndex& index, int role) const {
    // checkIndex rejects an invalid index and one outside the current rows and columns, so views
    // asking about a vanished cell get an empty variant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const Cell& cell = At(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const QString text = Text(index.row(), index.column());
        // An empty cell yields an invalid variant rather than an empty string, so the view draws
        // no text for it.
        return text.isNull() ? QVariant() : QVariant(text);
    }
    case Qt::TextAlignmentRole:
        // Every cell of the column shares one alignment, heading cells included.
        return static_cast<int>(columns_[static_cast<size_t>(index.column())].alignment);
    case Qt::ForegroundRole:
        // Without a set colour the variant is invalid and the view falls back to the palette's
        // text colour.
        return cell.fore ? QVariant(QBrush(*cell.fore)) : QVariant();
    case Qt::CheckStateRole:
        // Only data cells of a tick-box column answer this role; heading cells of that column show
        // no box.
        if (HasCheckBox(index.row(), index.column())) {
            return static_cast<int>(cell.checked ? Qt::Checked : Qt::Unchecked);
        }
        return {};
    default:
        return {};
    }
}

bool FlexGridCells::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return false;
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Any variant is taken as text; true is returned even when the text is unchanged and
        // nothing is notified.
        SetText(index.row(), index.column(), value.toString());
        return true;
    case Qt::CheckStateRole:
        if (!HasCheckBox(index.row(), index.column())) {
            return false;
        }
        // Only Qt::Checked ticks the cell; a partial state counts as unticked.
        SetChecked(index.row(), index.column(), value.toInt() == Qt::Checked);
        return true;
    default:
        return false;
    }
}

Qt::ItemFlags FlexGridCells::flags(const QModelIndex& index) const {
    // Fixed cells get no flags at all, so Qt gives them no selection, cursor or editor.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        IsFixed(index.row(), index.column())) {
        return Qt::NoItemFlags;
    }
    // A data cell is either tickable (tick-box column) or editable (any other column), never both.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable |
           (CheckBoxes(index.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

void FlexGridCells::SetRowCount(int rows) {
    const int old = Rows();
    if (rows > old) {
        beginInsertRows(QModelIndex(), old, rows - 1);
        // Each row made empty rather than copied from an empty one: a copy
        // of an empty text is work, a new one none.
        while (Rows() < rows) {
            rows_.push_back(NewRow());
        }
        endInsertRows();
    } else if (rows < old) {
        beginRemoveRows(QModelIndex(), rows, old - 1);
        rows_.resize(static_cast<size_t>(rows));
        endRemoveRows();
    }
}

void FlexGridCells::SetColumnCount(int cols) {
    const int old = Cols();
    if (cols > old) {
        beginInsertColumns(QModelIndex(), old, cols - 1);
    } else if (cols < old) {
        beginRemoveColumns(QModelIndex(), cols, old - 1);
    } else {
        // An equal count returns before any begin call, since each begin must be matched by its
        // end.
        return;
    }
    // New cells are default-made: empty text, no colour, unticked.
    columns_.resize(static_cast<size_t>(cols));
    for (Row& row : rows_) {
        row.resize(static_cast<size_t>(cols));
    }
    if (cols > old) {
        endInsertColumns();
    } else {
        endRemoveColumns();
    }
}

void FlexGridCells::InsertRow(int row) {
    // Qt's begin and end calls bracket the change so attached views see the row count change in
    // step with the vector.
    beginInsertRows(QModelIndex(), row, row);
    rows_.insert(rows_.begin() + row, NewRow());
    endInsertRows();
}

void FlexGridCells::RemoveRow(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

QString FlexGridCells::Text(int row, int col) const {
    const std::string& text = At(row, col).text;
    // A cell never written, or emptied, holds no text at all, as the views
    // expect of an empty cell, rather than an empty one.
    return text.empty() ? QString() : ToQString(text);
}

void FlexGridCells::SetText(int row, int col, const QString& text) {
    // Converted once, so that both setters share SetUtf8Text's comparison with the held text.
    const QByteArray utf8 = text.toUtf8();
    SetUtf8Text(row, col, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

void FlexGridCells::SetUtf8Text(int row, int col, std::string_view text) {
    std::string& held = At(row, col).text;
    if (held == text) {
        return;
    }
    held.assign(text);
    Changed(row, col, Qt::DisplayRole);
}

std::optional<QColor> FlexGridCells::ForeColor(int row, int col) const {
    return At(row, col).fore;
}

void FlexGridCells::SetForeColor(int row, int col, const QColor& color) {
    std::optional<QColor>& fore = At(row, col).fore;
    // A cell with no colour compares unequal to any colour, so its first colour always notifies.
    if (fore == color) {
        return;
    }
    fore = color;
    Changed(row, col, Qt::ForegroundRole);
}

bool FlexGridCells::Checked(int row, int col) const {
    // False for heading cells and cells outside a tick-box column, whatever flag is stored.
    return HasCheckBox(row, col) && At(row, col).checked;
}

void FlexGridCells::SetChecked(int row, int col, bool checked) {
    bool& held = At(row, col).checked;
    if (held == checked) {
        return;
    }
    held = checked;
    Changed(row, col, Qt::CheckStateRole);
}

void FlexGridCells::SetFixed(int rows, int cols) {
    fixedRows_ = rows;
    fixedCols_ = cols;
    // Every column is reformatted, since a change of fixed rows or columns can turn any cell into
    // a heading or back.
    Reformat(0, Cols());
}

void FlexGridCells::SetAlignment(int col, Qt::Alignment alignment) {
    columns_[static_cast<size_t>(col)].alignment = alignment;
    Reformat(col, col + 1);
}

void FlexGridCells::SetCheckBoxes(int col) {
    columns_[static_cast<size_t>(col)].checkBoxes = true;
    Reformat(col, col + 1);
}

bool FlexGridCells::HasCheckBox(int row, int col) const {
    return CheckBoxes(col) && !IsFixed(row, col);
}

void FlexGridCells::Changed(int row, int col, int role) {
    if (held_) {
        return;
    }
    const QModelIndex cell = index(row, col);
    // A text change reports both the display and the edit role, because data serves both from the
    // same text.
    emit dataChanged(cell, cell,
                     role == Qt::DisplayRole ? QList<int>{Qt::DisplayRole, Qt::EditRole}
                                             : QList<int>{role});
}

void FlexGridCells::Reformat(int firstCol, int endCol) {
    // With no rows, index(0, firstCol) would be invalid and the range empty, so nothing is
    // emitted.
    if (rows_.empty() || firstCol >= endCol) {
        return;
    }
    for (int row = 0; row < Rows(); ++row) {
        for (int col = firstCol; col < endCol; ++col) {
            if (!HasCheckBox(row, col)) {
                // Clearing the flag where no box shows means a cell that later gains a box starts
                // unticked.
                At(row, col).checked = false;
            }
        }
    }
    if (!held_) {
        // One notification covers the whole block of columns instead of one per cell.
        emit dataChanged(index(0, firstCol), index(Rows() - 1, endCol - 1));
    }
}
