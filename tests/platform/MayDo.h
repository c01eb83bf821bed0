#pragma once

#include <QString>

#include <span>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

// A user, and the groups they are a member of.
struct Someone {
    uid_t user;
    std::vector<gid_t> groups;
};

// The process acting as `someone` while this lives; it must be root's.
class ActingAs {
public:
    explicit ActingAs(const Someone& someone) {
        constexpr gid_t NoFilesGroup = 54321;
        EXPECT_EQ(setgroups(someone.groups.size(), someone.groups.data()), 0);
        EXPECT_EQ(setegid(someone.groups.empty() ? NoFilesGroup : someone.groups.front()), 0);
        EXPECT_EQ(seteuid(someone.user), 0);
    }
    ~ActingAs() {
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
        const gid_t root[] = {0};
        EXPECT_EQ(setgroups(1, root), 0);
    }
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;
};

// What `someone` may do with the file at `path`: "r", "w", "rw" or "", as
// the system lets them open it.
inline std::string MayDo(const QString& path, const Someone& someone) {
    const ActingAs acting(someone);
    std::string may;
    for (const auto& [flags, letter] : {std::pair{O_RDONLY, 'r'}, std::pair{O_WRONLY, 'w'}}) {
        const int file = open(path.toLocal8Bit().constData(), flags | O_CLOEXEC);
        if (file >= 0) {
            may += letter;
            close(file);
        }
    }
    return may;
}

// What each of `people` may do with the file at `path`, in turn.
inline std::vector<std::string> EachMayDo(const QString& path, std::span<const Someone> people) {
    std::vector<std::string> may;
    for (const Someone& someone : people) {
        may.push_back(MayDo(path, someone));
    }
    return may;
}
