#pragma once

#include <string_view>

// Small text helpers of the project file.
namespace Tools {

// `text` without its leading and trailing blanks (space characters only): a
// view into `text`. Inline, as it runs for every text a file holds.
inline std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Whether `word` stands in `text`, or is all of `text`, letter case ignored
// (ASCII letters only: the file's own words are ASCII).
bool ContainsIgnoringCase(std::string_view text, std::string_view word);
bool EqualIgnoringCase(std::string_view text, std::string_view word);

} // namespace Tools
