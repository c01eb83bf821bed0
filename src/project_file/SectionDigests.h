#pragma once

#include "platform/TextDigest.h"
#include "project_file/ProjectFileFormat.h"

#include <array>

namespace ProjectFileFormat {

// Of each section, a digest of the records a save writes of it, at n - 1 for
// section n: by it Open learns whether a section holds work not saved, as a
// project of the largest grids holds far too much text to keep.
using SectionDigests = std::array<TextDigest, NumSections>;

// Digests each section's records as a write hands them on, and hands every
// record on to `next`, where there is one, and the end of each part to
// `next` where it takes parts.
class DigestingDrain final : public ProjectDrain {
public:
    explicit DigestingDrain(RecordWriter::Drain* next = nullptr) : next_(next) {}
    explicit DigestingDrain(ProjectDrain& next) : next_(&next), nextParts_(&next) {}

    void Take(std::string_view records) override;
    void EndPart(int part) override;

    const SectionDigests& Digests() const { return digests_; }

private:
    RecordWriter::Drain* next_;
    ProjectDrain* nextParts_ = nullptr;
    TextDigester digester_;
    SectionDigests digests_{};
};

// What a save would write of each section now: of its window, or of the data
// that a read has read and not shown yet.
SectionDigests DigestsOf(const SectionTable& sections, Written written);

} // namespace ProjectFileFormat
