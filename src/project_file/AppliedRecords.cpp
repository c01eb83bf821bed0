#include "project_file/AppliedRecords.h"

#include "project_file/ReadDamage.h"
#include "project_file/RecordNames.h"

#include <algorithm>

namespace ProjectFileFormat {
namespace {

// A choice that asks for what `written` holds: the same integers, save that
// -1 (no selection) takes whatever stands in its place.
bool SameChoice(const IntegerPlace& applied, const IntegerPlace& written) {
    const auto end = [](const IntegerPlace& place) {
        return place.fields.begin() + static_cast<std::ptrdiff_t>(place.size);
    };
    return std::equal(applied.fields.begin(), end(applied), written.fields.begin(), end(written),
                      [](int a, int w) { return a == -1 || a == w; });
}

// A project file as the writers wrote it: every record as a save stores it,
// and the value of every choice by its place.
class WrittenRecords {
public:
    explicit WrittenRecords(std::string_view content) {
        FieldReader in(content);
        while (!in.AtEnd()) {
            const FileField& first = in.NextField();
            const int number = first.endsLine ? 0 : SectionNumber(first.value);
            if (number != 0) {
                const StoredRecord record = WrittenRecordOf(number, in);
                stored_.Insert(record.whole, 0);
                if (record.choice) {
                    choices_.try_emplace(record.place, record.choices);
                }
            }
            in.PassLine();
        }
    }

    // Whether a record stored so, by the hash of its whole stored form, was written.
    bool Holds(uint64_t whole) const { return stored_.Contains(whole); }

    bool HoldsChoice(uint64_t place, const IntegerPlace& choice) const {
        const auto found = choices_.find(place);
        return found != choices_.end() && SameChoice(choice, found->second);
    }

private:
    HashIndex stored_;
    std::unordered_map<uint64_t, IntegerPlace> choices_;
};

// Whether `marker`, the marker of a record of a section whose marker is
// `length` characters long as the file holds it, up to the record's first
// field, stands as a save writes it: in quotes, then a comma, with nothing
// else around it. The read took it for that section's marker, blanks
// trimmed: in that length it is the marker itself.
bool WrittenMarker(size_t length, std::string_view marker) {
    return marker.size() == length + 3 && marker.front() == '"' && marker[length + 1] == '"' &&
           marker.back() == ',';
}

// Whether `text` ends with a line end as a save writes it, CR LF.
bool EndsWithCrLf(std::string_view text) {
    return text.size() >= 2 && text[text.size() - 2] == '\r' && text.back() == '\n';
}

// Whether the record of the marker and fields stands in `saved` at `pos`.
bool RecordAt(std::string_view saved, size_t pos, std::string_view marker,
              std::string_view fields) {
    const size_t markerEnd = marker.size() + 1;
    if (pos > saved.size() || saved.size() - pos < markerEnd + 2 + fields.size()) {
        return false;
    }
    const char* at = saved.data() + pos;
    return at[0] == '"' && at[markerEnd] == '"' && at[markerEnd + 1] == ',' &&
           std::string_view(at + 1, marker.size()) == marker &&
           std::string_view(at + markerEnd + 2, fields.size()) == fields;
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
                  WrittenMarker(Section(number).marker.size(), marker) && EndsWithCrLf(fields);
    end_ = fields.data() + fields.size();
    const auto index = static_cast<uint32_t>(records_.size());
    const uint64_t packed = Packed(read.place, PlaceSize(read));
    if (packed == 0) {
        unpacked_.emplace(index, ProjectFileFormat::PlaceOf(read));
    }
    records_.push_back({static_cast<uint32_t>(fields.data() - base_),
                        static_cast<uint32_t>(fields.size()), packed, line, read.integers,
                        static_cast<uint16_t>(read.fields), static_cast<uint8_t>(number), read.text,
                        read.noChoice, false});
}

std::optional<std::string_view> AppliedRecords::Stretch() const {
    if (records_.empty() || !oneStretch_) {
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

size_t AppliedRecords::Find(std::string_view saved, size_t pos, const Applied& applied) const {
    const std::string_view marker = Section(applied.number).marker;
    while (!RecordAt(saved, pos, marker, FieldsOf(applied))) {
        const size_t lineEnd = saved.find("\r\n", pos);
        if (lineEnd == std::string_view::npos) {
            return lineEnd;
        }
        pos = lineEnd + 2;
    }
    return pos;
}

bool AppliedRecords::SavedAsRead(std::string_view saved) const {
    size_t pos = 0;
    for (const Applied& applied : records_) {
        if (applied.replaced) {
            continue;
        }
        if (!EndsWithCrLf(FieldsOf(applied))) {
            return false;
        }
        pos = Find(saved, pos, applied);
        if (pos == std::string_view::npos) {
            return false;
        }
        pos += Section(applied.number).marker.size() + 3 + applied.size;
    }
    return true;
}

void AppliedRecords::CountUnsaved(std::string_view saved, SkippedRecords& skipped) {
    TellReplaced(skipped);
    if (SavedAsRead(saved)) {
        return;
    }
    const WrittenRecords written(saved);
    for (const Applied& applied : records_) {
        if (applied.replaced) {
            continue;
        }
        const std::string_view fields = FieldsOf(applied);
        const StoredRecord record =
            StoredRecordOf(applied.number, fields, applied.integers, applied.count);
        if (record.empty || written.Holds(record.whole) ||
            (record.choice && applied.noChoice &&
             written.HoldsChoice(record.place, record.choices))) {
            continue;
        }
        // Written back but for the blanks a save trims off its texts, or left
        // out for texts of blanks alone.
        const bool trimmed =
            record.blank || written.Holds(StoredRecordOf(applied.number, fields, applied.integers,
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
