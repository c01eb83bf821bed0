/*
 * Reads the system's binary form of an access list into tag and permission pairs, dropping the
 * 4-byte header and each entry's id. It then works out a new file's mode by limiting each of the
 * mode's three classes with the matching entry, and a lookup takes the first entry of its tag.
 */
#include "platform/AccessList.h"

#include <algorithm>
#include <cstring>
#include <endian.h>

namespace {

constexpr std::size_t HeaderSize = 4;
constexpr std::size_t EntrySize = 8;

std::uint16_t Take16(std::string_view bytes, std::size_t at) {
    std::uint16_t value{};
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return le16toh(value);
}

} // namespace

AccessList::AccessList(std::string_view systemForm) {
    // A trailing part shorter than an entry is skipped: with 20 bytes, entries start at 4 and 12,
    // and the next would end at 28.
    for (std::size_t at = HeaderSize; at + EntrySize <= systemForm.size(); at += EntrySize) {
        entries_.push_back({Take16(systemForm, at), Take16(systemForm, at + 2)});
    }
}

mode_t AccessList::PermissionsOfNewFile(mode_t mode) const {
    // The group class gets what the mask allows, or the group's entry where
    // there is no mask.
    return (Of(Owner) & (mode >> 6 & 07)) << 6 | (Of(Mask, Of(Group)) & (mode >> 3 & 07)) << 3 |
           (Of(Others) & mode & 07);
}

std::uint16_t AccessList::Of(Tag tag, std::uint16_t absent) const {
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [tag](const Entry& each) { return each.tag == tag; });
    return entry == entries_.end() ? absent : entry->permissions & 07;
}
