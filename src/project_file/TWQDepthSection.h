#pragma once

#include "project_file/SectionLayout.h"
#include "project_file/SkippedRecord.h"
#include "tailwater/FrmTailwaterQDepthContents.h"
#include "tailwater/QDepthComputation.h"

// The tailwater Q-depth section: the selected mode (no record when none is),
// then every cell that holds more than blanks of the Q-elevation grid (all
// columns) and of the three design-discharge grids (columns 1 to the last:
// their return periods are laid out at start-up, not stored). No grid grows.
struct TWQDepthSection {
    using Contents = QDepthContents;
    static constexpr int Number = 7;

    template <class Records, class C> static void Describe(Records& r, C& c) {
        using SectionLayout::Grid;
        r.WrittenIf(c.mode != QDepthContents::NoMode, [&] {
            r.Choice(
                {1}, c.mode,
                SectionLayout::Choices{QDepthContents::NumModes, ReadDamage::Kind::OutsideOptions});
        });
        r.Cells(2, c.qElev, Grid{});
        const Grid design{.firstRow = 1,
                          .firstColumn = QDepthComputation::DesignQColumn,
                          .presence = SectionLayout::Presence::NotBlank,
                          .lastRow = Grid::Fixed,
                          .columns = QDepthContents::DesignColumns};
        r.Cells(3, c.design[QDepthContents::RunoffChart], design);
        r.Cells(4, c.design[QDepthContents::Yuld2001], design);
        r.Cells(5, c.design[QDepthContents::Mavo1987], design);
    }
};
