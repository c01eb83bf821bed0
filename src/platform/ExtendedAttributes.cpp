#include "platform/ExtendedAttributes.h"

#include "platform/AccessList.h"
#include "platform/FileFailure.h"
#include "platform/NotReplaced.h"

#include <QFile>

#include <cerrno>
#include <string_view>
#include <sys/xattr.h>

namespace {

// Where the system keeps a file's access list among its attributes, and a
// folder's list for its new files.
constexpr char AccessListName[] = "system.posix_acl_access";
constexpr char DefaultListName[] = "system.posix_acl_default";
constexpr std::string_view UserAttributePrefix = "user.";

// What one of the system's attribute calls gives, `call(buffer, size)` as
// getxattr's and listxattr's are, asked for its size first, which needs no
// second call where it is none; false, with the system's errno, where it
// fails.
template <typename Call> bool ReadWhole(const Call& call, std::string& into) {
    while (true) {
        const ssize_t size = call(nullptr, 0);
        if (size == 0) {
            into.clear();
            return true;
        }
        if (size > 0) {
            into.resize(static_cast<std::size_t>(size));
            const ssize_t read = call(into.data(), into.size());
            if (read >= 0) {
                into.resize(static_cast<std::size_t>(read));
                return true;
            }
        }
        // ERANGE: it grew between the two calls.
        if (errno != ERANGE) {
            into.clear();
            return false;
        }
    }
}

// "its attribute user.project could not be kept (Permission denied)".
QString AttributesNotKept(const QStringList& names, int reason) {
    const QString which = names.isEmpty()     ? QStringLiteral("its attributes")
                          : names.size() == 1 ? "its attribute " + names.front()
                                              : "its attributes " + names.join(", ");
    return which + " could not be kept (" + SystemReason(reason) + ")";
}

} // namespace

ExtendedAttributes::ExtendedAttributes(const std::string& path, mode_t mode) : mode_(mode) {
    const char* file = path.c_str();
    // A file system without access lists has none to keep.
    if (!ReadWhole([file](char* into,
                          std::size_t size) { return getxattr(file, AccessListName, into, size); },
                   accessList_) &&
        errno != ENODATA && errno != EOPNOTSUPP) {
        RefuseReplacing(errno);
    }
    std::string names;
    if (!ReadWhole([file](char* into, std::size_t size) { return listxattr(file, into, size); },
                   names)) {
        if (errno != EOPNOTSUPP) {
            unreadReason_ = errno;
        }
        return;
    }
    for (std::size_t start = 0; start < names.size();) {
        const std::string name = names.c_str() + start;
        start += name.size() + 1;
        if (name.rfind(UserAttributePrefix, 0) != 0) {
            continue;
        }
        Attribute attribute{name, {}};
        if (ReadWhole(
                [file, &name](char* into, std::size_t size) {
                    return getxattr(file, name.c_str(), into, size);
                },
                attribute.value)) {
            attributes_.push_back(std::move(attribute));
        } else if (errno != ENODATA) { // ENODATA: removed since it was listed
            unread_.push_back(QFile::decodeName(name.c_str()));
            unreadReason_ = unreadReason_ != 0 ? unreadReason_ : errno;
        }
    }
}

void ExtendedAttributes::GiveAttributes(int file, QStringList& lost) const {
    QStringList notKept = unread_;
    int reason = unreadReason_;
    for (const Attribute& attribute : attributes_) {
        if (fsetxattr(file, attribute.name.c_str(), attribute.value.data(), attribute.value.size(),
                      0) != 0) {
            notKept.push_back(QFile::decodeName(attribute.name.c_str()));
            reason = reason != 0 ? reason : errno;
        }
    }
    if (reason != 0) {
        lost.push_back(AttributesNotKept(notKept, reason));
    }
}

mode_t ExtendedAttributes::GiveAccessList(int file, const FormerOwnership& former,
                                          QStringList& lost) const {
    const AccessList old =
        accessList_.empty() ? AccessList::OfPermissions(mode_) : AccessList(accessList_);
    // A former owner or group the mode lets in as before needs no list.
    const bool formerNamed = (former.owner || former.group) &&
                             !old.LetsInUnnamed(former.owner.has_value(), former.group.has_value());
    // The list the file is to have: the old one, naming those it could not
    // keep. Without it, the file is open to nobody more than it would let in.
    const AccessList wanted = formerNamed ? old.NamingFormer(former.owner, former.group) : old;
    if (!accessList_.empty() || formerNamed) {
        const std::string given = formerNamed ? wanted.SystemForm() : accessList_;
        // The list sets the mode's permissions as its entries give them.
        if (fsetxattr(file, AccessListName, given.data(), given.size(), 0) == 0) {
            if (formerNamed) {
                lost.push_back("its access list now names " + former.names +
                               ", with the access its " + former.Which(" and its ") + " had");
            }
            return wanted.Permissions();
        }
        const QString reason = SystemReason(errno);
        lost.push_back(accessList_.empty()
                           ? "an access list naming " + former.names +
                                 " could not be given to it (" + reason +
                                 "): nobody has more access to it than before, and " +
                                 former.names + " can have only what its group or others have"
                           : "its access list could not be kept (" + reason +
                                 "): nobody has more access to it than before, and the users "
                                 "and groups the list named have only what its group or "
                                 "others have");
    }
    const mode_t withoutList = wanted.PermissionsWithoutIt();
    // A file system that keeps lists gives a new file its folder's.
    if (fgetxattr(file, AccessListName, nullptr, 0) < 0 &&
        (errno == ENODATA || errno == EOPNOTSUPP)) {
        return withoutList;
    }
    if (fremovexattr(file, AccessListName) == 0 || errno == ENODATA) {
        return withoutList;
    }
    lost.push_back("the access list it got from its folder could not be taken away (" +
                   SystemReason(errno) +
                   "): its group has no access to it, and the users and groups that list "
                   "names no more than others have");
    return withoutList & ~mode_t{070};
}

std::optional<mode_t> PermissionsByFolderList(const std::string& folder, mode_t mode) {
    const char* path = folder.c_str();
    std::string list;
    if (!ReadWhole([path](char* into,
                          std::size_t size) { return getxattr(path, DefaultListName, into, size); },
                   list) ||
        list.empty()) {
        return std::nullopt;
    }
    return AccessList(list).PermissionsOfNewFile(mode);
}
