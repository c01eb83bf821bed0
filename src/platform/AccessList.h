#pragma once

#include <cstdint>
#include <string_view>
#include <sys/types.h>
#include <vector>

// An access list, as a folder keeps the one its new files take
// (system.posix_acl_default). Entries of the group class (named users, the
// file's group, named groups) get no more than its mask allows; a user who
// is no entry's gets what others get. Each of the permissions below is what
// a mode's three bits hold, rwx.
class AccessList {
public:
    // The list in the system's own form: a header of 4 bytes, then entries
    // of a tag, permissions and an id, 8 bytes each, little-endian. The
    // header's version and the length are not checked: only the system
    // writes the list, and it refuses one with another version or a part of
    // an entry.
    explicit AccessList(std::string_view systemForm);

    // The permissions of a new file made with `mode` in a folder whose
    // default list this is, the umask ignored, as the system gives them.
    mode_t PermissionsOfNewFile(mode_t mode) const;

private:
    enum Tag : std::uint16_t {
        Owner = 0x01,
        Group = 0x04,
        Mask = 0x10,
        Others = 0x20,
    };
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
    };

    // The permissions of the entry of `tag`, the file's own; `absent`
    // where the list has none.
    std::uint16_t Of(Tag tag, std::uint16_t absent = 0) const;

    std::vector<Entry> entries_;
};
