#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Widths in pixels of cell texts in one font, each equal to what
// QFontMetrics::horizontalAdvance gives, for fitting columns of thousands of
// cells. Shaping a text is slow, so each distinct text is shaped once, and
// numbers that differ only in digits the font draws alike count as one text:
// in most fonts every digit has the same advance and kerns with its neighbours
// as every other digit does, so "1,234.56" and "9,870.12" measure the same.
// Digits are found alike by their widths alone and in pairs with every
// character of numbers, which settles it for fonts that kern digits by pairs,
// as text fonts do; none joins digits into ligatures.
class CellTextWidths {
public:
    explicit CellTextWidths(const QFont& font);

    // The width of the widest line of a text whose lines end at CR LF, CR or LF.
    int WidestLine(const QString& text);
    // The same of a text in UTF-8, where it is plain ASCII; none where it is not.
    std::optional<int> WidestAsciiLine(std::string_view text);

private:
    // The width of a line that is not a number, in UTF-8.
    int TextWidth(std::string_view line);
    // The line as a number with each digit replaced by the first digit that
    // measures alike beside every character of numbers, packed a character
    // to a code; nullopt for lines that are empty, not numbers or too long to
    // pack.
    template <class Chars> std::optional<std::uint64_t> NumberPattern(Chars line);
    int NumberWidth(std::uint64_t pattern);
    int MeasuredNumberWidth(std::uint64_t pattern);
    // Shaping the digits' pairs takes a while: done at the first digit met.
    void MeasureDigits();

    QFont font_;
    QFontMetrics metrics_;
    // Pattern codes of the first 256 characters (every byte), zero for those
    // that numbers do not have; digits take the code of their stand-ins.
    std::array<std::uint8_t, 256> codes_{};
    QHash<std::uint64_t, int> numberWidths_;
    // The widths met last, by six bits of a hash of their patterns: a grid's column
    // holds a few patterns over thousands of rows, and a look here costs a
    // fraction of one in the hash.
    struct RecentNumber {
        std::uint64_t pattern = 0; // none: no number has pattern 0
        int width = 0;
    };
    std::array<RecentNumber, 64> recentNumbers_{};
    // Lines that are not numbers, by their UTF-8 text: a column of names
    // repeats a few over thousands of rows.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> textWidths_;
};
