#include "platform/FileReplace.h"

#include "platform/Dialogs.h"
#include "platform/FileDescriptor.h"
#include "platform/FileFailure.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// As many links as the system follows in one path.
constexpr int MaxLinksFollowed = 40;

// The file at the end of a chain of symbolic links from `path`.
std::string FinalTarget(const QString& path) {
    namespace fs = std::filesystem;
    fs::path target(QFile::encodeName(path).toStdString());
    for (int links = 0; links < MaxLinksFollowed; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) {
            return target.string();
        }
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            throw NotReplaced{SystemReason(error.value()), true};
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    throw NotReplaced{SystemReason(ELOOP), true};
}

// A name for a file beside `target`, after it.
std::string NameBeside(const std::string& target) {
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = target + ".";
    for (int letter = 0; letter < 6; ++letter) {
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
    }
    return name;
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

QString Ownership(const struct stat& status) {
    return NameOf(status.st_uid, getpwuid_r, &passwd::pw_name) + ", group " +
           NameOf(status.st_gid, getgrgid_r, &group::gr_name);
}

// A new file that is to take the place of another, removed unless it did.
class Replacement {
public:
    explicit Replacement(const QString& path)
        : path_(path), target_(FinalTarget(path)), existed_(stat(target_.c_str(), &old_) == 0) {}
    ~Replacement() {
        if (!temporary_.empty()) {
            unlink(temporary_.c_str());
        }
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    void Write(const std::function<void(const BytePieces&)>& write) {
        if (existed_) {
            CheckReplaceable();
        }
        FileDescriptor file(CreateTemporary());
        write([this, &file](std::string_view piece) { WriteAll(file.Get(), piece); });
        std::optional<QString> note;
        if (existed_) {
            note = KeepOwnerAndGroup(file.Get());
            // After the owner: a change of owner clears the set-id bits.
            if (fchmod(file.Get(), old_.st_mode & 07777) != 0) {
                RefuseFor(errno);
            }
        }
        // The data on the disk before the name is: a crash between the two
        // leaves the old file, never an empty new one. A file system that
        // cannot sync (EINVAL) has nothing to wait for.
        if ((fsync(file.Get()) != 0 && errno != EINVAL) || !file.Close()) {
            RefuseFor(errno);
        }
        if (rename(temporary_.c_str(), target_.c_str()) != 0) {
            RefuseFor(errno);
        }
        temporary_.clear();
        if (note) {
            Dialogs::Message(*note);
        }
    }

private:
    [[noreturn]] void Refuse(const QString& reason) const { throw NotReplaced{reason, existed_}; }
    [[noreturn]] void RefuseFor(int errorNumber) const { Refuse(SystemReason(errorNumber)); }

    void CheckReplaceable() const {
        if (const std::optional<QString> reason = NotRegularReason(old_.st_mode)) {
            Refuse(*reason);
        }
        if (faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
            RefuseFor(errno);
        }
        if ((old_.st_mode & S_IWUSR) == 0) {
            RefuseFor(EACCES);
        }
    }

    int CreateTemporary() {
        while (true) {
            const std::string name = NameBeside(target_);
            // Mode as any program's new file, the user's umask applied; a file
            // that replaces another gets the other's mode.
            const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (file >= 0) {
                temporary_ = name;
                return file;
            }
            if (errno != EEXIST) {
                RefuseFor(errno);
            }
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
    // allows it; the words that tell what it did not allow.
    std::optional<QString> KeepOwnerAndGroup(int file) const {
        struct stat made {};
        if (fstat(file, &made) != 0) {
            RefuseFor(errno);
        }
        const bool ownerDiffers = made.st_uid != old_.st_uid;
        const bool groupDiffers = made.st_gid != old_.st_gid;
        if (!ownerDiffers && !groupDiffers) {
            return std::nullopt;
        }
        if (fchown(file, ownerDiffers ? old_.st_uid : static_cast<uid_t>(-1),
                   groupDiffers ? old_.st_gid : static_cast<gid_t>(-1)) == 0) {
            return std::nullopt;
        }
        const int refusal = errno;
        // A user who may not give the file away may still give it its group.
        if (ownerDiffers && groupDiffers &&
            fchown(file, static_cast<uid_t>(-1), old_.st_gid) == 0) {
            made.st_gid = old_.st_gid;
        }
        const bool ownerLost = made.st_uid != old_.st_uid;
        const bool groupLost = made.st_gid != old_.st_gid;
        const QString lost = ownerLost && groupLost ? "owner and group"
                             : ownerLost            ? "owner"
                                                    : "group";
        return "The file " + path_ + " was written, but its " + lost + " could not be kept (" +
               SystemReason(refusal) + "): it belonged to " + Ownership(old_) +
               ", and now belongs to " + Ownership(made) + ".";
    }

    QString path_;
    std::string target_;
    struct stat old_ {};
    bool existed_;
    std::string temporary_; // empty once it took the old file's place, or before it is made
    std::size_t written_ = 0;
};

} // namespace

void ReplaceRegularFile(const QString& path, std::string_view bytes) {
    ReplaceRegularFile(path, [bytes](const BytePieces& put) { put(bytes); });
}

void ReplaceRegularFile(const QString& path, const std::function<void(const BytePieces&)>& write) {
    Replacement(path).Write(write);
}
