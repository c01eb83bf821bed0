#pragma once

#include "platform/FileFailure.h"
#include "platform/FileReplace.h"

#include "platform/RegularFileRead.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

// Writes a whole text file at `path`, over the file there or as a new one,
// as ReplaceRegularFile does: a failed write never leaves a truncated or
// destroyed file, and the file keeps its permissions, owner, group, access
// list and user attributes. The hourglass shows, and the windows repaint
// first where it waits for another program to let the file go. A failure
// throws the file error that tells it: `notDone` (say "The project was not
// saved"), the file, the system's reason, and what was left of the file.
void SaveTextFile(const QString& path, const std::string& content, const QString& notDone);
// The same for a text that `write` hands over piece by piece as it makes it.
void SaveTextFile(const QString& path, const std::function<void(const BytePieces&)>& write,
                  const QString& notDone);

// The bytes of the regular file at `path`, as ReadRegularFile reads them,
// `beforeWaiting` called before it waits for another program to let the file
// go; nullopt for one of more than `limit` bytes. A failure, memory too short
// to hold the file's bytes among them, throws the file error of `failure`,
// with the file and the reason.
std::optional<FileBytes> LoadTextFile(const QString& path, std::size_t limit,
                                      const FileFailure& failure,
                                      const BeforeWaiting& beforeWaiting = {});
