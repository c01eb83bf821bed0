#pragma once

#include "project_file/FieldSyntax.h"

#include <cstddef>
#include <string_view>

// One field of a project file as it stands there: a view into the file's
// characters, with where it stands. The file is read as lines of fields; a
// line of fields begins on a line of the file and ends at the line end after
// its last field, which may stand further on when a text holds line ends.
struct FileField {
    // Between its quotes, or without the blanks around it; unconverted.
    std::string_view value;
    // What stood after its closing quote up to its comma or line end, blanks
    // trimmed: characters the read drops.
    std::string_view tail;
    size_t begin = 0;  // its first character, past the blanks before it
    size_t next = 0;   // past its comma or line end
    int line = 1;      // the line it begins on
    int lastLine = 1;  // the line of its comma or line end
    int firstLine = 1; // the line its line of fields begins on
    int place = 0;     // its place on its line of fields, from 0
    bool quoted = false;
    bool endsLine = false; // a line end, or the end of the file, follows it
    // Its value is ASCII alone, and so UTF-8 as it stands; false where that
    // is not known.
    bool ascii = false;

    // Its text ran on over a line end to a quote further on, after which
    // something stood: its closing quote was missing.
    bool RanOn() const { return !tail.empty() && lastLine > line; }
    // What of it can hold a marker glued to its end: what stood after its
    // closing quote, or its value when it has no quotes.
    std::string_view GluedPart() const { return quoted ? tail : value; }
    // It holds nothing: no character but blanks, none after its closing quote.
    bool Blank() const { return FieldSyntax::TrimBlanks(value).empty() && tail.empty(); }
};
