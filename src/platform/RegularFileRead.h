#pragma once

#include "platform/LeasedOpen.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

// Why a file could not be read, in the system's words.
struct NotRead {
    QString reason;
};

// A file's bytes as read. Their room is not filled in before the read fills
// it, as a string's would be: for a project at the row cap, some thirty
// megabytes, that costs as much as the read.
class FileBytes {
public:
    std::string_view View() const { return {data_.get(), size_}; }
    friend bool operator==(const FileBytes& bytes, std::string_view text) {
        return bytes.View() == text;
    }

private:
    friend class FileBytesReader;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

// The bytes of the regular file at `path`; nullopt for one that holds more
// than `limit` bytes. Whatever size the file claims, no more than one byte
// past the limit is read. Anything but a regular file is refused without a
// byte read: a named pipe would wait for a writer that may never come, and a
// device such as /dev/zero never ends. A file that another program holds
// under a lease is read once that program lets it go, or the system takes
// the lease from it; `beforeWaiting`, where given, is called first. Throws
// NotRead.
std::optional<FileBytes> ReadRegularFile(const QString& path, std::size_t limit,
                                         const BeforeWaiting& beforeWaiting = {});
