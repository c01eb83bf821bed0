// The calls a save makes to the system on the file it saves, seen by
// standing in for them in this program: each stand-in records its call and
// then makes the system's own, or fails as a test asks.

#include "AccessLists.h"
#include "AsGroupMember.h"
#include "FileReplaceFixture.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <iterator>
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
    // Where set, each call on a file of the folder is recorded with the
    // part the file plays: "write project" on the file at this path, "write
    // copy" on any other, a new file or a safety copy.
    std::string project;
    std::vector<std::string> calls;
    // The calls that fail, by their record, each with its errno: a close
    // after the system's own, as a close that fails has closed all the same;
    // the others in place of the system's.
    std::map<std::string, int> failures;
};
Watch watch;

bool Watched(const char* path) {
    return !watch.folder.empty() && path != nullptr &&
           std::string_view(path).starts_with(watch.folder + "/");
}

// The path of `file`, where it is one of the watched folder's; else empty.
std::string WatchedFile(int file) {
    if (watch.folder.empty()) {
        return {};
    }
    char path[4096];
    const std::string own = "/proc/self/fd/" + std::to_string(file);
    const ssize_t size = readlink(own.c_str(), path, sizeof path - 1);
    path[size > 0 ? size : 0] = '\0';
    return Watched(path) ? path : std::string();
}

// Records `call` on the file at `path`; the errno it is to fail with, 0 for
// none.
int Record(const std::string& call, const std::string& path) {
    const std::string recorded =
        watch.project.empty() ? call : call + (path == watch.project ? " project" : " copy");
    watch.calls.push_back(recorded);
    const auto failure = watch.failures.find(recorded);
    return failure == watch.failures.end() ? 0 : failure->second;
}

// Records `call` on `file` where it is the watched folder's; the errno it is
// to fail with, 0 for none.
int RecordOn(const std::string& call, int file) {
    const std::string path = WatchedFile(file);
    return path.empty() ? 0 : Record(call, path);
}

// Records `call` on the file at `path` where it is in the watched folder.
int RecordAt(const std::string& call, const char* path) {
    return Watched(path) ? Record(call, path) : 0;
}

int Fail(int error) {
    errno = error;
    return -1;
}

template <typename Function> Function* System(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// While it lives, the calls on the files of `folder` are recorded, and
// those of `failures` fail; each with the part its file plays where
// `project` is given.
class Watching {
public:
    Watching(const QString& folder, std::map<std::string, int> failures = {},
             const QString& project = QString()) {
        watch = {folder.toStdString(), project.toStdString(), {}, std::move(failures)};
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

    // The calls recorded from the first one that writes on, but for the
    // reads of attributes and of the safety copy.
    std::vector<std::string> FromTheFirstWrite() const {
        std::vector<std::string> calls;
        for (const std::string& call : watch.calls) {
            if ((!calls.empty() || call.starts_with("write")) && !call.starts_with("getxattr") &&
                !call.starts_with("listxattr") && !call.starts_with("pread")) {
                calls.push_back(call);
            }
        }
        return calls;
    }
};

} // namespace

extern "C" {

int close(int file) {
    const std::string path = WatchedFile(file);
    const int closed = System<int(int)>("close")(file);
    const int failure = path.empty() ? 0 : Record("close", path);
    return failure != 0 ? Fail(failure) : closed;
}

int fsync(int file) {
    const int failure = RecordOn("fsync", file);
    return failure != 0 ? Fail(failure) : System<int(int)>("fsync")(file);
}

ssize_t write(int file, const void* bytes, size_t size) {
    const int failure = RecordOn("write", file);
    return failure != 0 ? Fail(failure)
                        : System<ssize_t(int, const void*, size_t)>("write")(file, bytes, size);
}

ssize_t pread(int file, void* bytes, size_t size, off_t offset) {
    const int failure = RecordOn("pread", file);
    return failure != 0
               ? Fail(failure)
               : System<ssize_t(int, void*, size_t, off_t)>("pread")(file, bytes, size, offset);
}

int fallocate(int file, int mode, off_t offset, off_t length) {
    const int failure = RecordOn("fallocate", file);
    return failure != 0
               ? Fail(failure)
               : System<int(int, int, off_t, off_t)>("fallocate")(file, mode, offset, length);
}

int ftruncate(int file, off_t length) noexcept {
    const int failure = RecordOn("ftruncate", file);
    return failure != 0 ? Fail(failure) : System<int(int, off_t)>("ftruncate")(file, length);
}

int fchown(int file, uid_t owner, gid_t group) noexcept {
    const int failure = RecordOn("fchown", file);
    return failure != 0 ? Fail(failure)
                        : System<int(int, uid_t, gid_t)>("fchown")(file, owner, group);
}

int fchmod(int file, mode_t mode) noexcept {
    const int failure = RecordOn("fchmod", file);
    return failure != 0 ? Fail(failure) : System<int(int, mode_t)>("fchmod")(file, mode);
}

int fsetxattr(int file, const char* name, const void* value, size_t size, int flags) noexcept {
    const int failure = RecordOn(std::string("fsetxattr ") + name, file);
    return failure != 0 ? Fail(failure)
                        : System<int(int, const char*, const void*, size_t, int)>("fsetxattr")(
                              file, name, value, size, flags);
}

int fremovexattr(int file, const char* name) noexcept {
    const int failure = RecordOn(std::string("fremovexattr ") + name, file);
    return failure != 0 ? Fail(failure) : System<int(int, const char*)>("fremovexattr")(file, name);
}

ssize_t getxattr(const char* path, const char* name, void* value, size_t size) noexcept {
    RecordAt(std::string("getxattr ") + name, path);
    return System<ssize_t(const char*, const char*, void*, size_t)>("getxattr")(path, name, value,
                                                                                size);
}

ssize_t listxattr(const char* path, char* names, size_t size) noexcept {
    RecordAt("listxattr", path);
    return System<ssize_t(const char*, char*, size_t)>("listxattr")(path, names, size);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    RecordAt("linkat", to);
    return System<int(int, const char*, int, const char*, int)>("linkat")(fromFolder, from,
                                                                          toFolder, to, flags);
}

int unlink(const char* path) noexcept {
    RecordAt("unlink", path);
    return System<int(const char*)>("unlink")(path);
}

int rename(const char* from, const char* to) noexcept {
    RecordAt("rename", to);
    return System<int(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    RecordAt("rename", to);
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
        EXPECT_NO_THROW(ReplaceRegularFile(Path("k.twl"), "new"));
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

// Where a call that gives the new file what the old one has fails (its
// list, an attribute, the loss of its folder's list), the new file is given
// up, nothing of it left, and the save writes into the old file itself,
// which so keeps its list, attributes, mode and inode, with nothing to tell.
TEST_F(FileReplace, WhatTheNewFileCannotBeGivenSendsTheSaveIntoTheOldFile) {
    using namespace AccessLists;
    if (!TeamFolderWith(Of({{Owner, 7}, {User, 6, 34567}, {Group, 5}, {Mask, 7}, {Others, 4}}))) {
        GTEST_SKIP() << "this file system keeps no access lists";
    }
    struct Case {
        std::string list; // the old file's; none where empty
        std::string failing;
        int error;
    };
    const std::string list =
        Of({{Owner, 6}, {User, 6, Colleague}, {Group, 4}, {Mask, 6}, {Others, 0}});
    const Case cases[] = {
        {list, "fsetxattr system.posix_acl_access", EOPNOTSUPP},
        {list, "fsetxattr user.project", EOPNOTSUPP},
        {"", "fremovexattr system.posix_acl_access", EPERM},
        {"", "fchmod", EPERM},
    };
    const QString path = Path("team/p.twl");
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        for (const Case& c : cases) {
            Write("team/p.twl", "the old project");
            ASSERT_TRUE(c.list.empty()
                            ? removexattr(path.toLocal8Bit().constData(), AccessName) == 0
                            : Give(path, AccessName, c.list));
            ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0640), 0);
            ASSERT_TRUE(Give(path, "user.project", "culvert-7"));
            const std::string before = AllButBytes("team/p.twl");
            long tried = 0;
            {
                const Watching failing(dir.path(), {{c.failing, c.error}});
                EXPECT_NO_THROW(ReplaceRegularFile(path, "new"));
                tried = failing.Count(c.failing);
            }
            const std::string at = c.failing + ", unnamed " + std::to_string(unnamed);
            EXPECT_EQ(tried, 1) << at;
            EXPECT_EQ(Read("team/p.twl"), "new") << at;
            EXPECT_EQ(AllButBytes("team/p.twl"), before) << at;
            EXPECT_EQ(Entries("team"), QStringList({"p.twl"})) << at;
        }
    }
}

// Where it can be known before a new file is made that it could not have
// what the old one has (the old one's owner, which only root gives; a group
// that is not the user's; another name; an attribute the user may not read),
// none is made: the save writes into the old file at once.
TEST_F(FileReplace, WhereANewFileCouldNotHaveAllTheOldOneHasNoneIsTried) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as another user, which only root may";
    }
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    constexpr uid_t Nobody = AsGroupMember::Nobody;
    constexpr gid_t OtherGroup = 45678;
    struct Case {
        const char* what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool linked;
    };
    const Case cases[] = {
        {"a colleague's", Colleague, ProjectGroup, 0660, false},
        {"in another group", Nobody, OtherGroup, 0660, false},
        {"linked", Nobody, ProjectGroup, 0660, true},
        {"of an attribute the user may not read", Nobody, ProjectGroup, 0200, false},
    };
    const QString path = Path("p.twl");
    for (const Case& c : cases) {
        Write("p.twl", "old");
        ASSERT_EQ(chown(path.toLocal8Bit().constData(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(path.toLocal8Bit().constData(), c.mode), 0);
        static_cast<void>(AccessLists::Give(path, "user.project", "culvert-7"));
        if (c.linked) {
            ASSERT_TRUE(HardLink("p.twl", "linked.twl"));
        }
        const std::string before = AllButBytes("p.twl");
        std::vector<std::string> changes;
        {
            const Watching watching(dir.path());
            const AsGroupMember member(ProjectGroup);
            EXPECT_NO_THROW(ReplaceRegularFile(path, "new"));
            std::copy_if(watch.calls.begin(), watch.calls.end(), std::back_inserter(changes),
                         [](const std::string& call) {
                             return call.starts_with("fchown") || call.starts_with("fchmod") ||
                                    call.starts_with("fsetxattr") ||
                                    call.starts_with("fremovexattr");
                         });
        }
        EXPECT_EQ(changes, std::vector<std::string>()) << c.what;
        EXPECT_EQ(AllButBytes("p.twl"), before) << c.what;
        ASSERT_TRUE(QFile::remove(path));
        QFile::remove(Path("linked.twl"));
    }
}

// A save into the file itself (one with another name) writes the whole new
// project to its safety copy and puts it on the disk, naming it only then
// where it had no name; it makes sure of room in the project; then writes the
// project from its start, cuts it and puts it on the disk; and removes the
// copy last.
TEST_F(FileReplace, ASaveIntoTheFileHasItWholeInItsCopyBeforeItsFirstByte) {
    using Calls = std::vector<std::string>;
    const Calls named = {"write copy",    "fsync copy",        "fallocate project",
                         "write project", "ftruncate project", "fsync project",
                         "unlink copy",   "close copy",        "close project"};
    Calls unnamed = named;
    unnamed.insert(unnamed.begin() + 2, "linkat copy");
    for (const bool unnamedCopy : {true, false}) {
        const UnnamedFiles allowed(unnamedCopy);
        Write("k.twl", "the old project, longer than the new");
        ASSERT_TRUE(HardLink("k.twl", "linked.twl"));
        {
            const Watching watching(dir.path(), {}, Path("k.twl"));
            EXPECT_NO_THROW(ReplaceRegularFile(Path("k.twl"), "new"));
            EXPECT_EQ(watching.FromTheFirstWrite(), unnamedCopy ? unnamed : named);
        }
        EXPECT_EQ(Read("linked.twl"), "new");
        EXPECT_EQ(Entries(), QStringList({"k.twl", "linked.twl"}));
        ASSERT_TRUE(QFile::remove(Path("linked.twl")));
    }
}

// A save into the file itself that cannot have room for the new project (a
// full disk, a quota) is refused with the project untouched and nothing
// beside it; a file system that cannot make sure of room goes on.
TEST_F(FileReplace, ASaveIntoTheFileWithoutRoomLeavesItUntouched) {
    struct Case {
        int error;
        std::optional<QString> refusal;
    };
    const Case cases[] = {
        {ENOSPC, "No space left on device"},
        {EDQUOT, "Disk quota exceeded"},
        {EOPNOTSUPP, std::nullopt},
    };
    for (const Case& c : cases) {
        Write("k.twl", "old");
        ASSERT_TRUE(HardLink("k.twl", "linked.twl"));
        std::optional<NotReplaced> refusal;
        {
            const Watching watching(dir.path(), {{"fallocate project", c.error}}, Path("k.twl"));
            refusal = Refusal("k.twl");
        }
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value()) << c.error;
        if (refusal) {
            EXPECT_EQ(refusal->reason, *c.refusal);
            EXPECT_EQ(WhatWasLeft(*refusal), "The file on disk is unchanged");
        }
        EXPECT_EQ(Read("linked.twl"), c.refusal ? "old" : "new") << c.error;
        EXPECT_EQ(Entries(), QStringList({"k.twl", "linked.twl"})) << c.error;
        ASSERT_TRUE(QFile::remove(Path("linked.twl")));
    }
}

// A save into the file itself that fails once it has begun to write the
// project leaves it cut: the refusal says so and names the safety copy,
// which is kept, holds the whole new project and is the user's alone, a
// folder's default list shut out by its mask. A file system that cannot sync
// tells a failed write at the close.
TEST_F(FileReplace, ASaveCutShortInTheFileKeepsItsWholeCopyAndSaysWhere) {
    using namespace AccessLists;
    // Its default list, where the file system keeps lists.
    static_cast<void>(
        TeamFolderWith(Of({{Owner, 7}, {User, 6, 34567}, {Group, 5}, {Mask, 7}, {Others, 4}})));
    using Failures = std::map<std::string, int>;
    const Failures cases[] = {
        {{"write project", EIO}},
        {{"ftruncate project", EIO}},
        {{"fsync project", EIO}},
        {{"fsync project", EINVAL}, {"close project", EIO}},
    };
    const QString path = Path("team/k.twl");
    for (const bool unnamed : {true, false}) {
        const UnnamedFiles allowed(unnamed);
        for (const Failures& failures : cases) {
            Write("team/k.twl", "old");
            ASSERT_TRUE(HardLink("team/k.twl", "team/linked.twl"));
            std::optional<NotReplaced> refusal;
            {
                const Watching watching(Path("team"), failures, path);
                refusal = Refusal("team/k.twl");
            }
            const std::string at = failures.begin()->first + ", unnamed " + std::to_string(unnamed);
            ASSERT_TRUE(refusal.has_value()) << at;
            EXPECT_EQ(refusal->reason, "Input/output error") << at;
            EXPECT_EQ(WhatWasLeft(*refusal),
                      "The file on disk was left cut short; the whole of the new file is in " +
                          refusal->wholeCopy)
                << at;
            const QString copy = QFileInfo(refusal->wholeCopy).fileName();
            EXPECT_TRUE(copy.startsWith("k.twl.")) << at;
            EXPECT_EQ(Read("team/" + copy), "new") << at;
            const struct stat status = Status("team/" + copy);
            EXPECT_EQ(status.st_mode & 07777, 0600u) << at;
            EXPECT_EQ(status.st_uid, geteuid()) << at;
            EXPECT_EQ(Entries("team"), QStringList({"k.twl", copy, "linked.twl"})) << at;
            ASSERT_TRUE(QFile::remove(Path("team/" + copy)));
            ASSERT_TRUE(QFile::remove(Path("team/linked.twl")));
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
            EXPECT_NO_THROW(ReplaceRegularFile(path, "new"));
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
        EXPECT_NO_THROW(ReplaceRegularFile(Path("k.twl"), "new"));
        EXPECT_EQ(watching.Count("listxattr"), listed ? 2 : 1);
        EXPECT_EQ(watching.Count("getxattr system.posix_acl_access"), 1);
    }
    if (!Give(Path("k.twl"), "user.empty", "")) {
        GTEST_SKIP() << "this file system keeps no user attributes";
    }
    const Watching watching(dir.path());
    EXPECT_NO_THROW(ReplaceRegularFile(Path("k.twl"), "new"));
    EXPECT_EQ(watching.Count("listxattr"), 2);
    EXPECT_EQ(watching.Count("getxattr user.empty"), 1);
    EXPECT_EQ(getxattr(path.constData(), "user.empty", nullptr, 0), 0);
}
