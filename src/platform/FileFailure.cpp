#include "platform/FileFailure.h"

#include <cstring>

AppError FileFailure::Of(const QString& path, const QString& reason) const {
    return AppError(ErrorNumber::FileError, (notDone + ": the file " + path + " could not be " +
                                             couldNot + " (" + reason + "). " + left)
                                                .toStdString());
}

QString SystemReason(int errorNumber) {
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}
