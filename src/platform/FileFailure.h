#pragma once

#include "platform/AppError.h"

#include <QString>

#include <optional>
#include <sys/types.h>

// How a file operation that failed is told: what was not done, the file, the
// system's reason and what was left as it was, as in "The project was not
// saved: the file /home/jdoe/culverts/a.twl could not be written (No space
// left on device). The file on disk is unchanged". The description has no
// closing stop, so that the handler that shows it may end it with the error's
// number.
struct FileFailure {
    QString notDone;  // "The project was not saved"
    QString couldNot; // "written"
    QString left;     // "The file on disk is unchanged"

    // The file error of `path`, for the system's `reason`.
    AppError Of(const QString& path, const QString& reason) const;
};

// The system's words for an errno value, where Qt has words of its own.
QString SystemReason(int errorNumber);

// Why a file of `mode` (its st_mode) is neither read nor replaced, naming
// what it is as the system names a folder ("Is a directory"); nullopt for a
// regular file.
std::optional<QString> NotRegularReason(mode_t mode);
