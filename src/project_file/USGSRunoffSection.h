#pragma once

#include "hydrology/HydrologyContents.h"
#include "project_file/SectionLayout.h"

// The USGS 2001 regression section: the drainage area of each region, the
// two watershed characteristics, and the Q column and total area as shown.
// The grid is never grown.
struct USGSRunoffSection {
    using Contents = USGSRegressionContents;
    static constexpr int Number = 3;

    template <class Records, class C> static void Describe(Records& r, C& c) {
        using namespace SectionLayout;
        for (size_t i = 0; i < c.regionDA.size(); ++i) {
            r.Text({1, static_cast<int>(i)}, c.regionDA[i]);
        }
        r.Text({2, 0}, c.mainChannelSlope);
        r.Text({2, 1}, c.orlenLobeArea);
        r.Column(3, c.results, Grid{.presence = Presence::Always}, USGSRegressionContents::QColumn);
        r.Text({4}, c.totalDA);
    }
};
