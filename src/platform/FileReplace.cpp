#include "platform/FileReplace.h"

#include "platform/ExtendedAttributes.h"
#include "platform/FileDescriptor.h"
#include "platform/FileFailure.h"
#include "platform/LinkTarget.h"
#include "platform/SharedFolder.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

bool unnamedFileAllowed = true;
std::string processStatusPath = "/proc/self/status";

// Where the name of the file at `path` begins.
std::size_t NameStart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// The folder of the file at `path`.
std::string FolderOf(const std::string& path) {
    const std::size_t start = NameStart(path);
    return start == 0   ? std::string(".")
           : start == 1 ? std::string("/")
                        : path.substr(0, start - 1);
}

// A name that no file has beside `target`, which `take` gives the new file:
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

// A file's owner or group by name, by number where the system has no name.
template <typename Entry, typename Id, typename Lookup>
QString NameOf(Id id, Lookup lookup, char* Entry::*name) {
    Entry entry{};
    Entry* found = nullptr;
    std::vector<char> buffer(16384);
    if (lookup(id, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return QString::fromLocal8Bit(found->*name);
    }
    return QString::number(id);
}

QString OwnerName(uid_t id) {
    return NameOf(id, getpwuid_r, &passwd::pw_name);
}
QString GroupName(gid_t id) {
    return NameOf(id, getgrgid_r, &group::gr_name);
}

QString Ownership(const struct stat& status) {
    return OwnerName(status.st_uid) + ", group " + GroupName(status.st_gid);
}

// A new file that is to take the place of another, removed unless it did.
class Replacement {
public:
    explicit Replacement(const QString& path)
        : path_(path), target_(FinalTarget(path)), existed_(stat(target_.c_str(), &old_) == 0) {}
    ~Replacement() {
        if (!named_.empty()) {
            unlink(named_.c_str());
        }
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    OwnershipNote Write(const std::function<void(const BytePieces&)>& write) {
        std::optional<ExtendedAttributes> attributes;
        if (existed_) {
            CheckReplaceable();
            attributes.emplace(target_, old_.st_mode);
        }
        FileDescriptor file(Create());
        QStringList lost;
        mode_t permissions = 0;
        if (existed_) {
            // The owner first: the list names the one the file cannot keep.
            const FormerOwnership former = KeepOwnerAndGroup(file.Get(), lost);
            // Then the list, or none: one the file got from its folder would
            // let the users it names in once the mode set its mask, and takes
            // room the attributes need. Then the attributes, in that room.
            // The mode last, as it follows from the list: the list's own
            // where it was given (a change of mode rewrites its entries for
            // the owner, the mask and others), else the old file's as its
            // list left it. The permissions alone yet: a write by any user
            // but root clears the set-ID bits.
            permissions = attributes->GiveAccessList(file.Get(), former, lost);
            attributes->GiveAttributes(file.Get(), lost);
            SetMode(file.Get(), permissions);
        }
        write([this, &file](std::string_view piece) { WriteAll(file.Get(), piece); });
        if (existed_ && (old_.st_mode & 07000) != 0) {
            // The permissions the file has, which leave a list as it is.
            SetMode(file.Get(), (old_.st_mode & 07000) | permissions);
        } else if (!existed_ && !unnamed_) {
            SetMode(file.Get(), NewFileMode(FolderOf(target_)));
        }
        // The data on the disk before the name is: a crash between the two
        // leaves the old file, never an empty new one. A file system that
        // cannot sync (EINVAL) has nothing to wait for.
        const bool synced = fsync(file.Get()) == 0;
        if (!synced && errno != EINVAL) {
            RefuseFor(errno);
        }
        TakePlace(file, synced);
        return Note(lost);
    }

private:
    [[noreturn]] void Refuse(const QString& reason) const { throw NotReplaced{reason, existed_}; }
    [[noreturn]] void RefuseFor(int errorNumber) const { Refuse(SystemReason(errorNumber)); }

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
            RefuseFor(errno);
        }
        if ((old_.st_mode & S_IWUSR) == 0) {
            RefuseFor(EACCES);
        }
    }

    // The new file, unnamed where the file system has unnamed files and the
    // system shows this process its own open files, by whose path one is
    // given a name.
    int Create() {
        if (unnamedFileAllowed) {
            // Made as any program's new file, the umask applied: a new
            // project's mode. Nobody can open it before it has a name.
            const int file =
                open(FolderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            if (file >= 0 && MayBeNamed(file)) {
                unnamed_ = true;
                return file;
            }
            // A file system without unnamed files, or a system that does not
            // know them and takes the flag for a folder's.
            if (file < 0 && errno != EOPNOTSUPP && errno != EISDIR) {
                RefuseFor(errno);
            }
            if (file >= 0) {
                close(file);
            }
        }
        int file = -1;
        named_ = FreeNameBeside(target_, [this, &file](const std::string& name) {
            // Readable by its owner alone until it has the mode it is to keep.
            file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (file < 0 && errno != EEXIST) {
                RefuseFor(errno);
            }
            return file >= 0;
        });
        return file;
    }

    // Where the system shows this process's open files, each by its number;
    // through it an unnamed file is given a name.
    static std::string OwnFile(int file) { return "/proc/self/fd/" + std::to_string(file); }

    // Whether the unnamed `file` can be given a name: not where the system
    // shows no open files, or hides them from a process that changed user.
    static bool MayBeNamed(int file) {
        const FileDescriptor shown(open(OwnFile(file).c_str(), O_PATH | O_CLOEXEC));
        return shown.IsOpen();
    }

    // Gives the whole file the target's name. A name cannot be given to an
    // unnamed file in place of another's: where the target is there, the
    // file takes a name beside it first, and the target's at once, nothing
    // between that can wait: a kill between the two leaves the whole file
    // beside the target, under that name. The calls, after the sync:
    //
    //              over a file                     a new file
    //   unnamed    linkat to a name beside it,     linkat to the target's name
    //              rename over the target
    //   named      rename over the target          rename to the target's name
    //
    // and then close. Where the file system cannot sync, the close comes
    // before the rename, and a new unnamed file loses its name again where
    // the close fails.
    void TakePlace(FileDescriptor& file, bool synced) {
        bool placed = false;
        if (unnamed_) {
            const std::string self = OwnFile(file.Get());
            placed = !existed_ && Link(self, target_);
            if (!placed) {
                named_ = FreeNameBeside(
                    target_, [this, &self](const std::string& name) { return Link(self, name); });
            }
        }
        // Where the file system cannot sync, only the close tells a write
        // that failed, which must be told while the old file is there.
        if (!synced && !file.Close()) {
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
            static_cast<void>(file.Close());
        }
    }

    // Whether the file `self` now has the name `name` too; false where
    // another file has it.
    bool Link(const std::string& self, const std::string& name) const {
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return true;
        }
        if (errno != EEXIST) {
            RefuseFor(errno);
        }
        return false;
    }

    void SetMode(int file, mode_t mode) const {
        if (fchmod(file, mode) != 0) {
            RefuseFor(errno);
        }
    }

    // A write that reaches a full disk or the file-size limit writes what
    // fits and tells nothing; the next one fails with the system's reason.
    void WriteAll(int file, std::string_view bytes) {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                RefuseFor(errno);
            }
            if (count == 0) {
                Refuse("Only " + QString::number(written_ + written) + " bytes could be written");
            }
            written += static_cast<std::size_t>(count);
        }
        written_ += written;
    }

    // Gives the new file the old one's owner and group where the system
    // allows it; adds what it did not allow to `lost`, and returns it.
    FormerOwnership KeepOwnerAndGroup(int file, QStringList& lost) const {
        struct stat made {};
        if (fstat(file, &made) != 0) {
            RefuseFor(errno);
        }
        const bool ownerDiffers = made.st_uid != old_.st_uid;
        const bool groupDiffers = made.st_gid != old_.st_gid;
        if (!ownerDiffers && !groupDiffers) {
            return {};
        }
        if (fchown(file, ownerDiffers ? old_.st_uid : static_cast<uid_t>(-1),
                   groupDiffers ? old_.st_gid : static_cast<gid_t>(-1)) == 0) {
            return {};
        }
        const int refusal = errno;
        // A user who may not give the file away may still give it its group.
        if (ownerDiffers && groupDiffers &&
            fchown(file, static_cast<uid_t>(-1), old_.st_gid) == 0) {
            made.st_gid = old_.st_gid;
        }
        FormerOwnership former;
        QStringList names;
        if (made.st_uid != old_.st_uid) {
            former.owner = old_.st_uid;
            names.push_back(OwnerName(old_.st_uid));
        }
        if (made.st_gid != old_.st_gid) {
            former.group = old_.st_gid;
            names.push_back("group " + GroupName(old_.st_gid));
        }
        former.names = names.join(" and ");
        lost.push_back("its " + former.Which(" and ") + " could not be kept (" +
                       SystemReason(refusal) + "): it belonged to " + Ownership(old_) +
                       ", and now belongs to " + Ownership(made));
        return former;
    }

    // What the new file did not keep of the old one, a sentence for each:
    // "The file … was written, but its owner could not be kept …".
    OwnershipNote Note(const QStringList& lost) const {
        if (lost.isEmpty()) {
            return std::nullopt;
        }
        QString note = "The file " + path_ + " was written, but " + lost.front() + ".";
        for (const QString& more : lost.mid(1)) {
            note += " " + more.left(1).toUpper() + more.mid(1) + ".";
        }
        return note;
    }

    QString path_;
    std::string target_;
    struct stat old_ {};
    bool existed_;
    bool unnamed_ = false;
    std::string named_; // the new file's name while it has one beside the target
    std::size_t written_ = 0;
};

} // namespace

OwnershipNote ReplaceRegularFile(const QString& path, std::string_view bytes) {
    return ReplaceRegularFile(path, [bytes](const BytePieces& put) { put(bytes); });
}

OwnershipNote ReplaceRegularFile(const QString& path,
                                 const std::function<void(const BytePieces&)>& write) {
    return Replacement(path).Write(write);
}

namespace FileReplaceForTests {
void AllowUnnamedFile(bool allowed) {
    unnamedFileAllowed = allowed;
}
void ReadProcessStatusFrom(const std::string& path) {
    processStatusPath = path;
}
} // namespace FileReplaceForTests
