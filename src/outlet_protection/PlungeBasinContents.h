#pragma once

#include "outlet_protection/CulvertBasinInputs.h"

#include <string>

// What the NE Plunge Basin Design window shows at one moment: the culvert
// block, the design discharge and tailwater depth as typed, and the results
// as the last Compute (or the project file) left them. The report prints it
// and the project file stores it.
struct PlungeBasinContents : CulvertBasinInputs {
    // The class label's caption while no basin is shown.
    static constexpr const char* NoClass = "CLASS:";

    std::string equivPipeDiam;
    std::string designPipeDiam;
    std::string exitVelocity;
    std::string d50;
    std::string riprapThickness;
    std::string riprapClass = NoClass; // the class label's caption
    std::string aDim;
    std::string cDim;
    std::string eDim;
    std::string tDim;
    std::string fDim;
    std::string totalLength;
    std::string w;
};
