#include "platform/ExtendedAttributes.h"

#include "platform/FileFailure.h"
#include "platform/NotReplaced.h"

#include <QFile>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <endian.h>
#include <string_view>
#include <sys/xattr.h>

namespace {

// Where the system keeps a file's access list among its attributes.
constexpr char AccessListName[] = "system.posix_acl_access";
constexpr std::string_view UserAttributePrefix = "user.";

// What one of the system's attribute calls gives, `call(buffer, size)` as
// getxattr's and listxattr's are, asked for its size first; false, with the
// system's errno, where it fails.
template <typename Call> bool ReadWhole(const Call& call, std::string& into) {
    while (true) {
        const ssize_t size = call(nullptr, 0);
        if (size >= 0) {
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

// The permissions an access list in the system's form (a header of 4 bytes,
// then entries of a tag, permissions and an id, 8 bytes each,
// little-endian) gives the file's group: its group entry, capped by its mask.
mode_t GroupPermissions(const std::string& list) {
    constexpr std::size_t HeaderSize = 4;
    constexpr std::size_t EntrySize = 8;
    constexpr std::uint16_t GroupTag = 0x04;
    constexpr std::uint16_t MaskTag = 0x10;
    std::uint16_t group = 0;
    std::uint16_t mask = 07;
    for (std::size_t at = HeaderSize; at + EntrySize <= list.size(); at += EntrySize) {
        std::uint16_t tag = 0;
        std::uint16_t permissions = 0;
        std::memcpy(&tag, list.data() + at, sizeof tag);
        std::memcpy(&permissions, list.data() + at + sizeof tag, sizeof permissions);
        if (le16toh(tag) == GroupTag) {
            group = le16toh(permissions);
        } else if (le16toh(tag) == MaskTag) {
            mask = le16toh(permissions);
        }
    }
    return group & mask & 07;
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

mode_t ExtendedAttributes::PermissionsWithoutList() const {
    return accessList_.empty() ? mode_ & 0777 : (mode_ & 0707) | GroupPermissions(accessList_) << 3;
}

mode_t ExtendedAttributes::GiveAccessList(int file, QStringList& lost) const {
    if (!accessList_.empty()) {
        // The list sets the mode's permissions as the old file's were.
        if (fsetxattr(file, AccessListName, accessList_.data(), accessList_.size(), 0) == 0) {
            return mode_ & 0777;
        }
        lost.push_back("its access list could not be kept (" + SystemReason(errno) +
                       "): the users and groups it named no longer have access");
    }
    if (fgetxattr(file, AccessListName, nullptr, 0) >= 0 &&
        fremovexattr(file, AccessListName) != 0) {
        RefuseReplacing(errno);
    }
    return PermissionsWithoutList();
}
