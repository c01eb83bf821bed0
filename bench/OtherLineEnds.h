#pragma once

#include <string>
#include <string_view>

// A project file as the program writes it, in the form an editor or version
// control may give it: the same records, each line ended otherwise, which
// Open takes as the same project, silently.

// Each CR LF as LF alone, as on Linux.
std::string WithLfLineEnds(std::string_view project);

// A blank at the end of each line, before its CR LF.
std::string WithBlankEndingEachLine(std::string_view project);

// Each CR LF doubled, CR LF CR LF, as a transfer that turned each line end
// into two leaves it: an empty line after each line.
std::string WithDoubledLineEnds(std::string_view project);
