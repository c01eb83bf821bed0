#include "AccessLists.h"
#include "AsGroupMember.h"
#include "FileReplaceFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace AccessLists;

namespace {

constexpr char ProjectAttribute[] = "user.project";

// A user whom no group names.
constexpr std::uint32_t Bob = 34567;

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
    const QString folder = Path("team");
    ASSERT_TRUE(QDir().mkdir(folder));
    if (!Give(folder, DefaultName,
              Of({{Owner, 7}, {User, 7, Bob}, {Group, 5}, {Mask, 7}, {Others, 5}}))) {
        ASSERT_EQ(errno, EOPNOTSUPP);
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
// it, nor so its attributes: the file is written, the user's own, and the
// note tells the owner and the attribute it could not keep.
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
    EXPECT_EQ(note, "The file " + path +
                        " was written, but its owner could not be kept (Operation not "
                        "permitted): it belonged to 12345, group 23456, and now belongs to "
                        "nobody, group 23456. Its attribute user.project could not be kept "
                        "(Permission denied).");
    EXPECT_EQ(Read("colleague.twl"), "new");
    EXPECT_EQ(Status("colleague.twl").st_mode & 07777, 0620u);
    EXPECT_EQ(Entries(), QStringList({"colleague.twl"}));
}
