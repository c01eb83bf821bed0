#pragma once

#include "outlet_protection/ScourHoleContents.h"
#include "project_file/SectionLayout.h"

// The NE Scour Hole Design section: for design 0 and then design 1, the three
// input boxes (element 0 as typed, element 1 the copy the last Compute used)
// and the eight result captions, each as shown, every record with an integer
// after its index that carries nothing. Nothing is recomputed when the file
// is read.
struct ScourHoleSection {
    using Contents = ScourHoleContents;
    static constexpr int Number = 12;

    template <class Records, class C> static void Describe(Records& r, C& c) {
        for (int i = 0; i < ScourHoleContents::NumDesigns; ++i) {
            auto& in = c.inputs[static_cast<size_t>(i)];
            auto& out = c.results[static_cast<size_t>(i)];
            auto at = [i](int item) { return SectionLayout::Place{item, i, true}; };
            r.Text(at(4), in.designQ);
            r.Text(at(5), in.tailwaterDepth);
            r.Text(at(10), in.culvertDiam);
            r.Text(at(11), out.aDim);
            r.Text(at(13), out.cDim);
            r.Text(at(14), out.eDim);
            r.Text(at(15), out.fDim);
            r.Text(at(16), out.calcD50);
            r.Text(at(17), out.calcD);
            r.Text(at(18), out.recD50);
            r.Text(at(19), out.recD);
        }
    }
};
