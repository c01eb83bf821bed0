#pragma once

#include "platform/AppError.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/SectionDigests.h"

#include <optional>
#include <string_view>

class FieldReader;

namespace ProjectFileFormat {

// A project file's bytes as Open reads them: without the NUL bytes that a
// crash can leave after what was written, which are no part of the file.
std::string_view ReadableContent(std::string_view bytes);

// What File Open's read of a project file's records came to.
struct RecordsRead {
    // What the read could not use, and what a save would lose or change.
    SkippedRecords skipped;
    // The fault that ended the read before the end of the file, if one did.
    std::optional<AppError> stopped;
    // What a save would write of each section of the data read.
    SectionDigests saved{};
};

// How a read learns what a save would lose: as Open does, or record by record
// alone, so that tests can hold the two ways against each other.
enum class SaveCheck { StretchFirst, RecordByRecord };

// File Open's read once the file's header, `header`, has passed: every record of `in`
// read into each section's data (ReadProject), each section's data settled,
// and from that data what a save would write, and so what it would lose or
// change. No window is touched: each section's data waits to be shown.
//
// What a save would write is not made whole, and is made once: the save's
// records are digested and held against the file's own as they are made, for
// a file whose records stand as a save writes them as one stretch, else, or
// from where the save parts from that stretch, record by record, in step
// where the file's and the save's stand in one order.
RecordsRead ReadRecords(FieldReader& in, const FileHeader& header, const SectionTable& sections,
                        SaveCheck check = SaveCheck::StretchFirst);

} // namespace ProjectFileFormat
