#pragma once

#include "outlet_protection/PlungeBasinContents.h"
#include "project_file/CulvertBasinSection.h"
#include "project_file/SectionLayout.h"

// The NE Plunge Basin Design section: the records it shares with the HEC-14
// riprap basin's, then every result as the window shows it, so that nothing
// is recomputed when the file is read: the pipe diameters, the riprap and the
// exit velocity (items 15 to 19), the class caption (item 20), which keeps its
// blanks, and the basin's dimensions (items 21 to 25, 30 and 31).
struct PlungeBasinSection {
    using Contents = PlungeBasinContents;
    static constexpr int Number = 13;

    template <class Records, class C> static void Describe(Records& r, C& c) {
        DescribeCulvertBasin(r, c, [] {});
        r.Text({15}, c.equivPipeDiam);
        r.Text({16}, c.designPipeDiam);
        r.Text({17}, c.d50);
        r.Text({18}, c.riprapThickness);
        r.Text({19}, c.exitVelocity);
        r.Text({20}, c.riprapClass, SectionLayout::TextForm::Escaped);
        r.Text({21}, c.aDim);
        r.Text({22}, c.cDim);
        r.Text({23}, c.eDim);
        r.Text({24}, c.tDim);
        r.Text({25}, c.fDim);
        r.Text({30}, c.totalLength);
        r.Text({31}, c.w);
    }
};
