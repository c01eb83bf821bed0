#include "platform/FileBeside.h"

#include "platform/FileFailure.h"
#include "platform/FileReplace.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

bool unnamedFileAllowed = true;

// Where the name of the file at `path` begins.
std::size_t NameStart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// A name that no file has beside `target`, which `take` gives the file:
// the target's name, a stop and six letters, drawn again while `take` finds
// another file of that name and returns false. A name near the longest that
// the folder takes is cut to make room for them, never inside a character,
// so that a project of such a name can be saved.
std::string FreeNameBeside(const std::string& target,
                           const std::function<bool(const std::string&)>& take) {
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::size_t Added = 7;
    const std::size_t start = NameStart(target);
    const long longest = pathconf(FolderOf(target).c_str(), _PC_NAME_MAX);
    const std::size_t room = (longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX) - Added;
    std::size_t kept = target.size() - start;
    if (kept > room) {
        kept = room;
        // The continuation bytes of a character in UTF-8 are 10xxxxxx.
        while (kept > 0 && (static_cast<unsigned char>(target[start + kept]) & 0xC0) == 0x80) {
            --kept;
        }
    }
    const std::string stem = target.substr(0, start + kept) + ".";
    while (true) {
        std::string name = stem;
        for (std::size_t letter = 1; letter < Added; ++letter) {
            name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
        }
        if (take(name)) {
            return name;
        }
    }
}

// Where the system shows this process's open files, each by its number;
// through it an unnamed file is given a name.
std::string OwnFile(int file) {
    return "/proc/self/fd/" + std::to_string(file);
}

// Whether the unnamed `file` can be given a name: not where the system
// shows no open files, or hides them from a process that changed user.
bool MayBeNamed(int file) {
    const int shown = open(OwnFile(file).c_str(), O_PATH | O_CLOEXEC);
    if (shown < 0) {
        return false;
    }
    close(shown);
    return true;
}

} // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t start = NameStart(path);
    return start == 0   ? std::string(".")
           : start == 1 ? std::string("/")
                        : path.substr(0, start - 1);
}

int WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return count < 0 ? errno : ENOSPC;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

FileBeside::FileBeside(const std::string& target, bool existed, int access, mode_t unnamedMode)
    : target_(target), existed_(existed) {
    Create(access, unnamedMode);
}

FileBeside::~FileBeside() {
    if (!named_.empty()) {
        unlink(named_.c_str());
    }
}

void FileBeside::Refuse(const QString& reason) const {
    throw NotReplaced{reason, existed_};
}

void FileBeside::RefuseFor(int errorNumber) const {
    Refuse(SystemReason(errorNumber));
}

void FileBeside::Create(int access, mode_t unnamedMode) {
    if (unnamedFileAllowed) {
        file_.Reset(open(FolderOf(target_).c_str(), O_TMPFILE | access | O_CLOEXEC, unnamedMode));
        if (file_.IsOpen() && MayBeNamed(file_.Get())) {
            unnamed_ = true;
            return;
        }
        // A file system without unnamed files, or a system that does not
        // know them and takes the flag for a folder's.
        if (!file_.IsOpen() && errno != EOPNOTSUPP && errno != EISDIR) {
            RefuseFor(errno);
        }
        file_.Reset(-1);
    }
    named_ = FreeNameBeside(target_, [this, access](const std::string& name) {
        file_.Reset(open(name.c_str(), access | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!file_.IsOpen() && errno != EEXIST) {
            RefuseFor(errno);
        }
        return file_.IsOpen();
    });
}

void FileBeside::Write(std::string_view bytes) {
    if (const int refusal = WriteAll(file_.Get(), bytes)) {
        RefuseFor(refusal);
    }
    written_ += bytes.size();
}

bool FileBeside::Sync() {
    if (fsync(file_.Get()) == 0) {
        return true;
    }
    if (errno != EINVAL) {
        RefuseFor(errno);
    }
    return false;
}

const std::string& FileBeside::Name() {
    if (named_.empty()) {
        named_ = FreeNameBeside(target_, [this](const std::string& name) { return Link(name); });
    }
    return named_;
}

// A name cannot be given to an unnamed file in place of another's: where
// the target is there, the file takes a name beside it first, and the
// target's at once, nothing between that can wait: a kill between the two
// leaves the whole file beside the target, under that name. The calls,
// after the sync:
//
//              over a file                     a new file
//   unnamed    linkat to a name beside it,     linkat to the target's name
//              rename over the target
//   named      rename over the target          rename to the target's name
//
// and then close. Where the file system cannot sync, the close comes before
// the rename, and a new unnamed file loses its name again where the close
// fails.
void FileBeside::TakePlace(bool synced) {
    const bool placed = unnamed_ && !existed_ && Link(target_);
    if (!placed) {
        Name();
    }
    // Where the file system cannot sync, only the close tells a write that
    // failed, which must be told while the old file is there.
    if (!synced && !file_.Close()) {
        const int refusal = errno;
        if (placed) {
            unlink(target_.c_str());
        }
        RefuseFor(refusal);
    }
    if (!placed && rename(named_.c_str(), target_.c_str()) != 0) {
        RefuseFor(errno);
    }
    named_.clear();
    // Synced, every byte is on the disk: a close that fails now has lost
    // none of them, and the file in place is whole.
    if (synced) {
        static_cast<void>(file_.Close());
    }
}

bool FileBeside::Link(const std::string& name) const {
    if (linkat(AT_FDCWD, OwnFile(file_.Get()).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) ==
        0) {
        return true;
    }
    if (errno != EEXIST) {
        RefuseFor(errno);
    }
    return false;
}

namespace FileReplaceForTests {
void AllowUnnamedFile(bool allowed) {
    unnamedFileAllowed = allowed;
}
} // namespace FileReplaceForTests
