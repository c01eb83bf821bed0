#pragma once

#include "inlets/DropInletContents.h"
#include "inlets/DropInletDesignRecords.h"
#include "project_file/FieldReader.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/SectionLayout.h"

// The Drop Inlet Design section: the seven inputs, the three grids' non-blank
// cells as shown (the marks in column 0 travel as the selections), the two
// length captions, the weir option (none written when none is chosen), both
// selections and the multiple-barrels tick. Results are kept as the texts
// shown, so nothing is recomputed when the file is read.
struct DropInletSection {
    using Contents = DropInletContents;
    static constexpr int Number = 10;

    // Input i is stored as item FirstInputItem + i.
    static constexpr int FirstInputItem = 20;

    // A design whose row its grid does not hold is marked by none.
    static void Settle(Contents& c) {
        const int grid = c.barrelSelectGrid;
        const bool barrelNamed = (grid == DropInletContents::RCB &&
                                  SectionLayout::NamesRow(c.barrelSelectRow, c.rcb.size())) ||
                                 (grid == DropInletContents::RCP &&
                                  SectionLayout::NamesRow(c.barrelSelectRow, c.rcp.size()));
        if (!barrelNamed) {
            c.barrelSelectGrid = 0;
            c.barrelSelectRow = 0;
        }
        if (!SectionLayout::NamesRow(c.weirSelectRow, c.weirCalc.size())) {
            c.weirSelectRow = 0;
        }
    }

    template <class Records, class C> static void Describe(Records& r, C& c) {
        using SectionLayout::Grid;
        using SectionLayout::TextForm;
        for (int i = 0; i < DropInletContents::NumInputs; ++i) {
            r.Text({FirstInputItem + i}, c.inputs[static_cast<size_t>(i)]);
        }
        r.UnknownItems(FirstInputItem + DropInletContents::NumInputs,
                       [](FieldReader& in) { in.ReadText(); });
        // The barrel grids grow to take a row beyond their last; the weir grid
        // keeps its rows.
        constexpr int firstColumn = 1;
        constexpr int lastRow = ProjectFileFormat::MaxGridRow;
        r.Cells(DropInletContents::RCB, c.rcb,
                Grid{.firstColumn = firstColumn,
                     .lastRow = lastRow,
                     .columns = DropInletContents::RCBColumns});
        r.Cells(DropInletContents::RCP, c.rcp,
                Grid{.firstColumn = firstColumn,
                     .lastRow = lastRow,
                     .columns = DropInletContents::RCPColumns});
        r.Cells(DropInletContents::WeirCalc, c.weirCalc, Grid{.firstColumn = firstColumn});
        r.Text({4}, c.weirWeirLength, TextForm::Escaped);
        r.Choice({5}, c.weirOption,
                 SectionLayout::Choices{NumWeirOptions, ReadDamage::Kind::OutsideOptions},
                 SectionLayout::Presence::NotBlank);
        // 0 and 0 is the writers' mark for no selection. A row below a barrel
        // grid's last may be one that a later record grows the grid to; the
        // window marks none if none does, and the read then counts the
        // selection among what a save would not write back.
        r.Selection(
            {6},
            [](int grid, int row) {
                return (grid == 0 && row == 0) ||
                       ((grid == DropInletContents::RCB || grid == DropInletContents::RCP) &&
                        row >= 1 && row <= lastRow);
            },
            c.barrelSelectGrid, c.barrelSelectRow);
        r.Selection(
            {7}, [&c](int row) { return row >= 0 && row <= static_cast<int>(c.weirCalc.size()); },
            c.weirSelectRow);
        r.Flag({8}, c.includeMultipleBarrels);
        r.Text({9}, c.barrelWeirLength, TextForm::BlanksKept);
    }
};
