#pragma once

#include "platform/NotReplaced.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What a replacement could not keep of the old file's owner, group, access
// list and user attributes, in words for the user ("The file … was written,
// but its owner could not be kept …"), a sentence for each; nullopt where it
// kept them all, or made a new file. The caller, who owns the action's
// messages, shows it.
using OwnershipNote = std::optional<QString>;

// Makes the file at `path` hold `bytes`, a new file where there is none. The
// bytes go to a file of their own in the same folder, which takes the old
// file's place only once every byte is on the disk, so that a failed write
// (a full disk, the file-size limit) never leaves a truncated or destroyed
// file. A symbolic link stays a link: its target is replaced.
//
// Before its first byte that file has the old file's owner, group, mode,
// access list and user attributes (user.*), so that nobody the old file
// keeps out can read a byte of the new one. It has no name until it is
// whole, where the file system allows it: no other user can open it, and a
// crash or a kill during the save leaves nothing beside the project but for
// one instant. The system gives an unnamed file no name that another file
// has, so over an old file it is named beside it and at once renamed over
// it: a kill between the two leaves it there, whole. Where the
// file system has no unnamed files, it is named after the project from the
// start, and a new project's file is readable by its owner alone until it is
// whole; such a save cut short leaves it behind. A new file gets the mode of
// any program's new file: that of the folder's default access list, where it
// has one, as a mode of 0666 leaves it; else 0666, the user's umask applied.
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
// stay that user's.
//
// Only root may give a file to another user, and a user may give it only a
// group of their own: a member of a project's group who saves a colleague's
// file cannot give it back to the colleague. Its access list then names the
// colleague, and a group not kept, with what each had, one made where the
// old file had none and its mode alone would not let them in as before:
// whoever could open the file can open it still, and nobody else. A file
// system may keep no access list or attributes, or not let the new file lose
// the list its folder gave it, or the user may not read an attribute. The
// file is written all the same, so that the save is not lost, no more open
// than the old one for any user (without the list, its group and others have
// no more than it gave each user and group it named, the former owner and
// group among them; under its folder's list, its group has nothing, and the
// users and groups that list names no more than others), and the note
// returned tells what was not kept. Throws NotReplaced.
[[nodiscard]] OwnershipNote ReplaceRegularFile(const QString& path, std::string_view bytes);

// Takes the bytes of a file piece by piece, in order.
using BytePieces = std::function<void(std::string_view piece)>;

// The same, for a file whose bytes `write` hands to the BytePieces it is
// given as it makes them: the file's text is never held whole. What `write`
// throws leaves the file as it was, and is thrown on.
[[nodiscard]] OwnershipNote ReplaceRegularFile(const QString& path,
                                               const std::function<void(const BytePieces&)>& write);

namespace FileReplaceForTests {
// Whether a replacement may use an unnamed file where the file system has
// them; tests of the named file that other file systems need turn it off.
void AllowUnnamedFile(bool allowed);
// Where the umask of this process is read ("/proc/self/status"); tests of a
// system that does not show it name a file that is not there.
void ReadProcessStatusFrom(const std::string& path);
} // namespace FileReplaceForTests
