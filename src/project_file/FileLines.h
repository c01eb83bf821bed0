#pragma once

#include "project_file/FileField.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/Tools.h"

#include <string_view>
#include <vector>

// What a line of a project file holds, known by its fields: the header lines
// and the end record by their line's first field, wherever the line stands, so
// that a record's text that spells one is that record's text.
namespace ProjectFileFormat {

enum class LineHolds {
    Nothing,   // a first field that is blank
    Signature, // a first field that holds the signature, in any letter case
    Units,     // a first field that holds the units word, in any letter case
    Version,   // a first field that is the version word, in any letter case
    EndRecord, // a first field that is the end record, in any letter case
    Other,     // a record, or a field that begins none
};

// Whether `value` is the end record's word, in any letter case, blanks
// around it or not.
bool IsEndRecord(std::string_view value);

// What a line holds whose first field's value is `value`.
LineHolds HoldsOfFirstField(std::string_view value);

// Whether `field` is a section's marker, in any letter case, blanks around
// it or not. Inline: asked of every record's first field.
inline bool IsMarkerInAnyCase(const FileField& field) {
    return SectionNumberIgnoringCase(Tools::TrimBlanks(field.value)) != 0;
}

// EndRecordGlued() of a field whose characters that can hold it end in a
// quote.
bool EndRecordGluedAfterQuote(const FileField& field);

// Whether the quoted end record stands glued to the end of `field`, after
// what it holds: in its value when unquoted, after its closing quote when
// quoted. The end record of a line whose line end was lost. Inline: asked of
// the last field of every record, which seldom ends in a quote.
inline bool EndRecordGlued(const FileField& field) {
    return field.GluedPart().ends_with('"') && EndRecordGluedAfterQuote(field);
}

// Whether the line whose first field is `field` holds the end record there:
// that field is the end record, or has it glued to its end.
bool HoldsEndRecord(const FileField& field);

// `field`'s value without the end record glued to its end.
std::string_view WithoutGluedEndRecord(const FileField& field);

// The section whose marker, in quotes and in its own letter case, stands
// glued to the end of `field`, after what it holds, with no comma before it:
// in its value when unquoted, after its closing quote when quoted; 0 for none.
// The marker of a record that lost the comma or line end before it.
int GluedMarker(const FileField& field);

// `field` without the marker glued to its end: what it holds of its own.
FileField WithoutGluedMarker(const FileField& field);

// The marker glued to the end of `field` as a field of its own, on the line
// where `field` ends: the fields after `field` are its record's.
FileField GluedMarkerField(const FileField& field);

// What the lines of `content` after the one that `from` stands in, which is
// the file's line `line`, and beginning before `to` hold, each read on its
// own: the lines that a text from `from`, its closing quote missing, ran on
// over up to `to`.
struct LinesRanOver {
    // The first field of each line that is a marker, in any letter case, in
    // file order: each such record lost its fields to the text.
    std::vector<FileField> markers;
    // A line holds the end record: the text ran into it.
    bool endRecord = false;
};
LinesRanOver ReadLinesRanOver(std::string_view content, size_t from, int line, size_t to);

} // namespace ProjectFileFormat
