/*
 * Puts a refused replacement into words for the user, naming a kept whole copy first, and throws
 * one for a system errno, always with the file counted as there.
 */
#include "platform/NotReplaced.h"

#include "platform/FileFailure.h"

QString WhatWasLeft(const NotReplaced& refusal) {
    if (!refusal.wholeCopy.isEmpty()) {
        return "The file on disk was left cut short; the whole of the new file is in " +
               refusal.wholeCopy;
    }
    return refusal.fileExisted ? QStringLiteral("The file on disk is unchanged")
                               : QStringLiteral("No file was made");
}

void RefuseReplacing(int errorNumber) {
    throw NotReplaced{SystemReason(errorNumber), true};
}
