#include "platform/AccessList.h"

#include <algorithm>
#include <cstring>
#include <endian.h>

namespace {

constexpr std::size_t HeaderSize = 4;
constexpr std::size_t EntrySize = 8;
constexpr std::uint32_t Version = 2;

template <typename Value> Value Take(std::string_view bytes, std::size_t at) {
    Value value{};
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

template <typename Value> void Put(std::string& bytes, Value value) {
    for (std::size_t byte = 0; byte < sizeof value; ++byte) {
        bytes += static_cast<char>((value >> (8 * byte)) & 0xFF);
    }
}

} // namespace

AccessList::AccessList(std::string_view systemForm) {
    for (std::size_t at = HeaderSize; at + EntrySize <= systemForm.size(); at += EntrySize) {
        entries_.push_back({le16toh(Take<std::uint16_t>(systemForm, at)),
                            le16toh(Take<std::uint16_t>(systemForm, at + 2)),
                            le32toh(Take<std::uint32_t>(systemForm, at + 4))});
    }
}

AccessList AccessList::OfPermissions(mode_t permissions) {
    AccessList list;
    list.entries_ = {{Owner, static_cast<std::uint16_t>(permissions >> 6 & 07), NoId},
                     {Group, static_cast<std::uint16_t>(permissions >> 3 & 07), NoId},
                     {Others, static_cast<std::uint16_t>(permissions & 07), NoId}};
    return list;
}

std::string AccessList::SystemForm() const {
    std::string bytes;
    Put(bytes, Version);
    for (const Entry& entry : entries_) {
        Put(bytes, entry.tag);
        Put(bytes, entry.permissions);
        Put(bytes, entry.id);
    }
    return bytes;
}

mode_t AccessList::Permissions() const {
    return Of(Owner) << 6 | GroupClass() << 3 | Of(Others);
}

mode_t AccessList::PermissionsWithoutIt() const {
    const std::uint16_t mask = GroupClass();
    std::uint16_t group = Of(Group) & mask;
    std::uint16_t others = Of(Others);
    for (const Entry& entry : entries_) {
        if (entry.tag == User) {
            group &= entry.permissions & mask;
        }
        if (entry.tag == User || entry.tag == NamedGroup) {
            others &= entry.permissions & mask;
        }
    }
    return Of(Owner) << 6 | group << 3 | others;
}

mode_t AccessList::PermissionsOfNewFile(mode_t mode) const {
    return (Of(Owner) & (mode >> 6 & 07)) << 6 | (GroupClass() & (mode >> 3 & 07)) << 3 |
           (Of(Others) & mode & 07);
}

bool AccessList::LetsInUnnamed(bool formerOwner, bool formerGroup) const {
    const bool ofTheModeAlone =
        std::all_of(entries_.begin(), entries_.end(), [](const Entry& entry) {
            return entry.tag == Owner || entry.tag == Group || entry.tag == Others;
        });
    const auto letIn = [this](std::uint16_t had) {
        return (Of(Group) & had) == had && (Of(Others) & had) == had;
    };
    return ofTheModeAlone && (!formerOwner || letIn(Of(Owner))) &&
           (!formerGroup || letIn(Of(Group)));
}

AccessList AccessList::NamingFormer(std::optional<uid_t> formerOwner,
                                    std::optional<gid_t> formerGroup) const {
    AccessList named = *this;
    const std::uint16_t before = GroupClass();
    const std::uint16_t mask = formerOwner ? before | Of(Owner) : before;
    if (mask != before) {
        for (Entry& entry : named.entries_) {
            if (entry.tag == User || entry.tag == Group || entry.tag == NamedGroup) {
                entry.permissions &= before;
            }
        }
    }
    if (formerOwner) {
        named.Set(User, Of(Owner), *formerOwner);
    }
    if (formerGroup) {
        const std::uint16_t groupHad = Of(Group) & before;
        named.Set(NamedGroup, groupHad, *formerGroup);
        // The file's group is now the saver's, whose members were others to
        // the old file, or members of its group too: none gets more than
        // either gave.
        named.Set(Group, Of(Others) & groupHad);
    }
    named.Set(Mask, mask);
    return named;
}

std::uint16_t AccessList::Of(Tag tag, std::uint16_t absent) const {
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [tag](const Entry& each) { return each.tag == tag; });
    return entry == entries_.end() ? absent : entry->permissions & 07;
}

void AccessList::Set(Tag tag, std::uint16_t permissions, std::uint32_t id) {
    const auto at =
        std::lower_bound(entries_.begin(), entries_.end(), Entry{tag, 0, id},
                         [](const Entry& one, const Entry& other) {
                             return std::pair(one.tag, one.id) < std::pair(other.tag, other.id);
                         });
    if (at != entries_.end() && at->tag == tag && at->id == id) {
        at->permissions = permissions;
    } else {
        entries_.insert(at, {tag, permissions, id});
    }
}
