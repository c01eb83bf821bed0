#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

// Why a file could not be read, in the system's words.
struct NotRead {
    QString reason;
};

// The bytes of the regular file at `path`; nullopt for one that holds more
// than `limit` bytes. Whatever size the file claims, no more than one byte
// past the limit is read. Anything but a regular file is refused without a
// byte read: a named pipe would wait for a writer that may never come, and a
// device such as /dev/zero never ends. Throws NotRead.
std::optional<std::string> ReadRegularFile(const QString& path, std::size_t limit);
