#include "platform/CellTextWidths.h"

#include "platform/UiText.h"

#include <QFontMetricsF>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace {

// The characters of a number as the program formats it.
constexpr std::u16string_view NumberChars = u"0123456789,.-+";
constexpr int PatternBits = 4;
constexpr qsizetype PatternLength = 64 / PatternBits;

// The code of a digit whose stand-in is not yet known.
constexpr std::uint8_t UnmeasuredDigit = 15;

// For each digit, the first digit whose width alone and beside each character
// of numbers, on either side, is exactly its own. Widths are compared unrounded,
// so that digits standing in for each other give equal rounded widths too.
std::array<char16_t, 10> DigitStandIns(const QFont& font) {
    const QFontMetricsF metrics(font);
    auto widths = [&](QChar digit) {
        std::vector<qreal> result{metrics.horizontalAdvance(QString(digit))};
        for (char16_t other : NumberChars) {
            result.push_back(metrics.horizontalAdvance(QString(digit) + QChar(other)));
            result.push_back(metrics.horizontalAdvance(QChar(other) + QString(digit)));
        }
        return result;
    };
    std::array<std::vector<qreal>, 10> measured;
    std::array<char16_t, 10> standIns{};
    for (size_t d = 0; d < standIns.size(); ++d) {
        measured[d] = widths(QChar(static_cast<char16_t>(u'0' + d)));
        size_t alike = 0;
        while (measured[alike] != measured[d]) {
            ++alike;
        }
        standIns[d] = static_cast<char16_t>(u'0' + alike);
    }
    return standIns;
}

// The stand-ins of a font, measured once in the run whichever grid meets its
// first number in that font: every grid of the program shares a few fonts,
// and each measure shapes some three hundred texts.
const std::array<char16_t, 10>& SharedDigitStandIns(const QFont& font) {
    static std::map<QString, std::array<char16_t, 10>> measured;
    const QString key = font.key();
    auto known = measured.find(key);
    if (known == measured.end()) {
        known = measured.emplace(key, DigitStandIns(font)).first;
    }
    return known->second;
}

// A character's code unit, from a Qt string or a text of ASCII bytes.
unsigned Unit(QChar c) {
    return c.unicode();
}

unsigned Unit(char c) {
    return static_cast<unsigned char>(c);
}

} // namespace

CellTextWidths::CellTextWidths(const QFont& font) : font_(font), metrics_(font) {
    for (size_t place = 0; place < NumberChars.size(); ++place) {
        const bool digit = place < 10;
        codes_[NumberChars[place]] = digit ? UnmeasuredDigit : static_cast<std::uint8_t>(place + 1);
    }
}

// Inline: every cell text a grid is given is looked at. `Chars` is a view of
// UTF-16 code units or of ASCII bytes.
template <class Chars>
inline std::optional<std::uint64_t> CellTextWidths::NumberPattern(Chars line) {
    if (line.empty() || static_cast<qsizetype>(line.size()) > PatternLength) {
        return std::nullopt;
    }
    std::uint64_t pattern = 0;
    // The codes are looked at once, after the line: a test a character would
    // cost as much as the rest of its work.
    std::uint8_t least = UnmeasuredDigit;
    std::uint8_t most = 0;
    for (const auto c : line) {
        const unsigned unit = Unit(c);
        const std::uint8_t code = unit < codes_.size() ? codes_[unit] : 0;
        least = std::min(least, code);
        most = std::max(most, code);
        pattern = (pattern << PatternBits) | code;
    }
    if (least == 0) {
        return std::nullopt;
    }
    if (most == UnmeasuredDigit) {
        MeasureDigits();
        return NumberPattern(line);
    }
    return pattern;
}

int CellTextWidths::WidestLine(const QString& text) {
    // Numbers, most cells, are one line.
    if (std::optional<std::uint64_t> pattern = NumberPattern(QStringView(text))) {
        return NumberWidth(*pattern);
    }
    if (!text.contains(u'\r') && !text.contains(u'\n')) {
        return TextWidth(text.toStdString());
    }
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    int widest = 0;
    for (const QString& line : lines.split(u'\n')) {
        std::optional<std::uint64_t> pattern = NumberPattern(QStringView(line));
        widest = std::max(widest, pattern ? NumberWidth(*pattern) : TextWidth(line.toStdString()));
    }
    return widest;
}

std::optional<int> CellTextWidths::WidestAsciiLine(std::string_view text) {
    if (std::optional<std::uint64_t> pattern = NumberPattern(text)) {
        return NumberWidth(*pattern);
    }
    bool oneLine = true;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return std::nullopt;
        }
        oneLine = oneLine && c != '\r' && c != '\n';
    }
    if (!oneLine) {
        return WidestLine(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
    return TextWidth(text);
}

int CellTextWidths::TextWidth(std::string_view line) {
    if (line.empty()) {
        return 0;
    }
    auto known = textWidths_.find(line);
    if (known == textWidths_.end()) {
        known = textWidths_.emplace(line, metrics_.horizontalAdvance(ToQString(line))).first;
    }
    return known->second;
}

void CellTextWidths::MeasureDigits() {
    const std::array<char16_t, 10>& standIns = SharedDigitStandIns(font_);
    for (size_t d = 0; d < standIns.size(); ++d) {
        codes_[u'0' + d] = static_cast<std::uint8_t>(standIns[d] - u'0' + 1);
    }
}

int CellTextWidths::NumberWidth(std::uint64_t pattern) {
    // A multiplicative hash: its top bits depend on every character.
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
    RecentNumber& recent = recentNumbers_[(pattern * Spread) >> 58];
    if (recent.pattern == pattern) {
        return recent.width;
    }
    recent = {pattern, MeasuredNumberWidth(pattern)};
    return recent.width;
}

int CellTextWidths::MeasuredNumberWidth(std::uint64_t pattern) {
    auto known = numberWidths_.constFind(pattern);
    if (known != numberWidths_.cend()) {
        return *known;
    }
    QString number;
    for (std::uint64_t rest = pattern; rest != 0; rest >>= PatternBits) {
        number.prepend(NumberChars[(rest & ((1u << PatternBits) - 1)) - 1]);
    }
    const int width = metrics_.horizontalAdvance(number);
    numberWidths_.insert(pattern, width);
    return width;
}
