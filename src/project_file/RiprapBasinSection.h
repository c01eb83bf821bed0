#pragma once

#include "project_file/CulvertBasinSection.h"
#include "project_file/SectionLayout.h"
#include "riprap_basin/Hec14RiprapContents.h"

// The HEC-14 Riprap Basin Design section: the value column of the results
// grid (item 14, rows 0 to 16), the records it shares with the NE plunge
// basin's with the hidden channel bottom elevation (item 6) before the design
// Q and the calculated d50 after the tailwater depth in item 13, then the
// recommended class, the riprap thicknesses and the least width. Every result
// is stored as the window shows it, so that nothing is recomputed when the
// file is read.
struct RiprapBasinSection {
    using Contents = Hec14RiprapContents;
    static constexpr int Number = 14;

    template <class Records, class C> static void Describe(Records& r, C& c) {
        using SectionLayout::Grid;
        r.Column(14, c.resultValues,
                 Grid{.firstRow = 0, .presence = SectionLayout::Presence::Always});
        DescribeCulvertBasin(
            r, c, [&] { r.Text({6}, c.channelBottomElevation); }, c.d50);
        r.Text({15}, c.recommendedD50);
        r.Text({16}, c.calculatedApproach);
        r.Text({17}, c.recommendedApproach);
        r.Text({21}, c.calculatedBasin);
        r.Text({22}, c.recommendedBasin);
        r.Text({23}, c.w);
    }
};
