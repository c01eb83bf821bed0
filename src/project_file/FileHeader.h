#pragma once

#include "project_file/FileField.h"
#include "project_file/ProjectFileFormat.h"

#include <cstddef>
#include <vector>

class FieldReader;

namespace ProjectFileFormat {

// Where a field stands in a file, as FieldReader::MoveTo takes it.
struct FieldPlace {
    size_t offset = 0;
    int line = 1;
    int firstLine = 1;
    int place = 0;
};

// A file's header as CheckHeader reads it, and what else its lines hold.
struct FileHeader {
    HeaderCheck check = HeaderCheck::NotProjectFile;
    // Where the records begin, in a project file.
    FieldPlace records;
    // The first field of each header line that is neither the header's own
    // nor a record's marker: a stray, in file order.
    std::vector<FileField> strays;
    // The version line stands in the header.
    bool version = false;
};

// Reads the header, each line on its own, known by what it holds: the
// signature line, whose first field holds the signature anywhere in any
// letter case, then the units, in a later field of the signature line or in
// the next line's first field, holding the units word so, then, where it
// stands next, the version word and its number (after it on its line, or
// first on the next line where the word ends its own), which the read does
// not use. A byte-order mark before the signature line, and blank fields and
// empty lines, hold nothing. A version missing or short loses nothing: the
// records begin where the read finds them, at the first marker on the rest of
// the header's last line, glued to a field's end or not, or at the next line;
// other fields on the header's lines are strays, which the read names. A file
// that holds nothing after its header, or ends inside its version line, is
// found here, before anything is read into the windows. A signature line
// written again is left in front of the records, for the read to name. `in`
// is left where the records begin, and the header tells what else its lines
// hold, for the read of the records.
FileHeader CheckHeader(FieldReader& in);

} // namespace ProjectFileFormat
