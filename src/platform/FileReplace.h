#pragma once

#include <QString>

#include <functional>
#include <string_view>

// Why a file was not replaced, in the system's words, and whether there was
// a file at the path, which is then as it was.
struct NotReplaced {
    QString reason;
    bool fileExisted;
};

// Makes the file at `path` hold `bytes`, a new file where there is none. The
// bytes go to a temporary file in the same folder, which takes the old file's
// place only once every byte is on the disk, so that a failed write (a full
// disk, the file-size limit) never leaves a truncated or destroyed file. A
// symbolic link stays a link: its target is replaced.
//
// Refused, the file left as it was: what is not a regular file (a folder, a
// named pipe, a device), named as what it is; a file the system does not let
// this user write, for the system's reason (a read-only file system says
// so); and a file whose owner may not write it, even by root, who may write
// anything: that mark is the owner's one protection against a save over it.
//
// The new file keeps the old one's permissions, owner and group. Only root
// may give a file to another user, and a user may give it only a group of
// their own: a member of a project's group who saves a colleague's file
// cannot give it back to the colleague. The file is written all the same, so
// that the save is not lost, and a message tells the user whose file it
// became. Throws NotReplaced.
void ReplaceRegularFile(const QString& path, std::string_view bytes);

// Takes the bytes of a file piece by piece, in order.
using BytePieces = std::function<void(std::string_view piece)>;

// The same, for a file whose bytes `write` hands to the BytePieces it is
// given as it makes them: the file's text is never held whole. What `write`
// throws leaves the file as it was, and is thrown on.
void ReplaceRegularFile(const QString& path, const std::function<void(const BytePieces&)>& write);
