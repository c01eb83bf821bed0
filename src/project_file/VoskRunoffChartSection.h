#pragma once

#include "hydrology/HydrologyContents.h"
#include "project_file/SectionLayout.h"

// The Vosk Runoff Chart section: the typed inputs, the way the land-use
// factor is given, both class lists by position, and the chart discharge and
// Q column as shown. A list position outside its list leaves the list as
// clearing left it, its first class selected; only the writers' own mark for
// no selection is no loss. The grid is never grown.
struct VoskRunoffChartSection {
    using Contents = RunoffChartContents;
    static constexpr int Number = 2;

    template <class Records, class C> static void Describe(Records& r, C& c) {
        using namespace SectionLayout;
        constexpr int none = RunoffChartContents::NoSelection;
        r.Text({1}, c.drainageArea);
        r.Choice({2}, c.lusOption, Choices{2, ReadDamage::Kind::OutsideOptions});
        r.Choice({3}, c.landUsePosition,
                 Choices{c.landUseCount, ReadDamage::Kind::OutsideList, none});
        r.Choice({4}, c.slopePosition, Choices{c.slopeCount, ReadDamage::Kind::OutsideList, none});
        r.Text({5}, c.userDescription);
        r.Text({6}, c.userLF);
        r.Text({7}, c.chartQ);
        r.Column(8, c.results, Grid{.presence = Presence::Always}, RunoffChartContents::QColumn);
    }
};
