#include "project_file/FieldReader.h"

#include "platform/AppError.h"
#include "platform/FieldLimit.h"
#include "project_file/FieldEncoding.h"
#include "project_file/FieldSyntax.h"
#include "project_file/FileLines.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/ReadDamage.h"
#include "project_file/Tools.h"

#include <algorithm>
#include <charconv>

namespace {

using FieldSyntax::FieldEnd;
using FieldSyntax::IsBlank;
using FieldSyntax::QuoteOrLineEnd;
using FieldSyntax::TrimBlanks;
using FieldSyntax::TrimEndBlanks;

[[noreturn]] void Throw(long number, ReadDamage::Kind kind) {
    throw AppError(number, std::string(ReadDamage::Wording(kind)));
}

[[noreturn]] void ThrowPastEnd() {
    Throw(ReadError::InputPastEndOfFile, ReadDamage::Kind::PastEnd);
}

// The characters of `content` from `begin` up to `end`, both within it:
// without substr's checks, which count for much among the few instructions
// that read a field.
std::string_view Between(std::string_view content, size_t begin, size_t end) {
    return {content.data() + begin, end - begin};
}

// What a line holds, as a record short of a field reads it.
enum class LineLooks {
    Value,     // a value: a record takes its first field
    Empty,     // nothing but blanks, commas and quotes around blanks
    OnlyEmpty, // beyond those, characters that show nothing, or semicolons
    // A comma before its first value: the rest of a line broken before
    // that comma.
    RestOfLine,
};

struct LineLook {
    LineLooks looks;
    // Where its line end begins, or the content's end; for the rest of a
    // line, just past the comma that begins it.
    size_t end;
};

// Whether `field`, just after the comma that begins a line, makes that line
// one of its own, as it would as its first field: a section's marker (a row
// shifted right by an empty first cell), the end record's word or a header
// line's, in any letter case.
bool StandsOnALineOfItsOwn(const FileField& field) {
    using ProjectFileFormat::LineHolds;
    const LineHolds holds = ProjectFileFormat::HoldsOfFirstField(TrimBlanks(field.value));
    return (holds != LineHolds::Other && holds != LineHolds::Nothing) ||
           ProjectFileFormat::IsMarkerInAnyCase(field);
}

// The first byte of `characters`, for a case of a switch on bytes.
constexpr unsigned char FirstByte(std::string_view characters) {
    return static_cast<unsigned char>(characters.front());
}

// The length of the character at `pos` of `content` that shows nothing in a
// field, 0 for any other. A field is read as UTF-8 where it is valid UTF-8,
// else as Windows-1252: `utf8` is set for a character that shows nothing in
// UTF-8 alone (a no-break space, a zero-width space, a byte-order mark), and
// `windows1252` for the no-break space as that code page writes it, A0
// alone, which is no UTF-8. A switch on the first byte: a longer character
// is matched only where its first byte stands.
size_t ShowsNothing(std::string_view content, size_t pos, bool& utf8, bool& windows1252) {
    const std::string_view rest(content.data() + pos, content.size() - pos);
    std::string_view unseen;
    switch (FirstByte(rest)) {
    case 0x00:
    case 0x0C: // form feed
    case 0x1A: // Ctrl-Z, an old end of text
        return 1;
    case 0xA0:
        windows1252 = true;
        return 1;
    case FirstByte(FieldEncoding::NoBreakSpace):
        unseen = FieldEncoding::NoBreakSpace;
        break;
    case FirstByte(FieldEncoding::ZeroWidthSpace):
        unseen = FieldEncoding::ZeroWidthSpace;
        break;
    case FirstByte(FieldEncoding::ZeroWidthNoBreakSpace):
        unseen = FieldEncoding::ZeroWidthNoBreakSpace;
        break;
    default:
        return 0;
    }
    if (!rest.starts_with(unseen)) {
        return 0;
    }
    utf8 = true;
    return unseen.size();
}

// What the line of `content` that begins at `pos` holds. A quote opens a
// text only where a field begins, and a text that is no value closes on its
// line, unless `quotesEndAtLineEnd`. A text in quotes alone on its line is a
// value, whatever it holds: a field written on a line of its own.
LineLook LookAtLine(std::string_view content, size_t pos, bool quotesEndAtLineEnd) {
    bool onlyLooksEmpty = false;
    // Just past the line's first comma where nothing but blanks stood
    // before it: whatever else the line holds continues the line before it.
    size_t commaFirst = 0;
    bool comma = false;
    bool anything = false;
    bool quoted = false;
    // Of the field at `pos`: its characters that show nothing in one
    // encoding only, and whether anything but blanks stood before.
    bool utf8 = false;
    bool windows1252 = false;
    bool begun = false;
    while (pos < content.size() && content[pos] != '\r' && content[pos] != '\n') {
        const char c = content[pos];
        if (c == ',') {
            if (utf8 && windows1252) {
                return {LineLooks::Value, pos};
            }
            if (!comma && !anything) {
                commaFirst = pos + 1;
            }
            comma = true;
            utf8 = windows1252 = begun = false;
            ++pos;
            continue;
        }
        if (IsBlank(c)) {
            ++pos;
            continue;
        }
        anything = true;
        if (commaFirst != 0) {
            return {LineLooks::RestOfLine, commaFirst};
        }
        if (c == '"') {
            if (begun) {
                return {LineLooks::Value, pos}; // a quote that shows
            }
            begun = quoted = true;
            for (++pos; pos < content.size() && content[pos] != '"' && content[pos] != '\r' &&
                        content[pos] != '\n';) {
                const size_t unseen =
                    IsBlank(content[pos]) ? 1 : ShowsNothing(content, pos, utf8, windows1252);
                if (unseen == 0) {
                    return {LineLooks::Value, pos};
                }
                onlyLooksEmpty = onlyLooksEmpty || !IsBlank(content[pos]);
                pos += unseen;
            }
            if (pos < content.size() && content[pos] == '"') {
                ++pos;
            } else if (!quotesEndAtLineEnd) {
                return {LineLooks::Value, pos}; // a text that runs on
            }
        } else {
            begun = true;
            const size_t unseen = c == ';' ? 1 : ShowsNothing(content, pos, utf8, windows1252);
            if (unseen == 0) {
                return {LineLooks::Value, pos};
            }
            onlyLooksEmpty = true;
            pos += unseen;
        }
    }
    if ((utf8 && windows1252) || (quoted && !comma)) {
        return {LineLooks::Value, pos};
    }
    return {onlyLooksEmpty ? LineLooks::OnlyEmpty : LineLooks::Empty, pos};
}

} // namespace

void FieldReader::MoveTo(size_t offset, int line, int firstLine, int place) {
    pos_ = offset;
    line_ = line;
    firstLine_ = firstLine;
    place_ = place;
}

const FileField& FieldReader::NextField() {
    if (AtEnd()) {
        ThrowPastEnd();
    }
    const std::string_view content = content_;
    size_t pos = pos_;
    while (pos < content.size() && IsBlank(content[pos])) {
        ++pos;
    }
    // Each of the field's members is set here, over the field read before.
    FileField& field = field_;
    field.begin = pos;
    field.line = line_;
    field.firstLine = firstLine_;
    field.place = place_;
    field.quoted = pos < content.size() && content[pos] == '"';
    bool pastEnd = false;
    if (field.quoted) {
        // Most texts close on the line they open on.
        const FieldSyntax::TextEnd textEnd = QuoteOrLineEnd(content, pos + 1);
        size_t close = textEnd.pos;
        field.ascii = textEnd.ascii;
        int lineEnds = 0;
        if (quotes_ == Quotes::RunOn && close < content.size() && content[close] != '"') {
            field.ascii = false;
            close = std::min(content.find('"', close), content.size());
            // A line end inside a field stands within its quotes; one after
            // it ends the field.
            lineEnds = LineEnds(Between(content, pos + 1, close));
        }
        const bool closed = close < content.size() && content[close] == '"';
        // An unclosed text runs over every line left, or to its line's end.
        pastEnd = !closed && quotes_ == Quotes::RunOn;
        field.value = Between(content, pos + 1, close);
        line_ += lineEnds;
        pos = closed ? close + 1 : close;
        const size_t end = FieldEnd(content, pos);
        field.tail = TrimBlanks(Between(content, pos, end));
        pos = end;
    } else {
        // The blanks before it are passed already.
        const size_t end = FieldEnd(content, pos);
        field.value = TrimEndBlanks(Between(content, pos, end));
        field.tail = {};
        field.ascii = false;
        pos = end;
        pastEnd = end == content.size() && endIsCut_ && gathering_;
    }
    field.lastLine = line_;
    field.endsLine = pos == content.size() || content[pos] != ',';
    if (!field.endsLine) {
        ++pos;
        ++place_;
        pos_ = pos;
        field.next = pos;
    } else {
        if (pos < content.size()) {
            pos = FieldSyntax::PastLineEnd(content, pos);
            ++line_;
        }
        place_ = 0;
        firstLine_ = line_;
        pos_ = pos;
        field.next = pos;
        if (gathering_ || recordFields_) {
            PassLinesThatLookEmpty();
        }
    }
    if (gathering_) {
        ++record_->fields;
        // Most fields stand on their record's own line, with no quote at
        // their end and nothing after one: they tell no more.
        if (field.place == 0 || record_->firstTakenLine != 0 || !field.tail.empty() ||
            field.GluedPart().ends_with('"')) {
            Gather(field);
        }
    }
    if (pastEnd) {
        ThrowPastEnd();
    }
    return field;
}

void FieldReader::PassEachLineThatLooksEmpty() {
    // PassLinesThatLookEmpty() found no value at the first line's beginning.
    const std::string_view content = content_;
    outsideRecordOffset_ = std::string_view::npos;
    while (pos_ < content.size()) {
        // An empty line, the commonest, is passed without a look at it.
        size_t end = pos_;
        if (content[end] != '\r' && content[end] != '\n') {
            end = EndOfLineThatLooksEmpty();
            if (end == std::string_view::npos) {
                return; // it begins there
            }
        }
        if (end == content.size()) {
            pos_ = end; // nothing but such a line is left
            return;
        }
        pos_ = FieldSyntax::PastLineEnd(content, end);
        ++line_;
        firstLine_ = line_;
        if (FieldSyntax::BeginsWithAValue(content, pos_)) {
            return;
        }
    }
}

size_t FieldReader::EndOfLineThatLooksEmpty() {
    const LineLook line = LookAtLine(content_, pos_, quotes_ == Quotes::EndAtLineEnd);
    if (line.looks == LineLooks::RestOfLine) {
        if (gathering_ || recordFields_) {
            GoOnPastComma(line.end);
        }
        return std::string_view::npos;
    }
    if (line.looks == LineLooks::Value || (line.end == content_.size() && recordFields_)) {
        return std::string_view::npos;
    }
    if (line.looks == LineLooks::OnlyEmpty) {
        NoteLineOutsideRecord();
    }
    return line.end;
}

void FieldReader::NoteLineOutsideRecord() {
    if (outsideRecordOffset_ == std::string_view::npos) {
        outsideRecordOffset_ = pos_;
        outsideRecordLine_ = line_;
    }
}

void FieldReader::GoOnPastComma(size_t past) {
    FieldReader after(content_, Quotes::EndAtLineEnd);
    after.MoveTo(past, line_, line_, 1);
    if (StandsOnALineOfItsOwn(after.NextField()) ||
        (recordFields_ ? EndsWithFieldLeftOver(past) : pos_ == rowOfItsOwn_)) {
        return;
    }
    if (askAtComma_) {
        throw CommaLineMet{};
    }
    NoteLineOutsideRecord();
    wentOnOffset_ = pos_;
    wentOnLine_ = line_;
    // A fault in the line names it, as it names any line the record took.
    if (gathering_ && record_->firstTakenLine == 0) {
        record_->firstTakenLine = line_;
    }
    pos_ = past;
    place_ = field_.place + 1;
    firstLine_ = field_.firstLine;
}

bool FieldReader::EndsWithFieldLeftOver(size_t past) const {
    // The fields end just past the comma after the last.
    if (content_.back() != ',' || content_.find_first_of("\r\n", past) != std::string_view::npos) {
        return false;
    }
    // The fields after a marker glued to the last are that marker's record's.
    FieldReader line(content_, Quotes::EndAtLineEnd);
    line.MoveTo(past, line_, line_, 1);
    FileField last = line.NextField();
    while (!line.AtEnd()) {
        last = line.NextField();
    }
    return ProjectFileFormat::GluedMarker(last) == 0;
}

size_t FieldReader::LineWithFieldLeftOver() const {
    // The fields after a marker glued to the last are that marker's record's.
    return wentOnLine_ != 0 && field_.lastLine == wentOnLine_ && !field_.endsLine &&
                   ProjectFileFormat::GluedMarker(field_) == 0
               ? wentOnOffset_
               : std::string_view::npos;
}

void FieldReader::BackToJustAfter(const FileField& field) {
    const bool lineEnded = field.endsLine && field.next > 0 &&
                           (content_[field.next - 1] == '\n' || content_[field.next - 1] == '\r');
    line_ = field.lastLine + (lineEnded ? 1 : 0);
    firstLine_ = field.endsLine ? line_ : field.firstLine;
    place_ = field.endsLine ? 0 : field.place + 1;
    pos_ = field.next;
    field_ = field;
    outsideRecordOffset_ = std::string_view::npos;
    wentOnOffset_ = std::string_view::npos;
    wentOnLine_ = 0;
}

void FieldReader::GoBackOutsideRecord(size_t from) {
    // One passed before `from` stands inside what was read since.
    if (outsideRecordOffset_ >= from) {
        MoveTo(outsideRecordOffset_, outsideRecordLine_, outsideRecordLine_, 0);
        // No line from there on gave the record a field.
        if (record_ && record_->firstTakenLine >= outsideRecordLine_) {
            record_->firstTakenLine = 0;
        }
    }
    outsideRecordOffset_ = std::string_view::npos;
}

FieldReader FieldReader::OfRecordFields(std::string_view fields) {
    FieldReader in(fields);
    // They begin after the marker on its line, or on a line that holds the first.
    in.place_ = 1;
    in.recordFields_ = true;
    return in;
}

RecordRead& FieldReader::FirstRecord() {
    return record_.emplace();
}

void FieldReader::Gather(const FileField& field) {
    RecordRead& record = *record_;
    if (field.place == 0) {
        // The least: the pass at this field's line end may have gone on to a
        // line past its comma before this field was gathered.
        if (record.firstTakenLine == 0 || field.line < record.firstTakenLine) {
            record.firstTakenLine = field.line;
        }
        record.takenRecordLine = ProjectFileFormat::IsMarkerInAnyCase(field);
        if (record.takenRecordLine) {
            record.takenRecords.push_back(field);
        }
        const ProjectFileFormat::LineHolds holds =
            ProjectFileFormat::HoldsOfFirstField(TrimBlanks(field.value));
        record.takenHeaderLine = record.takenHeaderLine ||
                                 holds == ProjectFileFormat::LineHolds::Signature ||
                                 holds == ProjectFileFormat::LineHolds::Units ||
                                 holds == ProjectFileFormat::LineHolds::Version;
        record.takenEndRecord = record.takenEndRecord || ProjectFileFormat::HoldsEndRecord(field);
    } else if (record.firstTakenLine != 0 && !record.takenRecordLine) {
        record.takenEndRecord = record.takenEndRecord || ProjectFileFormat::HoldsEndRecord(field);
    }
    // Only a field with a quote at its end can have a marker glued there.
    const int glued = field.GluedPart().ends_with('"') ? ProjectFileFormat::GluedMarker(field) : 0;
    if (glued != 0 && record.gluedSection == 0) {
        record.glued = field;
        record.gluedSection = glued;
    }
    if (!field.tail.empty()) {
        record.droppedTail = record.droppedTail || glued == 0 ||
                             !ProjectFileFormat::WithoutGluedMarker(field).tail.empty();
        if (field.RanOn() && record.ranOn.tail.empty()) {
            record.ranOn = field;
        }
    }
}

std::string FieldReader::ReadText() {
    std::string converted;
    return std::string(ReadText(converted));
}

std::string_view FieldReader::TextOf(std::string_view value, std::string& converted) {
    if (FieldEncoding::IsUtf8(value)) {
        return WithinLimit(value);
    }
    converted = FieldEncoding::Windows1252ToUtf8(value);
    return WithinLimit(converted);
}

std::string_view FieldReader::WithinLimit(std::string_view text) {
    // A text counts no more UTF-16 units than it has bytes.
    if (text.size() > FieldLimit::MaxLength &&
        FieldEncoding::Utf16Length(text) > FieldLimit::MaxLength) {
        Throw(ReadError::FieldTooLong, ReadDamage::Kind::FieldTooLong);
    }
    return text;
}

std::string_view FieldReader::ReadText(std::string& converted) {
    const FileField& field = NextField();
    const std::string_view text =
        field.ascii ? WithinLimit(field.value) : TextOf(field.value, converted);
    if (gathering_) {
        record_->text = true;
    }
    return text;
}

int FieldReader::LineEnds(std::string_view text) {
    // Texts seldom hold line ends. Two searches find none quicker than a
    // look at each character, but for the few characters of most texts.
    constexpr size_t ShortText = 16;
    if (text.size() > ShortText && text.find('\n') == std::string_view::npos &&
        text.find('\r') == std::string_view::npos) {
        return 0;
    }
    int ends = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++ends;
        }
    }
    return ends;
}

int FieldReader::ReadInteger() {
    const FileField& field = NextField();
    // Digits are the same characters in either encoding: only a field too
    // long for the file is taken as a text, to be refused as one.
    if (field.value.size() > FieldLimit::MaxLength) {
        std::string converted;
        TextOf(field.value, converted);
    }
    int value = 0;
    // A field without quotes stands without its blanks already.
    const std::errc error =
        ParseInteger(field.quoted ? TrimBlanks(field.value) : field.value, value);
    if (error == std::errc::invalid_argument) {
        Throw(ErrorNumber::TypeMismatch, ReadDamage::Kind::TypeMismatch);
    }
    if (error != std::errc()) {
        Throw(ErrorNumber::Overflow, ReadDamage::Kind::Overflow);
    }
    if (gathering_) {
        RecordRead& record = *record_;
        const int index = record.fields - 1;
        if (index < 32) {
            record.integers |= uint32_t{1} << index;
        }
        if (!record.text && record.placeSize == index && index < RecordRead::MaxPlace) {
            record.place[record.placeSize++] = value;
        }
    }
    return value;
}

std::errc FieldReader::ParseAnyInteger(std::string_view digits, int& value) {
    const size_t start = !digits.empty() && digits.front() == '-' ? 1 : 0;
    if (digits.size() == start || !std::all_of(digits.begin() + static_cast<std::ptrdiff_t>(start),
                                               digits.end(), FieldSyntax::IsDigit)) {
        return std::errc::invalid_argument;
    }
    // Digits only: the conversion takes them all or overflows.
    return std::from_chars(digits.data(), digits.data() + digits.size(), value).ec;
}
