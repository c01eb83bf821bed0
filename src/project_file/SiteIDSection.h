#pragma once

#include "app/SiteIDContents.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/SectionLayout.h"

// The site identification section: items 1 to 8, the site texts in their one order.
struct SiteIDSection {
    using Contents = SiteIDContents;
    static constexpr int Number = 1;
    static constexpr std::string_view Marker = ProjectFileFormat::Section(Number).marker;

    template <class Records, class C> static void Describe(Records& r, C& c) {
        for (size_t i = 0; i < c.size(); ++i) {
            r.Text({static_cast<int>(i) + 1}, c[i]);
        }
    }
};
