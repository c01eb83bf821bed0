#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <string>
#include <sys/xattr.h>
#include <vector>

// Access lists in the system's own form, as a file keeps them among its
// attributes: a header of version 2, then entries of a tag, permissions and
// an id, little-endian.
namespace AccessLists {

constexpr char AccessName[] = "system.posix_acl_access";
constexpr char DefaultName[] = "system.posix_acl_default";

enum Tag : std::uint16_t {
    Owner = 0x01,
    User = 0x02,
    Group = 0x04,
    NamedGroup = 0x08,
    Mask = 0x10,
    Others = 0x20,
};

struct Entry {
    Tag tag;
    std::uint16_t permissions;     // rwx as in a mode's three bits
    std::uint32_t id = 0xFFFFFFFF; // a user's or a group's; none for the file's own
};

// The list of `entries`, which stand in the system's order (by tag, then id).
inline std::string Of(const std::vector<Entry>& entries) {
    std::string list;
    const auto put = [&list](auto value) {
        for (std::size_t byte = 0; byte < sizeof value; ++byte) {
            list += static_cast<char>((value >> (8 * byte)) & 0xFF);
        }
    };
    put(std::uint32_t{2});
    for (const Entry& entry : entries) {
        put(static_cast<std::uint16_t>(entry.tag));
        put(entry.permissions);
        put(entry.id);
    }
    return list;
}

// The attribute `name` of the file at `path`; empty where it has none.
inline std::string AttributeOf(const QString& path, const char* name) {
    const QByteArray file = QFile::encodeName(path);
    std::string value(65536, '\0');
    const ssize_t size = getxattr(file.constData(), name, value.data(), value.size());
    value.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return value;
}

// Gives the file or folder at `path` the attribute `name`; whether it could.
inline bool Give(const QString& path, const char* name, const std::string& value) {
    return setxattr(QFile::encodeName(path).constData(), name, value.data(), value.size(), 0) == 0;
}

} // namespace AccessLists
