#pragma once

#include <QString>

// Why a file was not replaced, in the system's words, and whether there was
// a file at the path, which is then as it was, unless `wholeCopy` is set: a
// save that wrote into the file itself failed part way, so that the file is
// cut, and the whole of what was to be saved is in the file of that path.
struct NotReplaced {
    QString reason;
    bool fileExisted;
    QString wholeCopy = {};
};

// What a refused replacement left, in words for the user: "The file on disk
// is unchanged", "No file was made" where there was none, or where the whole
// new file is kept where the file was cut.
QString WhatWasLeft(const NotReplaced& refusal);

// Refuses to replace a file that is there, for the system's `errorNumber`.
[[noreturn]] void RefuseReplacing(int errorNumber);
