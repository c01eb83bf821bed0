#pragma once

#include "project_file/CulvertRecords.h"
#include "project_file/GeneralDesignRecords.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class FieldReader;
class RecordWriter;

// What the NE Plunge Basin Design and HEC-14 Riprap Basin Design sections
// store alike, under the same items: the culvert block's inverts and length
// (items 3, 4 and 5), its Manning n and Ke (items 8 and 9), its culvert
// choice (items 7, 10, 11 and 12), and the design Q and tailwater depth that
// begin item 13.
namespace CulvertBasinRecords {

inline constexpr int DesignQTWItem = 13;

enum class Input {
    InletInvertElevation,
    OutletInvertElevation,
    CulvertBarrelLength,
    ManningN,
    KeInlet,
    DesignQ,
    TailwaterDepth
};
inline constexpr int NumInputs = static_cast<int>(Input::TailwaterDepth) + 1;

// What the writer stores of them, as the window shows it.
struct Data {
    std::array<std::string, NumInputs> inputs; // by Input
    // Catalogue identifiers; a list without a chosen entry gives
    // GeneralDesignRecords::NoSelectionID, which no catalogue entry carries.
    int culvertTypeID = GeneralDesignRecords::NoSelectionID;
    int inletID = GeneralDesignRecords::NoSelectionID;
    int standardSizeID = GeneralDesignRecords::NoSelectionID;
    std::array<std::string, CulvertRecords::NumUserSizes> userSizes;
    int userNumBarrelsPosition = CulvertRecords::NoPosition; // list position from 0
    bool userSizeOption = false; // the user-entered size option, not the standard one
};

// Items 7, 8, 9, 10 to 12, 3, 4 and 5, in the order both sections write them.
void WriteCulvert(RecordWriter& out, std::string_view marker, const Data& data);
// Item 13 up to its tailwater depth; the section adds its own fields, if
// any, and ends the record.
RecordWriter& WriteDesignQTW(RecordWriter& out, std::string_view marker, const Data& data);

// A section's own text stored one to a record, as its item number names it.
template <class Box> struct BoxItem {
    int item;
    Box box;
};
template <class Box> std::optional<Box> BoxOf(std::span<const BoxItem<Box>> items, int item) {
    for (const BoxItem<Box>& entry : items) {
        if (entry.item == item) {
            return entry.box;
        }
    }
    return std::nullopt;
}
void WriteText(RecordWriter& out, std::string_view marker, int item, std::string_view text);
// The texts of `items`, in their order, from `boxes` indexed by Box.
template <class Box, size_t N>
void WriteTexts(RecordWriter& out, std::string_view marker, std::span<const BoxItem<Box>> items,
                const std::array<std::string, N>& boxes) {
    for (const BoxItem<Box>& entry : items) {
        WriteText(out, marker, entry.item, boxes[static_cast<size_t>(entry.box)]);
    }
}

// The window as the reader sees these records; the reader calls the setters
// only with indexes and positions inside the counts it gives.
class Target : public CulvertRecords::Target {
public:
    virtual void SetInputText(Input input, const std::string& text) = 0;
};

// Reads and applies the rest of a record of item 3, 4, 5 or 7 to 12; any
// other item, of which nothing is read, is skipped as unknown.
void ReadItem(int item, FieldReader& in, Target& target);

// The design Q and tailwater depth of item 13, read before a section reads
// its own fields of the record, and applied once the whole record is read.
struct DesignQTW {
    std::string designQ;
    std::string tailwaterDepth;
};
DesignQTW ReadDesignQTW(FieldReader& in);
void Apply(const DesignQTW& texts, Target& target);

} // namespace CulvertBasinRecords
