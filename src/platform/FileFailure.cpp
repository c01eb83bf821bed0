/*
 * Builds the text of a failed file operation as an AppError, joining what was not done, the path,
 * the system's reason and what was left, and names what a file that is not regular is.
 */
#include "platform/FileFailure.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

AppError FileFailure::Of(const QString& path, const QString& reason) const {
    return AppError(ErrorNumber::FileError, (notDone + ": the file " + path + " could not be " +
                                             couldNot + " (" + reason + "). " + left)
                                                .toStdString());
}

QString SystemReason(int errorNumber) {
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

std::optional<QString> NotRegularReason(mode_t mode) {
    if (S_ISREG(mode)) {
        return std::nullopt;
    }
    if (S_ISDIR(mode)) {
        // A folder gets strerror's own words for EISDIR; the other kinds are named in the same
        // manner.
        return SystemReason(EISDIR);
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("Is a named pipe");
    }
    if (S_ISCHR(mode)) {
        return QStringLiteral("Is a character device");
    }
    if (S_ISBLK(mode)) {
        return QStringLiteral("Is a block device");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("Is a socket");
    }
    return QStringLiteral("Is not a regular file");
}
