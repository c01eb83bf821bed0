/*
 * Offers a FlexGrid's rows and cell texts as UTF-8 strings, forwarding each call to the grid,
 * whose range checks and notifications apply.
 */
#include "platform/FlexGridText.h"

#include "platform/FlexGrid.h"

int FlexGridText::Rows() const {
    return grid_.Rows();
}

void FlexGridText::SetRows(int rows) {
    grid_.SetRows(rows);
}

int FlexGridText::Cols() const {
    return grid_.Cols();
}

std::string FlexGridText::TextMatrix(int row, int col) const {
    return grid_.TextMatrixUtf8(row, col);
}

void FlexGridText::SetTextMatrix(int row, int col, const std::string& text) {
    grid_.SetTextMatrixUtf8(row, col, text);
}
