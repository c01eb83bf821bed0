#pragma once

#include <QString>

#include <string>

// The file at the end of the chain of symbolic links from `path`: `path`
// itself where it is no link, or where nothing is there yet. A link that
// another user than the folder's owner made in a folder every user may write
// and that has the sticky bit is not followed (see LinkTarget.cpp). Throws
// NotReplaced, for a file that is there.
std::string FinalTarget(const QString& path);
