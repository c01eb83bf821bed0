#pragma once

#include "general_design/CulvertInputContents.h"

#include <string>

// What the NE plunge basin and HEC-14 riprap basin windows show alike: the
// culvert block, and the design discharge and tailwater depth as typed.
struct CulvertBasinInputs {
    CulvertInputContents culvert;
    std::string designQ;
    std::string tailwaterDepth;
};
