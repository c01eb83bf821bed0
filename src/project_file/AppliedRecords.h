#pragma once

#include "project_file/HashIndex.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/StoredRecord.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ProjectFileFormat {

// What a read applied, so that nothing it applied is lost without a word: for
// every place a record sets (its section, its item or group, and the integers
// after it up to its first text: an index, a row, a column), the last record
// that set it. It keeps the records' characters, not copies: the file's
// content must outlive it.
class AppliedRecords {
public:
    // Takes the record of section `number` whose marker stands on `line` as
    // `marker` (the section's marker as the file holds it, from its opening
    // quote or first character up to the record's first field), whose fields
    // after the marker are `fields` and which its section read as `read`
    // says, as applied. Whether it set again a place that an earlier one set
    // is learnt by TellReplaced: a file that a save gives back as it stands,
    // as most files read are, sets none twice, and needs no look at places.
    void Add(int number, int line, std::string_view marker, std::string_view fields,
             const RecordRead& read);

    // Adds to `skipped`, in file order, each record added since the last call
    // that set again a place that an earlier one set to another value: the
    // earlier value is lost. A read calls it before it tells anything else,
    // so that all it tells stands in file order.
    void TellReplaced(SkippedRecords& skipped);

    // Adds to `skipped`, in file order, every record applied that `saved` (the
    // project as a save writes it after the read) does not give back, where it
    // stood and with its value as read, blanks inside its quotes included: a
    // save would drop or change it, because of where it landed, what stands
    // around it or the blanks a save trims off its texts. Two kinds lose
    // nothing: a record of blank texts, which a save leaves out, and a choice
    // (a record of integers only) that differs from the one saved only where
    // it holds -1, the writers' mark for no selection: a window keeps the
    // selection that clearing or the record's other fields left, and a save
    // writes that, as it does for a file it wrote itself. The records that
    // replaced an earlier value and are not told yet are told first.
    void CountUnsaved(std::string_view saved, SkippedRecords& skipped);

private:
    struct Applied {
        std::string_view fields; // the record's characters after its marker
        IntegerPlace place;      // its first fields
        int line;
        uint32_t integers; // bit i: field i was read as an integer
        uint32_t count;    // the fields its section read
        uint8_t number;
        bool replaced; // a later record set its place again

        RecordFields Fields() const { return {fields, count, place.size}; }
    };

    // The records of one item (or group) of a section. Their places, as the
    // writers write them, come in rising order, and so differ from each
    // other: they are looked up by place only once one comes out of order.
    struct Item {
        IntegerPlace last;
        std::vector<uint32_t> records; // while in rising order
        bool rising = true;
    };

    // The record that set the place last that the applied record `index`,
    // whose place is `place`, now sets; none when it is the first.
    std::optional<uint32_t> SetPlace(const IntegerPlace& place, uint32_t index);
    std::optional<uint32_t> SetPlaceByHash(const IntegerPlace& place, uint32_t index);
    Item& ItemOf(int number, int item);

    // Whether `saved` holds each record that stands applied, in file order,
    // character for character, as a file that this program wrote does.
    bool SavedAsRead(std::string_view saved) const;
    // The same, found at once for a file whose records all stand as a save
    // writes them, one right after another: `saved` holds them so from where
    // it holds the first.
    bool SavedAsOneStretch(std::string_view saved) const;
    // Where `saved` holds `applied` as a save writes it, on the line that
    // begins at `pos` or on a later one; npos for nowhere.
    static size_t Find(std::string_view saved, size_t pos, const Applied& applied);

    // Every record applied, in file order.
    std::vector<Applied> records_;
    // The records before this one are looked at for places set again.
    size_t placed_ = 0;
    // Where the first record's marker stands in the file.
    const char* firstMarker_ = nullptr;
    // By section and item, the last one met apart.
    std::unordered_map<uint64_t, Item> items_;
    uint64_t lastItemKey_ = 0;
    Item* lastItem_ = nullptr;
    // The last record for each place out of rising order, by a hash of the place.
    HashIndex byPlace_;
};

} // namespace ProjectFileFormat
