#include "project_file/FieldEncoding.h"
#include "project_file/FieldReader.h"
#include "project_file/FileLines.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/Tools.h"

#include <optional>

namespace ProjectFileFormat {
namespace {

constexpr std::string_view MetricUnitsWord = "METRIC";

bool IsVersion(const FileField& field) {
    return HoldsOfFirstField(field.value) == LineHolds::Version;
}

bool NamesUnits(const FileField& field) {
    return Tools::ContainsIgnoringCase(field.value, UnitsWord) ||
           Tools::ContainsIgnoringCase(field.value, MetricUnitsWord);
}

// The lines of a file from its first on, each read on its own, a quote ending
// at its line's end: a line of the header that lost a quote takes no other
// line with it. A byte-order mark at the file's start marks its encoding and
// is no character of its first line.
class HeaderLines {
public:
    struct Line {
        FileField first;
        size_t offset;
        int number;
    };

    explicit HeaderLines(std::string_view content)
        : in_(content, FieldReader::Quotes::EndAtLineEnd) {
        if (content.starts_with(FieldEncoding::ZeroWidthNoBreakSpace)) {
            in_.MoveTo(FieldEncoding::ZeroWidthNoBreakSpace.size(), 1, 1, 0);
        }
    }

    // The next line that holds something, read as far as its first field;
    // none at the end of the file. Blank fields and empty lines hold nothing.
    std::optional<Line> Next() {
        in_.PassLine();
        while (!in_.AtEnd()) {
            const size_t offset = in_.Offset();
            const int number = in_.Line();
            const FileField first = in_.NextField();
            bool holds = !first.Blank();
            // A blank first field: the line holds what its other fields do.
            while (!holds && !in_.AtLineStart()) {
                holds = !in_.NextField().Blank();
            }
            if (holds) {
                return Line{first, offset, number};
            }
        }
        return std::nullopt;
    }

    // The next field on the line that Next() gave last that holds
    // something; none past its end.
    std::optional<FileField> NextOnLine() {
        while (in_.OnLine()) {
            const FileField& field = in_.NextField();
            if (!field.Blank()) {
                return field;
            }
        }
        return std::nullopt;
    }

    // Passes the next field on that line, blank or not, if there is one.
    void PassField() {
        if (in_.OnLine()) {
            in_.NextField();
        }
    }

private:
    FieldReader in_;
};

// Where the records begin: a field's place in the file.
struct Start {
    size_t offset;
    int line;
    int firstLine;
    int place;

    static Start At(const FileField& field) {
        return {field.begin, field.line, field.firstLine, field.place};
    }
    static Start AtLine(const HeaderLines::Line& line) {
        return {line.offset, line.number, line.number, 0};
    }
};

// The first marker on the line read last from `field`, read already, on,
// where the records begin on a header line.
std::optional<Start> MarkerFrom(HeaderLines& lines, std::optional<FileField> field) {
    for (; field; field = lines.NextOnLine()) {
        if (SectionNumber(field->value) != 0) {
            return Start::At(*field);
        }
    }
    return std::nullopt;
}

// Where the records begin after the header field read last: at the first
// marker on the rest of its line, else at the next line that holds something.
std::optional<Start> RecordsAfter(HeaderLines& lines) {
    if (const std::optional<Start> marker = MarkerFrom(lines, lines.NextOnLine())) {
        return marker;
    }
    const std::optional<HeaderLines::Line> line = lines.Next();
    return line ? std::optional<Start>(Start::AtLine(*line)) : std::nullopt;
}

// Where the records begin after a version word read last: past its number,
// the field after it on its line.
std::optional<Start> RecordsAfterVersion(HeaderLines& lines) {
    lines.PassField();
    return RecordsAfter(lines);
}

// Where the records begin after the units field read last. The version stands
// after the units on their line, or on the next line; its fields say nothing
// the read uses. Where it is missing, the records begin where it belongs.
std::optional<Start> RecordsAfterUnits(HeaderLines& lines) {
    const std::optional<FileField> next = lines.NextOnLine();
    if (next && IsVersion(*next)) {
        return RecordsAfterVersion(lines);
    }
    if (const std::optional<Start> marker = MarkerFrom(lines, next)) {
        return marker;
    }
    const std::optional<HeaderLines::Line> line = lines.Next();
    if (line && IsVersion(line->first)) {
        return RecordsAfterVersion(lines);
    }
    return line ? std::optional<Start>(Start::AtLine(*line)) : std::nullopt;
}

} // namespace

HeaderCheck CheckHeader(FieldReader& in) {
    const std::string_view content = in.Content();
    HeaderLines lines(content);
    const std::optional<HeaderLines::Line> signature = lines.Next();
    if (!signature) {
        return content.empty() ? HeaderCheck::Incomplete : HeaderCheck::NotProjectFile;
    }
    if (!Tools::ContainsIgnoringCase(signature->first.value, Signature)) {
        return HeaderCheck::NotProjectFile;
    }
    // The units stand in a field of the signature line after the signature,
    // else on the next line. A signature line written again is left in front
    // of the records, for the read to name.
    std::optional<FileField> units;
    while (!units) {
        const std::optional<FileField> field = lines.NextOnLine();
        if (!field) {
            break;
        }
        if (NamesUnits(*field)) {
            units = field;
        }
    }
    std::optional<HeaderLines::Line> headerAgain;
    if (!units) {
        std::optional<HeaderLines::Line> line = lines.Next();
        while (line && HoldsOfFirstField(line->first.value) == LineHolds::Signature) {
            headerAgain = headerAgain ? headerAgain : line;
            line = lines.Next();
        }
        if (!line) {
            return HeaderCheck::Incomplete;
        }
        units = line->first;
    }
    if (!Tools::ContainsIgnoringCase(units->value, UnitsWord)) {
        return Tools::ContainsIgnoringCase(units->value, MetricUnitsWord)
                   ? HeaderCheck::MetricUnits
                   : HeaderCheck::UnknownUnits;
    }
    const std::optional<Start> records = RecordsAfterUnits(lines);
    if (!records) {
        return HeaderCheck::Incomplete;
    }
    const Start start = headerAgain ? Start::AtLine(*headerAgain) : *records;
    in.MoveTo(start.offset, start.line, start.firstLine, start.place);
    return HeaderCheck::ProjectFile;
}

} // namespace ProjectFileFormat
