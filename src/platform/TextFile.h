#pragma once

#include "platform/FileFailure.h"
#include "platform/FileReplace.h"

#include "platform/RegularFileRead.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

// Writes a whole text file in place of the file at `path`, or a new one, as
// ReplaceRegularFile does: a failed write never leaves a truncated or
// destroyed file, and the file replaced keeps its permissions, owner, group,
// access list and user attributes; what of them the system did not allow is
// returned, for the caller to tell the user. A failure throws the file error
// that tells it: `notDone` (say "The project was not saved"), the file, the
// system's reason, and that the file on disk is unchanged or that no file was
// made.
[[nodiscard]] OwnershipNote SaveTextFile(const QString& path, const std::string& content,
                                         const QString& notDone);
// The same for a text that `write` hands over piece by piece as it makes it.
[[nodiscard]] OwnershipNote SaveTextFile(const QString& path,
                                         const std::function<void(const BytePieces&)>& write,
                                         const QString& notDone);

// The bytes of the regular file at `path`, as ReadRegularFile reads them,
// `beforeWaiting` called before it waits for another program to let the file
// go; nullopt for one of more than `limit` bytes. A failure, memory too short
// to hold the file's bytes among them, throws the file error of `failure`,
// with the file and the reason.
std::optional<FileBytes> LoadTextFile(const QString& path, std::size_t limit,
                                      const FileFailure& failure,
                                      const BeforeWaiting& beforeWaiting = {});
