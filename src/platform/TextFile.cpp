#include "platform/TextFile.h"

#include "platform/FileReplace.h"
#include "platform/RegularFileRead.h"

void SaveTextFile(const QString& path, const std::string& content, const QString& notDone) {
    SaveTextFile(
        path, [&content](const BytePieces& put) { put(content); }, notDone);
}

void SaveTextFile(const QString& path, const std::function<void(const BytePieces&)>& write,
                  const QString& notDone) {
    try {
        ReplaceRegularFile(path, write);
    } catch (const NotReplaced& refusal) {
        throw FileFailure{notDone, "written",
                          refusal.fileExisted ? "The file on disk is unchanged"
                                              : "No file was made"}
            .Of(path, refusal.reason);
    }
}

std::optional<FileBytes> LoadTextFile(const QString& path, std::size_t limit,
                                      const FileFailure& failure) {
    try {
        return ReadRegularFile(path, limit);
    } catch (const NotRead& refusal) {
        throw failure.Of(path, refusal.reason);
    }
}
