#pragma once

#include "project_file/FieldSyntax.h"
#include "project_file/FileField.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Faults met while reading a project file, thrown as AppError.
namespace ReadError {
constexpr long InputPastEndOfFile = 62;
constexpr long FieldTooLong = 1062;
// A record read whole whose item, index, row or value has no place in its
// section's data: it is skipped, and the read goes on whatever its section
// does with other faults.
constexpr long RecordSkipped = 1063;
// Every field was read and none of the file's lines holds the end record.
constexpr long NoEndRecord = 1064;
// A record after the end record runs on past the end of the file.
constexpr long PastEndAfterEndRecord = 1065;
} // namespace ReadError

// What a record's section read of it, but for the fields it noted: the
// facts that say how it stood in the file and which of its fields are its
// place, gathered as it reads and begun anew for each record.
struct RecordFacts {
    // The record's fields in the file: from just past its marker to just past
    // the comma or line end of the last field read.
    size_t begin = 0;
    size_t end = 0;
    int fields = 0; // read, a field that failed included
    // The integers read before the first text, up to MaxPlace of them: the
    // record's item (or group), then its index, row or column.
    static constexpr int MaxPlace = 6;
    int placeSize = 0;
    int place[MaxPlace] = {};
    // Bit i: field i was read as an integer (of the first 32).
    uint32_t integers = 0;
    bool text = false; // a field was read as a text
    // A choice was read as no choice, which keeps the one before it.
    bool noChoice = false;
    // The first field read that began a line: the record took that line and
    // those after it that it read from.
    int firstTakenLine = 0;
    // The last line taken begins with a marker, in any letter case: its
    // other fields are that record's, whatever they spell.
    bool takenRecordLine = false;
    // A line taken is a header line (the signature, units or version line).
    bool takenHeaderLine = false;
    // A line taken holds the end record: as its first field, glued to a
    // field's end or, on a line that is no record, as a later field.
    bool takenEndRecord = false;
    // A field read had characters after its closing quote, beyond a marker
    // glued there.
    bool droppedTail = false;
    // The section of the record whose marker stands glued to the end of
    // `glued` (0: none).
    int gluedSection = 0;
};

// What a record's section read of it. The fields it notes are set only when
// noted: beginning three fields anew for each of a large file's records
// costs more than reading some of its fields.
struct RecordRead : RecordFacts {
    // The first field read whose text ran on over a line end to a quote
    // further on, when its closing quote was missing: what stood after that
    // quote was dropped. None while its tail is empty.
    FileField ranOn;
    // The first field read with another record's marker glued to its end;
    // none while gluedSection is 0.
    FileField glued;
    FileField last; // the last field read; none before the first
    // The lines taken that begin with a marker, in any letter case, each by
    // that marker: each such record lost its fields to this one. Room is
    // made only for a record that takes one, as a damaged file's do.
    std::vector<FileField> takenRecords;
};

// Reads a project file as a stream of fields rather than lines, so that a
// record's fields can be taken one at a time across its line end, and tells
// of each field where it stands: its line, its place on its line of fields,
// its quotes and what stood after its closing quote.
//
// A field that starts with a double quote runs to the next double quote and
// its value is what lies between them; anything after the closing quote up to
// the next comma or line end is dropped. Any other field runs to the next
// comma or line end. A comma or a line end (CR, LF or CR LF) ends a field.
// Blanks before a field, and after an unquoted one, are not part of it. Read
// with `Quotes::EndAtLineEnd`, a quote never runs past its line's end, so
// that each line is read on its own, as the header lines are.
//
// A record's field read on past its line end comes from the next line that
// holds a value. Inside a record short of a field, each line after a line
// end is read by the first of four rules that fits it (the help's "How Open
// reads a file" tells a user the same; see PassLinesThatLookEmpty):
//
//   the line holds                        the record short of a field
//   nothing: blanks, commas, empty texts  passes it
//   characters that show nothing, or      passes it; outside a record it is
//     semicolons                            a field of its own
//   a comma first, then more              goes on past that comma, where its
//                                           fields end at that line's end;
//                                           else the line is a row of its own
//   anything else (a text alone too)      takes its first field
class FieldReader {
public:
    enum class Quotes { RunOn, EndAtLineEnd };

    // Reads from `content`, which must outlive the reader.
    explicit FieldReader(std::string_view content, Quotes quotes = Quotes::RunOn)
        : content_(content), quotes_(quotes) {}
    // Reads a record's fields as the read of its section took them (from
    // RecordRead's `begin` to its `end`), so that they are read alike again.
    static FieldReader OfRecordFields(std::string_view fields);

    // Everything the reader reads, read or not.
    std::string_view Content() const { return content_; }
    // True once every character has been read.
    bool AtEnd() const { return pos_ >= content_.size(); }
    // Where the next field begins, in characters of the content.
    size_t Offset() const { return pos_; }
    // The line (from 1) on which the next field begins.
    int Line() const { return line_; }
    // The line on which the line of fields that the next field stands in begins.
    int FirstLine() const { return firstLine_; }
    // Whether the next field begins a line (or nothing was read yet).
    bool AtLineStart() const { return place_ == 0; }
    // Whether more fields stand on the line of the field read last.
    bool OnLine() const { return !AtEnd() && !AtLineStart(); }
    // Reads the rest of the line of the field read last.
    void PassLine() {
        while (OnLine()) {
            NextField();
        }
    }
    // Passes the lines from the reader's offset, a line's start, that look
    // empty, up to the first that holds a value or the end of the content,
    // by the four rules of a line (above). A line holds none whose fields
    // hold nothing but blanks, in quotes or not, or characters that show
    // nothing (NUL, a form feed, Ctrl-Z, a no-break space in UTF-8 or
    // Windows-1252, a zero-width space or a byte-order mark), or semicolons,
    // as a spreadsheet writes an empty row with them for commas; but a text
    // in quotes alone on its line is a value, whatever it holds, as a record
    // written a field to a line holds its empty texts.
    // The comma rule: a line that begins with a comma and holds more than
    // commas is the rest of the line before it, broken before that comma.
    // Inside a record whose fields end at that line's end, or on a line after
    // it, the record's line goes on past that comma, as if unbroken. Where a
    // field is left over on it after the record's last, or a section's
    // marker, the end record's word or a header line's word follows the
    // comma, the line is a row of its own whose first field is the empty one
    // before the comma. Read of a record's own fields, the line of the last
    // is never passed: its fields after their end are no record's. A
    // record's lines are passed at each of its line ends and where its first
    // field begins a line. Inline: met at every record's end.
    void PassLinesThatLookEmpty() {
        if (!FieldSyntax::BeginsWithAValue(content_, pos_)) {
            PassEachLineThatLooksEmpty();
        }
    }
    // Goes back to the first line outside a record that
    // PassLinesThatLookEmpty() passed from `from` on: one that only looks
    // empty, holding a character beyond blanks, commas and empty quotes,
    // which outside a record is a field of its own that a save drops; or one
    // whose comma it took as the record's line going on, where the record
    // read nothing from it. Stays where it is when it passed none. Inline:
    // met at every record's end.
    void BackToLineOutsideRecord(size_t from) {
        if (outsideRecordOffset_ != std::string_view::npos) {
            GoBackOutsideRecord(from);
        }
    }
    // Goes back to just after `field`, read last outside any record: where
    // the read of its record begins again.
    void BackToJustAfter(const FileField& field);

    // Thrown by the read of a record short of a field that meets a line that
    // begins with a comma, where the reader asks at such lines: whether the
    // record's line goes on past that comma depends on where its fields end,
    // which only a read of them aside tells.
    struct CommaLineMet {};
    // Whether the read of a record asks at such a line (none does unless
    // told to), or goes on past its comma.
    void AskAtCommaLines(bool ask) { askAtComma_ = ask; }
    // After a record's fields were read with no asking: the offset of the
    // line that begins with a comma that the record went on to last, where
    // the record's last field ends on it with a field left over after it,
    // even an empty one, that is no record's glued to it; npos for none.
    size_t LineWithFieldLeftOver() const;
    // The line at `offset` (npos: none) is a row of its own, not the record's
    // line going on: for the read again of the record that went on to it.
    void ReadAsRowOfItsOwn(size_t offset) { rowOfItsOwn_ = offset; }
    // A reader of the same content from where this one stands, to read
    // ahead: it gathers nothing, so that a copy of the record in hand is not
    // made for each look ahead of a damaged file's records.
    FieldReader Ahead() const {
        FieldReader ahead(content_, quotes_);
        ahead.MoveTo(pos_, line_, firstLine_, place_);
        ahead.endIsCut_ = endIsCut_;
        return ahead;
    }
    // Goes on from `offset` of the content, which stands on the file's line
    // `line` (whose fields begin on line `firstLine`), the field there being
    // the line's `place`th.
    void MoveTo(size_t offset, int line, int firstLine, int place);

    // The next field as the file holds it, its value unconverted. Throws
    // AppError at the end of the file and inside an unclosed quote, which it
    // passes first.
    const FileField& NextField();
    // The next field's value in UTF-8 (a field that is not valid UTF-8 is read
    // as Windows-1252). Throws as NextField does, and for a field longer than
    // FieldLimit::MaxLength (which it passes first).
    std::string ReadText();
    // The same without a copy: the file's own characters where they are
    // UTF-8, as every file this program writes holds them, else `converted`,
    // which then holds them converted. Valid while the content and
    // `converted` are.
    std::string_view ReadText(std::string& converted);
    // The next field as a 32-bit integer: optional blanks, an optional '-',
    // then decimal digits and nothing else, in quotes or not. Throws AppError
    // (type mismatch or overflow) for anything else.
    int ReadInteger();

    // The content was cut short inside its last line: a field of a record
    // that runs without quotes to the end of the content may have been cut
    // inside, and is read as past the end, as an unclosed quote is.
    void TakeEndAsCut() { endIsCut_ = true; }

    // From here on, what a section reads of one record is gathered, its
    // fields beginning at the reader's offset. Inline, as FinishRecord():
    // met at every record.
    void StartRecord() {
        gathering_ = true;
        RecordRead& record = record_ ? *record_ : FirstRecord();
        static_cast<RecordFacts&>(record) = RecordFacts{};
        record.takenRecords.clear();
        // After the facts are begun: a line this pass goes on to past its
        // comma is one the record takes.
        if (place_ == 0) {
            PassLinesThatLookEmpty();
        }
        record.begin = pos_;
        record.end = pos_;
        record.ranOn.tail = {};
    }
    // Notes that the record read names no choice, by the value its section
    // takes for none.
    void NoteNoChoice() {
        if (gathering_) {
            record_->noChoice = true;
        }
    }
    // What was gathered since StartRecord(); gathering stops.
    const RecordRead& FinishRecord() {
        gathering_ = false;
        // The field read last is still the reader's own: taken once, here.
        RecordRead& record = *record_;
        if (record.fields > 0) {
            record.end = field_.next;
            record.last = field_;
            // What stands after the record is read as any line outside one.
            BackToLineOutsideRecord(field_.next);
        } else {
            record.last = FileField{};
        }
        return record;
    }

    // `text` converted to UTF-8 as ReadText converts a field, into
    // `converted` where it must be; throws for a text past the limit.
    static std::string_view TextOf(std::string_view value, std::string& converted);
    // `text`, UTF-8, unless it is past the limit: then throws.
    static std::string_view WithinLimit(std::string_view text);

    // Line ends in `text`: LF, CR LF or a CR alone.
    static int LineEnds(std::string_view text);

    // `digits` as ReadInteger takes a field once its blanks are trimmed: an
    // optional '-', then decimal digits and nothing else, into `value`.
    // std::errc::invalid_argument for anything else, and
    // std::errc::result_out_of_range past 32 bits.
    // Here, to be taken into each read of an integer.
    static std::errc ParseInteger(std::string_view digits, int& value) {
        // Nine digits cannot overflow: a file's integers are such, summed
        // here without the general conversion's cost.
        if (!digits.empty() && digits.size() <= 9) {
            int sum = 0;
            for (const char c : digits) {
                if (!FieldSyntax::IsDigit(c)) {
                    return ParseAnyInteger(digits, value);
                }
                sum = sum * 10 + (c - '0');
            }
            value = sum;
            return std::errc();
        }
        return ParseAnyInteger(digits, value);
    }

private:
    // ParseInteger for any field: with a sign, or longer than nine digits.
    static std::errc ParseAnyInteger(std::string_view digits, int& value);
    void Gather(const FileField& field);
    void PassEachLineThatLooksEmpty();
    // Where the line from the reader's offset ends when it looks empty, noting
    // it where it only looks so; npos where it holds a value. Apart from the
    // pass of empty lines, which a file of doubled line ends meets at each
    // record, so that the look at a line does not weigh on it.
    // Inside a record, a line that begins with a comma goes on with the
    // record's line: the reader then stands past that comma, and npos.
    [[gnu::noinline]] size_t EndOfLineThatLooksEmpty();
    // Notes the line at the reader's offset as the first the pass passed
    // that stands outside a record ending before it, unless one is noted.
    void NoteLineOutsideRecord();
    // Inside a record, where the line at the reader's offset begins with a
    // comma just before `past`: goes on past that comma with the line of
    // the field read last, noting that line as one the record took, unless
    // the line is a row of its own.
    void GoOnPastComma(size_t past);
    // Read of a record's own fields: whether the line of the last, from
    // `past`, has a field left over after it, which the record's read took as
    // a row of its own.
    bool EndsWithFieldLeftOver(size_t past) const;
    void GoBackOutsideRecord(size_t from);
    // The record the first StartRecord() begins.
    [[gnu::noinline]] RecordRead& FirstRecord();

    std::string_view content_;
    Quotes quotes_;
    size_t pos_ = 0;
    int line_ = 1;
    int firstLine_ = 1;
    int place_ = 0;
    FileField field_;
    bool gathering_ = false;
    // Made by OfRecordFields: each field is a record's.
    bool recordFields_ = false;
    bool endIsCut_ = false;
    // The first line that the last pass of lines that look empty passed and
    // that stands outside a record ending before it, if it passed one: one
    // that only looks empty, or one whose comma it took as the record's line
    // going on. Its offset is npos once gone back to. Set only there, as most
    // passes pass nothing.
    size_t outsideRecordOffset_ = std::string_view::npos;
    int outsideRecordLine_ = 0;
    // The comma rule's state: whether a record's read asks at a line that
    // begins with a comma; the line that begins with a comma that the
    // record went on to last, by its offset and number (npos and 0: none);
    // and the line to read as a row of its own.
    bool askAtComma_ = false;
    size_t wentOnOffset_ = std::string_view::npos;
    int wentOnLine_ = 0;
    size_t rowOfItsOwn_ = std::string_view::npos;
    // Made by the first StartRecord(): a reader of a few fields, as many
    // are made, begins none.
    std::optional<RecordRead> record_;
};
