#include "project_file/ProjectOpen.h"

#include "project_file/AppliedRecords.h"
#include "project_file/FieldReader.h"
#include "project_file/StretchCheck.h"

namespace ProjectFileFormat {
namespace {

// The save's records held against the file's one by one
// (AppliedRecords::Take), which needs every place set again told first: told
// as the first record comes, so that a read whose save holds its records
// whole never looks for them.
class RecordByRecord final : public RecordWriter::Drain {
public:
    RecordByRecord(AppliedRecords& applied, SkippedRecords& skipped)
        : applied_(applied), skipped_(skipped) {}

    void Take(std::string_view records) override {
        TellReplaced();
        applied_.Take(records);
    }

    // Tells every record applied that the records taken do not give back.
    void CountUnsaved() {
        TellReplaced();
        applied_.CountUnsaved(skipped_);
    }

private:
    void TellReplaced() {
        if (!told_) {
            applied_.TellReplaced(skipped_);
            told_ = true;
        }
    }

    AppliedRecords& applied_;
    SkippedRecords& skipped_;
    bool told_ = false;
};

} // namespace

std::string_view ReadableContent(std::string_view bytes) {
    const size_t end = bytes.find_last_not_of('\0');
    // A file of NUL bytes alone is no project file's padding, but all it holds.
    return end == std::string_view::npos ? bytes : bytes.substr(0, end + 1);
}

RecordsRead ReadRecords(FieldReader& in, const FileHeader& header, const SectionTable& sections,
                        SaveCheck check) {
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
    RecordByRecord walk(applied, read.skipped);
    // A file that a save gives back as it stands, as every file the program
    // writes, is known for one by finding its records whole in the save's
    // text: no place is looked up and no record walked. On the row-cap
    // project that spares about a tenth of the read: its first Open counts
    // 1,829 M instructions against 1,999 M for the walk alone. It spares none
    // of a first Open's peak memory (128 MiB either way), and about 1 MiB of
    // an Open over the project already open (134.6 against 135.7 MiB).
    std::optional<StretchCheck> stretch;
    if (const std::optional<std::string_view> records = applied.Stretch();
        records && check == SaveCheck::StretchFirst) {
        stretch.emplace(*records, walk);
    }
    DigestingDrain digests = stretch ? DigestingDrain(*stretch) : DigestingDrain(&walk);
    WriteProject(sections, Written::Read, digests);
    if (!stretch || !stretch->Found()) {
        walk.CountUnsaved();
    }
    read.saved = digests.Digests();
    return read;
}

} // namespace ProjectFileFormat
