#pragma once

#include "hydraulics/CatalogueTables.h"
#include "hydraulics/GenDesignCatalogue.h"
#include "hydraulics/StandardCorrMetalPipeMod.h"
#include "hydraulics/StandardPipeMod.h"
#include "hydraulics/StandardRCArchPipe.h"
#include "hydraulics/StandardRCBoxMod.h"
#include "hydraulics/StandardSteelPipeArchMod.h"

#include <stdexcept>
#include <string>

// The catalogue tables loaded as start-up loads them, from the catalogue that
// every open reads (the one built beside the tests unless a test overrides it).

// The five standard size tables.
inline void LoadStandardSizes() {
    StandardPipeMod::LoadStandardConcPipeSizes();
    StandardRCBoxMod::LoadStandardRCBoxSizes();
    StandardCorrMetalPipeMod::LoadStandardCMPSizes();
    StandardRCArchPipe::LoadStandardRCArchPipeSizes();
    StandardSteelPipeArchMod::LoadStandardSteelPipeArchSizes();
}

// Start-up's order: the five size tables, then the culvert types, then their lists.
inline void LoadCatalogue() {
    LoadStandardSizes();
    GenDesign::LoadGenDesignCulvertTypes();
    GenDesign::BuildStandardSizeLists();
}

// The loaded culvert type of this identifier.
inline const GenDesignCulvertType& CulvertType(int id) {
    for (const GenDesignCulvertType& type : GlobalVariables::GenDesignCulvertTypes) {
        if (type.IDNum == id) {
            return type;
        }
    }
    throw std::out_of_range("no culvert type " + std::to_string(id));
}
