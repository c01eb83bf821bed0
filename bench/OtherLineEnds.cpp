/*
 * Rewrites each CR LF in a project as another line end, leaving every record's text unchanged.
 */
#include "OtherLineEnds.h"

namespace {

// `project` with each CR LF replaced by `lineEnd`.
std::string WithLineEnds(std::string_view project, std::string_view lineEnd) {
    std::string out;
    for (size_t pos = 0; pos < project.size();) {
        const size_t end = project.find("\r\n", pos);
        // Text after the last CR LF is copied with no line end added, so "a\r\nb" with "\n" gives
        // "a\nb".
        if (end == std::string_view::npos) {
            out.append(project.substr(pos));
            break;
        }
        out.append(project.substr(pos, end - pos)).append(lineEnd);
        // Steps past both bytes of the CR LF; a lone CR or LF is copied as it stands.
        pos = end + 2;
    }
    return out;
}

} // namespace

std::string WithLfLineEnds(std::string_view project) {
    return WithLineEnds(project, "\n");
}

std::string WithBlankEndingEachLine(std::string_view project) {
    return WithLineEnds(project, " \r\n");
}

std::string WithDoubledLineEnds(std::string_view project) {
    return WithLineEnds(project, "\r\n\r\n");
}
