#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// What a file has beside its owner, group and mode, read to be given to the
// file that takes its place: its access list, which lets in users and
// groups its mode does not name, and the attributes its users gave it
// (user.*), each byte for byte.
class ExtendedAttributes {
public:
    // Those of the file at `path`. A file system without access lists or
    // attributes has none to give.
    explicit ExtendedAttributes(const std::string& path);

    // Whether each of them could be read: one the user may not read, or a
    // list the system would not show, cannot be given.
    bool AllRead() const { return allRead_; }

    // Gives `file` the old file's access list, or no list where the old file
    // had none (a folder's default list gives a new file one), and then the
    // attributes; false where the system refused any of it. The list first,
    // so that one the file got from its folder does not take the room the
    // attributes need.
    [[nodiscard]] bool GiveTo(int file) const;

private:
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string accessList_; // in the system's own form; empty for none
    std::vector<Attribute> attributes_;
    bool allRead_ = true;
};

// The permissions (mode & 0777) the system gives a new file made with `mode`
// in `folder`, where the folder has a default access list: the list's, the
// umask ignored. Nullopt where it has none, and the umask applies.
std::optional<mode_t> PermissionsByFolderList(const std::string& folder, mode_t mode);
