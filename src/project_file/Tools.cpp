/*
 * Case-blind matching of the file's words: a search that folds each byte to upper case, and an
 * equality test built on that search.
 */
#include "project_file/Tools.h"

#include <algorithm>
#include <cctype>

namespace Tools {

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    auto equal = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) ==
               std::toupper(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), word.begin(), word.end(), equal) != text.end();
}

bool EqualIgnoringCase(std::string_view text, std::string_view word) {
    // With equal sizes, any match found must cover the whole text.
    return text.size() == word.size() && ContainsIgnoringCase(text, word);
}

} // namespace Tools
