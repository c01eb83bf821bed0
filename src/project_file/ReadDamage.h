#pragma once

#include <string>
#include <string_view>

// Every kind of damage that reading a project file tells of, each worded in
// one place: the faults of a record's fields, the records a section could not
// apply, the records and lines that stood where a save would not write them,
// and the file without its end record. Messages name the record or line after
// the wording.
namespace ReadDamage {

enum class Kind {
    // A field of a record that its section could not take.
    TypeMismatch,
    Overflow,
    PastEnd,
    FieldTooLong,
    MissingItemNumber,
    MissingGroupNumber,
    // A record read whole whose item, index, row or value has no place in
    // its section's data.
    UnknownItem,
    UnknownGroupOrIndex,
    OutsideGrid,
    OutsideBoxes,
    OutsideList,
    OutsideOptions,
    NotAFlag,
    NotATick,
    NoSuchDesign,
    NotInCatalogue,
    // A record read, whose value or place a save would not write back.
    RunsOn,
    JoinedToEndRecord,
    CharactersAfterClosingQuote,
    Replaced,
    NotSavedBack,
    BlanksInsideQuotes,
    // A record glued to a field of the record before it, which took its fields.
    GluedRecord,
    // A record whose line the record before it took, fields and all.
    TakenRecord,
    // A record whose line a text outside any record ran on over, its closing
    // quote missing.
    RecordRanOver,
    // A line, or fields of one, that begins no record.
    NoMarker,
    MarkerInAnotherCase,
    RepeatedHeaderLine,
    CharactersAfterEndRecord,
    // The file.
    NoEndRecord,
};

// The wording of `kind`, as a message begins with it.
std::string_view Wording(Kind kind);

// The lines after a record's own that it took, or that a text of it ran on
// over, and whether the end record is among them.
struct Lines {
    int first = 0; // 0: none
    int last = 0;
    bool endRecord = false;

    explicit operator bool() const { return first != 0; }
};

// "A record that reads on past its line end and takes line 5 with it", the
// record's own fault, if any, before it ("Type mismatch, in a record that
// ...").
std::string RunsOn(const Lines& taken, std::string_view fault = {});
// "A record joined on its line to the end record", after the fault as above.
std::string JoinedToEndRecord(std::string_view fault = {});
// "; the text runs on to line 5, the end record": after what a message says
// of a text whose closing quote was missing.
std::string TextRunsOver(const Lines& lines);
// "; the end record is joined to its line".
std::string EndRecordJoinedNote();
// `kind`'s wording, then the characters it names in quotes: A field that is
// no section's marker: "x".
std::string WithText(Kind kind, std::string_view shown);
// "The value of line 4, replaced by a second record for the same field".
std::string Replaced(int earlierLine);
// "A record whose fields the record on line 4 read as its own".
std::string Taken(int takerLine);
// "A record whose line the text on line 4 ran on over, its closing quote
// missing".
std::string RanOver(int textLine);
// " (line 5)".
std::string OnLine(int line);

} // namespace ReadDamage
