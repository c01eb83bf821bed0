#pragma once

#include "platform/AppError.h"
#include "project_file/RecordWriter.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FieldReader;

// The grammar of the project file: a fixed header, fourteen sections in a
// fixed order (one per input window, each record led by its section's
// marker), and an end record. Reading is a dispatch loop over fields that
// hands each record to its section and skips whatever it does not know.
namespace ProjectFileFormat {

inline constexpr std::string_view Signature = "TARNWELLSOFTWAREVSHACHS";
inline constexpr std::string_view UnitsWord = "ENGLISHUNITS";
inline constexpr std::string_view VersionWord = "VERSION";
inline constexpr std::string_view VersionNumber = "2.00";
inline constexpr std::string_view EndOfFile = "END_OF_FILE";

inline constexpr int NumSections = 14;

// The highest grid row any reader writes to or grows a grid to; rows beyond
// it (and rows below 1) are ignored, so a damaged file cannot make a grid huge.
inline constexpr int MaxGridRow = 9999;

// What a fault inside one section's record does to the read.
enum class OnError {
    AbandonRecord, // drop the rest of the record and read on
    EndRead        // end the whole read
};

struct SectionFormat {
    std::string_view marker;
    OnError onError;
    // Whether a record's first field after the marker is its item number; the
    // section without one leads each record with a group and an index.
    bool itemNumbers = true;
};

// Throws AppError for a number outside 1 to NumSections.
[[noreturn]] void ThrowNoSuchSection(int number);
constexpr void CheckSectionNumber(int number) {
    if (number < 1 || number > NumSections) {
        ThrowNoSuchSection(number);
    }
}

// Each section's marker and reading, at n - 1 for section n: the one place
// that a section's number names it. A section's description takes its marker
// from here by its number.
inline constexpr std::array<SectionFormat, NumSections> Sections = {{
    {"SITEIDINFO7438579", OnError::AbandonRecord},
    {"VOSKRUNOFFCHARTINFO328457", OnError::AbandonRecord},
    {"USGSRUNOFFINFO847338", OnError::AbandonRecord},
    {"[USGSMAVO1987DAQ]", OnError::EndRead, false},
    {"TAILWATERCROSSSECTIONINFO432078", OnError::AbandonRecord},
    {"TAILWATERRATINGCURVEINFO43582", OnError::AbandonRecord},
    {"TWQDEPTHINFO34853", OnError::AbandonRecord},
    {"VSHASTANDARDDESIGNINFO2379", OnError::EndRead},
    {"TAPEREDINLETDESIGNINFO98384", OnError::EndRead},
    {"DROPINLETDESIGNINFO837321", OnError::EndRead},
    {"GENERALDESIGNINFO271829", OnError::EndRead},
    {"NESCOURHOLEINFO620", OnError::EndRead},
    {"NEPLUNGEBASIN847363", OnError::EndRead},
    {"HEC14RIPRAP857982", OnError::EndRead},
}};

// Sections 1 to NumSections.
constexpr const SectionFormat& Section(int number) {
    CheckSectionNumber(number);
    return Sections[static_cast<size_t>(number - 1)];
}

// The section whose marker `field` is, in full and in letter case; 0 for none.
int SectionNumber(std::string_view field);
// The section whose marker `field` is, in full, in any letter case; 0 for none.
int SectionNumberIgnoringCase(std::string_view field);

// The sections whose windows exist: each writes its records and reads one
// record at a time after the dispatch loop has read its marker. A section
// left out writes nothing, and its records are skipped on reading. A section
// reads into data of its own, not into its window: it begins that data as its
// window was when last cleared, can write it as a save would, and shows it in
// its window once the whole read is over.
class SectionTable {
public:
    struct Handlers {
        std::function<void(RecordWriter&)> write;
        std::function<void(FieldReader&)> readRecord;
        std::function<void()> takeCleared = {};
        std::function<void()> beginRead = {};
        std::function<void()> endRead = {};
        std::function<void(RecordWriter&)> writeRead = {};
        std::function<void()> showRead = {};
        // Reads a record as readRecord does, into data of its own that
        // nothing shows or writes, so that where its fields end is known
        // before any of them is kept: a line that begins with a comma goes
        // on with the record only where the record's fields end at that
        // line's end. Without it, such a line goes on with any record short
        // of a field.
        std::function<void(FieldReader&)> readAside = {};
    };

    void Register(int number, Handlers handlers);
    // Whether every section registered reads aside.
    bool ReadsAside() const;
    // Here, as a read looks up the section of each record it meets.
    const Handlers* Find(int number) const {
        CheckSectionNumber(number);
        const auto& handlers = handlers_[static_cast<size_t>(number - 1)];
        return handlers ? &*handlers : nullptr;
    }

    // Each section's takeCleared, beginRead, endRead or showRead.
    void TakeCleared() const;
    void BeginRead() const;
    void EndRead() const;
    void ShowRead() const;

private:
    void Each(std::function<void()> Handlers::*step) const;

private:
    std::array<std::optional<Handlers>, NumSections> handlers_;
};

// What a write hands the records of a project to as it makes them, part by
// part: the header (0), each section (1 to NumSections), the end record.
class ProjectDrain : public RecordWriter::Drain {
public:
    static constexpr int HeaderPart = 0;
    static constexpr int EndRecordPart = NumSections + 1;
    // The records taken since the end of the part before are part `part`'s.
    virtual void EndPart(int part) = 0;

protected:
    ~ProjectDrain() = default;
};

// Gathers into one text what a write hands on.
class GatheredRecords final : public ProjectDrain {
public:
    void Take(std::string_view records) override { text += records; }
    void EndPart(int) override {}

    std::string text;
};

// What a write takes: the windows, or the data that a read has read and not
// shown yet.
enum class Written { Shown, Read };

// The whole file: header, the registered sections in order, end record,
// handed to `drain` part by part, or made into one text.
void WriteProject(const SectionTable& sections, Written written, ProjectDrain& drain);
std::string WriteProject(const SectionTable& sections, Written written = Written::Shown);
// The records of section `number` alone, as the whole file holds them.
std::string WriteSection(const SectionTable& sections, int number);

enum class HeaderCheck {
    ProjectFile,
    NotProjectFile,
    MetricUnits,  // the units line of the metric edition
    UnknownUnits, // a units line of neither edition
    // The units glued to the signature's closing quote, no comma or line end
    // between them: the file's fields cannot be told apart.
    Unseparated,
    Incomplete, // the file holds its first lines at most, or ends inside its version line
    // Its fields stand in typographic quotes, as a word processor makes
    // them, and none in the straight double quotes of a project file: no
    // marker can be told in it.
    TypographicQuotes
};

// What a read could not use, or a save would not write back as the file holds
// it, each counted once: a record that its section skipped, a record cut short
// by a fault in a section that reads on past it, a field that begins no
// record, a record that sets again what an earlier record of the file set (the
// earlier value is lost), a record that a save would not write back, a record
// whose fields ran on into the lines after its own, and a record with a text
// whose characters after its closing quote were dropped. Only the first few
// are named, each by its fault, its line, its section and its item.
class SkippedRecords {
public:
    static constexpr size_t MaxNamed = 10;

    // `name`, a callable that gives the record's name, is called only for a
    // record that is named: a damaged file adds hundreds of thousands.
    template <class Name> void Add(const Name& name) {
        if (named_.size() < MaxNamed) {
            named_.push_back(name());
        }
        ++count_;
    }

    size_t Count() const { return count_; }
    const std::vector<std::string>& Named() const { return named_; }

private:
    size_t count_ = 0;
    std::vector<std::string> named_;
};

class AppliedRecords;
struct FileHeader;

// The rest of the file after a passed header check, `header`: every record to the
// physical end of the file, in file order (records after the end record too),
// read as a stream of fields, so that a record whose fields run short takes
// its fields from the lines after it; such a record is read as ever, and
// counted, by the lines it took. Each record's section reads its fields by
// its own layout, which says which are its place and which its texts, quoted
// or not. A marker in quotes glued to the end of a field, no comma or line
// end between, begins a record as if one stood there. Each line of fields is
// known by what its first field holds: a record of a section, the end record
// or a header line in any letter case, nothing, or something else; what
// stands after a record's last field on its line (the end record, stray
// fields) is the record's line's. The header's stray fields are told first;
// the version line, where the header lacks it, loses nothing wherever it
// stands. A text past the program's length limit costs only its record.
// Faults that end the read are thrown as AppError naming the record's line,
// section and item. So that a truncated file is never taken for a complete
// one, a record cut short by the end of the file ends the read whatever its
// section, and so does a file without a line that holds its end record. A
// record that took the end record's line with it, or whose text ran on into
// it, says that the file is whole: it is counted, even where it then ran out
// of fields at the end of the file. Whatever else the read could not use is
// added to `skipped`, for the caller to report, whether the read then ends
// early or not; every record applied and not counted is added to `applied`,
// for the caller to hold against what a save would write. The records that
// replaced an earlier value after the last thing the read told are told by
// `applied` (TellReplaced).
void ReadProject(FieldReader& in, const FileHeader& header, const SectionTable& sections,
                 SkippedRecords& skipped, AppliedRecords& applied);

} // namespace ProjectFileFormat
