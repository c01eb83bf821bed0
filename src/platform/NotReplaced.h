#pragma once

#include <QString>

// Why a file was not replaced, in the system's words, and whether there was
// a file at the path, which is then as it was.
struct NotReplaced {
    QString reason;
    bool fileExisted;
};

// What a refused replacement left, in words for the user: "The file on disk
// is unchanged", or "No file was made" where there was none.
QString WhatWasLeft(const NotReplaced& refusal);

// Refuses to replace a file that is there, for the system's `errorNumber`.
[[noreturn]] void RefuseReplacing(int errorNumber);
