#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

// Root writes every file: while it lives the process acts as the ordinary
// user nobody, a member of root's group and of `group`, whom the system lets
// give a file neither to another user nor to a group of others.
class AsGroupMember {
public:
    explicit AsGroupMember(gid_t group) {
        const gid_t groups[] = {0, group};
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

    static constexpr uid_t Nobody = 65534;
};
