#pragma once

#include "general_design/CulvertInputContents.h"

// The plunge basin's and the riprap basin's records name their empty choice
// by General Culvert Design's, whose section is described in
// GeneralDesignSection.h; this mark goes with their records.
namespace GeneralDesignRecords {

// Stored in place of a catalogue identifier when a list has no selected entry;
// no catalogue entry carries it, so reading it leaves that list as it is.
inline constexpr int NoSelectionID = CulvertInputContents::NoSelection;

} // namespace GeneralDesignRecords
