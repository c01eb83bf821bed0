#pragma once

#include "project_file/FieldReader.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ProjectFileFormat {

// A record's place: its item (or group), then its index, row or column, as
// integers. Its section's layout says which fields they are: those it read as
// integers before its first text, or the item alone in a record of integers
// only (a choice: an option, a list position, a selection).
struct IntegerPlace {
    static constexpr size_t MaxFields = RecordRead::MaxPlace;
    std::array<int, MaxFields> fields{};
    size_t size = 0;

    auto operator<=>(const IntegerPlace& other) const {
        return std::lexicographical_compare_three_way(
            fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(size),
            other.fields.begin(), other.fields.begin() + static_cast<std::ptrdiff_t>(other.size));
    }
};

// The place of a record as its section read it. Inline: taken for every
// record a read applies.
inline size_t PlaceSize(const RecordRead& read) {
    return static_cast<size_t>(read.text ? read.placeSize : std::min(read.placeSize, 1));
}
inline IntegerPlace PlaceOf(const RecordRead& read) {
    IntegerPlace place;
    place.size = PlaceSize(read);
    std::copy_n(read.place, place.size, place.fields.begin());
    return place;
}
// A hash of a place in section `number`.
uint64_t PlaceHash(int number, const IntegerPlace& place);

// A place of `size` integers from `fields` in 64 bits, its integers in
// order of significance, so that packed places compare as the places do; 0
// for a place of more than three integers or of one beyond a million, which
// no file this program writes holds. Inline:
// packed for every record a read applies.
namespace PackedPlace {
inline constexpr int Bits = 21; // each integer's, 0 in them saying there is none
inline constexpr size_t Fields = 3;
inline constexpr int64_t Bias = int64_t{1} << (Bits - 1);
inline constexpr uint64_t Mask = (uint64_t{1} << Bits) - 1;
} // namespace PackedPlace

inline uint64_t Packed(const int* fields, size_t size) {
    using namespace PackedPlace;
    if (size == 0 || size > Fields) {
        return 0;
    }
    uint64_t packed = 0;
    for (size_t i = 0; i < Fields; ++i) {
        uint64_t field = 0;
        if (i < size) {
            // 1 to Mask for an integer that fits.
            field = static_cast<uint64_t>(int64_t{fields[i]} + Bias + 1);
            if (field - 1 >= Mask) {
                return 0;
            }
        }
        packed = packed << Bits | field;
    }
    return packed;
}
inline uint64_t Packed(const IntegerPlace& place) {
    return Packed(place.fields.data(), place.size);
}
// A packed place's first integer and its count of integers.
inline int FirstPackedField(uint64_t packed) {
    using namespace PackedPlace;
    return static_cast<int>(static_cast<int64_t>(packed >> (Bits * (Fields - 1)) & Mask) - Bias -
                            1);
}
inline size_t PackedSize(uint64_t packed) {
    using namespace PackedPlace;
    size_t size = 0;
    while (size < Fields && (packed >> (Bits * (Fields - 1 - size)) & Mask) != 0) {
        ++size;
    }
    return size;
}
// A hash of a packed place in section `number`: one place, one hash, as
// PlaceHash gives of it unpacked (but not the same hash).
uint64_t PackedPlaceHash(int number, uint64_t packed);

// A record as a save stores it, by hashes: every text in UTF-8 as the read
// converts it, and every integer by its value, so that "03" and "3" name one
// row. A text's blanks inside its quotes are its value's, which a save that
// trims them changes.
struct StoredRecord {
    uint64_t place = 0;
    uint64_t whole = 0;   // every field
    bool choice = true;   // integers only
    bool blank = true;    // every text empty or blank
    bool empty = true;    // every text empty
    IntegerPlace choices; // of a choice, its integers after the item
};

// Whether a record's texts are taken with their blanks, or trimmed of them
// as the writers store most texts.
enum class TextBlanks { Kept, Trimmed };

// The record of section `number` whose `count` fields after its marker begin
// `fields`, each an integer where bit i of `integers` says so (as its section
// read it).
StoredRecord StoredRecordOf(int number, std::string_view fields, uint32_t integers, size_t count,
                            TextBlanks blanks = TextBlanks::Kept);
// The record of section `number` that a save wrote, whose fields after its
// marker `in` reads to its line's end: integers bare, texts in quotes.
StoredRecord WrittenRecordOf(int number, FieldReader& in);

// The fields of a record as its section read them: its characters after its
// marker, how many fields it read and how many of the first are its place.
struct RecordFields {
    std::string_view text;
    size_t count;
    size_t placeFields;
};

// Whether the records `a` and `b`, of one place, hold the same value in the
// same characters after their places: a second record that a save would store
// alike ("123" after "00123", "14.64" after " 14.64") still changes what the
// window shows.
bool SameValueCharacters(const RecordFields& a, const RecordFields& b);

} // namespace ProjectFileFormat
