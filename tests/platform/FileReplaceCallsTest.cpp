// The calls a save makes to the system on the file it saves, seen by
// standing in for them in this program: each stand-in records its call and
// then makes the system's own, or fails as a test asks.

#include "AccessLists.h"
#include "AsGroupMember.h"
#include "FileReplaceFixture.h"
#include "MayDo.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <stdio.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// What the stand-ins see and do while a test watches a folder.
struct Watch {
    std::string folder; // its files' calls are recorded; none while empty
    std::vector<std::string> calls;
    // The calls that fail, by their record, each with its errno: a close
    // after the system's own, as a close that fails has closed all the same;
    // fsync, fsetxattr and fremovexattr in place of the system's.
    std::map<std::string, int> failures;
};
Watch watch;

bool Watched(const char* path) {
    return !watch.folder.empty() && path != nullptr &&
           std::string_view(path).starts_with(watch.folder + "/");
}

bool WatchedFile(int file) {
    if (watch.folder.empty()) {
        return false;
    }
    char path[4096];
    const std::string own = "/proc/self/fd/" + std::to_string(file);
    const ssize_t size = readlink(own.c_str(), path, sizeof path - 1);
    path[size > 0 ? size : 0] = '\0';
    return Watched(path);
}

// Records `call`; the errno it is to fail with, 0 for none.
int Record(const std::string& call) {
    watch.calls.push_back(call);
    const auto failure = watch.failures.find(call);
    return failure == watch.failures.end() ? 0 : failure->second;
}

int Fail(int error) {
    errno = error;
    return -1;
}

template <typename Function> Function* System(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// While it lives, the calls on the files of `folder` are recorded, and
// those of `failures` fail.
class Watching {
public:
    Watching(const QString& folder, std::map<std::string, int> failures = {}) {
        watch = {folder.toStdString(), {}, std::move(failures)};
    }
    ~Watching() { watch = {}; }
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;

    // The calls recorded before the first write that change the new file's
    // list, attributes or mode.
    std::vector<std::string> ChangesBeforeTheFirstWrite() const {
        std::vector<std::string> changes;
        for (const std::string& call : watch.calls) {
            if (call == "write") {
                break;
            }
            if (call.starts_with("fsetxattr") || call.starts_with("fremovexattr") ||
                call == "fchmod") {
                changes.push_back(call);
            }
        }
        return changes;
    }
    // How many calls `call` were recorded.
    long Count(const std::string& call) const {
        return std::count(watch.calls.begin(), watch.calls.end(), call);
    }

    // The calls recorded from the last write on.
    std::vector<std::string> AfterTheLastWrite() const {
        const auto last = std::find(watch.calls.rbegin(), watch.calls.rend(), "write");
        return {last == watch.calls.rend() ? watch.calls.begin() : std::prev(last.base()),
                watch.calls.end()};
    }
};

} // namespace

extern "C" {

int close(int file) {
    const bool watched = WatchedFile(file);
    const int closed = System<int(int)>("close")(file);
    const int failure = watched ? Record("close") : 0;
    return failure != 0 ? Fail(failure) : closed;
}

int fsync(int file) {
    const int failure = WatchedFile(file) ? Record("fsync") : 0;
    return failure != 0 ? Fail(failure) : System<int(int)>("fsync")(file);
}

ssize_t write(int file, const void* bytes, size_t size) {
    if (WatchedFile(file)) {
        Record("write");
    }
    return System<ssize_t(int, const void*, size_t)>("write")(file, bytes, size);
}

int fchmod(int file, mode_t mode) noexcept {
    if (WatchedFile(file)) {
        Record("fchmod");
    }
    return System<int(int, mode_t)>("fchmod")(file, mode);
}

int fsetxattr(int file, const char* name, const void* value, size_t size, int flags) noexcept {
    const int failure = WatchedFile(file) ? Record(std::string("fsetxattr ") + name) : 0;
    return failure != 0 ? Fail(failure)
                        : System<int(int, const char*, const void*, size_t, int)>("fsetxattr")(
                              file, name, value, size, flags);
}

int fremovexattr(int file, const char* name) noexcept {
    const int failure = WatchedFile(file) ? Record(std::string("fremovexattr ") + name) : 0;
    return failure != 0 ? Fail(failure) : System<int(int, const char*)>("fremovexattr")(file, name);
}

ssize_t getxattr(const char* path, const char* name, void* value, size_t size) noexcept {
    if (Watched(path)) {
        Record(std::string("getxattr ") + name);
    }
    return System<ssize_t(const char*, const char*, void*, size_t)>("getxattr")(path, name, value,
                                                                                size);
}

ssize_t listxattr(const char* path, char* names, size_t size) noexcept {
    if (Watched(path)) {
        Record("listxattr");
    }
    return System<ssize_t(const char*, char*, size_t)>("listxattr")(path, names, size);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    if (Watched(to)) {
        Record("linkat");
    }
    return System<int(int, const char*, int, const char*, int)>("linkat")(fromFolder, from,
                                                                          toFolder, to, flags);
}

int rename(const char* from, const char* to) noexcept {
    if (Watched(to)) {
        Record("rename");
    }
    return System<int(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    if (Watched(to)) {
        Record("rename");
    }
    return System<int(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder,
                                                                       to);
}

} // extern "C"

// Over a project the new file, whole and synced, takes a name beside it and
// then the project's at once: nothing between the two that could wait, so
// that a kill there has the least time to leave it beside the project. It
// is closed after, a new project's as soon as it has its name.
TEST_F(FileReplace, TheNewFileTakesTheProjectsNameAtOnceAndIsClosedAfter) {
    using Calls = std::vector<std::string>;
    struct Case {
        bool unnamed;
        bool existed;
        Calls calls;
    };
    const Case cases[] = {
        {true, true, {"write", "fsync", "linkat", "rename", "close"}},
        {true, false, {"write", "fsync", "linkat", "close"}},
        {false, true, {"write", "fsync", "rename", "close"}},
        {false, false, {"write", "fchmod", "fsync", "rename", "close"}},
    };
    for (const Case& c : cases) {
        const UnnamedFiles allowed(c.unnamed);
        if (c.existed) {
            Write("k.twl", "old");
        }
        const Watching watching(dir.path());
        EXPECT_EQ(ReplaceRegularFile(Path("k.twl"), "new"), std::nullopt);
        EXPECT_EQ(watching.AfterTheLastWrite(), c.calls)
            << "unnamed " << c.unnamed << ", existed " << c.existed;
        EXPECT_EQ(Read("k.twl"), "new");
        EXPECT_EQ(Entries(), QStringList({"k.twl"}));
        ASSERT_TRUE(QFile::remove(Path("k.twl")));
    }
}

// A sync that succeeds puts every byte on the disk: a close that fails after
// it, the file in its place, is no failure. Where the file system cannot
// sync, the close alone tells a write that failed (as NFS does): it comes
// before the file takes the project's name, and its failure leaves the old
// file, or no file, as a failed sync does.
TEST_F(FileReplace, AFailedCloseIsToldOnlyWhereTheFileWasNotSynced) {
    struct Case {
        int fsync;
        int close;
        std::optional<QString> refusal;
    };
    const Case cases[] = {
        {0, EIO, std::nullopt},
        {EINVAL, 0, std::nullopt},
        {EINVAL, EIO, "Input/output error"},
        {EIO, 0, "Input/output error"},
    };
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        for (const Case& c : cases) {
            Write("old.twl", "old");
            for (const char* name : {"old.twl", "new.twl"}) {
                std::map<std::string, int> failures;
                for (const auto& [call, error] :
                     {std::pair{"fsync", c.fsync}, {"close", c.close}}) {
                    if (error != 0) {
                        failures[call] = error;
                    }
                }
                std::optional<NotReplaced> refusal;
                {
                    const Watching watching(dir.path(), failures);
                    refusal = Refusal(name);
                }
                const std::string at = std::string(name) + ", fsync " + std::to_string(c.fsync) +
                                       ", close " + std::to_string(c.close) + ", unnamed " +
                                       std::to_string(unnamed);
                ASSERT_EQ(refusal.has_value(), c.refusal.has_value()) << at;
                if (refusal) {
                    EXPECT_EQ(refusal->reason, *c.refusal) << at;
                    EXPECT_EQ(refusal->fileExisted, name == std::string("old.twl")) << at;
                    EXPECT_EQ(Read("old.twl"), "old") << at;
                    EXPECT_EQ(Entries(), QStringList({"old.twl"})) << at;
                } else {
                    EXPECT_EQ(Read(name), "new") << at;
                }
            }
            QFile::remove(Path("new.twl"));
        }
    }
}

// Where the file system cannot keep an access list, the new file is left no
// more open than the old one for any user: a user the list named falls to
// its group, if a member, else to others, and a member of a group it named
// to others, so the group has no more than the list gave every user it
// named, and others no more than it gave every user and group. The user is
// told, with each attribute it could not keep.
TEST_F(FileReplace, AListThatCannotBeKeptLeavesTheFileNoMoreOpenAndIsTold) {
    using namespace AccessLists;
    constexpr std::uint32_t Bob = 34567;
    struct Case {
        std::string list;
        mode_t mode;
        mode_t kept;
    };
    const Case cases[] = {
        {Of({{Owner, 6}, {User, 6, Bob}, {Group, 0}, {Mask, 6}, {Others, 0}}), 0660, 0600},
        {Of({{Owner, 7}, {Group, 5}, {NamedGroup, 7, ProjectGroup}, {Mask, 7}, {Others, 0}}), 02770,
         02750},
        // The mask caps the group's own entry.
        {Of({{Owner, 6}, {User, 6, Colleague}, {Group, 6}, {Mask, 4}, {Others, 0}}), 0640, 0640},
        // The whole group but one user, or every user but one.
        {Of({{Owner, 6}, {User, 0, Bob}, {Group, 6}, {Mask, 6}, {Others, 4}}), 0664, 0600},
        {Of({{Owner, 6}, {User, 0, Bob}, {Group, 4}, {Mask, 4}, {Others, 4}}), 0644, 0600},
        // Every user but a group's members.
        {Of({{Owner, 6}, {Group, 4}, {NamedGroup, 0, ProjectGroup}, {Mask, 4}, {Others, 4}}), 0644,
         0640},
        // A user let in as others are.
        {Of({{Owner, 6}, {User, 6, Bob}, {Group, 4}, {Mask, 6}, {Others, 4}}), 0664, 0644},
    };
    const QString path = Path("team.twl");
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        for (const Case& c : cases) {
            Write("team.twl", "old");
            if (!Give(path, AccessName, c.list)) {
                ASSERT_EQ(errno, EOPNOTSUPP);
                GTEST_SKIP() << "this file system keeps no access lists";
            }
            ASSERT_EQ(chmod(path.toLocal8Bit().constData(), c.mode), 0);
            ASSERT_TRUE(Give(path, "user.project", "culvert-7"));
            ASSERT_TRUE(Give(path, "user.drawing", "sheet 4"));
            // In the order the system lists them.
            std::string names(256, '\0');
            names.resize(listxattr(path.toLocal8Bit().constData(), names.data(), names.size()));
            QStringList attributes;
            for (const QString& name : QString::fromStdString(names).split(QChar(0))) {
                if (name.startsWith("user.")) {
                    attributes.push_back(name);
                }
            }
            ASSERT_EQ(attributes.size(), 2);
            OwnershipNote note;
            {
                const Watching notKept(dir.path(),
                                       {{"fsetxattr system.posix_acl_access", EOPNOTSUPP},
                                        {"fsetxattr user.project", EOPNOTSUPP},
                                        {"fsetxattr user.drawing", EOPNOTSUPP}});
                note = ReplaceRegularFile(path, "new");
            }
            EXPECT_EQ(note.value_or("").toStdString(),
                      WrittenBut(path, "its access list could not be kept (Operation not "
                                       "supported): nobody has more access to it than before, "
                                       "and the users and groups the list named have only what "
                                       "its group or others have. Its attributes " +
                                           attributes.join(", ") +
                                           " could not be kept (Operation not supported)."));
            EXPECT_EQ(Status("team.twl").st_mode & 07777, c.kept)
                << std::oct << c.mode << ", unnamed " << unnamed;
            EXPECT_EQ(AttributeOf(path, AccessName), "");
            EXPECT_EQ(Read("team.twl"), "new");
            EXPECT_EQ(Entries(), QStringList({"team.twl"}));
        }
    }
}

// A colleague's save where the file system will not set the list that
// names the owner, and the group, the file could not keep: the file is open
// to nobody more than before, the former group's members among them, who
// now fall to others, and the user is told.
TEST_F(FileReplace, AColleaguesSaveWithoutAListLeavesTheFileNoMoreOpen) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as other users, which only root may";
    }
    constexpr gid_t OtherGroup = 45678;
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    const QString notGiven = " could not be given to it (Operation not supported): nobody has "
                             "more access to it than before, and ";
    struct Case {
        mode_t mode;
        gid_t group;
        mode_t kept;
        QString told;
    };
    const Case cases[] = {
        {0660, ProjectGroup, 0660,
         "its owner could not be kept (Operation not permitted): it belonged to 12345, group "
         "23456, and now belongs to nobody, group 23456. An access list naming 12345" +
             notGiven + "12345 can have only what its group or others have."},
        // Others may write, the group may not: its members stay shut out.
        {0606, OtherGroup, 0600,
         "its owner and group could not be kept (Operation not permitted): it belonged to 12345, "
         "group 45678, and now belongs to nobody, group root. An access list naming 12345 and "
         "group 45678" +
             notGiven + "12345 and group 45678 can have only what its group or others have."},
    };
    // The colleague, a member of each group, one of root's group, which the
    // second file gets, a user of no group.
    const Someone others[] = {{Colleague, {ProjectGroup}},
                              {56789, {OtherGroup}},
                              {67890, {ProjectGroup}},
                              {89012, {0}},
                              {78901, {}}};
    const QString path = Path("colleague.twl");
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        for (const Case& c : cases) {
            ASSERT_TRUE(ColleaguesFile("colleague.twl", c.group, c.mode));
            const std::vector<std::string> before = EachMayDo(path, others);
            OwnershipNote note;
            {
                const Watching noList(dir.path(),
                                      {{"fsetxattr system.posix_acl_access", EOPNOTSUPP}});
                const AsGroupMember member(ProjectGroup);
                note = ReplaceRegularFile(path, "new");
            }
            const std::string at =
                std::to_string(&c - cases) + ", unnamed " + std::to_string(unnamed);
            EXPECT_EQ(note.value_or("").toStdString(), WrittenBut(path, c.told)) << at;
            EXPECT_EQ(Status("colleague.twl").st_mode & 07777, c.kept) << std::oct << at;
            for (const Someone& someone : others) {
                const std::string had = before[&someone - others];
                for (const char may : MayDo(path, someone)) {
                    EXPECT_NE(had.find(may), std::string::npos)
                        << someone.user << " in case " << at;
                }
            }
            ASSERT_TRUE(QFile::remove(path));
        }
    }
}

// A folder's default list gives the new file a list, which the file system
// may not let it lose: the file is written all the same, its group's bits at
// nothing, whose mask then shuts the group and every user and group that
// list names, and the user is told.
TEST_F(FileReplace, AFolderListThatCannotBeTakenAwayShutsEveryoneItNamesAndIsTold) {
    using namespace AccessLists;
    if (!TeamFolderWith(Of({{Owner, 7}, {User, 6, 34567}, {Group, 5}, {Mask, 7}, {Others, 4}}))) {
        GTEST_SKIP() << "this file system keeps no access lists";
    }
    const QString stuck = "access list it got from its folder could not be taken away "
                          "(Operation not permitted): its group has no access to it, and the "
                          "users and groups that list names no more than others have.";
    struct Case {
        std::string list; // the old file's; none where empty
        mode_t mode;
        mode_t kept;
        QString told;
    };
    const Case cases[] = {
        {"", 0644, 0604, "the " + stuck},
        {Of({{Owner, 6}, {User, 6, Colleague}, {Group, 4}, {Mask, 6}, {Others, 4}}), 0664, 0604,
         "its access list could not be kept (Operation not supported): nobody has more access to "
         "it than before, and the users and groups the list named have only what its group or "
         "others have. The " +
             stuck},
    };
    const QString path = Path("team/p.twl");
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        for (const Case& c : cases) {
            Write("team/p.twl", "old");
            ASSERT_TRUE(c.list.empty()
                            ? removexattr(path.toLocal8Bit().constData(), AccessName) == 0
                            : Give(path, AccessName, c.list));
            ASSERT_EQ(chmod(path.toLocal8Bit().constData(), c.mode), 0);
            OwnershipNote note;
            {
                const Watching cannotLose(dir.path(),
                                          {{"fsetxattr system.posix_acl_access", EOPNOTSUPP},
                                           {"fremovexattr system.posix_acl_access", EPERM}});
                note = ReplaceRegularFile(path, "new");
            }
            const std::string at =
                std::to_string(&c - cases) + ", unnamed " + std::to_string(unnamed);
            EXPECT_EQ(note.value_or("").toStdString(), WrittenBut(path, c.told)) << at;
            // The mode of a file with a list shows its mask.
            EXPECT_EQ(Status("team/p.twl").st_mode & 07777, c.kept) << at;
            EXPECT_NE(AttributeOf(path, AccessName), "") << at;
            EXPECT_EQ(Read("team/p.twl"), "new");
        }
    }
}

// The new file over an old one gets the old one's list first, or loses the
// one it got from its folder, which would let in the users it names once
// the mode set its mask and takes room the attributes need; then the
// attributes, then the mode: all before the first byte.
TEST_F(FileReplace, TheListComesFirstThenTheAttributesThenTheMode) {
    using namespace AccessLists;
    if (!TeamFolderWith(Of({{Owner, 7}, {User, 6, 34567}, {Group, 5}, {Mask, 7}, {Others, 4}}))) {
        GTEST_SKIP() << "this file system keeps no access lists";
    }
    const QString path = Path("team/p.twl");
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        for (const bool withList : {false, true}) {
            Write("team/p.twl", "old");
            ASSERT_TRUE(withList ? Give(path, AccessName,
                                        Of({{Owner, 6},
                                            {User, 6, Colleague},
                                            {Group, 4},
                                            {Mask, 6},
                                            {Others, 0}}))
                                 : removexattr(path.toLocal8Bit().constData(), AccessName) == 0);
            ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0640), 0);
            ASSERT_TRUE(Give(path, "user.project", "culvert-7"));
            const Watching watching(dir.path());
            EXPECT_EQ(ReplaceRegularFile(path, "new"), std::nullopt);
            EXPECT_EQ(watching.ChangesBeforeTheFirstWrite(),
                      std::vector<std::string>({withList ? "fsetxattr system.posix_acl_access"
                                                         : "fremovexattr system.posix_acl_access",
                                                "fsetxattr user.project", "fchmod"}))
                << "unnamed " << unnamed << ", with a list " << withList;
        }
    }
}

// The size of a file's list of attributes, or of an attribute, is asked
// first: where it is none, there is nothing more to ask.
TEST_F(FileReplace, AnEmptyListOfAttributesOrAnEmptyAttributeIsAskedOnce) {
    using namespace AccessLists;
    Write("k.twl", "old");
    const QByteArray path = Path("k.twl").toLocal8Bit();
    // Some systems give every file an attribute of their own.
    const bool listed = listxattr(path.constData(), nullptr, 0) > 0;
    {
        const Watching watching(dir.path());
        EXPECT_EQ(ReplaceRegularFile(Path("k.twl"), "new"), std::nullopt);
        EXPECT_EQ(watching.Count("listxattr"), listed ? 2 : 1);
        EXPECT_EQ(watching.Count("getxattr system.posix_acl_access"), 1);
    }
    if (!Give(Path("k.twl"), "user.empty", "")) {
        GTEST_SKIP() << "this file system keeps no user attributes";
    }
    const Watching watching(dir.path());
    EXPECT_EQ(ReplaceRegularFile(Path("k.twl"), "new"), std::nullopt);
    EXPECT_EQ(watching.Count("listxattr"), 2);
    EXPECT_EQ(watching.Count("getxattr user.empty"), 1);
    EXPECT_EQ(getxattr(path.constData(), "user.empty", nullptr, 0), 0);
}
