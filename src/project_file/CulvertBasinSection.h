#pragma once

#include "outlet_protection/CulvertBasinInputs.h"
#include "project_file/CulvertChoiceSection.h"
#include "project_file/SectionLayout.h"

// What the NE Plunge Basin Design and HEC-14 Riprap Basin Design sections
// store alike, in the order both write it: the culvert choice (items 7 to
// 12), the inlet and outlet inverts and the barrel length (items 3, 4 and 5),
// then the section's own records that `beforeDesignQ` describes, and item 13:
// the design Q and the tailwater depth as typed, followed in the same record
// by the section's own `designQFields`.
template <class Records, class Inputs, class BeforeDesignQ, class... DesignQFields>
void DescribeCulvertBasin(Records& r, Inputs& c, const BeforeDesignQ& beforeDesignQ,
                          DesignQFields&... designQFields) {
    DescribeCulvertChoice(r, c.culvert);
    r.Text({3}, c.culvert.inletInvertElevation);
    r.Text({4}, c.culvert.outletInvertElevation);
    r.Text({5}, c.culvert.culvertBarrelLength);
    beforeDesignQ();
    r.Texts({13}, c.designQ, c.tailwaterDepth, designQFields...);
}
