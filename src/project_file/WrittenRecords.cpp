/*
 * Indexes what a save writes so that a read can ask whether a record, or a choice's value, was
 * written. Add walks whole lines, stores the hash of each section record's stored form and keeps
 * each choice's integers by place. HoldsChoice then compares against those integers.
 */
#include "project_file/WrittenRecords.h"

#include "project_file/FieldReader.h"
#include "project_file/ProjectFileFormat.h"

#include <algorithm>

namespace ProjectFileFormat {
namespace {

// A choice that asks for what `written` holds: the same integers, save that
// -1 (no selection) takes whatever stands in its place.
bool SameChoice(const IntegerPlace& applied, const IntegerPlace& written) {
    // Only the first `size` fields belong to the place; the rest of the array is not compared.
    const auto end = [](const IntegerPlace& place) {
        return place.fields.begin() + static_cast<std::ptrdiff_t>(place.size);
    };
    // The four-iterator form is false when the counts differ. For example, applied {-1, 3} matches
    // written {7, 3} but not {7, 4}.
    return std::equal(applied.fields.begin(), end(applied), written.fields.begin(), end(written),
                      [](int a, int w) { return a == -1 || a == w; });
}

} // namespace

void WrittenRecords::Add(std::string_view records) {
    FieldReader in(records);
    while (!in.AtEnd()) {
        const FileField& first = in.NextField();
        // A line whose first field ends it, or whose marker gives section number 0, stores
        // nothing.
        const int number = first.endsLine ? 0 : SectionNumber(first.value);
        if (number != 0) {
            const StoredRecord record = WrittenRecordOf(number, in);
            stored_.Insert(record.whole, 0);
            if (record.choice) {
                // try_emplace keeps the first value written at a place; a later one at the same
                // place is dropped.
                choices_.try_emplace(record.place, record.choices);
            }
        }
        in.PassLine();
    }
}

bool WrittenRecords::HoldsChoice(uint64_t place, const IntegerPlace& choice) const {
    const auto found = choices_.find(place);
    return found != choices_.end() && SameChoice(choice, found->second);
}

} // namespace ProjectFileFormat
