#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// An access list, as a file keeps it among its attributes
// (system.posix_acl_access) and a folder keeps the one its new files take
// (system.posix_acl_default). Entries of the group class (named users, the
// file's group, named groups) get no more than its mask allows; a user who
// is no entry's gets what others get. Each of the permissions below is what
// a mode's three bits hold, rwx.
class AccessList {
public:
    // The list in the system's own form: a header of 4 bytes, then entries
    // of a tag, permissions and an id, 8 bytes each, little-endian.
    explicit AccessList(std::string_view systemForm);
    // The list that stands for the permissions (mode & 0777) alone.
    static AccessList OfPermissions(mode_t permissions);

    // In the system's own form, its entries in the system's order.
    std::string SystemForm() const;

    // The permissions a file with this list shows in its mode: its owner's,
    // its mask's (its group's where it has none) and others'.
    mode_t Permissions() const;

    // The permissions of a file that stands for this list without it, open
    // to nobody more than the list let in: a user the list named falls to
    // the file's group, if a member, else to others, and a member of a group
    // it named to others, so each of those is capped at what the list gave
    // every user and group it named.
    mode_t PermissionsWithoutIt() const;

    // The permissions of a new file made with `mode` in a folder whose
    // default list this is, the umask ignored, as the system gives them.
    mode_t PermissionsOfNewFile(mode_t mode) const;

    // Whether a file with this list lets its former owner (where
    // `formerOwner`) and the members of its former group (where
    // `formerGroup`) in as before without naming them: a list of the mode
    // alone, whose group and others each have what they had.
    bool LetsInUnnamed(bool formerOwner, bool formerGroup) const;

    // This list of a file that could not keep its owner (`formerOwner`) or
    // its group (`formerGroup`), naming each with what it had: the owner
    // with its owner's permissions, the group with what its group got. The
    // mask is widened only as far as that needs, and every other entry of
    // its class is capped at what it got, so that nobody else gets more; the
    // group the file now has gets what others and the former group both
    // got.
    AccessList NamingFormer(std::optional<uid_t> formerOwner,
                            std::optional<gid_t> formerGroup) const;

private:
    enum Tag : std::uint16_t {
        Owner = 0x01,
        User = 0x02,
        Group = 0x04,
        NamedGroup = 0x08,
        Mask = 0x10,
        Others = 0x20,
    };
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    static constexpr std::uint32_t NoId = 0xFFFFFFFF;

    AccessList() = default;
    // The permissions of the entry of `tag`, the file's own; `absent`
    // where the list has none.
    std::uint16_t Of(Tag tag, std::uint16_t absent = 0) const;
    // What the group class may have: the mask, else the group's entry.
    std::uint16_t GroupClass() const { return Of(Mask, Of(Group)); }
    // Gives the entry of `tag` and `id` the `permissions`, adding it where
    // it is not there.
    void Set(Tag tag, std::uint16_t permissions, std::uint32_t id = NoId);

    std::vector<Entry> entries_;
};
