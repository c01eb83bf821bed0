#pragma once

#include "project_file/FileField.h"
#include "project_file/ProjectFileFormat.h"

#include <cstddef>
#include <string_view>
#include <vector>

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

// The header of the file whose characters are `content`, read as CheckHeader
// tells.
FileHeader ReadHeader(std::string_view content);

} // namespace ProjectFileFormat
