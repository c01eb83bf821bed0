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
#include <string>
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

// What a file is beside its bytes, but its inode, which an owner's own save
// gives a new one.
std::string ButTheInode(const std::string& allButBytes) {
    return allButBytes.substr(allButBytes.find(", "));
}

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

            EXPECT_NO_THROW(ReplaceRegularFile(path, "new"));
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

        EXPECT_NO_THROW(ReplaceRegularFile(path, "new"));
        EXPECT_EQ(AttributeOf(path, AccessName), "") << "unnamed " << unnamed;
        EXPECT_EQ(Status("team/plain.twl").st_mode & 07777, 0640u) << "unnamed " << unnamed;
        EXPECT_EQ(Read("team/plain.twl"), "new");
    }
}

// A member of the project's group may write a colleague's file but not read
// it, nor so its attributes: the save writes into the file itself, which
// stays the colleague's with its mode and its attribute, and says nothing.
TEST_F(FileReplace, AFileWhoseAttributeTheUserMayNotReadIsWrittenInto) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as another user, which only root may";
    }
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    const QString path = Path("colleague.twl");
    ASSERT_TRUE(ColleaguesFile("colleague.twl", ProjectGroup, 0620));
    if (!Give(path, ProjectAttribute, "culvert-7")) {
        ASSERT_EQ(errno, EOPNOTSUPP);
        GTEST_SKIP() << "this file system keeps no user attributes";
    }
    const std::string before = AllButBytes("colleague.twl");
    {
        const AsGroupMember member(ProjectGroup);
        EXPECT_NO_THROW(ReplaceRegularFile(path, "new"));
    }
    EXPECT_EQ(Read("colleague.twl"), "new");
    EXPECT_EQ(AllButBytes("colleague.twl"), before);
    EXPECT_EQ(Entries(), QStringList({"colleague.twl"}));
}

// A colleague's file, which only root could give back to her, is saved by
// writing into it: it stays hers, in its group, with its mode, its list and
// its attribute, and whoever could open it before can open it after, and
// nobody else. So too where its group is none of the user's. Her own save
// after it keeps all of that but the inode, and the user who saved, once
// out of the project's group, may do no more than before.
TEST_F(FileReplace, AColleaguesSaveWritesIntoHerFileAndEveryoneKeepsTheirAccess) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as other users, which only root may";
    }
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    struct Case {
        std::string list; // none where empty
        mode_t mode;
        gid_t group;
    };
    const Case cases[] = {
        {Of({{Owner, 6}, {User, 6, Nobody}, {Group, 0}, {Mask, 6}, {Others, 0}}), 0660,
         ProjectGroup},
        {Of({{Owner, 7}, {User, 7, Bob}, {User, 6, Nobody}, {Group, 4}, {Mask, 6}, {Others, 0}}),
         0760, ProjectGroup},
        {"", 0660, ProjectGroup},
        {"", 0664, ProjectGroup},
        {"", 0666, ProjectGroup},
        {Of({{Owner, 6}, {User, 6, Nobody}, {Group, 4}, {Mask, 6}, {Others, 0}}), 0660, OtherGroup},
        // Others may write, the group may not: its members stay shut out.
        {"", 0606, OtherGroup},
        {"", 02660, ProjectGroup},
    };
    // The colleague, a user the list names, a member of each group, a
    // member of root's group, a user of no group, and the user who saves
    // taken out of the project's group.
    const Someone others[] = {{Colleague, {ProjectGroup}},
                              {Bob, {}},
                              {56789, {ProjectGroup}},
                              {67890, {OtherGroup}},
                              {89012, {0}},
                              {78901, {}},
                              {Nobody, {0}}};
    const bool lists = KeepsAccessLists();
    const QString path = Path("colleague.twl");
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        for (const Case& c : cases) {
            if (!c.list.empty() && !lists) {
                continue;
            }
            ASSERT_TRUE(ColleaguesFile("colleague.twl", c.group, c.mode));
            if (!c.list.empty()) {
                ASSERT_TRUE(Give(path, AccessName, c.list));
            }
            static_cast<void>(Give(path, ProjectAttribute, "culvert-7"));
            const std::string before = AllButBytes("colleague.twl");
            const std::vector<std::string> mayBefore = EachMayDo(path, others);
            {
                const AsGroupMember member(ProjectGroup);
                EXPECT_NO_THROW(ReplaceRegularFile(path, "new"));
            }
            const std::string at =
                std::to_string(&c - cases) + ", unnamed " + std::to_string(unnamed);
            EXPECT_EQ(Read("colleague.twl"), "new") << at;
            EXPECT_EQ(AllButBytes("colleague.twl"), before) << at;
            EXPECT_EQ(EachMayDo(path, others), mayBefore) << at;
            EXPECT_EQ(Entries(), QStringList({"colleague.twl"})) << at;
            {
                const ActingAs owner({Colleague, {c.group}});
                EXPECT_NO_THROW(ReplaceRegularFile(path, "hers"));
            }
            EXPECT_EQ(Read("colleague.twl"), "hers") << at;
            EXPECT_EQ(ButTheInode(AllButBytes("colleague.twl")), ButTheInode(before)) << at;
            EXPECT_EQ(EachMayDo(path, others), mayBefore) << at;
            EXPECT_EQ(Entries(), QStringList({"colleague.twl"})) << at;
            EXPECT_TRUE(user.MessageTexts().empty()) << at;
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
        EXPECT_NO_THROW(ReplaceRegularFile(path, "new")) << "unnamed " << unnamed;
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
                EXPECT_NO_THROW(ReplaceRegularFile(Path("team/new.twl"), "new"));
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
