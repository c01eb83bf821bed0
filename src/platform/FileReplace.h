#pragma once

#include "platform/LeasedOpen.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>

// Takes the bytes of a file piece by piece, in order.
using BytePieces = std::function<void(std::string_view piece)>;

// Makes the file at `path` hold the bytes that `write` hands to the
// BytePieces it is given as it makes them: the file's text is never held
// whole. A failed write (a full disk, the file-size limit) never loses the
// file: it is left as it was, or, where the bytes were being written into the
// file itself, cut short with the whole of them kept beside it (see
// WriteInPlace). What `write` throws leaves the file as it was, and is thrown
// on. A symbolic link stays a link: its target is written.
//
// Whoever could open the file before can open it after, and nobody else, by
// one of two ways. Where a new file can be given everything the old one has
// (its owner, group, mode, access list and user attributes, user.*) and the
// old one is its data's only name, the bytes go to a new file in the same
// folder, given all of that before its first byte, which takes the old
// one's place only once every byte is on the disk (see FileBeside). Else
// (a colleague's file, which only root could give back to her; a group that
// is not the user's; a list or attribute the file system will not set or
// the user may not read; a file with other hard links) they are written into
// the old file itself, which so keeps all of it (see WriteInPlace): so too
// where a call for the new file fails, which is then given up, nothing of it
// left. A new file, where there is none, gets the mode of any program's new
// file: that of the folder's default access list, where it has one, as a
// mode of 0666 leaves it; else 0666, the user's umask applied.
//
// Refused, the file left as it was: what is not a regular file (a folder, a
// named pipe, a device), named as what it is; a file the system does not let
// this user write, for the system's reason (a read-only file system says
// so); a file whose owner may not write it, even by root, who may write
// anything: that mark is the owner's one protection against a save over it;
// a symbolic link that another user than the folder's owner made in a
// folder every user may write and that has the sticky bit, as /tmp has,
// named: it may lead to any file of the user's elsewhere; and a file, at
// the end of any links, that another user than the folder's owner made in a
// folder that has the sticky bit and that others may write, every user or
// the folder's group, named, even for root: it would take the saved data and
// stay that user's. A write into the file itself meets a lease as Open does,
// `beforeWaiting` called before it waits. Throws NotReplaced.
void ReplaceRegularFile(const QString& path, const std::function<void(const BytePieces&)>& write,
                        const BeforeWaiting& beforeWaiting = {});

// The same for the whole of `bytes`.
void ReplaceRegularFile(const QString& path, std::string_view bytes,
                        const BeforeWaiting& beforeWaiting = {});

namespace FileReplaceForTests {
// Whether a replacement may use an unnamed file where the file system has
// them; tests of the named file that other file systems need turn it off.
void AllowUnnamedFile(bool allowed);
// Where the umask of this process is read ("/proc/self/status"); tests of a
// system that does not show it name a file that is not there.
void ReadProcessStatusFrom(const std::string& path);
} // namespace FileReplaceForTests
