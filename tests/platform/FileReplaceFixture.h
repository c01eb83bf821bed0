#pragma once

#include "AccessLists.h"
#include "AsGroupMember.h"
#include "FakeDialogs.h"
#include "ScratchFolder.h"
#include "platform/FileReplace.h"
#include "platform/NotReplaced.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

// A folder of files to replace.
struct FileReplace : ScratchFolder {
    static constexpr uid_t Colleague = 12345;
    static constexpr gid_t ProjectGroup = 23456;

    struct stat Status(const QString& name) const {
        struct stat status {};
        EXPECT_EQ(lstat(Path(name).toLocal8Bit().constData(), &status), 0) << name.toStdString();
        return status;
    }
    // What the folder holds, or its subfolder `folder`.
    QStringList Entries(const QString& folder = QString()) const {
        return QDir(folder.isEmpty() ? dir.path() : Path(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }
    // Gives the file `name` the other name `other` (a hard link); whether
    // the system let it.
    [[nodiscard]] bool HardLink(const QString& name, const QString& other) const {
        return link(QFile::encodeName(Path(name)).constData(),
                    QFile::encodeName(Path(other)).constData()) == 0;
    }
    // Whether the file system of the folder keeps access lists.
    bool KeepsAccessLists() const {
        using namespace AccessLists;
        Write("probe", "");
        const bool keeps =
            Give(Path("probe"), AccessName,
                 Of({{Owner, 6}, {User, 6, Colleague}, {Group, 0}, {Mask, 6}, {Others, 0}}));
        QFile::remove(Path("probe"));
        return keeps;
    }
    // Makes the folder's subfolder "team", whose new files take its default
    // `list`; false where the file system keeps no access lists.
    bool TeamFolderWith(const std::string& list) const {
        EXPECT_TRUE(QDir().mkdir(Path("team")));
        if (AccessLists::Give(Path("team"), AccessLists::DefaultName, list)) {
            return true;
        }
        EXPECT_EQ(errno, EOPNOTSUPP);
        return false;
    }
    // Writes `name` as the colleague's file, of `group` and `mode`; whether
    // the system let it.
    [[nodiscard]] bool ColleaguesFile(const QString& name, gid_t group, mode_t mode) const {
        Write(name, "old");
        const QByteArray file = Path(name).toLocal8Bit();
        return chown(file.constData(), Colleague, group) == 0 && chmod(file.constData(), mode) == 0;
    }
    // What the file `name` is beside its bytes, as a save into it keeps it:
    // the file itself (its inode), its owner, group, mode and names, its
    // access list and its user attributes.
    std::string AllButBytes(const QString& name) const {
        const struct stat status = Status(name);
        const QByteArray path = QFile::encodeName(Path(name));
        std::string names(4096, '\0');
        const ssize_t size = listxattr(path.constData(), names.data(), names.size());
        names.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        std::ostringstream all;
        all << "inode " << status.st_ino << ", owner " << status.st_uid << ", group "
            << status.st_gid << ", mode " << std::oct << (status.st_mode & 07777) << std::dec
            << ", links " << status.st_nlink << ", list "
            << QByteArray::fromStdString(
                   AccessLists::AttributeOf(Path(name), AccessLists::AccessName))
                   .toHex()
                   .toStdString();
        for (std::size_t start = 0; start < names.size(); start += std::strlen(&names[start]) + 1) {
            const std::string attribute = &names[start];
            if (attribute.starts_with("user.")) {
                all << ", " << attribute << "="
                    << AccessLists::AttributeOf(Path(name), attribute.c_str());
            }
        }
        return all.str();
    }
    // The files of the folder that another user, a member of the project's
    // group, may open to read; the process must be root's.
    QStringList OthersRead() const {
        QStringList read;
        const AsGroupMember other(ProjectGroup);
        for (const QString& name : Entries()) {
            QFile file(Path(name));
            if (file.open(QIODevice::ReadOnly)) {
                read.push_back(name);
            }
        }
        return read;
    }
    // The refusal of a replacement of `name`; nullopt where it was replaced.
    std::optional<NotReplaced> Refusal(const QString& name) const {
        try {
            ReplaceRegularFile(Path(name), "new");
        } catch (const NotReplaced& refusal) {
            return refusal;
        }
        return std::nullopt;
    }

    // What `inside` returns, 0 where all went as it should, run in a child
    // process with a mount namespace of its own, where a file system of
    // `type` is mounted on the folder's "mounted"; CannotMount where the
    // system lets no test mount one.
    static constexpr int CannotMount = 77;
    int InMountedFolder(const char* type, const std::function<int()>& inside) const {
        const std::string mountPoint = Path("mounted").toStdString();
        EXPECT_TRUE(QDir().mkdir(Path("mounted")));
        const pid_t child = fork();
        if (child == 0) {
            if (unshare(CLONE_NEWNS) != 0 ||
                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount(type, mountPoint.c_str(), type, 0, nullptr) != 0) {
                _exit(CannotMount);
            }
            _exit(inside());
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    FakeDialogs user;
};

// While it lives, a replacement uses an unnamed file where the file system
// has them, if `allowed`; else the named file of a file system that has none.
class UnnamedFiles {
public:
    explicit UnnamedFiles(bool allowed) { FileReplaceForTests::AllowUnnamedFile(allowed); }
    ~UnnamedFiles() { FileReplaceForTests::AllowUnnamedFile(true); }
    UnnamedFiles(const UnnamedFiles&) = delete;
    UnnamedFiles& operator=(const UnnamedFiles&) = delete;
};

// The user's umask for a new file while it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : before_(umask(mask)) {}
    ~Umask() { umask(before_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t before_;
};
