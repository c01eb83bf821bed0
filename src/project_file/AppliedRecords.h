#pragma once

#include "project_file/HashIndex.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/StoredRecord.h"
#include "project_file/WrittenRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ProjectFileFormat {

// What a read applied, so that nothing it applied is lost without a word: for
// every place a record sets (its section, its item or group, and the integers
// after it up to its first text: an index, a row, a column), the last record
// that set it. It keeps where the records' characters stand, not copies: the
// file's content must outlive it. A file at the row cap applies some 650,000
// records, so each is kept in a few words.
//
// What a save would give back of them is learnt as the save makes its
// records, handed on here in the order it writes them: where the file's
// records and the save's stand in the same order, as they do in a file that a
// save wrote and an editor gave other line ends, the two are walked in step,
// and a record is looked up only where they part.
class AppliedRecords final : public RecordWriter::Drain {
public:
    // Makes room for as many records as `content`, the file's characters,
    // can hold: room that no record takes is address space alone, not
    // memory, and a file's records are not copied as it grows.
    void ReserveFor(std::string_view content);

    // Takes the record of section `number` whose marker stands on `line` as
    // `marker` (the section's marker as the file holds it, from its opening
    // quote or first character up to the record's first field), whose fields
    // after the marker are `fields` and which its section read as `read`
    // says, as applied. Whether it set again a place that an earlier one set
    // is learnt by TellReplaced: a file that a save gives back as it stands,
    // as most files read are, sets none twice, and needs no look at places.
    void Add(int number, int line, std::string_view marker, std::string_view fields,
             const RecordRead& read);

    // The file's characters from the first record's marker to the end of the
    // last record, where every record applied stands right after the one
    // before it, as a save writes it (marker in quotes, a comma, its fields,
    // CR LF), and no record was skipped between; none otherwise, before the
    // first, or where the last record's section comes before the first's. A
    // save that writes this stretch whole, from a line of its own on, gives
    // back every record applied as it stands.
    std::optional<std::string_view> Stretch() const;

    // Adds to `skipped`, in file order, each record added since the last call
    // that set again a place that an earlier one set to another value: the
    // earlier value is lost. A read calls it before it tells anything else,
    // so that all it tells stands in file order.
    void TellReplaced(SkippedRecords& skipped);

    // Takes `records`, whole records of a save made after the read, as the
    // save hands them on, and marks each record applied that one of them
    // holds as it stands, but for its line end. Every record that replaced an
    // earlier value must be told (TellReplaced) before the first.
    void Take(std::string_view records) override;

    // Adds to `skipped`, in file order, every record applied that the save
    // taken does not give back, where it stood and with its value as read,
    // blanks inside its quotes included: a save would drop or change it,
    // because of where it landed, what stands around it or the blanks a save
    // trims off its texts. Two kinds lose nothing: a record whose texts are
    // all empty, which a save leaves out, and a choice (a record of integers
    // only) that its section read as no choice (-1 where the writers mark
    // none so), which differs from the one saved only there: a window keeps
    // the selection that clearing or the record's other fields left, and a
    // save writes that, as it does for a file it wrote itself.
    void CountUnsaved(SkippedRecords& skipped);

    // How many records applied the walk beside the save's records has passed
    // over so far, for tests: as it never goes back, at most each once.
    size_t Passed() const { return passed_; }

private:
    // About the fewest characters a record takes: the shortest marker, a
    // comma, a one-digit item and a comma before its value.
    static constexpr size_t ShortestRecord = 20;

    struct Applied {
        uint32_t begin; // of its characters after its marker, from the first marker
        uint32_t size;
        // Its place packed so that places compare as their integers do; 0 for
        // one too large to pack, kept apart in unpacked_.
        uint64_t packed;
        int32_t line;
        uint32_t integers; // bit i: field i was read as an integer
        uint16_t count;    // the fields its section read
        uint8_t number;
        bool text : 1;      // a field was read as a text
        bool noChoice : 1;  // read as no choice, which keeps the one before
        bool replaced : 1;  // a later record set its place again
        bool givenBack : 1; // a save's record holds it as it stands
    };

    // The records of one item (or group) of a section. Their places, as the
    // writers write them, come in rising order, and so differ from each
    // other: they are looked up by place only once one comes out of order.
    struct Item {
        uint64_t last = 0;
        std::vector<uint32_t> records; // while in rising order
        bool rising = true;
    };

    std::string_view FieldsOf(const Applied& applied) const {
        return {base_ + applied.begin, applied.size};
    }
    // The fields of a record whose place is `placeSize` fields long.
    RecordFields FieldsOf(uint32_t index, size_t placeSize) const;

    // The record that set the place last that the applied record `index`
    // now sets; none when it is the first.
    std::optional<uint32_t> SetPlace(uint32_t index);
    std::optional<uint32_t> SetPlaceByHash(uint32_t index);
    int FirstPlaceField(uint32_t index) const;
    size_t PlaceSizeOf(uint32_t index) const;
    Item& ItemOf(int number, int item);

    // The record next in step with the save, past those that a later one
    // replaced or a save's record gave back; none past the last.
    std::optional<uint32_t> NextInStep();
    // A save's record that stands out of step, with its line end: written
    // apart, or, once many stood apart, the record applied that it gives
    // back, looked up by its text, from which the walk goes on in step.
    void TakeApart(std::string_view record);
    // The record applied of section `number` whose fields are `fields`, but
    // for their line end, and that no save's record gave back yet.
    std::optional<uint32_t> ByText(int number, std::string_view fields);

    // Every record applied, in file order.
    std::vector<Applied> records_;
    // The places too large to pack, by record.
    std::unordered_map<uint32_t, IntegerPlace> unpacked_;
    // The records before this one are looked at for places set again.
    size_t placed_ = 0;
    // Where the first record's marker stands in the file, and where the last
    // record ends; whether the records stand as one stretch between.
    const char* base_ = nullptr;
    const char* end_ = nullptr;
    bool oneStretch_ = true;
    // By section and item, the last one met apart.
    std::unordered_map<uint64_t, Item> items_;
    uint64_t lastItemKey_ = 0;
    Item* lastItem_ = nullptr;
    // The last record for each place out of rising order, by a hash of the place.
    HashIndex byPlace_;
    // The record that the save's next record is held against first.
    uint32_t inStep_ = 0;
    size_t passed_ = 0;
    // The save's records met out of step so far.
    size_t apart_ = 0;
    static constexpr size_t ApartBeforeLookUp = 256;
    // Once more than ApartBeforeLookUp of them are met, every record not
    // given back by then, by a hash of its section and its fields.
    std::optional<HashIndex> byText_;
    // The save's records that give back none applied.
    WrittenRecords writtenApart_;
};

} // namespace ProjectFileFormat
