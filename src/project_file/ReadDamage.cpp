/*
 * Builds the wording of every kind of damage that reading a project file reports. A fixed table
 * pairs each Kind with its text, and Wording() looks kinds up in it. The builders below join those
 * texts with line spans, an end-record note and an optional leading fault. Some wordings, such as
 * those for RunsOn, Replaced, TakenRecord and RecordRanOver, are fragments that only their builder
 * turns into a full sentence. Each builder returns a new string and keeps no state between calls.
 */
#include "project_file/ReadDamage.h"

#include "platform/FieldLimit.h"

#include <array>
#include <utility>

namespace ReadDamage {
namespace {

constexpr std::string_view TooLong = "A field of the file is longer than 65536 characters";
// Ties the figure in the message to the field limit, so compiling fails if one changes without the
// other.
static_assert(TooLong.find("65536") != std::string_view::npos && FieldLimit::MaxLength == 65536);

// The size 30 must match the number of entries. Wording() scans them in order, so a kind listed
// twice would only ever yield its first wording.
constexpr std::array<std::pair<Kind, std::string_view>, 30> Wordings = {{
    {Kind::TypeMismatch, "Type mismatch"},
    {Kind::Overflow, "Overflow"},
    {Kind::PastEnd, "Input past end of file"},
    {Kind::FieldTooLong, TooLong},
    {Kind::MissingItemNumber, "The item number is missing"},
    {Kind::MissingGroupNumber, "The group number is missing"},
    {Kind::UnknownItem, "No such item"},
    {Kind::UnknownGroupOrIndex, "No such group or index"},
    {Kind::OutsideGrid, "A row or column outside its grid"},
    {Kind::OutsideBoxes, "An index outside its boxes"},
    {Kind::OutsideList, "A position outside its list"},
    {Kind::OutsideOptions, "An option outside its buttons"},
    {Kind::NotAFlag, "A flag other than 0 or 1"},
    {Kind::NotATick, "A Use tick other than CHECKED or NOTCHECKED"},
    {Kind::NoSuchDesign, "A selected design outside its grid"},
    {Kind::NotInCatalogue,
     "A culvert type, inlet or standard size that the catalogue does not hold"},
    {Kind::RunsOn, "record that reads on past its line end and takes "},
    {Kind::JoinedToEndRecord, "record joined on its line to the end record"},
    {Kind::CharactersAfterClosingQuote,
     "Characters after a text's closing quote, which the read drops"},
    {Kind::Replaced, " replaced by a second record for the same field"},
    {Kind::NotSavedBack, "A value that a save would not write back"},
    {Kind::BlanksInsideQuotes, "Blanks inside a text's quotes, which a save drops"},
    {Kind::GluedRecord, "A record glued without a comma to a field of the record before it, "
                        "which reads its fields as its own"},
    {Kind::TakenRecord, "A record whose fields the record on line "},
    {Kind::RecordRanOver, "A record whose line the text on line "},
    {Kind::NoMarker, "A field that is no section's marker"},
    {Kind::MarkerInAnotherCase, "A section's marker in another letter case"},
    {Kind::RepeatedHeaderLine, "A repeated header line"},
    {Kind::CharactersAfterEndRecord,
     "Characters after the end record's closing quote, which the read drops"},
    {Kind::NoEndRecord, "The file has no end record"},
}};

// "line 5" or "lines 5 to 7".
std::string Span(const Lines& lines) {
    return lines.first == lines.last
               ? "line " + std::to_string(lines.first)
               : "lines " + std::to_string(lines.first) + " to " + std::to_string(lines.last);
}

// Where the end record is one of the lines, the words that say so after Span().
std::string EndRecordNote(const Lines& lines) {
    if (!lines.endRecord) {
        return "";
    }
    // A single line taken that is the end record reads ", the end record"; a span that holds it
    // reads ", the end record among them".
    return lines.first == lines.last ? ", the end record" : ", the end record among them";
}

// "A record ..." alone, or "<fault>, in a record ...".
std::string RecordThat(std::string_view fault, const std::string& rest) {
    // An empty fault opens the sentence with "A"; otherwise the fault leads and the record phrase
    // follows after ", in a".
    return fault.empty() ? "A " + rest : std::string(fault) + ", in a " + rest;
}

} // namespace

std::string_view Wording(Kind kind) {
    // A kind missing from the table yields an empty view, so its message would begin with nothing.
    for (const auto& [each, wording] : Wordings) {
        if (each == kind) {
            return wording;
        }
    }
    return {};
}

std::string RunsOn(const Lines& taken, std::string_view fault) {
    std::string takes = std::string(Wording(Kind::RunsOn)) + Span(taken);
    if (taken.first == taken.last) {
        takes += EndRecordNote(taken) + (taken.endRecord ? "," : "") + " with it";
    } else {
        takes += " with it" + EndRecordNote(taken);
    }
    return RecordThat(fault, takes);
}

std::string JoinedToEndRecord(std::string_view fault) {
    return RecordThat(fault, std::string(Wording(Kind::JoinedToEndRecord)));
}

std::string TextRunsOver(const Lines& lines) {
    return std::string("; the text runs on ") + (lines.first == lines.last ? "to " : "over ") +
           Span(lines) + EndRecordNote(lines);
}

std::string EndRecordJoinedNote() {
    return "; the end record is joined to its line";
}

std::string WithText(Kind kind, std::string_view shown) {
    return std::string(Wording(kind)) + ": \"" + std::string(shown) + "\"";
}

std::string Replaced(int earlierLine) {
    return "The value of line " + std::to_string(earlierLine) + "," +
           std::string(Wording(Kind::Replaced));
}

std::string Taken(int takerLine) {
    return std::string(Wording(Kind::TakenRecord)) + std::to_string(takerLine) + " read as its own";
}

std::string RanOver(int textLine) {
    return std::string(Wording(Kind::RecordRanOver)) + std::to_string(textLine) +
           " ran on over, its closing quote missing";
}

std::string OnLine(int line) {
    return " (line " + std::to_string(line) + ")";
}

} // namespace ReadDamage
