// The calls a save makes to the system on the file it saves, seen by
// standing in for them in this program: each stand-in records its call and
// then makes the system's own, or fails as a test asks.

#include "AccessLists.h"
#include "FileReplaceFixture.h"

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
    // fsync and fsetxattr in place of the system's.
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
// more open than the old one: its group has what the list gave the group,
// not the mask the old mode showed, and the users and groups the list named
// have nothing. The user is told, with the attribute it could not keep.
TEST_F(FileReplace, AListThatCannotBeKeptLeavesTheFileNoMoreOpenAndIsTold) {
    using namespace AccessLists;
    struct Case {
        std::string list;
        mode_t mode;
        mode_t kept;
    };
    const Case cases[] = {
        {Of({{Owner, 6}, {User, 6, 34567}, {Group, 0}, {Mask, 6}, {Others, 0}}), 0660, 0600},
        {Of({{Owner, 7}, {Group, 5}, {NamedGroup, 7, ProjectGroup}, {Mask, 7}, {Others, 0}}), 02770,
         02750},
        // The mask caps the group's own entry.
        {Of({{Owner, 6}, {User, 6, Colleague}, {Group, 6}, {Mask, 4}, {Others, 0}}), 0640, 0640},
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
            OwnershipNote note;
            {
                const Watching notKept(dir.path(),
                                       {{"fsetxattr system.posix_acl_access", EOPNOTSUPP},
                                        {"fsetxattr user.project", EOPNOTSUPP}});
                note = ReplaceRegularFile(path, "new");
            }
            EXPECT_EQ(note, "The file " + path +
                                " was written, but its attribute user.project could not be kept "
                                "(Operation not supported). Its access list could not be kept "
                                "(Operation not supported): the users and groups it named no "
                                "longer have access.");
            EXPECT_EQ(Status("team.twl").st_mode & 07777, c.kept)
                << std::oct << c.mode << ", unnamed " << unnamed;
            EXPECT_EQ(AttributeOf(path, AccessName), "");
            EXPECT_EQ(Read("team.twl"), "new");
            EXPECT_EQ(Entries(), QStringList({"team.twl"}));
        }
    }
}
