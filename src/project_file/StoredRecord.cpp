#include "project_file/StoredRecord.h"

#include "platform/AppError.h"
#include "project_file/FieldEncoding.h"
#include "project_file/FieldSyntax.h"
#include "project_file/Tools.h"

#include <algorithm>
#include <functional>
#include <optional>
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

// Where the values of a record's fields `text` begin, past its first
// `placeFields` fields, found by their commas: a place is integers, which
// hold none. None where a line end comes first.
std::optional<size_t> PastPlace(std::string_view text, size_t placeFields) {
    size_t pos = 0;
    for (size_t i = 0; i < placeFields; ++i) {
        pos = FieldSyntax::FieldEnd(text, pos);
        if (pos == text.size() || text[pos] != ',') {
            return std::nullopt;
        }
        ++pos;
    }
    return pos;
}

// Whether two records hold the same `values` after the first `placeA` and
// `placeB` fields that `valueA` and `valueB` read. Read `asTheyStand`, none
// where a field stood on another line of fields than the first: lines that
// hold no value may stand before it, which only a reader of a record's
// fields passes.
std::optional<bool> SameValues(FieldReader& valueA, FieldReader& valueB, size_t placeA,
                               size_t placeB, size_t values, bool asTheyStand) {
    bool firstLine = true;
    const auto next = [&firstLine](FieldReader& in) -> const FileField& {
        const FileField& field = in.NextField();
        firstLine = firstLine && field.firstLine == 1;
        return field;
    };
    for (size_t i = 0; i < placeA; ++i) {
        next(valueA);
    }
    for (size_t i = 0; i < placeB; ++i) {
        next(valueB);
    }
    bool same = true;
    for (size_t i = 0; same && i < values; ++i) {
        const std::string_view value = next(valueA).value;
        same = value == next(valueB).value;
    }
    if (asTheyStand && !firstLine) {
        return std::nullopt;
    }
    return same;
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
    const size_t values = a.count - a.placeFields;
    if (values != b.count - b.placeFields) {
        return false;
    }
    // Fields that stand on one line, as nearly every record's do, have no
    // line between them to pass: their values are read as they stand.
    const std::optional<size_t> valuesA = PastPlace(a.text, a.placeFields);
    const std::optional<size_t> valuesB = PastPlace(b.text, b.placeFields);
    if (valuesA && valuesB) {
        const std::string_view restA = a.text.substr(*valuesA);
        const std::string_view restB = b.text.substr(*valuesB);
        // A value written again as it stood holds the same characters.
        if (restA == restB) {
            return true;
        }
        FieldReader valueA(restA);
        FieldReader valueB(restB);
        if (const std::optional<bool> same = SameValues(valueA, valueB, 0, 0, values, true)) {
            return *same;
        }
    }
    FieldReader recordA = FieldReader::OfRecordFields(a.text);
    FieldReader recordB = FieldReader::OfRecordFields(b.text);
    return *SameValues(recordA, recordB, a.placeFields, b.placeFields, values, false);
}

} // namespace ProjectFileFormat
