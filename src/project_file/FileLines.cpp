/*
 * Tells what a line or field of a project file holds by its text alone: the header lines and the
 * end record by a line's first field, and section markers or the end record glued to a field's end
 * after a lost comma or line end. The glued checks look at FileField::GluedPart, the value of an
 * unquoted field or the tail after a quoted one's closing quote, and split it into the field's own
 * text and the marker. ReadLinesRanOver rereads the lines an unclosed quote swallowed, each on its
 * own, to find the records it took.
 */
#include "project_file/FileLines.h"

#include "project_file/FieldReader.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/Tools.h"

#include <utility>

namespace ProjectFileFormat {
namespace {

// The end record as it stands in the file, in its quotes.
constexpr size_t QuotedEndRecordSize = EndOfFile.size() + 2;

// Where the quoted marker that `text` ends with begins, and its section;
// {npos, 0} for none.
std::pair<size_t, int> QuotedMarkerAtEnd(std::string_view text) {
    // A quoted marker needs an opening and a closing quote, so text shorter than two characters or
    // not ending in a quote holds none.
    if (text.size() < 2 || text.back() != '"') {
        return {std::string_view::npos, 0};
    }
    // The search starts before the closing quote so that quote is not taken as the opening one;
    // for `ab"7"` the opening is at 2 and the marker text is `7`.
    const size_t opening = text.rfind('"', text.size() - 2);
    if (opening == std::string_view::npos) {
        return {opening, 0};
    }
    return {opening, SectionNumber(text.substr(opening + 1, text.size() - opening - 2))};
}

bool EndsInQuotedEndRecord(std::string_view text) {
    if (text.size() < QuotedEndRecordSize || text.back() != '"') {
        return false;
    }
    // The quoted end record takes exactly the last QuotedEndRecordSize characters, so its opening
    // quote must stand right there.
    const size_t opening = text.size() - QuotedEndRecordSize;
    return text[opening] == '"' && IsEndRecord(text.substr(opening + 1, EndOfFile.size()));
}

} // namespace

bool IsEndRecord(std::string_view value) {
    return Tools::EqualIgnoringCase(Tools::TrimBlanks(value), EndOfFile);
}

LineHolds HoldsOfFirstField(std::string_view value) {
    if (value.empty()) {
        return LineHolds::Nothing;
    }
    if (IsEndRecord(value)) {
        return LineHolds::EndRecord;
    }
    if (Tools::EqualIgnoringCase(value, VersionWord)) {
        return LineHolds::Version;
    }
    // The units line of a header written again may hold the signature too.
    if (Tools::ContainsIgnoringCase(value, UnitsWord)) {
        return LineHolds::Units;
    }
    if (Tools::ContainsIgnoringCase(value, Signature)) {
        return LineHolds::Signature;
    }
    return LineHolds::Other;
}

bool EndRecordGluedAfterQuote(const FileField& field) {
    // An unquoted field holds no quote of its own before it.
    return field.quoted
               ? EndsInQuotedEndRecord(field.tail)
               : field.value.size() > QuotedEndRecordSize && EndsInQuotedEndRecord(field.value);
}

bool HoldsEndRecord(const FileField& field) {
    return IsEndRecord(field.value) || EndRecordGlued(field);
}

std::string_view WithoutGluedEndRecord(const FileField& field) {
    if (field.quoted || !EndRecordGlued(field)) {
        return field.value;
    }
    return Tools::TrimBlanks(field.value.substr(0, field.value.size() - QuotedEndRecordSize));
}

int GluedMarker(const FileField& field) {
    return QuotedMarkerAtEnd(field.GluedPart()).second;
}

FileField WithoutGluedMarker(const FileField& field) {
    FileField own = field;
    const std::string_view glued = field.GluedPart();
    // With no marker found the position is npos and substr keeps the whole glued part.
    const std::string_view kept =
        Tools::TrimBlanks(glued.substr(0, QuotedMarkerAtEnd(glued).first));
    (field.quoted ? own.tail : own.value) = kept;
    return own;
}

FileField GluedMarkerField(const FileField& field) {
    FileField marker = field;
    const std::string_view glued = field.GluedPart();
    const size_t opening = QuotedMarkerAtEnd(glued).first;
    marker.value = glued.substr(opening + 1, glued.size() - opening - 2);
    marker.tail = {};
    marker.quoted = true;
    marker.line = field.lastLine;
    // The field's characters begin at its opening quote, or at its value.
    const char* first = field.value.data() - (field.quoted ? 1 : 0);
    // The marker's offset within the field's characters is added to where the field begins, so the
    // marker field points at its own opening quote.
    marker.begin = field.begin + static_cast<size_t>(glued.data() + opening - first);
    return marker;
}

LinesRanOver ReadLinesRanOver(std::string_view content, size_t from, int line, size_t to) {
    LinesRanOver over;
    const size_t firstLineEnd = content.find_first_of("\r\n", from);
    // No line end before `to`: the text never left its first line, so no line was run over.
    if (firstLineEnd >= to) {
        return over;
    }
    FieldReader lines(content.substr(0, to), FieldReader::Quotes::EndAtLineEnd);
    lines.MoveTo(firstLineEnd, line, line, 1);
    lines.NextField(); // the first line's end
    while (!lines.AtEnd()) {
        const FileField& first = lines.NextField();
        over.endRecord = over.endRecord || HoldsEndRecord(first);
        if (IsMarkerInAnyCase(first)) {
            over.markers.push_back(first);
        }
        lines.PassLine();
    }
    return over;
}

} // namespace ProjectFileFormat
