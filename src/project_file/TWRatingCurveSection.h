#pragma once

#include "project_file/ProjectFileFormat.h"
#include "project_file/SectionLayout.h"
#include "project_file/Tools.h"
#include "tailwater/FrmTailWaterRatingCurveContents.h"
#include "tailwater/TailWaterMod.h"

// The rating curve section (it has no item 1): the step size, then, when the
// table has a depth in its first row, every row of the table, blank or not,
// with its six cells (elevation, depth, Q, velocity, area, conveyance) as
// shown, blanks kept. A row past the table's last grows it, up to the most
// rows a rating table has. The read restores the texts; it draws no plot.
struct TWRatingCurveSection {
    using Contents = RatingCurveContents;
    static constexpr int Number = 6;

    static_assert(TailWaterMod::MaxRatingCurveRows <= ProjectFileFormat::MaxGridRow);
    static constexpr SectionLayout::Grid Table{.firstRow = 1,
                                               .firstColumn = 0,
                                               .presence = SectionLayout::Presence::Always,
                                               .lastRow = TailWaterMod::MaxRatingCurveRows,
                                               .columns = RatingCurveContents::NumColumns};

    template <class Records, class C> static void Describe(Records& r, C& c) {
        r.Text({2}, c.stepSize);
        r.WrittenIf(HasFirstDepth(c),
                    [&] { r.Rows(3, c.rows, Table, SectionLayout::TextForm::Escaped); });
    }

    static bool HasFirstDepth(const Contents& c) {
        return !c.rows.empty() &&
               !Tools::TrimBlanks(c.rows.front()[RatingCurveContents::Depth]).empty();
    }
};
