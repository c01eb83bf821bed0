#pragma once

#include "project_file/HashIndex.h"
#include "project_file/StoredRecord.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace ProjectFileFormat {

// Records as the writers wrote them, by how a save stores each, and the
// value of every choice by its place.
class WrittenRecords {
public:
    // Takes `records`, whole lines as a save writes them; a line that begins
    // with no section's marker (the header, the end record) holds none.
    void Add(std::string_view records);

    // Whether a record stored so, by the hash of its whole stored form, was written.
    bool Holds(uint64_t whole) const { return stored_.Contains(whole); }

    // Whether a choice written at `place` holds `choice`, whose -1 (no
    // selection) takes whatever stands in its place.
    bool HoldsChoice(uint64_t place, const IntegerPlace& choice) const;

private:
    HashIndex stored_;
    std::unordered_map<uint64_t, IntegerPlace> choices_;
};

} // namespace ProjectFileFormat
