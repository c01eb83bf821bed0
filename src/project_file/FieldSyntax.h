#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The bytes that begin a value written without quotes and no line that
// only looks empty: a digit, a sign, a point or an ASCII letter, as a number
// or a word begins.
inline constexpr std::array<bool, 256> ValueFirstBytes = [] {
    std::array<bool, 256> bytes{};
    for (const std::string_view run :
         {std::string_view("0123456789+-."), std::string_view("abcdefghijklmnopqrstuvwxyz"),
          std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}) {
        for (const char c : run) {
            bytes[static_cast<unsigned char>(c)] = true;
        }
    }
    return bytes;
}();

// Whether `text` at `pos` begins with a value, at a look at its first
// characters: a quote and a character that shows in ASCII, but a quote, the
// text of a field, as every line a save writes begins with its marker (past
// ASCII, as a signed char, is below zero; DEL is no character that shows,
// but a line that begins with it holds a value all the same); or a value
// without quotes, as each line of a record written a field to a line but
// its texts begins.
inline bool BeginsWithAValue(std::string_view text, size_t pos) {
    if (pos >= text.size()) {
        return false;
    }
    return text[pos] == '"' ? pos + 1 < text.size() && text[pos + 1] > '"'
                            : ValueFirstBytes[static_cast<unsigned char>(text[pos])];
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

// Where the line end at `pos`, within `text`, ends: CR LF is one line end,
// and so is a CR or an LF alone.
inline size_t PastLineEnd(std::string_view text, size_t pos) {
    const bool crLf = text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
    return pos + (crLf ? 2 : 1);
}

// Where a quoted text from `pos` ends when it holds no line end: at the
// first double quote or line end, else at the text's end.
struct TextEnd {
    size_t pos;
    // Every character before `pos` is ASCII; false where that is not known.
    bool ascii;
};

// Sixteen characters are looked at a time, for the markers that begin most
// records are some 25 long; the characters past the last whole sixteen one by
// one. ASCII is told for a text that ends within the first sixteen, as most
// texts do.
inline TextEnd QuoteOrLineEnd(std::string_view text, size_t pos) {
    // GCC's and Clang's vectors, which any processor runs.
    using Block = char __attribute__((vector_size(16)));
    using Halves = std::array<std::uint64_t, 2>;
    // Block's first character is the low byte of its first half.
    static_assert(std::endian::native == std::endian::little);
    constexpr Block Quote = Block{} + '"';
    constexpr Block Cr = Block{} + '\r';
    constexpr Block Lf = Block{} + '\n';
    const size_t start = pos;
    for (; text.size() - pos >= sizeof(Block); pos += sizeof(Block)) {
        Block block;
        std::memcpy(&block, text.data() + pos, sizeof block);
        const auto found = std::bit_cast<Halves>((block == Quote) | (block == Cr) | (block == Lf));
        if ((found[0] | found[1]) != 0) {
            // Characters past ASCII, as signed chars, are below zero.
            const auto high = std::bit_cast<Halves>(block < 0);
            return {found[0] != 0 ? pos + static_cast<size_t>(std::countr_zero(found[0]) / 8)
                                  : pos + 8 + static_cast<size_t>(std::countr_zero(found[1]) / 8),
                    pos == start && (high[0] | high[1]) == 0};
        }
    }
    bool ascii = pos == start;
    while (pos < text.size() && text[pos] != '"' && text[pos] != '\r' && text[pos] != '\n') {
        ascii = ascii && static_cast<unsigned char>(text[pos]) < 0x80;
        ++pos;
    }
    return {pos, ascii};
}

} // namespace FieldSyntax
