#pragma once

#include <QStringList>

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The owner and the group a file had where the file that takes its place
// could not keep them, to be named in its access list, and their names for
// the user ("owner and group proj").
struct FormerOwnership {
    std::optional<uid_t> owner;
    std::optional<gid_t> group;
    QString names;

    // "owner", "group", or both, joined by `joiner` ("owner and group").
    QString Which(const QString& joiner) const {
        return owner && group ? "owner" + joiner + "group" : owner ? "owner" : "group";
    }
};

// What a file has beside its owner, group and mode, read to be given to the
// file that takes its place: its access list, which lets in users and
// groups its mode does not name, and the attributes its users gave it
// (user.*). Each is kept only where the file system and the user allow it;
// the file that does not get the list is left no more open than the old one,
// and one that could not keep its owner names that owner in its list.
class ExtendedAttributes {
public:
    // Those of the file at `path`, whose mode is `mode`. A list that is there
    // but cannot be read would leave the new file's group bits unknown:
    // throws NotReplaced.
    ExtendedAttributes(const std::string& path, mode_t mode);

    // Gives `file` the old file's access list, or no list where the old file
    // had none (a folder's default list gives a new file one): first of all,
    // so that a list the file got from its folder opens it to nobody once the
    // mode sets its mask, nor takes the room the attributes need. The list
    // names the owner and group `former` the file could not keep, with what
    // they had, one made for them where the old file had none and its mode
    // alone would not let them in as before. Adds what it could not keep,
    // and what the list now names, to `lost`; returns the permissions (mode
    // & 0777) the file is to have, which are the list's own where it was
    // given. Where the list cannot be given, those of a file open to nobody
    // more than it would let in, the former owner and group among them; where
    // the folder's list cannot be taken away, its group's at nothing, whose
    // mask then shuts every entry where the file system honours the list.
    mode_t GiveAccessList(int file, const FormerOwnership& former, QStringList& lost) const;

    // Gives `file` the attributes, once a list from its folder has made room
    // for them; adds what it could not keep to `lost`.
    void GiveAttributes(int file, QStringList& lost) const;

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

// The permissions (mode & 0777) the system gives a new file made with `mode`
// in `folder`, where the folder has a default access list: the list's, the
// umask ignored. Nullopt where it has none, and the umask applies.
std::optional<mode_t> PermissionsByFolderList(const std::string& folder, mode_t mode);
