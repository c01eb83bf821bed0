#include "project_file/FileHeader.h"

#include "project_file/FieldEncoding.h"
#include "project_file/FieldReader.h"
#include "project_file/FileLines.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/Tools.h"

#include <optional>
#include <string_view>
#include <utility>

namespace ProjectFileFormat {
namespace {

constexpr std::string_view MetricUnitsWord = "METRIC";

// Whether `field` begins with a typographic double quote (“, ” or „), in
// UTF-8 or in the Windows-1252 code page, where a project file's field has
// its straight one.
bool InTypographicQuotes(const FileField& field) {
    if (field.quoted) {
        return false;
    }
    for (const std::string_view quote :
         {"\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x9E", "\x93", "\x94", "\x84"}) {
        if (field.value.starts_with(quote)) {
            return true;
        }
    }
    return false;
}

bool IsVersion(const FileField& field) {
    return HoldsOfFirstField(field.value) == LineHolds::Version;
}

// What a units field names: the English units, another edition's, or neither.
HeaderCheck UnitsCheck(std::string_view units) {
    if (Tools::ContainsIgnoringCase(units, UnitsWord)) {
        return HeaderCheck::ProjectFile;
    }
    return Tools::ContainsIgnoringCase(units, MetricUnitsWord) ? HeaderCheck::MetricUnits
                                                               : HeaderCheck::UnknownUnits;
}

// The lines of a file from its first on, each read on its own, a quote ending
// at its line's end: a line of the header that lost a quote takes no other
// line with it. A byte-order mark at the file's start marks its encoding and
// is no character of its first line.
class HeaderLines {
public:
    struct Line {
        FileField first;
        // The first field that holds something: `first`, or one after it
        // where `first` is blank.
        FileField held;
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
            // A spreadsheet's empty rows are passed a line at a time, not a
            // field at a time; one that only looks empty holds a field.
            const size_t from = in_.Offset();
            in_.PassLinesThatLookEmpty();
            in_.BackToLineOutsideRecord(from);
            if (in_.AtEnd()) {
                break;
            }
            const size_t offset = in_.Offset();
            const int number = in_.Line();
            const FileField first = in_.NextField();
            FileField held = first;
            // A blank first field: the line holds what its other fields do.
            while (held.Blank() && !in_.AtLineStart()) {
                held = in_.NextField();
            }
            if (!held.Blank()) {
                return Line{first, held, offset, number};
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

    // The next field on that line, blank or not; none past its end.
    std::optional<FileField> FieldOnLine() {
        return in_.OnLine() ? std::optional<FileField>(in_.NextField()) : std::nullopt;
    }

private:
    FieldReader in_;
};

FieldPlace At(const FileField& field) {
    return {field.begin, field.line, field.firstLine, field.place};
}

FieldPlace AtLine(const HeaderLines::Line& line) {
    return {line.offset, line.number, line.number, 0};
}

std::optional<FieldPlace> AtLine(const std::optional<HeaderLines::Line>& line) {
    return line ? std::optional<FieldPlace>(AtLine(*line)) : std::nullopt;
}

// The field of the line after a version word that ended its own line that
// stands where the version's number would: the line's first, or the one
// after the comma that begins the line, the version line broken before it.
const FileField& VersionNumberPlace(const HeaderLines::Line& line) {
    const bool commaFirst = !line.first.quoted && line.first.value.empty();
    return commaFirst && line.held.place == 1 ? line.held : line.first;
}

// Whether that field can be the version's number: it begins no record and
// is no other header line's, nor the end record.
bool CanBeVersionNumber(const FileField& field) {
    return HoldsOfFirstField(field.value) == LineHolds::Other && !IsMarkerInAnyCase(field);
}

// Whether `rest`, all that the file holds from where its records would
// begin, is the version line as a save writes it, cut short: the file was
// cut inside its version line.
bool CutVersionLine(std::string_view rest) {
    if (rest.empty() || rest.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    const auto begins = [rest](std::string_view line) {
        return rest.size() <= line.size() &&
               Tools::EqualIgnoringCase(rest, line.substr(0, rest.size()));
    };
    return begins("\"VERSION\",\"2.00\"") || begins("VERSION,2.00");
}

// The header read line by line, each line on its own, as CheckHeader tells.
class HeaderRead {
public:
    explicit HeaderRead(std::string_view content) : content_(content), lines_(content) {}

    FileHeader Run() {
        header_.check = Check();
        return std::move(header_);
    }

private:
    HeaderCheck Check() {
        const std::optional<HeaderLines::Line> signature = lines_.Next();
        if (!signature) {
            return content_.empty() ? HeaderCheck::Incomplete : HeaderCheck::NotProjectFile;
        }
        if (!Tools::ContainsIgnoringCase(signature->first.value, Signature)) {
            return HeaderCheck::NotProjectFile;
        }
        if (InTypographicQuotes(signature->first) && content_.find('"') == std::string_view::npos) {
            return HeaderCheck::TypographicQuotes;
        }
        // The units stand in a field of the signature line after the
        // signature, else on the next line. A signature line written again
        // is left in front of the records, for the read to name.
        std::optional<FileField> units;
        while (!units) {
            const std::optional<FileField> field = lines_.NextOnLine();
            if (!field) {
                break;
            }
            if (UnitsCheck(field->value) != HeaderCheck::UnknownUnits) {
                units = field;
            } else {
                Stray(*field);
            }
        }
        // Units glued to the signature's closing quote: nothing tells the
        // file's fields apart, as in a file whose lines lost their line ends.
        if (const HeaderCheck glued = UnitsCheck(signature->first.tail);
            !units && glued != HeaderCheck::UnknownUnits) {
            return glued == HeaderCheck::ProjectFile ? HeaderCheck::Unseparated : glued;
        }
        std::optional<HeaderLines::Line> headerAgain;
        if (!units) {
            std::optional<HeaderLines::Line> line = lines_.Next();
            while (line && HoldsOfFirstField(line->first.value) == LineHolds::Signature) {
                headerAgain = headerAgain ? headerAgain : line;
                line = lines_.Next();
            }
            if (!line) {
                return HeaderCheck::Incomplete;
            }
            units = line->first;
        }
        if (const HeaderCheck check = UnitsCheck(units->value); check != HeaderCheck::ProjectFile) {
            return check;
        }
        const std::optional<FieldPlace> records = RecordsAfterUnits(*units);
        if (!records || (!header_.version && CutVersionLine(content_.substr(records->offset)))) {
            return HeaderCheck::Incomplete;
        }
        header_.records = headerAgain ? AtLine(*headerAgain) : *records;
        return HeaderCheck::ProjectFile;
    }

    // A field of a header line that is none of the header's: the first of
    // its line is told.
    void Stray(const FileField& field) {
        std::vector<FileField>& strays = header_.strays;
        if (strays.empty() || strays.back().line != field.line) {
            strays.push_back(field);
        }
    }

    // The marker glued to the end of `field`, where the records begin: a
    // record whose line end or comma was lost.
    static std::optional<FieldPlace> GluedRecord(const FileField& field) {
        return GluedMarker(field) != 0 ? std::optional<FieldPlace>(At(GluedMarkerField(field)))
                                       : std::nullopt;
    }

    // The first marker on the line read last from `field`, read already, on,
    // where the records begin on a header line, glued to a field's end or
    // not; the fields before it are strays.
    std::optional<FieldPlace> MarkerFrom(std::optional<FileField> field) {
        for (; field; field = lines_.NextOnLine()) {
            if (SectionNumber(Tools::TrimBlanks(field->value)) != 0) {
                return At(*field);
            }
            if (const std::optional<FieldPlace> glued = GluedRecord(*field)) {
                if (const FileField own = WithoutGluedMarker(*field); !own.Blank()) {
                    Stray(own);
                }
                return glued;
            }
            Stray(*field);
        }
        return std::nullopt;
    }

    // Where the records begin after `field`, the header's last field on its
    // line: at a marker glued to it or later on its line, else at the next
    // line that holds something.
    std::optional<FieldPlace> RecordsAfter(const FileField& field) {
        if (const std::optional<FieldPlace> glued = GluedRecord(field)) {
            return glued;
        }
        if (const std::optional<FieldPlace> marker = MarkerFrom(lines_.NextOnLine())) {
            return marker;
        }
        const std::optional<HeaderLines::Line> line = lines_.Next();
        return AtLine(line);
    }

    // Where the records begin after the version word `word`: past its
    // number, the field after it on its line, or the first field of the next
    // line where the word ended its own, a comma after it or not.
    std::optional<FieldPlace> RecordsAfterVersion(const FileField& word) {
        header_.version = true;
        if (const std::optional<FieldPlace> glued = GluedRecord(word)) {
            return glued;
        }
        if (const std::optional<FileField> number = lines_.FieldOnLine();
            number && !(number->Blank() && number->endsLine)) {
            return RecordsAfter(*number);
        }
        const std::optional<HeaderLines::Line> line = lines_.Next();
        if (line && CanBeVersionNumber(VersionNumberPlace(*line))) {
            return RecordsAfter(VersionNumberPlace(*line));
        }
        return AtLine(line);
    }

    // Where the records begin after the units field `units`. The version
    // stands after the units on their line, or on the next line; its fields
    // say nothing the read uses. Where it is missing, the records begin
    // where it belongs.
    std::optional<FieldPlace> RecordsAfterUnits(const FileField& units) {
        if (const std::optional<FieldPlace> glued = GluedRecord(units)) {
            return glued;
        }
        const std::optional<FileField> next = lines_.NextOnLine();
        if (next && IsVersion(*next)) {
            return RecordsAfterVersion(*next);
        }
        if (const std::optional<FieldPlace> marker = MarkerFrom(next)) {
            return marker;
        }
        const std::optional<HeaderLines::Line> line = lines_.Next();
        if (line && IsVersion(line->first)) {
            return RecordsAfterVersion(line->first);
        }
        return AtLine(line);
    }

    std::string_view content_;
    HeaderLines lines_;
    FileHeader header_;
};

} // namespace

FileHeader CheckHeader(FieldReader& in) {
    FileHeader header = HeaderRead(in.Content()).Run();
    if (header.check == HeaderCheck::ProjectFile) {
        const FieldPlace& records = header.records;
        in.MoveTo(records.offset, records.line, records.firstLine, records.place);
    }
    return header;
}

} // namespace ProjectFileFormat
