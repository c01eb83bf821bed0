#include "platform/FileReplace.h"

#include "FakeDialogs.h"
#include "FifoWithALateWriter.h"
#include "ScratchFolder.h"
#include "platform/AppError.h"
#include "platform/Printers.h"
#include "platform/ReportJob.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
constexpr uid_t Colleague = 12345;
constexpr gid_t ProjectGroup = 23456;

struct FileReplace : ScratchFolder {
    struct stat Status(const QString& name) const {
        struct stat status {};
        EXPECT_EQ(lstat(Path(name).toLocal8Bit().constData(), &status), 0) << name.toStdString();
        return status;
    }
    QStringList Entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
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

    FakeDialogs user;
};

// Root writes every file: while it lives the process acts as the ordinary
// user nobody, a member of root's group and of the project's group, whom the
// system lets give a file neither to another user nor to a group of others.
class AsGroupMember {
public:
    AsGroupMember() {
        const gid_t groups[] = {0, ProjectGroup};
        EXPECT_EQ(setgroups(2, groups), 0);
        EXPECT_EQ(seteuid(Nobody), 0);
    }
    ~AsGroupMember() {
        EXPECT_EQ(seteuid(0), 0);
        const gid_t groups[] = {0};
        EXPECT_EQ(setgroups(1, groups), 0);
    }
    AsGroupMember(const AsGroupMember&) = delete;
    AsGroupMember& operator=(const AsGroupMember&) = delete;
};

// A report of one line.
void OneLine(TwipsPrinter& printer) {
    printer.PrintLine("One line");
    printer.EndDoc();
}

} // namespace

// Nothing but a regular file is replaced: a named pipe, a device or a folder
// is named as what it is and stays what it was, and nothing is left beside it.
TEST_F(FileReplace, WhatIsNotARegularFileIsRefusedByWhatItIsAndStays) {
    const FifoWithALateWriter pipe(Path("pipe.twl"));
    ASSERT_TRUE(pipe.Made());
    ASSERT_TRUE(QDir().mkdir(Path("folder.twl")));
    fs::create_symlink(Path("pipe.twl").toStdString(), Path("pipe link.twl").toStdString());
    const bool device =
        mknod(Path("null.twl").toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    struct Case {
        const char* name;
        QString reason;
        mode_t kind;
    };
    std::vector<Case> cases = {
        {"pipe.twl", "Is a named pipe", S_IFIFO},
        {"pipe link.twl", "Is a named pipe", S_IFLNK},
        {"folder.twl", "Is a directory", S_IFDIR},
    };
    if (device) {
        cases.push_back({"null.twl", "Is a character device", S_IFCHR});
    }
    const QStringList before = Entries();
    for (const Case& c : cases) {
        const std::optional<NotReplaced> refusal = Refusal(c.name);
        ASSERT_TRUE(refusal.has_value()) << c.name;
        EXPECT_EQ(refusal->reason, c.reason) << c.name;
        EXPECT_TRUE(refusal->fileExisted) << c.name;
        EXPECT_EQ(Status(c.name).st_mode & S_IFMT, c.kind) << c.name;
    }
    EXPECT_EQ(Entries(), before);
}

// A symbolic link stays a link: its target is replaced.
// A file written piece by piece is the pieces in order; a write that fails
// part way leaves the old file as it was and nothing beside it.
TEST_F(FileReplace, AFileWrittenPieceByPieceIsWholeOrNotWrittenAtAll) {
    Write("project.twl", "old");
    ReplaceRegularFile(Path("project.twl"), [](const BytePieces& put) {
        put("one, ");
        put("");
        put("two");
    });
    EXPECT_EQ(Read("project.twl"), "one, two");
    EXPECT_THROW(ReplaceRegularFile(Path("project.twl"),
                                    [](const BytePieces& put) {
                                        put("half");
                                        throw AppError(ErrorNumber::FileError, "stopped");
                                    }),
                 AppError);
    EXPECT_EQ(Read("project.twl"), "one, two");
    EXPECT_EQ(Entries(), QStringList({"project.twl"}));
}

TEST_F(FileReplace, ALinkStaysAndItsTargetIsReplaced) {
    Write("target.twl", "old");
    fs::create_symlink("target.twl", Path("link.twl").toStdString());
    ReplaceRegularFile(Path("link.twl"), "new");
    EXPECT_TRUE(S_ISLNK(Status("link.twl").st_mode));
    EXPECT_EQ(Read("target.twl"), "new");
    EXPECT_EQ(Entries(), QStringList({"link.twl", "target.twl"}));
}

// The file that replaces another is given its owner, its group and its mode,
// set-group-ID bit included, which a change of owner would clear.
TEST_F(FileReplace, ReplacedFilesKeepTheirOwnerGroupAndMode) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root gives a file to another user";
    }
    const mode_t modes[] = {0640, 0664, 02770};
    for (const mode_t mode : modes) {
        Write("shared.twl", "old");
        ASSERT_EQ(chown(Path("shared.twl").toLocal8Bit().constData(), Colleague, ProjectGroup), 0);
        ASSERT_EQ(chmod(Path("shared.twl").toLocal8Bit().constData(), mode), 0);
        ReplaceRegularFile(Path("shared.twl"), "new");
        const struct stat status = Status("shared.twl");
        EXPECT_EQ(status.st_uid, Colleague) << std::oct << mode;
        EXPECT_EQ(status.st_gid, ProjectGroup) << std::oct << mode;
        EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(Read("shared.twl"), "new");
    }
    EXPECT_TRUE(user.shown.empty());
}

// A member of the project's group saves a colleague's file: only root gives
// a file to another user, so it becomes the member's, and the user is told,
// the file written all the same. The group is the project's still, where it
// is one of the member's; where it is not, that is told too.
TEST_F(FileReplace, AnOwnerOrGroupThatCannotBeKeptIsToldAndTheFileWritten) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as another user, which only root may";
    }
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    struct Case {
        gid_t group;
        gid_t kept;
        QString told;
    };
    const Case cases[] = {
        {ProjectGroup, ProjectGroup,
         "its owner could not be kept (Operation not permitted): it belonged to 12345, group "
         "23456, and now belongs to nobody, group 23456."},
        {34567, 0,
         "its owner and group could not be kept (Operation not permitted): it belonged to 12345, "
         "group 34567, and now belongs to nobody, group root."},
    };
    for (const Case& c : cases) {
        user.shown.clear();
        Write("shared.twl", "old");
        ASSERT_EQ(chown(Path("shared.twl").toLocal8Bit().constData(), Colleague, c.group), 0);
        ASSERT_EQ(chmod(Path("shared.twl").toLocal8Bit().constData(), 0666), 0);
        {
            const AsGroupMember member;
            ReplaceRegularFile(Path("shared.twl"), "new");
        }
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>({"The file " + Path("shared.twl") +
                                                             " was written, but " + c.told}));
        const struct stat status = Status("shared.twl");
        EXPECT_EQ(status.st_uid, Nobody);
        EXPECT_EQ(status.st_gid, c.kept);
        EXPECT_EQ(status.st_mode & 07777, 0666u);
        EXPECT_EQ(Read("shared.twl"), "new");
    }
}

// A file the system does not let this user write is refused, though the
// folder would let them put another in its place.
TEST_F(FileReplace, AFileThisUserMayNotWriteIsRefusedInAFolderTheyMayWrite) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as another user, which only root may";
    }
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    Write("colleague.twl", "old");
    ASSERT_EQ(chown(Path("colleague.twl").toLocal8Bit().constData(), Colleague, ProjectGroup), 0);
    ASSERT_EQ(chmod(Path("colleague.twl").toLocal8Bit().constData(), 0644), 0);
    std::optional<NotReplaced> refusal;
    {
        const AsGroupMember member;
        refusal = Refusal("colleague.twl");
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->reason, "Permission denied");
    EXPECT_EQ(Read("colleague.twl"), "old");
    EXPECT_EQ(Status("colleague.twl").st_uid, Colleague);
    EXPECT_EQ(Entries(), QStringList({"colleague.twl"}));
}

// The system lets root write over a file whose owner took away the owner's
// write permission; the project file, an export and a PDF refuse it all the
// same, in the same words, and leave it as it was.
TEST_F(FileReplace, EveryWriterRefusesAFileItsOwnerMayNotWrite) {
    Printers::System none; // the PDF file is the current printer
    Printers::SetSystemForTests(&none);
    Write("kept.pdf", "old");
    ASSERT_EQ(chmod(Path("kept.pdf").toLocal8Bit().constData(), 0444), 0);
    try {
        SaveTextFile(Path("kept.pdf"), "new", "The rating table was not exported");
        ADD_FAILURE() << "saved";
    } catch (const AppError& error) {
        EXPECT_EQ(error.description, "The rating table was not exported: the file " +
                                         Path("kept.pdf").toStdString() +
                                         " could not be written (Permission denied). The file "
                                         "on disk is unchanged");
    }
    user.fileNames.push_back(Path("kept.pdf"));
    PrintReport("Test Report", OneLine, ErrorStyle::NumberFirstTitled);
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({"Error Number: 482, Can not write the PDF file " +
                                    Path("kept.pdf") + ": Permission denied"}));
    EXPECT_EQ(Read("kept.pdf"), "old");
    EXPECT_EQ(Status("kept.pdf").st_mode & 07777, 0444u);
    EXPECT_EQ(Entries(), QStringList({"kept.pdf"}));
    Printers::SetSystemForTests(nullptr);
}

// On a read-only file system the system's own reason is given, for a file
// that is there as for a new one. Staged in a child process with a mount
// namespace of its own, where the system allows it.
TEST_F(FileReplace, AReadOnlyFileSystemIsToldAsSuch) {
    const std::string mountPoint = Path("mounted").toStdString();
    ASSERT_TRUE(QDir().mkdir(Path("mounted")));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, nullptr) != 0) {
            _exit(77);
        }
        // One the user may write and one its owner may not: the file
        // system's refusal is the reason of both.
        for (const auto& [name, mode] :
             {std::pair{"mounted/old.twl", 0644}, std::pair{"mounted/locked.twl", 0444}}) {
            QFile old(Path(name));
            if (!old.open(QIODevice::WriteOnly) || old.write("old") != 3 ||
                chmod(Path(name).toLocal8Bit().constData(), mode) != 0) {
                _exit(2);
            }
        }
        if (mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            _exit(77);
        }
        int wrong = 0;
        for (const auto& [name, existed] :
             {std::pair{"mounted/old.twl", true}, std::pair{"mounted/locked.twl", true},
              std::pair{"mounted/new.twl", false}}) {
            const std::optional<NotReplaced> refusal = Refusal(name);
            const QString told = refusal ? refusal->reason : "replaced";
            std::fprintf(stderr, "%s: %s\n", name, told.toLocal8Bit().constData());
            if (!refusal || told != "Read-only file system" || refusal->fileExisted != existed) {
                ++wrong;
            }
        }
        _exit(wrong == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "this system lets no test mount a file system";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
