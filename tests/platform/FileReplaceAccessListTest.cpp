#include "AccessLists.h"
#include "AsGroupMember.h"
#include "FileReplaceFixture.h"
#include "MayDo.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace AccessLists;

namespace {

constexpr char ProjectAttribute[] = "user.project";

// A user whom no group names.
constexpr std::uint32_t Bob = 34567;
constexpr uid_t Nobody = AsGroupMember::Nobody;
// A group of others than the project's.
constexpr gid_t OtherGroup = 45678;

} // namespace

// A file that lets one colleague in by its access list, and another group
// by name, keeps the list, its mode, set-group-ID bit included, and its
// user attribute, with or without an unnamed file, and saved by root over a
// colleague's file as over root's own.
TEST_F(FileReplace, AReplacedFileKeepsItsAccessListAndUserAttributes) {
    struct Case {
        std::string list;
        mode_t setId;
        uid_t owner;
        gid_t group;
        mode_t mode; // what the list and the set-ID bits make of the mode
    };
    const Case cases[] = {
        // Bob alone besides the owner: the group's bits show the mask.
        {Of({{Owner, 6}, {User, 6, Bob}, {Group, 0}, {Mask, 6}, {Others, 0}}), 0, 0, 0, 0660},
        {Of({{Owner, 7}, {Group, 5}, {NamedGroup, 7, ProjectGroup}, {Mask, 7}, {Others, 0}}), 02000,
         Colleague, ProjectGroup, 02770},
        {Of({{Owner, 6}, {User, 4, Colleague}, {Group, 6}, {Mask, 4}, {Others, 4}}), 0, Colleague,
         0, 0644},
    };
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        for (const Case& c : cases) {
            const QString path = Path("team.twl");
            Write("team.twl", "old");
            if (!Give(path, AccessName, c.list)) {
                ASSERT_EQ(errno, EOPNOTSUPP);
                GTEST_SKIP() << "this file system keeps no access lists";
            }
            ASSERT_EQ(chown(path.toLocal8Bit().constData(), c.owner, c.group), 0);
            ASSERT_EQ(chmod(path.toLocal8Bit().constData(), c.mode), 0);
            ASSERT_TRUE(Give(path, ProjectAttribute, "culvert-7"));
            ASSERT_EQ(AttributeOf(path, AccessName), c.list);

            EXPECT_EQ(ReplaceRegularFile(path, "new"), std::nullopt);
            const struct stat status = Status("team.twl");
            EXPECT_EQ(AttributeOf(path, AccessName), c.list) << std::oct << c.mode;
            EXPECT_EQ(status.st_mode & 07777, c.mode) << std::oct << c.mode;
            EXPECT_EQ(status.st_uid, c.owner);
            EXPECT_EQ(status.st_gid, c.group);
            EXPECT_EQ(AttributeOf(path, ProjectAttribute), "culvert-7");
            EXPECT_EQ(Read("team.twl"), "new");
            EXPECT_EQ(Entries(), QStringList({"team.twl"}));
        }
    }
}

// A folder's default list gives each new file in it a list, the new file of
// a save too: the file it replaces had none, and the saved file has none,
// so that the users the folder names are not let in.
TEST_F(FileReplace, AFileWithoutAListGetsNoneFromItsFolder) {
    if (!TeamFolderWith(Of({{Owner, 7}, {User, 7, Bob}, {Group, 5}, {Mask, 7}, {Others, 5}}))) {
        GTEST_SKIP() << "this file system keeps no access lists";
    }
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        Write("team/plain.twl", "old");
        const QString path = Path("team/plain.twl");
        ASSERT_EQ(removexattr(path.toLocal8Bit().constData(), AccessName), 0);
        ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0640), 0);

        EXPECT_EQ(ReplaceRegularFile(path, "new"), std::nullopt);
        EXPECT_EQ(AttributeOf(path, AccessName), "") << "unnamed " << unnamed;
        EXPECT_EQ(Status("team/plain.twl").st_mode & 07777, 0640u) << "unnamed " << unnamed;
        EXPECT_EQ(Read("team/plain.twl"), "new");
    }
}

// A member of the project's group may write a colleague's file but not read
// it, nor so its attributes: the file is written, the user's own, its list
// naming the colleague, and the note tells the owner and the attribute it
// could not keep.
TEST_F(FileReplace, AnAttributeTheUserMayNotReadIsToldAndTheFileWritten) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as another user, which only root may";
    }
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    const QString path = Path("colleague.twl");
    Write("colleague.twl", "old");
    if (!Give(path, ProjectAttribute, "culvert-7")) {
        ASSERT_EQ(errno, EOPNOTSUPP);
        GTEST_SKIP() << "this file system keeps no user attributes";
    }
    ASSERT_EQ(chown(path.toLocal8Bit().constData(), Colleague, ProjectGroup), 0);
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0620), 0);
    OwnershipNote note;
    {
        const AsGroupMember member(ProjectGroup);
        note = ReplaceRegularFile(path, "new");
    }
    const bool lists = KeepsAccessLists();
    EXPECT_EQ(
        note.value_or("").toStdString(),
        WrittenBut(
            path,
            QString("its owner could not be kept (Operation not permitted): it belonged to "
                    "12345, group 23456, and now belongs to nobody, group 23456.") +
                (lists ? " Its access list now names 12345, with the access its owner had."
                       : " An access list naming 12345 could not be given to it (Operation not "
                         "supported): nobody has more access to it than before, and 12345 can "
                         "have only what its group or others have.") +
                " Its attribute user.project could not be kept (Permission denied)."));
    EXPECT_EQ(Read("colleague.twl"), "new");
    // The mode shows the list's mask, which lets in the colleague: the
    // group has no more than its entry's write.
    EXPECT_EQ(Status("colleague.twl").st_mode & 07777, lists ? 0660u : 0620u);
    if (lists) {
        EXPECT_EQ(AttributeOf(path, AccessName),
                  Of({{Owner, 6}, {User, 6, Colleague}, {Group, 2}, {Mask, 6}, {Others, 0}}));
    }
    EXPECT_EQ(Entries(), QStringList({"colleague.twl"}));
}

// A member of the project's group saves a colleague's file: it becomes the
// member's, and its list names the colleague with what she had as its
// owner, and the group it could not keep with what it had. Whoever could
// open the file before can open it after, and nobody else: the mask widens
// only as far as the colleague needs, and the other entries are capped at
// what they got. A file without a list gets one that names her, unless its
// mode lets her in as before.
TEST_F(FileReplace, AColleaguesSaveNamesTheFormerOwnerInTheList) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as other users, which only root may";
    }
    if (!KeepsAccessLists()) {
        GTEST_SKIP() << "this file system keeps no access lists";
    }
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    const QString notKept = "its owner could not be kept (Operation not permitted): it belonged "
                            "to 12345, group 23456, and now belongs to nobody, group 23456.";
    const QString owner =
        notKept + " Its access list now names 12345, with the access its owner had.";
    struct Case {
        std::string list; // none where empty
        mode_t mode;
        gid_t group;
        std::string kept;
        mode_t keptMode;
        gid_t keptGroup;
        QString told;
    };
    const Case cases[] = {
        {Of({{Owner, 6}, {User, 6, Nobody}, {Group, 0}, {Mask, 6}, {Others, 0}}), 0660,
         ProjectGroup,
         Of({{Owner, 6},
             {User, 6, Colleague},
             {User, 6, Nobody},
             {Group, 0},
             {Mask, 6},
             {Others, 0}}),
         0660, ProjectGroup, owner},
        // The mask widens to the owner's execute, which nobody else gets.
        {Of({{Owner, 7}, {User, 7, Bob}, {User, 6, Nobody}, {Group, 4}, {Mask, 6}, {Others, 0}}),
         0760, ProjectGroup,
         Of({{Owner, 7},
             {User, 7, Colleague},
             {User, 6, Bob},
             {User, 6, Nobody},
             {Group, 4},
             {Mask, 7},
             {Others, 0}}),
         0770, ProjectGroup, owner},
        {"", 0660, ProjectGroup,
         Of({{Owner, 6}, {User, 6, Colleague}, {Group, 6}, {Mask, 6}, {Others, 0}}), 0660,
         ProjectGroup, owner},
        {"", 0666, ProjectGroup, "", 0666, ProjectGroup, notKept},
        {Of({{Owner, 6}, {User, 6, Nobody}, {Group, 4}, {Mask, 6}, {Others, 0}}), 0660, OtherGroup,
         Of({{Owner, 6},
             {User, 6, Colleague},
             {User, 6, Nobody},
             {Group, 0},
             {NamedGroup, 4, OtherGroup},
             {Mask, 6},
             {Others, 0}}),
         0660, 0,
         "its owner and group could not be kept (Operation not permitted): it belonged to 12345, "
         "group 45678, and now belongs to nobody, group root. Its access list now names 12345 "
         "and group 45678, with the access its owner and its group had."},
    };
    // The colleague, a user the list names, a member of each group, a
    // member of root's group, which the last file gets, a user of no group.
    const Someone others[] = {{Colleague, {ProjectGroup}}, {Bob, {}},    {56789, {ProjectGroup}},
                              {67890, {OtherGroup}},       {89012, {0}}, {78901, {}}};
    const QString path = Path("colleague.twl");
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        for (const Case& c : cases) {
            ASSERT_TRUE(ColleaguesFile("colleague.twl", c.group, c.mode));
            if (!c.list.empty()) {
                ASSERT_TRUE(Give(path, AccessName, c.list));
            }
            const std::vector<std::string> before = EachMayDo(path, others);
            OwnershipNote note;
            {
                const AsGroupMember member(ProjectGroup);
                note = ReplaceRegularFile(path, "new");
            }
            const std::string at =
                std::to_string(&c - cases) + ", unnamed " + std::to_string(unnamed);
            EXPECT_EQ(note.value_or("").toStdString(), WrittenBut(path, c.told)) << at;
            EXPECT_EQ(AttributeOf(path, AccessName), c.kept) << at;
            const struct stat status = Status("colleague.twl");
            EXPECT_EQ(status.st_uid, Nobody) << at;
            EXPECT_EQ(status.st_gid, c.keptGroup) << at;
            EXPECT_EQ(status.st_mode & 07777, c.keptMode) << std::oct << at;
            for (const Someone& someone : others) {
                EXPECT_EQ(MayDo(path, someone), before[&someone - others])
                    << someone.user << " in case " << at;
            }
            EXPECT_EQ(MayDo(path, {Colleague, {}}), "rw") << at;
            EXPECT_EQ(Read("colleague.twl"), "new");
            ASSERT_TRUE(QFile::remove(path));
        }
    }
}

// A folder's default list of 200 entries takes much of the room a file
// system gives a file's attributes: a file without a list keeps a 3 KB
// attribute, the inherited list gone before the attributes go on.
TEST_F(FileReplace, ALargeAttributeIsKeptUnderALargeFolderList) {
    const QString folder = Path("team");
    ASSERT_TRUE(QDir().mkdir(folder));
    std::vector<Entry> entries = {{Owner, 7}};
    for (std::uint32_t user = 1000; user < 1200; ++user) {
        entries.push_back({User, 6, user});
    }
    entries.insert(entries.end(), {{Group, 5}, {Mask, 7}, {Others, 5}});
    if (!Give(folder, DefaultName, Of(entries))) {
        GTEST_SKIP() << "this file system keeps no default list of 200 entries";
    }
    const std::string value(3072, 'c');
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        Write("team/p.twl", "old");
        const QString path = Path("team/p.twl");
        ASSERT_EQ(removexattr(path.toLocal8Bit().constData(), AccessName), 0);
        ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0640), 0);
        if (!Give(path, ProjectAttribute, value)) {
            GTEST_SKIP() << "this file system keeps no 3 KB attribute";
        }
        EXPECT_EQ(ReplaceRegularFile(path, "new"), std::nullopt) << "unnamed " << unnamed;
        EXPECT_EQ(AttributeOf(path, ProjectAttribute), value) << "unnamed " << unnamed;
        EXPECT_EQ(AttributeOf(path, AccessName), "");
        EXPECT_EQ(Status("team/p.twl").st_mode & 07777, 0640u);
    }
}

// In a folder with a default list a new project, export or PDF gets what
// the system gives any program's new file there: the list, as a mode of 0666
// leaves it, the umask ignored. A file the program made with open() in the
// same folder shows what that is.
TEST_F(FileReplace, ANewFileInAFolderWithADefaultListGetsItAsAnyProgramsNewFile) {
    const QString folder = Path("team");
    ASSERT_TRUE(QDir().mkdir(folder));
    const std::string lists[] = {
        Of({{Owner, 7}, {User, 6, Bob}, {Group, 5}, {Mask, 7}, {Others, 5}}),
        Of({{Owner, 6}, {User, 7, Bob}, {Group, 6}, {Mask, 4}, {Others, 0}}),
        Of({{Owner, 7}, {Group, 5}, {Others, 5}}),
    };
    const QByteArray made = Path("team/made").toLocal8Bit();
    for (const std::string& list : lists) {
        if (!Give(folder, DefaultName, list)) {
            ASSERT_EQ(errno, EOPNOTSUPP);
            GTEST_SKIP() << "this file system keeps no access lists";
        }
        for (const mode_t mask : {mode_t{077}, mode_t{022}}) {
            const Umask umask(mask);
            const int file = open(made.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            ASSERT_GE(file, 0);
            close(file);
            for (const bool unnamed : {true, false}) {
                const UnnamedFiles allowed(unnamed);
                const std::string at = std::to_string(&list - lists) + ", umask " +
                                       std::to_string(mask) + ", unnamed " +
                                       std::to_string(unnamed);
                EXPECT_EQ(ReplaceRegularFile(Path("team/new.twl"), "new"), std::nullopt);
                EXPECT_EQ(Status("team/new.twl").st_mode & 07777,
                          Status("team/made").st_mode & 07777)
                    << at;
                EXPECT_EQ(AttributeOf(Path("team/new.twl"), AccessName),
                          AttributeOf(Path("team/made"), AccessName))
                    << at;
                ASSERT_TRUE(QFile::remove(Path("team/new.twl")));
            }
            ASSERT_TRUE(QFile::remove(Path("team/made")));
        }
    }
}

// A file system that keeps no access lists (ramfs) tells a read of a
// file's list "Operation not supported": that is no list, and a save over
// the file goes through. Staged in a child process with a mount namespace
// of its own, where the system allows it.
TEST_F(FileReplace, AFileOnAFileSystemWithoutListsIsSavedOver) {
    const int wrong = InMountedFolder("ramfs", [this] {
        const QString path = Path("mounted/p.twl");
        Write("mounted/p.twl", "old");
        if (getxattr(path.toLocal8Bit().constData(), AccessName, nullptr, 0) >= 0 ||
            errno != EOPNOTSUPP) {
            std::fprintf(stderr, "the mounted file system tells no \"Operation not supported\"\n");
            return 2;
        }
        int wrong = 0;
        for (const bool unnamed : {true, false}) {
            const UnnamedFiles allowed(unnamed);
            const std::optional<NotReplaced> refusal = Refusal("mounted/p.twl");
            if (refusal) {
                std::fprintf(stderr, "unnamed %d: %s\n", unnamed,
                             refusal->reason.toLocal8Bit().constData());
                ++wrong;
            } else if (Read("mounted/p.twl") != "new") {
                ++wrong;
            }
            Write("mounted/p.twl", "old");
        }
        return wrong == 0 ? 0 : 1;
    });
    if (wrong == CannotMount) {
        GTEST_SKIP() << "this system lets no test mount a file system";
    }
    EXPECT_EQ(wrong, 0);
}
