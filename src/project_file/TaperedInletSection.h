#pragma once

#include "inlets/TaperedInletContents.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/SectionLayout.h"

// The Tapered Inlet Design section: the three inputs, the results grid's
// non-blank cells as shown (the mark in column 0 travels as the selection),
// the selected row (0 for none) and the multiple-barrels tick. Nothing is
// recomputed when the file is read.
struct TaperedInletSection {
    using Contents = TaperedInletContents;
    static constexpr int Number = 9;

    // The highest results row the file may hold: the grid keeps one empty row
    // below the highest row read, and must hold that row too.
    static constexpr int MaxResultRow = ProjectFileFormat::MaxGridRow - 1;

    // A design whose row the grid does not hold is marked by none.
    static void Settle(Contents& c) {
        if (!SectionLayout::NamesRow(c.selectedRow, c.resultRows.size())) {
            c.selectedRow = 0;
        }
    }

    template <class Records, class C> static void Describe(Records& r, C& c) {
        using SectionLayout::Grid;
        r.Text({1}, c.q);
        r.Text({2}, c.hMax);
        r.Text({3}, c.hMin);
        r.Cells(4, c.resultRows,
                Grid{.firstColumn = TaperedInletResults::NumberOfBarrels,
                     .lastRow = MaxResultRow,
                     .spareRows = 1});
        // A row below the grid's last may be one that a later record grows
        // the grid to; the window marks none if none does, and the read then
        // counts the selection among what a save would not write back.
        r.Selection(
            {5}, [](int row) { return row >= 0 && row <= MaxResultRow; }, c.selectedRow);
        r.Flag({6}, c.includeMultipleBarrels);
    }
};
