#include "platform/RegularFileRead.h"

#include "platform/FileDescriptor.h"
#include "platform/FileFailure.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

[[noreturn]] void RefuseFor(int errorNumber) {
    throw NotRead{SystemReason(errorNumber)};
}

} // namespace

std::optional<std::string> ReadRegularFile(const QString& path, std::size_t limit) {
    // Opened without waiting: a named pipe opened for reading would wait for
    // a writer before it could be told from a file.
    const FileDescriptor file(
        open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen()) {
        RefuseFor(errno);
    }
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) {
        RefuseFor(errno);
    }
    if (const std::optional<QString> reason = NotRegularReason(status.st_mode)) {
        throw NotRead{*reason};
    }
    const auto claimed = static_cast<std::size_t>(status.st_size);
    if (claimed > limit) {
        return std::nullopt;
    }
    // Most file systems ignore the flag on a regular file; cleared, so that
    // none (a user-space one) returns a read early with nothing.
    if (fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK) != 0) {
        RefuseFor(errno);
    }
    // Room for a byte more than the file claims, so that the end is seen
    // without a second read; more as the file proves longer (/proc's files
    // claim none), never past the byte that tells it is over the limit.
    std::string bytes(claimed + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled > limit) {
                return std::nullopt;
            }
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        const ssize_t count = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            RefuseFor(errno);
        }
        if (count == 0) {
            bytes.resize(filled);
            return bytes;
        }
        filled += static_cast<std::size_t>(count);
    }
}
