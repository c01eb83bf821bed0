#include "hydrology/QTWGrdUpdates.h"

#include "platform/FlexGrid.h"

#include <string_view>

namespace QTWGrdUpdates {
namespace {

// The discharge text goes over as shown ("1,250" stays "1,250"), in UTF-8 as
// the grids hold it, no Qt string made of it. Should the source ever hold
// fewer rows than the destination, the rows it lacks count as empty rather
// than being read past its end.
void Update(const FlexGrid& source, int sourceColumn, FlexGrid& destination) {
    for (int r = 1; r < destination.Rows(); ++r) {
        const std::string_view q =
            r < source.Rows() ? std::string_view(source.TextMatrixUtf8(r, sourceColumn)) : "";
        if (destination.TextMatrixUtf8(r, 1) == q) {
            continue;
        }
        for (int c = 1; c < destination.Cols(); ++c) {
            destination.SetTextMatrixUtf8(r, c, c == 1 ? q : "");
        }
    }
}

} // namespace

void UpdateVRCTWGrid(const FlexGrid& source, FlexGrid& destination) {
    Update(source, 2, destination);
}

void UpdateUSGSTWGrid(const FlexGrid& source, FlexGrid& destination) {
    Update(source, 1, destination);
}

} // namespace QTWGrdUpdates
