#pragma once

#include "platform/FlexGrid.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// A grid's data rows as rows of texts, for a window's contents: cell k of a
// row stands in grid column `firstCol` + k, rows from grid row 1 on.
namespace GridRows {

// Rows 1 to the last, each with the texts of its cells: as many as a `Row`
// holds, or, in a row that grows, one for every column from `firstCol` on.
template <class Row> std::vector<Row> Texts(const FlexGrid& grid, int firstCol = 0) {
    std::vector<Row> rows(static_cast<size_t>(std::max(grid.Rows() - 1, 0)));
    for (size_t r = 0; r < rows.size(); ++r) {
        Row& cells = rows[r];
        if constexpr (requires { cells.resize(size_t{}); }) {
            cells.resize(static_cast<size_t>(std::max(grid.Cols() - firstCol, 0)));
        }
        for (size_t k = 0; k < cells.size(); ++k) {
            cells[k] = grid.TextMatrixUtf8(static_cast<int>(r) + 1, firstCol + static_cast<int>(k));
        }
    }
    return rows;
}

// Rows 1 to the last, each with the texts of every column.
inline std::vector<std::vector<std::string>> AllTexts(const FlexGrid& grid) {
    return Texts<std::vector<std::string>>(grid);
}

// Shows `rows` in the grid, which keeps its row count, in one bulk update:
// no cell's change is signalled, and the grid is repainted once. Cells before
// `firstCell` keep what the window laid out there; data rows past `rows` are
// emptied, and a row past the grid's last throws AppError.
template <class Rows>
void Show(FlexGrid& grid, const Rows& rows, int firstCol = 0, int firstCell = 0) {
    const FlexGrid::BulkUpdate bulk(grid);
    const size_t shown = std::max(rows.size(), static_cast<size_t>(std::max(grid.Rows() - 1, 0)));
    const size_t width = static_cast<size_t>(grid.Cols() - firstCol);
    static const std::string none;
    for (size_t r = 0; r < shown; ++r) {
        for (size_t k = static_cast<size_t>(firstCell); k < width; ++k) {
            const bool given = r < rows.size() && k < rows[r].size();
            const std::string& text = given ? rows[r][k] : none;
            grid.SetTextMatrixUtf8(static_cast<int>(r) + 1, firstCol + static_cast<int>(k), text);
        }
    }
}

// Makes the grid `rows` data rows long, `leastRows` rows at the least with its
// heading, and writes the texts of each row that are not empty, cell k of a
// row in grid column k from `firstCell` on, in one bulk update. `cellsOf`
// gives a row's cells.
template <class Rows, class CellsOf = std::identity>
void Refill(FlexGrid& grid, const Rows& rows, int firstCell = 0, int leastRows = 0,
            CellsOf cellsOf = {}) {
    const FlexGrid::BulkUpdate bulk(grid);
    grid.SetRows(1);
    grid.SetRows(std::max(leastRows, static_cast<int>(rows.size()) + 1));
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& cells = cellsOf(rows[r]);
        const size_t width = std::min(cells.size(), static_cast<size_t>(grid.Cols()));
        for (size_t c = static_cast<size_t>(firstCell); c < width; ++c) {
            if (!cells[c].empty()) {
                grid.SetTextMatrixUtf8(static_cast<int>(r) + 1, static_cast<int>(c), cells[c]);
            }
        }
    }
}

} // namespace GridRows
