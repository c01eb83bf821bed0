/*
 * Digests a save's records section by section as they stream through a drain, forwarding them
 * unchanged. At each part's end, the digest is stored at part − 1. DigestsOf writes into a bare
 * drain only for its digests.
 */
#include "project_file/SectionDigests.h"

namespace ProjectFileFormat {

void DigestingDrain::Take(std::string_view records) {
    digester_.Add(records);
    if (next_) {
        next_->Take(records);
    }
}

// The digester is emptied at every part end, even for a part outside 1 to NumSections, whose
// digest is dropped.
void DigestingDrain::EndPart(int part) {
    const TextDigest digest = digester_.Take();
    if (part >= 1 && part <= NumSections) {
        digests_[static_cast<size_t>(part - 1)] = digest;
    }
    if (nextParts_) {
        nextParts_->EndPart(part);
    }
}

SectionDigests DigestsOf(const SectionTable& sections, Written written) {
    DigestingDrain digests;
    WriteProject(sections, written, digests);
    return digests.Digests();
}

} // namespace ProjectFileFormat
