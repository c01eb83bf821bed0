#pragma once

#include <filesystem>
#include <sys/types.h>

// Whether the file or link of `owner` at `path` is another user's in a
// folder shared as /tmp is: one that has the sticky bit, by which only an
// entry's owner and the folder's owner may remove or rename it, and that
// others may write by one of the permissions `writers` holds (S_IWOTH: every
// user; S_IWGRP: the folder's group). Another user's is neither this user's
// (the effective user's) nor the folder's owner's: anybody who may write
// there may have put it in the way of a save. Throws NotReplaced where the
// folder cannot be read.
bool AnotherUsersInSharedFolder(const std::filesystem::path& path, uid_t owner, mode_t writers);
