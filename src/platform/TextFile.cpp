/*
 * Wraps the regular-file replace and read in the program's file errors: each catches the lower
 * layer's refusal and rethrows it as a FileFailure naming the file and the system's reason.
 */
#include "platform/TextFile.h"

#include "platform/FileReplace.h"
#include "platform/NotReplaced.h"
#include "platform/RegularFileRead.h"
#include "platform/WaitCursor.h"

#include <cerrno>
#include <new>

void SaveTextFile(const QString& path, const std::string& content, const QString& notDone) {
    // The whole text is handed over as one piece, so both overloads share one path.
    SaveTextFile(
        path, [&content](const BytePieces& put) { put(content); }, notDone);
}

void SaveTextFile(const QString& path, const std::function<void(const BytePieces&)>& write,
                  const QString& notDone) {
    const WaitCursor busy;
    try {
        ReplaceRegularFile(path, write, WaitCursor::ShowNow);
    } catch (const NotReplaced& refusal) {
        throw FileFailure{notDone, "written", WhatWasLeft(refusal)}.Of(path, refusal.reason);
    }
}

std::optional<FileBytes> LoadTextFile(const QString& path, std::size_t limit,
                                      const FileFailure& failure,
                                      const BeforeWaiting& beforeWaiting) {
    try {
        return ReadRegularFile(path, limit, beforeWaiting);
    } catch (const NotRead& refusal) {
        throw failure.Of(path, refusal.reason);
    } catch (const std::bad_alloc&) {
        // Memory running out during the read is reported as the system's ENOMEM, like any other
        // read failure.
        throw failure.Of(path, SystemReason(ENOMEM));
    }
}
