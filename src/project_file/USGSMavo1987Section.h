#pragma once

#include "hydrology/HydrologyContents.h"
#include "project_file/SectionLayout.h"

// The USGS 1987 section. Its records carry no item number but a group (0 the
// drainage areas and their total, 1 the discharges), an index from 1 and a
// text; a record of any group or index is read whole, and one that names
// nothing is skipped. Every text is trimmed and escaped as in the other
// sections, so that a double quote typed into a box cannot end its field
// early. A fault in one of its records ends the whole read.
struct USGSMavo1987Section {
    using Contents = Mavo1987Contents;
    static constexpr int Number = 4;
    static constexpr bool OneLayout = true;

    template <class Records, class C> static void Describe(Records& r, C& c) {
        enum Group { DrainageAreas = 0, Discharges = 1 };
        auto at = [](Group group, size_t index) {
            return SectionLayout::Place{group, static_cast<int>(index), false,
                                        ReadDamage::Kind::UnknownGroupOrIndex};
        };
        for (size_t i = 0; i < c.regionDA.size(); ++i) {
            r.Text(at(DrainageAreas, i + 1), c.regionDA[i]);
        }
        r.Text(at(DrainageAreas, c.regionDA.size() + 1), c.totalDA);
        for (size_t i = 0; i < c.results.size(); ++i) {
            r.Text(at(Discharges, i + 1), c.results[i][Mavo1987Contents::QColumn]);
        }
    }
};
