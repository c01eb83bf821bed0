/*
 * Finds a section by its marker and drives the registered sections through a write or a read. The
 * lookup keeps only the sections whose marker has the field's length, using a bitmask built at
 * compile time, and compares only those. SectionTable keeps one optional set of handlers per
 * section, and each read step calls the handlers that are present in section order. WriteProject
 * writes the header, each section and the end record, and closes each part on the drain.
 */
#include "project_file/ProjectFileFormat.h"

#include "platform/AppError.h"
#include "project_file/Tools.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace ProjectFileFormat {
namespace {

// The sections whose markers are `length` characters long, as bits (bit 0
// for section 1): a field is held against those alone, as a marker is looked
// up for every record of a file.
constexpr std::array<uint16_t, 32> SectionsByLength = [] {
    std::array<uint16_t, 32> sections{};
    for (size_t i = 0; i < Sections.size(); ++i) {
        // A marker of 32 or more characters fails at() and stops the build. Bit i stands for
        // section i + 1, and all 14 sections fit in 16 bits.
        sections.at(Sections[i].marker.size()) |= static_cast<uint16_t>(1U << i);
    }
    return sections;
}();

// The first of the sections in `candidates` (as SectionsByLength holds them)
// whose marker `same` holds to be `field`; 0 for none.
template <class Same> int FirstSection(unsigned candidates, std::string_view field, Same same) {
    // Clearing the lowest set bit each time visits sections from the lowest up: 0b1010 tries
    // section 2, then section 4.
    for (; candidates != 0; candidates &= candidates - 1) {
        const int i = std::countr_zero(candidates);
        if (same(field, Sections[static_cast<size_t>(i)].marker)) {
            return i + 1;
        }
    }
    return 0;
}

unsigned SectionsOfLength(size_t length) {
    // An empty field gets 0 here because no marker is empty, so the comparer never calls front()
    // on it.
    return length < SectionsByLength.size() ? SectionsByLength[length] : 0;
}

} // namespace

void ThrowNoSuchSection(int number) {
    throw AppError(ErrorNumber::SubscriptOutOfRange,
                   "No project file section " + std::to_string(number));
}

int SectionNumber(std::string_view field) {
    return FirstSection(SectionsOfLength(field.size()), field,
                        [](std::string_view text, std::string_view marker) {
                            // Markers of one length differ in their first character.
                            return text.front() == marker.front() && text == marker;
                        });
}

int SectionNumberIgnoringCase(std::string_view field) {
    return FirstSection(SectionsOfLength(field.size()), field, Tools::EqualIgnoringCase);
}

void SectionTable::Register(int number, Handlers handlers) {
    CheckSectionNumber(number);
    // Registering the same number a second time replaces the first handlers.
    handlers_[number - 1] = std::move(handlers);
}

bool SectionTable::ReadsAside() const {
    return std::all_of(
        handlers_.begin(), handlers_.end(),
        [](const std::optional<Handlers>& section) { return !section || section->readAside; });
}

void SectionTable::Each(std::function<void()> Handlers::*step) const {
    for (const std::optional<Handlers>& section : handlers_) {
        if (section && (*section).*step) {
            ((*section).*step)();
        }
    }
}

void SectionTable::TakeCleared() const {
    Each(&Handlers::takeCleared);
}

void SectionTable::BeginRead() const {
    Each(&Handlers::beginRead);
}

void SectionTable::EndRead() const {
    Each(&Handlers::endRead);
}

void SectionTable::ShowRead() const {
    Each(&Handlers::showRead);
}

void WriteProject(const SectionTable& sections, Written written, ProjectDrain& drain) {
    RecordWriter out(drain);
    const auto endPart = [&out, &drain](int part) {
        // Flushing first hands the part's last records to the drain before the drain is told that
        // the part is over.
        out.Flush();
        drain.EndPart(part);
    };
    out.Text(Signature).EndRecord();
    out.Text(UnitsWord).EndRecord();
    out.Text(VersionWord).Text(VersionNumber).EndRecord();
    endPart(ProjectDrain::HeaderPart);
    for (int number = 1; number <= NumSections; ++number) {
        if (const SectionTable::Handlers* section = sections.Find(number)) {
            (written == Written::Read && section->writeRead ? section->writeRead
                                                            : section->write)(out);
        }
        // Each number ends a part, even one with no section registered, so a drain sees parts 0 to
        // 15.
        endPart(number);
    }
    out.Text(EndOfFile).EndRecord();
    endPart(ProjectDrain::EndRecordPart);
}

std::string WriteProject(const SectionTable& sections, Written written) {
    GatheredRecords whole;
    WriteProject(sections, written, whole);
    return std::move(whole.text);
}

std::string WriteSection(const SectionTable& sections, int number) {
    RecordWriter out;
    if (const SectionTable::Handlers* section = sections.Find(number)) {
        // This always uses the shown write, and an unregistered section gives empty text.
        section->write(out);
    }
    return std::move(out).TakeOutput();
}

} // namespace ProjectFileFormat
