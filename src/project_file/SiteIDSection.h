#pragma once

#include "app/SiteIDContents.h"
#include "project_file/SectionLayout.h"

// The site identification section: one item for each site text, from 1, in their one order.
struct SiteIDSection {
    using Contents = SiteIDContents;
    static constexpr int Number = 1;

    template <class Records, class C> static void Describe(Records& r, C& c) {
        for (size_t i = 0; i < c.size(); ++i) {
            r.Text({static_cast<int>(i) + 1}, c[i]);
        }
    }
};
