#pragma once

#include "general_design/CulvertInputContents.h"

#include <string>

struct GenCulvertInlet;
struct GenDesignCulvertType;

// The culvert type, inlet and standard size chosen by catalogue identifier, as
// the culvert input lists choose them, with the Manning n and Ke that a type
// and an inlet bring. A window's lists and a project file's read into data
// make the same choice from the catalogue loaded at start-up.
namespace CulvertChoice {

// The Manning n a type brings and the Ke an inlet brings, as their boxes show them.
std::string DefaultManningN(const GenDesignCulvertType& type);
std::string DefaultKe(const GenCulvertInlet& inlet);

// Chooses the entries with these identifiers. A type other than the one chosen
// brings its first inlet and standard size, its Manning n and that inlet's Ke
// (none without inlets); an inlet found brings its Ke, even when it is the one
// chosen already. A Manning n or Ke marked as the file's own stays. An unknown
// type changes nothing; an unknown inlet or size keeps the one chosen. False
// when the catalogue holds no entry for one of the identifiers (NoSelection
// names none and is no fault).
bool Choose(CulvertInputContents& culvert, int typeID, int inletID, int sizeID);

// What a cleared culvert input block shows: the catalogue's first type with
// its first inlet and size and their Manning n and Ke, "Single" barrels, the
// standard-size option and every typed box empty.
CulvertInputContents Cleared();

} // namespace CulvertChoice
