#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a FlexGrid holds: the text of each cell, its colour where one was set
// and, in a column of tick boxes, its tick. Everything else a cell shows
// follows from its place: a heading cell (in the fixed rows or columns) takes
// no cursor, typing or tick; a data cell takes a tick in a column of tick
// boxes and typing in any other; every cell of a column has its alignment.
//
// The cells are plain values rather than one item object each: a grid filled
// from a project file at its row cap holds some 840,000 of them, and making
// an object and a table entry for each cost far more than the texts. A text
// is held in UTF-8, as the windows' data hold it, and becomes a Qt string only
// when Qt asks for it: most are numbers short enough to need no allocation
// of their own, and a grid shows a few dozen of them at a time.
//
// A change of a cell through the functions here or through Qt's views (typing,
// a tick) is notified by dataChanged for that cell, unless changes are held;
// one that leaves the cell as it was is not.
class FlexGridCells final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int Rows() const { return static_cast<int>(rows_.size()); }
    int Cols() const { return static_cast<int>(columns_.size()); }
    // Rows and columns are added empty and dropped with what they hold.
    void SetRowCount(int rows);
    void SetColumnCount(int cols);
    void InsertRow(int row);
    void RemoveRow(int row);

    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);
    const std::string& Utf8Text(int row, int col) const { return At(row, col).text; }
    // The text in UTF-8, as SetText takes the same text as a Qt string.
    void SetUtf8Text(int row, int col, std::string_view text);
    std::optional<QColor> ForeColor(int row, int col) const;
    void SetForeColor(int row, int col, const QColor& color);
    bool Checked(int row, int col) const;
    void SetChecked(int row, int col, bool checked);

    // The heading rows and columns, and each column's alignment and tick
    // boxes. A cell that loses its tick box loses its tick; one that gains a
    // box starts unticked.
    void SetFixed(int rows, int cols);
    void SetAlignment(int col, Qt::Alignment alignment);
    void SetCheckBoxes(int col);
    bool HasCheckBox(int row, int col) const;
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    bool IsFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    bool CheckBoxes(int col) const { return columns_[static_cast<size_t>(col)].checkBoxes; }

    // While held, no change of a cell is notified: a grid filled in bulk
    // tells of it once, when it is filled, and a notification for each cell
    // would cost more than the cell.
    void HoldChanges(bool hold) { held_ = hold; }

private:
    struct Cell {
        std::string text;
        std::optional<QColor> fore;
        bool checked = false;
    };
    struct Column {
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        bool checkBoxes = false;
    };
    using Row = std::vector<Cell>;

    const Cell& At(int row, int col) const {
        return rows_[static_cast<size_t>(row)][static_cast<size_t>(col)];
    }
    Cell& At(int row, int col) { return rows_[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
    Row NewRow() const { return Row(columns_.size()); }
    void Changed(int row, int col, int role);
    // Every cell in columns first..end - 1 shows its format anew; ticks where
    // there are no boxes go.
    void Reformat(int firstCol, int endCol);

    std::vector<Row> rows_;
    std::vector<Column> columns_;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    bool held_ = false;
};
