#include "platform/ExtendedAttributes.h"

#include "platform/AccessList.h"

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

} // namespace

ExtendedAttributes::ExtendedAttributes(const std::string& path) {
    const char* file = path.c_str();
    // ENODATA: no list; EOPNOTSUPP: a file system without lists.
    if (!ReadWhole([file](char* into,
                          std::size_t size) { return getxattr(file, AccessListName, into, size); },
                   accessList_) &&
        errno != ENODATA && errno != EOPNOTSUPP) {
        allRead_ = false;
    }
    std::string names;
    if (!ReadWhole([file](char* into, std::size_t size) { return listxattr(file, into, size); },
                   names)) {
        allRead_ = allRead_ && errno == EOPNOTSUPP;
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
            allRead_ = false;
        }
    }
}

bool ExtendedAttributes::GiveTo(int file) const {
    if (!accessList_.empty()) {
        if (fsetxattr(file, AccessListName, accessList_.data(), accessList_.size(), 0) != 0) {
            return false;
        }
    } else if (fremovexattr(file, AccessListName) != 0 && errno != ENODATA && errno != EOPNOTSUPP) {
        return false;
    }
    for (const Attribute& attribute : attributes_) {
        if (fsetxattr(file, attribute.name.c_str(), attribute.value.data(), attribute.value.size(),
                      0) != 0) {
            return false;
        }
    }
    return true;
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
