#include "platform/FileReplace.h"

#include "platform/ExtendedAttributes.h"
#include "platform/FileBeside.h"
#include "platform/FileFailure.h"
#include "platform/InPlaceWrite.h"
#include "platform/LinkTarget.h"
#include "platform/NotReplaced.h"
#include "platform/SharedFolder.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string processStatusPath = "/proc/self/status";

// The mode of any program's new file in `folder`: 0666 as the folder's
// default access list leaves it, where it has one; else 0666 less the user's
// umask, which the system tells only by setting it, so read where the system
// shows it.
mode_t NewFileMode(const std::string& folder) {
    if (const std::optional<mode_t> byList = PermissionsByFolderList(folder, 0666)) {
        return *byList;
    }
    std::ifstream status(processStatusPath);
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) {
            return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
        }
    }
    const mode_t mask = umask(022);
    umask(mask);
    return 0666 & ~mask;
}

// Whether this user may give a new file in `folder` the owner and group of
// `old`: only root gives a file to another user, and a user gives it only a
// group of their own, or the one it takes from a folder that has the
// set-group-ID bit. Root is let try: a file system may refuse even root.
bool MayGiveOwnerAndGroup(const struct stat& old, const std::string& folder) {
    const uid_t user = geteuid();
    if (user == 0) {
        return true;
    }
    if (old.st_uid != user) {
        return false;
    }
    struct stat folderStatus {};
    if (old.st_gid == getegid() ||
        (stat(folder.c_str(), &folderStatus) == 0 && (folderStatus.st_mode & S_ISGID) != 0 &&
         folderStatus.st_gid == old.st_gid)) {
        return true;
    }
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(
        std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    return std::find(groups.begin(), groups.end(), old.st_gid) != groups.end();
}

// The writing of a file at a path, with the checks on the file that is there.
class Replacement {
public:
    Replacement(const QString& path, const BeforeWaiting& beforeWaiting)
        : target_(FinalTarget(path)), existed_(stat(target_.c_str(), &old_) == 0),
          beforeWaiting_(beforeWaiting) {}

    void Write(const std::function<void(const BytePieces&)>& write) {
        if (!existed_) {
            WriteNew(write);
            return;
        }
        CheckReplaceable();
        const ExtendedAttributes attributes(target_);
        if (old_.st_nlink == 1 && attributes.AllRead() &&
            MayGiveOwnerAndGroup(old_, FolderOf(target_))) {
            FileBeside file(target_, true, O_WRONLY, 0600);
            if (GiveAllOf(attributes, file.Get())) {
                write([&file](std::string_view piece) { file.Write(piece); });
                // A write by any user but root clears the set-ID bits.
                if ((old_.st_mode & 07000) != 0 && fchmod(file.Get(), old_.st_mode & 07777) != 0) {
                    file.RefuseFor(errno);
                }
                file.TakePlace(file.Sync());
                return;
            }
        }
        WriteInPlace(target_, old_, write, beforeWaiting_);
    }

private:
    [[noreturn]] void Refuse(const QString& reason) const { throw NotReplaced{reason, true}; }

    void CheckReplaceable() const {
        if (const std::optional<QString> reason = NotRegularReason(old_.st_mode)) {
            Refuse(*reason);
        }
        // A file another user put under the name of a save in a shared
        // folder would take the saved data and stay theirs. The system
        // refuses such a file to a program that opens it to write, root too,
        // where it guards shared folders (fs.protected_regular at 2); a save
        // that puts a new file in its place never meets that guard, which
        // may be off: the test is made whatever that setting says.
        if (AnotherUsersInSharedFolder(target_, old_.st_uid, S_IWOTH | S_IWGRP)) {
            Refuse("The file " + QFile::decodeName(target_.c_str()) +
                   ", another user's in a folder that other users may write and that has "
                   "the sticky bit, is not replaced");
        }
        if (faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
            RefuseReplacing(errno);
        }
        if ((old_.st_mode & S_IWUSR) == 0) {
            RefuseReplacing(EACCES);
        }
    }

    // Gives the new `file` the old one's owner and group, then its list (or
    // takes away its folder's, which would let the users it names in once
    // the mode set its mask) and attributes, then its permissions, which
    // follow from the list: all before its first byte, so that nobody the
    // old file keeps out can read a byte of it. False where the system
    // refused any of it.
    bool GiveAllOf(const ExtendedAttributes& attributes, int file) const {
        struct stat made {};
        if (fstat(file, &made) != 0) {
            return false;
        }
        if ((made.st_uid != old_.st_uid || made.st_gid != old_.st_gid) &&
            fchown(file, old_.st_uid, old_.st_gid) != 0) {
            return false;
        }
        return attributes.GiveTo(file) && fchmod(file, old_.st_mode & 0777) == 0;
    }

    // A new file, where there was none: unnamed, it was made with the mode of
    // any program's new file; named, it is its owner's alone until it is
    // whole.
    void WriteNew(const std::function<void(const BytePieces&)>& write) {
        FileBeside file(target_, false, O_WRONLY, 0666);
        write([&file](std::string_view piece) { file.Write(piece); });
        if (!file.Unnamed() && fchmod(file.Get(), NewFileMode(FolderOf(target_))) != 0) {
            file.RefuseFor(errno);
        }
        file.TakePlace(file.Sync());
    }

    std::string target_;
    struct stat old_ {};
    bool existed_;
    const BeforeWaiting& beforeWaiting_;
};

} // namespace

void ReplaceRegularFile(const QString& path, std::string_view bytes,
                        const BeforeWaiting& beforeWaiting) {
    ReplaceRegularFile(
        path, [bytes](const BytePieces& put) { put(bytes); }, beforeWaiting);
}

void ReplaceRegularFile(const QString& path, const std::function<void(const BytePieces&)>& write,
                        const BeforeWaiting& beforeWaiting) {
    Replacement(path, beforeWaiting).Write(write);
}

namespace FileReplaceForTests {
void ReadProcessStatusFrom(const std::string& path) {
    processStatusPath = path;
}
} // namespace FileReplaceForTests
