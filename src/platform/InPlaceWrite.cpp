#include "platform/InPlaceWrite.h"

#include "platform/FileBeside.h"
#include "platform/FileDescriptor.h"
#include "platform/FileFailure.h"
#include "platform/NotReplaced.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// Refuses the `file` opened to be written into unless it is the file of
// status `old`, not one put in its place since it was checked.
void CheckItIsTheFileChecked(const FileDescriptor& file, const struct stat& old) {
    if (!file.IsOpen()) {
        RefuseReplacing(errno);
    }
    struct stat opened {};
    if (fstat(file.Get(), &opened) != 0) {
        RefuseReplacing(errno);
    }
    if (opened.st_dev != old.st_dev || opened.st_ino != old.st_ino) {
        throw NotReplaced{"Another file took its place while it was saved", true};
    }
}

// Makes sure that the file has room for `length` bytes, its size as it was.
void MakeSureOfRoom(int file, std::size_t length) {
    if (length == 0) {
        return;
    }
    int made = -1;
    do {
        made = fallocate(file, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length));
    } while (made != 0 && errno == EINTR);
    if (made != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
        RefuseReplacing(errno);
    }
}

// Writes the bytes of `copy` into `file` from its start, cuts it to their
// length and puts it on the disk; the errno of a failure, 0 for none.
int CopyInto(FileDescriptor& file, const FileBeside& copy) {
    const std::size_t length = copy.Written();
    std::vector<char> buffer(std::min<std::size_t>(length, std::size_t{1} << 20));
    for (std::size_t at = 0; at < length;) {
        const ssize_t count = pread(copy.Get(), buffer.data(), std::min(buffer.size(), length - at),
                                    static_cast<off_t>(at));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return count < 0 ? errno : EIO;
        }
        if (const int refusal =
                WriteAll(file.Get(), {buffer.data(), static_cast<std::size_t>(count)})) {
            return refusal;
        }
        at += static_cast<std::size_t>(count);
    }
    if (ftruncate(file.Get(), static_cast<off_t>(length)) != 0) {
        return errno;
    }
    const bool synced = fsync(file.Get()) == 0;
    if (!synced && errno != EINVAL) {
        return errno;
    }
    // Where the file system cannot sync (EINVAL), only the close tells a
    // write that failed, as over NFS; synced, every byte is on the disk.
    return synced || file.Close() ? 0 : errno;
}

} // namespace

void WriteInPlace(const std::string& target, const struct stat& old,
                  const std::function<void(const BytePieces&)>& write,
                  const BeforeWaiting& beforeWaiting) {
    // No link followed.
    FileDescriptor file(
        OpenMeetingLease(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, beforeWaiting));
    CheckItIsTheFileChecked(file, old);
    FileBeside copy(target, true, O_RDWR, 0600);
    write([&copy](std::string_view piece) { copy.Write(piece); });
    // Named only once whole and on the disk: a kill before leaves nothing.
    static_cast<void>(copy.Sync());
    const std::string copyName = copy.Name();
    MakeSureOfRoom(file.Get(), copy.Written());
    if (const int failure = CopyInto(file, copy)) {
        copy.Keep();
        throw NotReplaced{SystemReason(failure), true, QFile::decodeName(copyName.c_str())};
    }
}
