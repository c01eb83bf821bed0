#include "platform/NotReplaced.h"

#include "platform/FileFailure.h"

QString WhatWasLeft(const NotReplaced& refusal) {
    return refusal.fileExisted ? QStringLiteral("The file on disk is unchanged")
                               : QStringLiteral("No file was made");
}

void RefuseReplacing(int errorNumber) {
    throw NotReplaced{SystemReason(errorNumber), true};
}
