#pragma once

#include "project_file/RecordWriter.h"
#include "project_file/SectionLayout.h"

#include <string>

// The fixed lines of a project file around the records a test writes: the
// header as the program writes it, for English units, and the end record.
namespace ProjectFileFrame {

inline const std::string Header = "\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n"
                                  "\"VERSION\",\"2.00\"\r\n";
inline const std::string End = "\"END_OF_FILE\"\r\n";

// The records a save writes of one section's `contents`, and nothing else.
template <class Section> std::string SectionRecords(const typename Section::Contents& contents) {
    RecordWriter out;
    SectionLayout::Write<Section>(out, contents);
    return out.Output();
}

} // namespace ProjectFileFrame
