#pragma once

#include "platform/FileFailure.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

// Writes a whole text file: first to a temporary file in the same folder,
// which replaces the file at `path` only once every byte is written, so a
// failed write (a full disk, a folder without write access) never leaves a
// truncated or destroyed file. The file replaced keeps its permissions; one
// that its owner may not write is not replaced. A failure throws the file
// error that tells it: `notDone` (say "The project was not saved"), the file,
// the system's reason, and that the file on disk is unchanged or that no file
// was made.
void SaveTextFile(const QString& path, const std::string& content, const QString& notDone);

// The bytes of the regular file at `path`, as ReadRegularFile reads them;
// nullopt for one of more than `limit` bytes. A failure throws the file error
// of `failure`, with the file and the reason.
std::optional<std::string> LoadTextFile(const QString& path, std::size_t limit,
                                        const FileFailure& failure);
