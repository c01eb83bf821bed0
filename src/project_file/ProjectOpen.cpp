#include "project_file/ProjectOpen.h"

#include "project_file/AppliedRecords.h"
#include "project_file/FieldReader.h"
#include "project_file/StretchCheck.h"

namespace ProjectFileFormat {

std::string_view ReadableContent(std::string_view bytes) {
    const size_t end = bytes.find_last_not_of('\0');
    // A file of NUL bytes alone is no project file's padding, but all it holds.
    return end == std::string_view::npos ? bytes : bytes.substr(0, end + 1);
}

RecordsRead ReadRecords(FieldReader& in, const FileHeader& header, const SectionTable& sections) {
    RecordsRead read;
    AppliedRecords applied;
    sections.BeginRead();
    try {
        ReadProject(in, header, sections, read.skipped, applied);
    } catch (const AppError& error) {
        read.stopped = error;
    }
    sections.EndRead();
    // What a save would write of what was read, learnt from the data alone:
    // a record that landed where the writers never look (a result below the
    // first row without a discharge, say) would vanish at the next save.
    if (const std::optional<std::string_view> stretch = applied.Stretch()) {
        StretchCheck check(*stretch);
        DigestingDrain digests(&check);
        WriteProject(sections, Written::Read, digests);
        if (check.Found()) {
            read.saved = digests.Digests();
            return read;
        }
    }
    applied.TellReplaced(read.skipped);
    DigestingDrain digests(&applied);
    WriteProject(sections, Written::Read, digests);
    applied.CountUnsaved(read.skipped);
    read.saved = digests.Digests();
    return read;
}

} // namespace ProjectFileFormat
