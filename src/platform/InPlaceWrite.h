#pragma once

#include "platform/FileReplace.h"
#include "platform/LeasedOpen.h"

#include <string>
#include <sys/stat.h>

// Writes the bytes `write` hands over into the regular file at `target`
// itself, whose status `old` was checked: the file keeps its owner, group,
// mode, access list, attributes and other names, for it is the same file.
//
// The bytes go first to a safety copy beside it, the user's alone (0600;
// under a folder's default list a mask of nothing), unnamed until it is
// whole and on the disk where the file system allows it. Then room is made
// sure of in the file for all of them, so that a full disk or quota refuses
// the save with the file untouched; a file system that cannot make sure of
// room goes on. Then they are written into it from its start, it is cut to
// their length and put on the disk, and the copy is removed.
//
// The open for writing meets a lease as Open does, `beforeWaiting` called
// before it waits; it follows no link, and writes only into the file that
// was checked. A refusal before the file's first byte leaves it untouched and
// nothing beside it; one after leaves it cut, and names the copy, which is
// kept. Throws NotReplaced.
void WriteInPlace(const std::string& target, const struct stat& old,
                  const std::function<void(const BytePieces&)>& write,
                  const BeforeWaiting& beforeWaiting);
