#pragma once

#include <QStringList>

#include <string>
#include <sys/types.h>
#include <vector>

// What a file has beside its owner, group and mode, read to be given to the
// file that takes its place: its access list, which lets in users and
// groups its mode does not name, and the attributes its users gave it
// (user.*). Each is kept only where the file system and the user allow it;
// the file that does not get the list is left no more open than the old one.
class ExtendedAttributes {
public:
    // Those of the file at `path`, whose mode is `mode`. A list that is there
    // but cannot be read would leave the new file's group bits unknown:
    // throws NotReplaced.
    ExtendedAttributes(const std::string& path, mode_t mode);

    // Gives `file` the attributes, while the file is still its maker's to
    // write; adds what it could not keep to `lost`.
    void GiveAttributes(int file, QStringList& lost) const;

    // The permissions (mode & 0777) of a file that stands for the old one
    // without its list. The mode of a file with a list shows the list's mask
    // for its group, which caps what named users and groups get; the group's
    // own entry, capped, is what the group had.
    mode_t PermissionsWithoutList() const;

    // Gives `file`, which has PermissionsWithoutList(), the old file's list,
    // or no list where the old file had none (a folder's default list gives
    // a new file one). Adds what it could not keep to `lost`; returns the
    // permissions `file` then has. A list `file` got from its folder that
    // cannot be taken away throws NotReplaced.
    mode_t GiveAccessList(int file, QStringList& lost) const;

private:
    struct Attribute {
        std::string name;
        std::string value;
    };

    mode_t mode_;
    std::string accessList_; // in the system's own form; empty for none
    std::vector<Attribute> attributes_;
    QStringList unread_; // the names of the attributes that could not be read
    int unreadReason_ = 0;
};
