#include "platform/TextFile.h"

#include "platform/FileReplace.h"
#include "platform/NotReplaced.h"
#include "platform/RegularFileRead.h"

#include <cerrno>
#include <new>

OwnershipNote SaveTextFile(const QString& path, const std::string& content,
                           const QString& notDone) {
    return SaveTextFile(
        path, [&content](const BytePieces& put) { put(content); }, notDone);
}

OwnershipNote SaveTextFile(const QString& path, const std::function<void(const BytePieces&)>& write,
                           const QString& notDone) {
    try {
        return ReplaceRegularFile(path, write);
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
        throw failure.Of(path, SystemReason(ENOMEM));
    }
}
