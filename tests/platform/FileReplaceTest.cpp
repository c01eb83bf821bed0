#include "platform/FileReplace.h"

#include "AsGroupMember.h"
#include "FifoWithALateWriter.h"
#include "FileReplaceFixture.h"
#include "FileSizeLimited.h"
#include "LeaseHolder.h"
#include "platform/AppError.h"
#include "platform/NotReplaced.h"
#include "platform/Printers.h"
#include "platform/ReportJob.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <grp.h>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = AsGroupMember::Nobody;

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

// A file written piece by piece is the pieces in order; a write that fails
// part way leaves the old file as it was and nothing beside it.
TEST_F(FileReplace, AFileWrittenPieceByPieceIsWholeOrNotWrittenAtAll) {
    Write("project.twl", "old");
    EXPECT_NO_THROW(ReplaceRegularFile(Path("project.twl"), [](const BytePieces& put) {
        put("one, ");
        put("");
        put("two");
    }));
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

// A symbolic link stays a link: its target is replaced.
TEST_F(FileReplace, ALinkStaysAndItsTargetIsReplaced) {
    Write("target.twl", "old");
    fs::create_symlink("target.twl", Path("link.twl").toStdString());
    EXPECT_NO_THROW(ReplaceRegularFile(Path("link.twl"), "new"));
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
        EXPECT_NO_THROW(ReplaceRegularFile(Path("shared.twl"), "new"));
        const struct stat status = Status("shared.twl");
        EXPECT_EQ(status.st_uid, Colleague) << std::oct << mode;
        EXPECT_EQ(status.st_gid, ProjectGroup) << std::oct << mode;
        EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(Read("shared.twl"), "new");
    }
}

// A file with another name (a hard link) is written into, so that each of
// its names shows what was saved and the file stays one: a new file would
// part the names. Nothing is left beside it, with or without an unnamed
// safety copy.
TEST_F(FileReplace, AFileWithOtherNamesIsWrittenIntoAndEachNameShowsTheSave) {
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        Write("project.twl", "the old project, longer than the new");
        ASSERT_TRUE(HardLink("project.twl", "other name.twl"));
        const std::string before = AllButBytes("project.twl");
        EXPECT_NO_THROW(ReplaceRegularFile(Path("project.twl"), "new"));
        EXPECT_EQ(Read("other name.twl"), "new") << "unnamed " << unnamed;
        EXPECT_EQ(Read("project.twl"), "new");
        EXPECT_EQ(AllButBytes("project.twl"), before);
        EXPECT_EQ(Entries(), QStringList({"other name.twl", "project.twl"}));
        ASSERT_TRUE(QFile::remove(Path("other name.twl")));
    }
}

// A save into the file itself opens it to write, which another program's
// lease on it holds back, as it holds back Open: the save waits, the
// hourglass showing, until that program lets the file go.
TEST_F(FileReplace, ASaveIntoTheFileWaitsForAnotherProgramToLetItGo) {
    Write("leased.twl", "old");
    ASSERT_TRUE(HardLink("leased.twl", "linked.twl"));
    bool waited = false;
    const LeaseHolder holder(Path("leased.twl"));
    if (!holder.Granted()) {
        GTEST_SKIP() << "this system grants no lease here";
    }
    EXPECT_NO_THROW(ReplaceRegularFile(Path("leased.twl"), "new", [&waited] { waited = true; }));
    EXPECT_TRUE(waited);
    EXPECT_TRUE(holder.AskedToLetGo());
    EXPECT_EQ(Read("linked.twl"), "new");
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
        const AsGroupMember member(ProjectGroup);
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
// same, each naming what it did not do, the file and the system's reason in
// the same words, and saying that the file on disk is unchanged, as it is.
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
    EXPECT_EQ(
        user.MessageTexts(),
        std::vector<QString>({"Error Number: 482, Can not write the PDF file " + Path("kept.pdf") +
                              ": Permission denied. The file on disk is unchanged"}));
    EXPECT_EQ(Read("kept.pdf"), "old");
    EXPECT_EQ(Status("kept.pdf").st_mode & 07777, 0444u);
    EXPECT_EQ(Entries(), QStringList({"kept.pdf"}));
    Printers::SetSystemForTests(nullptr);
}

// On a read-only file system the system's own reason is given, for a file
// that is there as for a new one. Staged in a child process with a mount
// namespace of its own, where the system allows it.
TEST_F(FileReplace, AReadOnlyFileSystemIsToldAsSuch) {
    const int wrong = InMountedFolder("tmpfs", [this] {
        // One the user may write and one its owner may not: the file
        // system's refusal is the reason of both.
        for (const auto& [name, mode] :
             {std::pair{"mounted/old.twl", 0644}, std::pair{"mounted/locked.twl", 0444}}) {
            QFile old(Path(name));
            if (!old.open(QIODevice::WriteOnly) || old.write("old") != 3 ||
                chmod(Path(name).toLocal8Bit().constData(), mode) != 0) {
                return 2;
            }
        }
        if (mount(nullptr, Path("mounted").toLocal8Bit().constData(), nullptr,
                  MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            return CannotMount;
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
        return wrong == 0 ? 0 : 1;
    });
    if (wrong == CannotMount) {
        GTEST_SKIP() << "this system lets no test mount a file system";
    }
    EXPECT_EQ(wrong, 0);
}

// A private project in a folder others may list: while it is saved, another
// user opens every file in the folder, before the first byte and after the
// last, and reads none. An unnamed file is not there to open; a named one is
// its owner's alone. Either way the project keeps its mode, and a new
// project takes the mode of any program's new file.
TEST_F(FileReplace, NoOtherUserCanReadAByteOfTheNewFileWhileItIsWritten) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as another user, which only root may";
    }
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const Umask mask(022);
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        Write("private.twl", "old");
        ASSERT_EQ(chmod(Path("private.twl").toLocal8Bit().constData(), 0600), 0);
        QStringList beside;
        QStringList readBefore;
        QStringList readAfter;
        for (const QString& name : {QString("private.twl"), QString("new.twl")}) {
            EXPECT_NO_THROW(ReplaceRegularFile(Path(name), [&](const BytePieces& put) {
                readBefore += OthersRead();
                put("new, private");
                readAfter += OthersRead();
                beside += Entries();
            }));
        }
        EXPECT_EQ(readBefore, QStringList()) << "unnamed " << unnamed;
        EXPECT_EQ(readAfter, QStringList()) << "unnamed " << unnamed;
        if (unnamed) {
            EXPECT_EQ(beside, QStringList({"private.twl", "private.twl"}));
        } else {
            EXPECT_EQ(beside.size(), 4);
        }
        EXPECT_EQ(Read("private.twl"), "new, private");
        EXPECT_EQ(Status("private.twl").st_mode & 07777, 0600u) << "unnamed " << unnamed;
        EXPECT_EQ(Status("new.twl").st_mode & 07777, 0644u) << "unnamed " << unnamed;
        EXPECT_EQ(Entries(), QStringList({"new.twl", "private.twl"}));
        ASSERT_TRUE(QFile::remove(Path("new.twl")));
    }
}

// A save into the file itself (here one with another name) writes the whole
// project to a safety copy first: another user who opens every file in the
// folder meanwhile reads none of it. Unnamed, it is not there to open;
// named, it is the user's alone, whatever the umask.
TEST_F(FileReplace, NoOtherUserCanReadTheSafetyCopyOfASaveIntoTheFile) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as another user, which only root may";
    }
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const Umask mask(0);
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        Write("project.twl", "old");
        ASSERT_EQ(chmod(Path("project.twl").toLocal8Bit().constData(), 0644), 0);
        ASSERT_TRUE(HardLink("project.twl", "linked.twl"));
        QStringList read;
        qsizetype beside = 0;
        EXPECT_NO_THROW(ReplaceRegularFile(Path("project.twl"), [&](const BytePieces& put) {
            put("new");
            read = OthersRead();
            beside = Entries().size();
        }));
        EXPECT_EQ(read, QStringList({"linked.twl", "project.twl"})) << "unnamed " << unnamed;
        EXPECT_EQ(beside, unnamed ? 2 : 3);
        EXPECT_EQ(Read("linked.twl"), "new");
        EXPECT_EQ(Entries(), QStringList({"linked.twl", "project.twl"}));
        ASSERT_TRUE(QFile::remove(Path("linked.twl")));
    }
}

// A save killed before the new file takes the project's name leaves the
// project as it was and, where the file system has unnamed files, nothing
// beside it: the next save does not meet a stray file either. So too a save
// into the file itself (one with another name) killed while its safety copy
// is written.
TEST_F(FileReplace, ASaveKilledBeforeTheNewFileHasItsNameLeavesOnlyTheProject) {
    for (const bool linked : {false, true}) {
        Write("killed.twl", "old");
        if (linked) {
            ASSERT_TRUE(HardLink("killed.twl", "linked.twl"));
        }
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            ReplaceRegularFile(Path("killed.twl"), [](const BytePieces& put) {
                put(std::string(1 << 20, 'x'));
                raise(SIGKILL);
            });
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(Read("killed.twl"), "old") << "linked " << linked;
        EXPECT_EQ(Entries(),
                  linked ? QStringList({"killed.twl", "linked.twl"}) : QStringList({"killed.twl"}));
    }
}

// A file name at the system's longest, 255 bytes, or a byte or a few short
// of it, as about 125 Cyrillic letters make one: a project of such a name is
// made new and saved over, with or without an unnamed file.
TEST_F(FileReplace, AFileOfTheLongestNameIsMadeAndReplaced) {
    const long longest = pathconf(dir.path().toLocal8Bit().constData(), _PC_NAME_MAX);
    if (longest != 255) {
        GTEST_SKIP() << "this file system's longest name is not 255 bytes";
    }
    const QString cyrillic = QString(125, QChar(0x0416)); // 250 bytes
    const QString names[] = {QString(251, 'a') + ".twl", QString(245, 'b') + ".twl",
                             cyrillic + ".twl", cyrillic + "x.twl"};
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        for (const QString& name : names) {
            for (const char* content : {"made", "replaced"}) {
                std::optional<NotReplaced> refusal;
                try {
                    EXPECT_NO_THROW(ReplaceRegularFile(Path(name), content));
                } catch (const NotReplaced& notReplaced) {
                    refusal = notReplaced;
                }
                EXPECT_FALSE(refusal.has_value())
                    << name.toLocal8Bit().size() << " bytes, unnamed " << unnamed << ": "
                    << refusal->reason.toStdString();
                EXPECT_EQ(Read(name), content);
            }
            EXPECT_EQ(Entries(), QStringList({name}));
            ASSERT_TRUE(QFile::remove(Path(name)));
        }
    }
}

// A link that another user made in a folder every user may write and that
// has the sticky bit, as /tmp has, may lead a save to any file the user may
// write: it is refused by its name and nothing is written, whatever the
// system's own guard against such links says. The user's own link there,
// in the user's folder or another's, the folder owner's, and another user's
// in a folder not shared that way, are saved through.
TEST_F(FileReplace, ALinkAnotherUserMadeInASharedStickyFolderIsRefused) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root gives a link to another user";
    }
    ASSERT_TRUE(QDir().mkdir(Path("shared")));
    ASSERT_TRUE(QDir().mkdir(Path("home")));
    const QByteArray folder = Path("shared").toLocal8Bit();
    const QByteArray link = Path("shared/report.pdf").toLocal8Bit();
    struct Case {
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    };
    const Case cases[] = {
        {01777, 0, Nobody, false},     {01777, 0, 0, true},     {01777, Nobody, 0, true},
        {01777, Nobody, Nobody, true}, {0777, 0, Nobody, true}, {01775, 0, Nobody, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(chown(folder.constData(), c.folderOwner, 0), 0);
        ASSERT_EQ(chmod(folder.constData(), c.folderMode), 0);
        Write("home/notes.txt", "notes");
        ASSERT_EQ(chmod(Path("home/notes.txt").toLocal8Bit().constData(), 0600), 0);
        ASSERT_EQ(symlink(Path("home/notes.txt").toLocal8Bit().constData(), link.constData()), 0);
        ASSERT_EQ(lchown(link.constData(), c.linkOwner, 0), 0);

        const std::optional<NotReplaced> refusal = Refusal("shared/report.pdf");
        if (c.followed) {
            EXPECT_FALSE(refusal.has_value()) << std::oct << c.folderMode << " " << c.linkOwner;
            EXPECT_EQ(Read("home/notes.txt"), "new");
        } else {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->reason, "The link " + Path("shared/report.pdf") +
                                           ", another user's in a folder that every user may "
                                           "write, is not followed");
            EXPECT_TRUE(refusal->fileExisted);
            EXPECT_EQ(Read("home/notes.txt"), "notes");
            EXPECT_EQ(Status("home/notes.txt").st_mode & 07777, 0600u);
        }
        EXPECT_TRUE(S_ISLNK(Status("shared/report.pdf").st_mode));
        EXPECT_EQ(Entries("shared"), QStringList({"report.pdf"}));
        EXPECT_EQ(Entries("home"), QStringList({"notes.txt"}));
        ASSERT_EQ(unlink(link.constData()), 0);
    }
    // The user's own link to such a link is refused at the planted one.
    ASSERT_EQ(chmod(folder.constData(), 01777), 0);
    Write("home/notes.txt", "notes");
    ASSERT_EQ(symlink(Path("home/notes.txt").toLocal8Bit().constData(), link.constData()), 0);
    ASSERT_EQ(lchown(link.constData(), Nobody, 0), 0);
    fs::create_symlink(link.toStdString(), Path("mine.pdf").toStdString());
    const std::optional<NotReplaced> refusal = Refusal("mine.pdf");
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->reason.startsWith("The link " + Path("shared/report.pdf") + ", "));
    EXPECT_EQ(Read("home/notes.txt"), "notes");
}

// A file that another user made in a folder that has the sticky bit and
// that others may write, every user or the folder's group, would take the
// saved data and stay theirs: it is refused by its name and nothing is
// written, even for root, whatever the system's own guard against such files
// says, and at the end of the user's own link too. The user's own file there,
// the folder owner's, and another user's in a folder not shared that way,
// are replaced.
TEST_F(FileReplace, AFileAnotherUserMadeInASharedStickyFolderIsRefused) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root gives a file to another user";
    }
    ASSERT_TRUE(QDir().mkdir(Path("shared")));
    const QByteArray folder = Path("shared").toLocal8Bit();
    const QByteArray file = Path("shared/report.twl").toLocal8Bit();
    const QString refused = "The file " + Path("shared/report.twl") +
                            ", another user's in a folder that other users may write and that "
                            "has the sticky bit, is not replaced";
    struct Case {
        mode_t folderMode;
        uid_t folderOwner;
        uid_t fileOwner;
        bool replaced;
    };
    const Case cases[] = {
        {01777, 0, Nobody, false},     {01770, 0, Nobody, false}, {01775, 0, Nobody, false},
        {01777, Nobody, Nobody, true}, {01777, Nobody, 0, true},  {01777, 0, 0, true},
        {0777, 0, Nobody, true},       {01755, 0, Nobody, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(chown(folder.constData(), c.folderOwner, 0), 0);
        ASSERT_EQ(chmod(folder.constData(), c.folderMode), 0);
        Write("shared/report.twl", "old");
        ASSERT_EQ(chown(file.constData(), c.fileOwner, 0), 0);
        ASSERT_EQ(chmod(file.constData(), 0666), 0);

        const std::optional<NotReplaced> refusal = Refusal("shared/report.twl");
        const std::string what = QString("%1 folder of %2, file of %3")
                                     .arg(c.folderMode, 0, 8)
                                     .arg(c.folderOwner)
                                     .arg(c.fileOwner)
                                     .toStdString();
        if (c.replaced) {
            EXPECT_FALSE(refusal.has_value()) << what;
            EXPECT_EQ(Read("shared/report.twl"), "new") << what;
        } else {
            ASSERT_TRUE(refusal.has_value()) << what;
            EXPECT_EQ(refusal->reason, refused) << what;
            EXPECT_TRUE(refusal->fileExisted) << what;
            EXPECT_EQ(Read("shared/report.twl"), "old") << what;
        }
        const struct stat status = Status("shared/report.twl");
        EXPECT_EQ(status.st_uid, c.fileOwner) << what;
        EXPECT_EQ(status.st_mode & 07777, 0666u) << what;
        EXPECT_EQ(Entries("shared"), QStringList({"report.twl"})) << what;
        ASSERT_EQ(unlink(file.constData()), 0);
    }
    ASSERT_EQ(chmod(folder.constData(), 01777), 0);
    Write("shared/report.twl", "old");
    ASSERT_EQ(chown(file.constData(), Nobody, 0), 0);
    fs::create_symlink(file.toStdString(), Path("mine.twl").toStdString());
    const std::optional<NotReplaced> refusal = Refusal("mine.twl");
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->reason, refused);
    EXPECT_EQ(Read("shared/report.twl"), "old");
}

// A save that fails leaves the old file as it was, or no file where there
// was none, and nothing beside it, whether its new file had no name or was
// named beside the project, and whether it was to write into the old file
// itself, its safety copy then refused.
TEST_F(FileReplace, AFailedSaveLeavesNothingBesideTheProject) {
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        Write("old.twl", "old");
        Write("in place.twl", "old");
        ASSERT_TRUE(HardLink("in place.twl", "linked.twl"));
        for (const auto& [name, left] :
             {std::pair{"old.twl", "The file on disk is unchanged"},
              std::pair{"new.twl", "No file was made"},
              std::pair{"in place.twl", "The file on disk is unchanged"}}) {
            std::optional<NotReplaced> refusal;
            {
                const FileSizeLimited full(2);
                refusal = Refusal(name);
            }
            ASSERT_TRUE(refusal.has_value()) << name;
            EXPECT_EQ(refusal->reason, "File too large") << name;
            EXPECT_EQ(WhatWasLeft(*refusal), left) << name << ", unnamed " << unnamed;
            EXPECT_EQ(Entries(), QStringList({"in place.twl", "linked.twl", "old.twl"}))
                << name << ", unnamed " << unnamed;
        }
        EXPECT_EQ(Read("old.twl"), "old");
        EXPECT_EQ(Read("linked.twl"), "old");
        ASSERT_TRUE(QFile::remove(Path("linked.twl")));
    }
}

// The name beside a project whose name is near the longest, 255 bytes, is
// cut between two letters wherever in a letter the room for the stop and
// six letters ends: the project's name cut there, a stop and six letters.
TEST_F(FileReplace, TheNameBesideALongNameIsCutBetweenLetters) {
    const long longest = pathconf(dir.path().toLocal8Bit().constData(), _PC_NAME_MAX);
    if (longest != 255) {
        GTEST_SKIP() << "this file system's longest name is not 255 bytes";
    }
    const QChar zhe(0x0416);   // two bytes
    const QChar zhong(0x4E2D); // three bytes
    struct Case {
        QString name;
        std::size_t kept; // bytes; 248 would leave room
    };
    const Case cases[] = {
        {QString(125, zhe) + "x.twl", 248},       // the room ends before a letter
        {"x" + QString(125, zhe) + ".twl", 247},  // in its second byte
        {"x" + QString(83, zhong) + ".twl", 247}, // in its second of three
        {QString(83, zhong) + ".twl", 246},       // in its third
    };
    const UnnamedFiles allowed(false);
    for (const Case& c : cases) {
        const std::string project = QFile::encodeName(c.name).toStdString();
        std::vector<std::string> beside;
        EXPECT_NO_THROW(ReplaceRegularFile(Path(c.name), [&](const BytePieces& put) {
            put("new");
            for (const auto& entry : fs::directory_iterator(dir.path().toStdString())) {
                beside.push_back(entry.path().filename().string());
            }
        }));
        ASSERT_EQ(beside.size(), 1u);
        const std::string& name = beside.front();
        EXPECT_EQ(name.size(), c.kept + 7) << project.size();
        EXPECT_EQ(name.substr(0, c.kept), project.substr(0, c.kept)) << project.size();
        EXPECT_EQ(name.substr(c.kept, 1), ".");
        EXPECT_EQ(QString::fromStdString(name).toStdString(), name) << "not UTF-8";
        EXPECT_EQ(Entries(), QStringList({c.name}));
        ASSERT_TRUE(QFile::remove(Path(c.name)));
    }
}

namespace {

// While it lives, the system shows this process no umask.
class UmaskNotShown {
public:
    explicit UmaskNotShown(const QString& missing) {
        FileReplaceForTests::ReadProcessStatusFrom(missing.toStdString());
    }
    ~UmaskNotShown() { FileReplaceForTests::ReadProcessStatusFrom("/proc/self/status"); }
    UmaskNotShown(const UmaskNotShown&) = delete;
    UmaskNotShown& operator=(const UmaskNotShown&) = delete;
};

} // namespace

// Where the system does not show this process its umask, it is learnt by
// setting it and set back: under a umask of 077 each new project is its
// owner's alone, the second as the first.
TEST_F(FileReplace, AUmaskTheSystemDoesNotShowIsLearntAndLeftAsItWas) {
    const UnnamedFiles allowed(false); // an unnamed file takes it from the system itself
    const Umask mask(077);
    const UmaskNotShown notShown(Path("no status"));
    for (const char* name : {"first.twl", "second.twl"}) {
        EXPECT_NO_THROW(ReplaceRegularFile(Path(name), "new"));
        EXPECT_EQ(Status(name).st_mode & 07777, 0600u) << name;
    }
    EXPECT_EQ(umask(077), 077u);
}
