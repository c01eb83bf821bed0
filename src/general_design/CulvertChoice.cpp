/*
 * Applies catalogue choices of culvert type, inlet and standard size to a CulvertInputContents by
 * identifier, searching the global catalogue tables. Choose resets the values that follow a change
 * of type or inlet, except a Manning n or Ke marked as the file's own. Cleared builds a blank
 * block by choosing the first catalogue type, naming no inlet or size.
 */
#include "general_design/CulvertChoice.h"

#include "hydraulics/CatalogueTables.h"
#include "platform/Numbers.h"

#include <vector>

namespace CulvertChoice {
namespace {

constexpr int None = CulvertInputContents::NoSelection;

// The first entry of a list (entries 1 to n) with this identifier, as a list
// finds it; null when none has it.
template <class Entry>
const Entry* Find(const std::vector<Entry>& table, int Entry::*idOf, int id) {
    // Entry 0 is skipped because the tables hold their entries at 1 to n.
    for (size_t i = 1; i < table.size(); ++i) {
        if (table[i].*idOf == id) {
            return &table[i];
        }
    }
    return nullptr;
}

template <class Entry> const Entry* First(const std::vector<Entry>& table) {
    return table.size() > 1 ? &table[1] : nullptr;
}

} // namespace

std::string DefaultManningN(const GenDesignCulvertType& type) {
    return " " + Numbers::GeneralText(type.DefaultManningN);
}

std::string DefaultKe(const GenCulvertInlet& inlet) {
    return " " + Numbers::GeneralText(inlet.Ke);
}

bool Choose(CulvertInputContents& culvert, int typeID, int inletID, int sizeID) {
    const GenDesignCulvertType* type =
        Find(GlobalVariables::GenDesignCulvertTypes, &GenDesignCulvertType::IDNum, typeID);
    if (!type) {
        // An unknown type leaves culvert untouched and returns false. A type of NoSelection also
        // leaves it untouched but returns true.
        return typeID == None;
    }
    // Only a change of type resets inlet and size. Re-choosing the chosen type keeps them and goes
    // on to the inlet and size lookups.
    if (typeID != culvert.culvertTypeID) {
        const GenCulvertInlet* firstInlet = First(type->Inlets);
        const GenStandardSize* firstSize = First(type->StdSizes);
        culvert.culvertTypeID = typeID;
        culvert.inletID = firstInlet ? firstInlet->InletID : None;
        culvert.standardSizeID = firstSize ? firstSize->StdIDNum : None;
        if (!culvert.fileManningN) {
            culvert.manningN = DefaultManningN(*type);
        }
        if (!culvert.fileKe) {
            // A Ke left from another type would pass for this one's.
            culvert.keInlet = firstInlet ? DefaultKe(*firstInlet) : "";
        }
    }
    const GenCulvertInlet* inlet = Find(type->Inlets, &GenCulvertInlet::InletID, inletID);
    if (inlet) {
        culvert.inletID = inletID;
        if (!culvert.fileKe) {
            culvert.keInlet = DefaultKe(*inlet);
        }
    }
    const GenStandardSize* size = Find(type->StdSizes, &GenStandardSize::StdIDNum, sizeID);
    if (size) {
        culvert.standardSizeID = sizeID;
    }
    // With a known type, inletID 7 absent from the type's inlets and sizeID NoSelection, the inlet
    // stays as it was and the result is false.
    return (inlet || inletID == None) && (size || sizeID == None);
}

CulvertInputContents Cleared() {
    CulvertInputContents culvert;
    culvert.userNumBarrelsPosition = 0;
    if (const GenDesignCulvertType* first = First(GlobalVariables::GenDesignCulvertTypes)) {
        // With None for inlet and size, the first inlet and size that the type change picked are
        // kept.
        Choose(culvert, first->IDNum, None, None);
    }
    return culvert;
}

} // namespace CulvertChoice
