#include "project_file/AppliedRecords.h"

#include "platform/TextDigest.h"
#include "project_file/FieldSyntax.h"
#include "project_file/ReadDamage.h"
#include "project_file/RecordNames.h"

#include <algorithm>

namespace ProjectFileFormat {
namespace {

// Whether `marker`, the marker of a record of a section whose marker is
// `length` characters long as the file holds it, up to the record's first
// field, stands as a save writes it: in quotes, then a comma, with nothing
// else around it. The read took it for that section's marker, blanks
// trimmed: in that length it is the marker itself.
bool WrittenMarker(size_t length, std::string_view marker) {
    return marker.size() == length + 3 && marker.front() == '"' && marker[length + 1] == '"' &&
           marker.back() == ',';
}

// Whether a record's fields end as a save ends them: CR LF right after the
// last field, no blank between.
bool EndsAsWritten(std::string_view fields) {
    return fields.size() > 2 && fields.ends_with("\r\n") &&
           !FieldSyntax::IsBlank(fields[fields.size() - 3]);
}

// A record's fields without the line end that ends them, if one does, and
// the blanks before it, which stand in no field.
std::string_view WithoutLineEnd(std::string_view fields) {
    if (fields.ends_with("\r\n")) {
        fields.remove_suffix(2);
    } else if (fields.ends_with('\n') || fields.ends_with('\r')) {
        fields.remove_suffix(1);
    }
    return FieldSyntax::TrimEndBlanks(fields);
}

// The length of the record of `marker` and `fields` (without their line
// end) where `saved` holds it at `pos` as a save writes it, CR LF included;
// 0 where it does not.
size_t SavedLength(std::string_view saved, size_t pos, std::string_view marker,
                   std::string_view fields) {
    const size_t markerEnd = marker.size() + 1;
    const size_t length = markerEnd + 2 + fields.size() + 2;
    if (saved.size() - pos < length) {
        return 0;
    }
    const char* at = saved.data() + pos;
    const bool held = at[0] == '"' && at[markerEnd] == '"' && at[markerEnd + 1] == ',' &&
                      std::string_view(at + 1, marker.size()) == marker &&
                      std::string_view(at + markerEnd + 2, fields.size()) == fields &&
                      at[length - 2] == '\r' && at[length - 1] == '\n';
    return held ? length : 0;
}

// Where the saved record that begins at `pos` ends, past its CR LF. A save
// writes a double quote only around a text, whose own it writes as two
// apostrophes: a line end after an odd count of them stands inside a text.
size_t SavedRecordEnd(std::string_view saved, size_t pos) {
    size_t quotes = 0;
    for (size_t from = pos;;) {
        const size_t lineEnd = saved.find("\r\n", from);
        if (lineEnd == std::string_view::npos) {
            return saved.size();
        }
        // A line holds a few quotes: each found by the library's search.
        for (size_t quote = saved.find('"', from); quote < lineEnd;
             quote = saved.find('"', quote + 1)) {
            ++quotes;
        }
        if (quotes % 2 == 0) {
            return lineEnd + 2;
        }
        from = lineEnd + 2;
    }
}

// A hash of a record of section `number` by its fields' characters.
uint64_t TextHash(int number, std::string_view fields) {
    return DigestOf(fields).low + static_cast<uint64_t>(number) * 0x9e3779b97f4a7c15u;
}

} // namespace

void AppliedRecords::ReserveFor(std::string_view content) {
    records_.reserve(content.size() / ShortestRecord);
}

void AppliedRecords::Add(int number, int line, std::string_view marker, std::string_view fields,
                         const RecordRead& read) {
    if (records_.empty()) {
        base_ = end_ = marker.data();
    }
    oneStretch_ = oneStretch_ && marker.data() == end_ &&
                  WrittenMarker(Section(number).marker.size(), marker) && EndsAsWritten(fields);
    end_ = fields.data() + fields.size();
    const auto index = static_cast<uint32_t>(records_.size());
    const uint64_t packed = Packed(read.place, PlaceSize(read));
    if (packed == 0) {
        unpacked_.emplace(index, ProjectFileFormat::PlaceOf(read));
    }
    records_.push_back({static_cast<uint32_t>(fields.data() - base_),
                        static_cast<uint32_t>(fields.size()), packed, line, read.integers,
                        static_cast<uint16_t>(read.fields), static_cast<uint8_t>(number), read.text,
                        read.noChoice, false, false});
}

std::optional<std::string_view> AppliedRecords::Stretch() const {
    // A save writes the sections in order: a stretch that ends in a section
    // before the one it begins in stands in no save's text.
    if (records_.empty() || !oneStretch_ || records_.front().number > records_.back().number) {
        return std::nullopt;
    }
    return std::string_view(base_, static_cast<size_t>(end_ - base_));
}

RecordFields AppliedRecords::FieldsOf(uint32_t index, size_t placeSize) const {
    const Applied& applied = records_[index];
    return {FieldsOf(applied), applied.count, placeSize};
}

void AppliedRecords::TellReplaced(SkippedRecords& skipped) {
    for (; placed_ < records_.size(); ++placed_) {
        const auto index = static_cast<uint32_t>(placed_);
        const std::optional<uint32_t> last = SetPlace(index);
        if (!last) {
            continue;
        }
        Applied& earlier = records_[*last];
        earlier.replaced = true;
        // The same record twice loses nothing; any other form of its value does.
        // The earlier record set the same place, as long as this one's.
        const size_t placeSize = PlaceSizeOf(index);
        if (!SameValueCharacters(FieldsOf(*last, placeSize), FieldsOf(index, placeSize))) {
            const Applied& later = records_[index];
            skipped.Add([&] {
                return RecordNames::Named(ReadDamage::Replaced(earlier.line), later.line,
                                          Section(later.number), FieldsOf(later));
            });
        }
    }
}

// A damaged file sets one place again and again: a packed place is read
// where it stands, never unpacked.
int AppliedRecords::FirstPlaceField(uint32_t index) const {
    const uint64_t packed = records_[index].packed;
    return packed != 0 ? FirstPackedField(packed) : unpacked_.at(index).fields[0];
}

size_t AppliedRecords::PlaceSizeOf(uint32_t index) const {
    const uint64_t packed = records_[index].packed;
    return packed != 0 ? PackedSize(packed) : unpacked_.at(index).size;
}

std::optional<uint32_t> AppliedRecords::SetPlace(uint32_t index) {
    const Applied& applied = records_[index];
    const uint64_t packed = applied.packed;
    Item& item = ItemOf(applied.number, FirstPlaceField(index));
    if (item.rising && packed != 0 && (item.records.empty() || item.last < packed)) {
        item.last = packed;
        item.records.push_back(index);
        return std::nullopt;
    }
    if (item.rising) {
        // Out of order: from now on each place of the item is looked up.
        item.rising = false;
        for (const uint32_t earlier : item.records) {
            SetPlaceByHash(earlier);
        }
        item.records = {};
    }
    return SetPlaceByHash(index);
}

std::optional<uint32_t> AppliedRecords::SetPlaceByHash(uint32_t index) {
    const Applied& applied = records_[index];
    // A place packs always or never, so one place has one hash.
    const uint64_t hash = applied.packed != 0 ? PackedPlaceHash(applied.number, applied.packed)
                                              : PlaceHash(applied.number, unpacked_.at(index));
    const auto [last, first] = byPlace_.Insert(hash, index);
    if (first) {
        return std::nullopt;
    }
    const uint32_t earlier = last;
    last = index;
    return earlier;
}

AppliedRecords::Item& AppliedRecords::ItemOf(int number, int item) {
    const uint64_t key = static_cast<uint64_t>(number) << 32 | static_cast<uint32_t>(item);
    if (!lastItem_ || key != lastItemKey_) {
        lastItemKey_ = key;
        lastItem_ = &items_[key];
    }
    return *lastItem_;
}

std::optional<uint32_t> AppliedRecords::NextInStep() {
    const auto size = static_cast<uint32_t>(records_.size());
    uint32_t next = inStep_;
    while (next < size && (records_[next].replaced || records_[next].givenBack)) {
        ++next;
    }
    if (next != inStep_) {
        passed_ += next - inStep_;
        inStep_ = next;
    }
    return next < size ? std::optional<uint32_t>(next) : std::nullopt;
}

void AppliedRecords::Take(std::string_view records) {
    for (size_t pos = 0; pos < records.size();) {
        if (const std::optional<uint32_t> next = NextInStep()) {
            Applied& applied = records_[*next];
            if (const size_t length = SavedLength(records, pos, Section(applied.number).marker,
                                                  WithoutLineEnd(FieldsOf(applied)))) {
                applied.givenBack = true;
                // In step, the walk goes on after it at once.
                inStep_ = *next + 1;
                pos += length;
                continue;
            }
        }
        const size_t end = SavedRecordEnd(records, pos);
        TakeApart(records.substr(pos, end - pos));
        pos = end;
    }
}

void AppliedRecords::TakeApart(std::string_view record) {
    // A save writes a record's marker in quotes, then a comma; the header
    // and the end record hold no marker.
    const std::string_view line = WithoutLineEnd(record);
    const size_t closingQuote = line.find('"', 1);
    if (!line.starts_with('"') || closingQuote == std::string_view::npos ||
        line.substr(closingQuote + 1, 1) != ",") {
        return;
    }
    const int number = SectionNumber(line.substr(1, closingQuote - 1));
    if (number == 0) {
        return;
    }
    // A few apart are kept as they are: a save writes some records that an
    // older file lacks, and each costs less kept than room to look up every
    // record applied. A record applied that one of them gives back is found
    // by how a save stores it, as is one that a save reformats.
    if (++apart_ > ApartBeforeLookUp) {
        if (const std::optional<uint32_t> applied = ByText(number, line.substr(closingQuote + 2))) {
            records_[*applied].givenBack = true;
            // The walk goes on after it, never back: a file whose records
            // stand in reverse would have it pass the same ones again and again.
            inStep_ = std::max(inStep_, *applied + 1);
            return;
        }
    }
    writtenApart_.Add(record);
}

std::optional<uint32_t> AppliedRecords::ByText(int number, std::string_view fields) {
    if (!byText_) {
        const auto open = [](const Applied& applied) {
            return !applied.replaced && !applied.givenBack;
        };
        byText_.emplace();
        byText_->Reserve(
            static_cast<size_t>(std::count_if(records_.begin(), records_.end(), open)));
        for (uint32_t index = 0; index < records_.size(); ++index) {
            const Applied& applied = records_[index];
            if (open(applied)) {
                byText_->Insert(TextHash(applied.number, WithoutLineEnd(FieldsOf(applied))), index);
            }
        }
    }
    const std::optional<uint32_t> found = byText_->Find(TextHash(number, fields));
    if (!found) {
        return std::nullopt;
    }
    const Applied& applied = records_[*found];
    const bool same = !applied.givenBack && applied.number == number &&
                      WithoutLineEnd(FieldsOf(applied)) == fields;
    return same ? found : std::nullopt;
}

void AppliedRecords::CountUnsaved(SkippedRecords& skipped) {
    for (const Applied& applied : records_) {
        if (applied.replaced || applied.givenBack) {
            continue;
        }
        const std::string_view fields = FieldsOf(applied);
        const StoredRecord record =
            StoredRecordOf(applied.number, fields, applied.integers, applied.count);
        if (record.empty || writtenApart_.Holds(record.whole) ||
            (record.choice && applied.noChoice &&
             writtenApart_.HoldsChoice(record.place, record.choices))) {
            continue;
        }
        // Written back but for the blanks a save trims off its texts, or left
        // out for texts of blanks alone.
        const bool trimmed =
            record.blank ||
            writtenApart_.Holds(StoredRecordOf(applied.number, fields, applied.integers,
                                               applied.count, TextBlanks::Trimmed)
                                    .whole);
        skipped.Add([&applied, fields, trimmed] {
            return RecordNames::Named(ReadDamage::Wording(trimmed
                                                              ? ReadDamage::Kind::BlanksInsideQuotes
                                                              : ReadDamage::Kind::NotSavedBack),
                                      applied.line, Section(applied.number), fields);
        });
    }
}

} // namespace ProjectFileFormat
