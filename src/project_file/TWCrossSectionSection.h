#pragma once

#include "project_file/SectionLayout.h"
#include "tailwater/FrmTailWaterCrossSectionContents.h"

// The channel cross-section section: the points that hold anything (row,
// station, elevation, Manning n), then the left and right over-bank stations
// and the channel slope. A point with only some of its cells filled is
// written whole, so that its row keeps its place; the grid holds its 50
// points and never grows.
struct TWCrossSectionSection {
    using Contents = CrossSectionContents;
    static constexpr int Number = 5;

    template <class Records, class C> static void Describe(Records& r, C& c) {
        r.Rows(1, c.points, SectionLayout::Grid{});
        r.Text({2}, c.leftOBStation);
        r.Text({3}, c.rightOBStation);
        r.Text({4}, c.channelSlope);
    }
};
