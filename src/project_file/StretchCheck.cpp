#include "project_file/StretchCheck.h"

#include <algorithm>

namespace ProjectFileFormat {

void StretchCheck::Take(std::string_view records) {
    // A save hands on whole records: `records` begins a line.
    for (size_t line = 0; state_ == State::Looking && line < records.size();) {
        const std::string_view from = records.substr(line);
        const size_t length = std::min(from.size(), rest_.size());
        if (from.substr(0, length) == rest_.substr(0, length)) {
            state_ = State::Matching;
            rest_.remove_prefix(length);
            return;
        }
        const size_t lineEnd = from.find("\r\n");
        line = lineEnd == std::string_view::npos ? records.size() : line + lineEnd + 2;
    }
    if (state_ != State::Matching || rest_.empty()) {
        return;
    }
    const size_t length = std::min(records.size(), rest_.size());
    if (records.substr(0, length) != rest_.substr(0, length)) {
        state_ = State::Failed;
        return;
    }
    rest_.remove_prefix(length);
}

} // namespace ProjectFileFormat
