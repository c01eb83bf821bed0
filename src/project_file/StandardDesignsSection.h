#pragma once

#include "project_file/ProjectFileFormat.h"
#include "project_file/SectionLayout.h"
#include "standard_designs/StandardDesignsContents.h"

#include <array>

// The VSHA Standard Designs section: the four input texts, the non-blank cells
// of the five result grids (the selection column excepted: the mark comes
// back through the selection), the multiple-barrel box and the selected
// design. Results are kept as the texts shown, so nothing is recomputed when
// the file is read. A cell below a grid's last row grows the grid to it, up
// to the reader's cap; the selection is kept as read and marked once the
// whole file is read, so that it may stand before the cells of its row.
struct StandardDesignsSection {
    using Contents = StandardDesignsContents;
    static constexpr int Number = 8;
    // The item of each grid's cells, by grid number - 1.
    static constexpr std::array<int, StandardDesignTables::NumGrids> GridItems = {4, 5, 6, 7, 11};

    // A design whose row its grid does not hold is marked by none.
    static void Settle(Contents& c) {
        const int grid = c.selectedGrid;
        if (grid < 1 || grid > StandardDesignTables::NumGrids ||
            !SectionLayout::NamesRow(c.selectedRow,
                                     c.grids[static_cast<size_t>(grid - 1)].size())) {
            c.selectedGrid = 0;
            c.selectedRow = 0;
        }
    }

    template <class Records, class C> static void Describe(Records& r, C& c) {
        using namespace SectionLayout;
        using StandardDesignTables::NumGrids;
        r.Text({1}, c.totalQ);
        r.Text({2}, c.hMax);
        r.Text({3}, c.hMin);
        r.Text({27}, c.inletInvertElev);
        for (int g = 1; g <= NumGrids; ++g) {
            const size_t k = static_cast<size_t>(g - 1);
            r.Cells(GridItems[k], c.grids[k],
                    Grid{1, StandardDesignTables::BarrelsColumn, Presence::NotBlank,
                         ProjectFileFormat::MaxGridRow, StandardDesignTables::TableOf(g).columns});
        }
        r.Flag({8}, c.includeMultipleBarrels, FlagForm::OnlySets);
        // The pair 0, 0 selects none.
        r.Selection(
            {10},
            [](int grid, int row) {
                return (grid == 0 && row == 0) || (grid >= 1 && grid <= NumGrids && row >= 1 &&
                                                   row <= ProjectFileFormat::MaxGridRow);
            },
            c.selectedGrid, c.selectedRow);
    }
};
