#include "platform/TextFile.h"

#include "platform/AppError.h"
#include "platform/FileFailure.h"
#include "platform/RegularFileRead.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// The system lets root write over a file whose owner took away the owner's
// write permission, and the file that replaces it would be given root's own
// (0444 became 0644). That mark is the owner's one protection against a save
// over the file: root is refused it as the owner is.
bool MayReplace(const QFileInfo& existing) {
    return existing.isWritable() && existing.permissions().testFlag(QFileDevice::WriteOwner);
}

} // namespace

void SaveTextFile(const QString& path, const std::string& content, const QString& notDone) {
    const QFileInfo existing(path);
    const FileFailure failure{notDone, "written",
                              existing.exists() ? "The file on disk is unchanged"
                                                : "No file was made"};
    if (existing.exists() && !MayReplace(existing)) {
        throw failure.Of(path, SystemReason(EACCES));
    }
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in write()'s
    // count: a buffered flush lets it pass and commits a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw failure.Of(path, file.errorString());
    }
    auto size = static_cast<qint64>(content.size());
    // A write that reaches a full disk or the file-size limit writes what
    // fits and tells nothing; the next one fails with the system's reason.
    qint64 written = 0;
    while (written < size) {
        const qint64 count = file.write(content.data() + written, size - written);
        if (count <= 0) {
            break;
        }
        written += count;
    }
    if (written != size && file.error() == QFileDevice::NoError) {
        throw failure.Of(path, "Only " + QString::number(written) + " of " + QString::number(size) +
                                   " bytes could be written");
    }
    if (written != size || !file.commit()) {
        throw failure.Of(path, file.errorString());
    }
}

std::optional<std::string> LoadTextFile(const QString& path, std::size_t limit,
                                        const FileFailure& failure) {
    try {
        return ReadRegularFile(path, limit);
    } catch (const NotRead& refusal) {
        throw failure.Of(path, refusal.reason);
    }
}
