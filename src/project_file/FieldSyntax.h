#pragma once

#include <cstddef>
#include <string_view>

// The characters that bound a project file's fields, shared by FieldReader
// and by what tells lines by their fields. Inline, as they run for every
// character of a file.
namespace FieldSyntax {

// Blanks before a field, and after an unquoted one, are not part of it.
inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The digits a file's integers are written in.
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// `text` without the blanks at its end, for a text whose first character
// is known to be no blank.
inline std::string_view TrimEndBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

inline std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return TrimEndBlanks(text);
}

// Where the field from `pos` ends: at the next comma or line end, else at the
// end of the text. A loop of its own: find_first_of looks for each character
// of the set in turn, several times slower on the short fields of a file.
inline size_t FieldEnd(std::string_view text, size_t pos) {
    while (pos < text.size() && text[pos] != ',' && text[pos] != '\r' && text[pos] != '\n') {
        ++pos;
    }
    return pos;
}

} // namespace FieldSyntax
