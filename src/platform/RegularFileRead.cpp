#include "platform/RegularFileRead.h"

#include "platform/FileDescriptor.h"
#include "platform/FileFailure.h"
#include "platform/LeasedOpen.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

[[noreturn]] void RefuseFor(int errorNumber) {
    throw NotRead{SystemReason(errorNumber)};
}

// The file at `name` opened for reading, a regular file as any program opens
// it.
int OpenForReading(const char* name, const BeforeWaiting& beforeWaiting) {
    const int file = OpenMeetingLease(name, O_RDONLY | O_CLOEXEC, beforeWaiting);
    if (file >= 0) {
        return file;
    }
    const int refusal = errno;
    struct stat status {};
    if (stat(name, &status) != 0) {
        RefuseFor(refusal);
    }
    // A socket is no file to open at all: the system's refusal names none.
    if (const std::optional<QString> reason = NotRegularReason(status.st_mode)) {
        throw NotRead{*reason};
    }
    RefuseFor(refusal);
}

} // namespace

// The room that a read fills, in FileBytes.
class FileBytesReader {
public:
    explicit FileBytesReader(std::size_t room) { Grow(room); }

    std::size_t Filled() const { return bytes_.size_; }
    std::size_t Room() const { return room_; }
    bool Full() const { return bytes_.size_ == room_; }
    char* Next() { return bytes_.data_.get() + bytes_.size_; }
    void Add(std::size_t count) { bytes_.size_ += count; }
    // Makes room for `room` bytes in all, keeping those read.
    void Grow(std::size_t room) {
        std::unique_ptr<char[]> larger(new char[room]);
        std::copy_n(bytes_.data_.get(), bytes_.size_, larger.get());
        bytes_.data_ = std::move(larger);
        room_ = room;
    }
    FileBytes Taken() && { return std::move(bytes_); }

private:
    FileBytes bytes_;
    std::size_t room_ = 0;
};

std::optional<FileBytes> ReadRegularFile(const QString& path, std::size_t limit,
                                         const BeforeWaiting& beforeWaiting) {
    const FileDescriptor file(OpenForReading(QFile::encodeName(path).constData(), beforeWaiting));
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
    // Room for a byte more than the file claims, so that the end is seen
    // without a second read; more as the file proves longer (/proc's files
    // claim none), never past the byte that tells it is over the limit.
    FileBytesReader bytes(claimed + 1);
    while (true) {
        if (bytes.Full()) {
            if (bytes.Filled() > limit) {
                return std::nullopt;
            }
            bytes.Grow(std::min(bytes.Room() * 2, limit + 1));
        }
        const ssize_t count = read(file.Get(), bytes.Next(), bytes.Room() - bytes.Filled());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            RefuseFor(errno);
        }
        if (count == 0) {
            return std::move(bytes).Taken();
        }
        bytes.Add(static_cast<std::size_t>(count));
    }
}
