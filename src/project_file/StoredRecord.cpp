#include "project_file/StoredRecord.h"

#include "platform/AppError.h"
#include "project_file/FieldEncoding.h"
#include "project_file/Tools.h"

#include <algorithm>
#include <functional>
#include <string>

namespace ProjectFileFormat {
namespace {

uint64_t Mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9u;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

// The hash of a run of fields, one more field's hash taken in: the order
// counts, and so do the bounds between fields.
uint64_t Extend(uint64_t hash, uint64_t field) {
    return Mix(hash * 0x9e3779b97f4a7c15u + field);
}

// An integer's hash, apart from any text's.
uint64_t IntegerHash(int value) {
    return Mix(static_cast<uint32_t>(value) | uint64_t{1} << 40);
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A text's value as the read takes it: in UTF-8, its blanks trimmed where
// `blanks` says so.
std::string_view StoredText(std::string_view value, std::string& converted, TextBlanks blanks) {
    if (!IsAscii(value) && !FieldEncoding::IsUtf8(value)) {
        converted = FieldEncoding::Windows1252ToUtf8(value);
        value = converted;
    }
    return blanks == TextBlanks::Trimmed ? Tools::TrimBlanks(value) : value;
}

// An integer field's value; a field that holds none (which a section never
// reads as an integer) counts as a text.
bool IntegerOf(std::string_view value, int& integer) {
    return FieldReader::ParseInteger(Tools::TrimBlanks(value), integer) == std::errc();
}

// The next `count` fields that `in` reads, or those to the line's end when
// `count` is 0, each an integer where `isInteger(index, field)` says so.
template <typename IsInteger>
StoredRecord Store(int number, FieldReader& in, size_t count, IsInteger isInteger,
                   TextBlanks blanks) {
    StoredRecord record;
    IntegerPlace place;
    bool placeEnded = false;
    uint64_t whole = Mix(static_cast<uint64_t>(number));
    uint64_t item = whole;
    for (size_t index = 0;
         !in.AtEnd() && (count == 0 ? index == 0 || !in.AtLineStart() : index < count); ++index) {
        const FileField& field = in.NextField();
        int integer = 0;
        uint64_t hash = 0;
        if (isInteger(index, field) && IntegerOf(field.value, integer)) {
            hash = IntegerHash(integer);
            if (!placeEnded && place.size < IntegerPlace::MaxFields) {
                place.fields[place.size++] = integer;
            }
        } else {
            std::string converted;
            const std::string_view text = StoredText(field.value, converted, blanks);
            hash = std::hash<std::string_view>()(text);
            record.blank = record.blank && Tools::TrimBlanks(text).empty();
            record.empty = record.empty && text.empty();
            record.choice = false;
            placeEnded = true;
        }
        whole = Extend(whole, hash);
        if (index == 0) {
            item = whole;
        }
    }
    record.whole = whole;
    if (record.choice) {
        record.place = item;
        record.choices = place;
    } else {
        record.place = PlaceHash(number, place);
    }
    record.blank = record.blank && !record.choice;
    record.empty = record.empty && !record.choice;
    return record;
}

// A reader of a record's fields, `fields`, as its section read them. Fields
// that stand on one line, as nearly every record's do, have no line between
// them to pass: they are read as they stand.
FieldReader ValueReader(std::string_view fields) {
    const size_t lineEnd = fields.find_first_of("\r\n");
    const bool oneLine = lineEnd == std::string_view::npos ||
                         fields.find_first_not_of("\r\n", lineEnd) == std::string_view::npos;
    return oneLine ? FieldReader(fields) : FieldReader::OfRecordFields(fields);
}

} // namespace

uint64_t PlaceHash(int number, const IntegerPlace& place) {
    uint64_t hash = Mix(static_cast<uint64_t>(number));
    for (size_t i = 0; i < place.size; ++i) {
        hash = Extend(hash, IntegerHash(place.fields[i]));
    }
    return hash;
}

uint64_t PackedPlaceHash(int number, uint64_t packed) {
    return Extend(Mix(static_cast<uint64_t>(number)), packed);
}

StoredRecord StoredRecordOf(int number, std::string_view fields, uint32_t integers, size_t count,
                            TextBlanks blanks) {
    FieldReader in = FieldReader::OfRecordFields(fields);
    return Store(
        number, in, count,
        [integers](size_t index, const FileField&) {
            return index < 32 && (integers >> index & 1) != 0;
        },
        blanks);
}

StoredRecord WrittenRecordOf(int number, FieldReader& in) {
    return Store(
        number, in, 0, [](size_t, const FileField& field) { return !field.quoted; },
        TextBlanks::Kept);
}

bool SameValueCharacters(const RecordFields& a, const RecordFields& b) {
    if (a.count - a.placeFields != b.count - b.placeFields) {
        return false;
    }
    // A record written again as it stood holds the same characters.
    if (a.text == b.text) {
        return true;
    }
    FieldReader valueA = ValueReader(a.text);
    FieldReader valueB = ValueReader(b.text);
    for (size_t i = 0; i < a.placeFields; ++i) {
        valueA.NextField();
    }
    for (size_t i = 0; i < b.placeFields; ++i) {
        valueB.NextField();
    }
    for (size_t i = a.placeFields; i < a.count; ++i) {
        if (valueA.NextField().value != valueB.NextField().value) {
            return false;
        }
    }
    return true;
}

} // namespace ProjectFileFormat
