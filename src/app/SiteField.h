#pragma once

#include <cstddef>

// The texts that identify the project's culvert site, in the one order used
// everywhere: on screen, in the printed block and in the project file.
enum class SiteField {
    FileNumber,
    DesignNumber,
    County,
    Project,
    ProjectNumber,
    StructureLocation,
    Stream,
    Designer // the last: the count below follows it
};

// A field's place in every table that holds one per field.
constexpr std::size_t SiteFieldIndex(SiteField field) {
    return static_cast<std::size_t>(field);
}

// How many site texts there are, for every table that holds one per field.
inline constexpr std::size_t SiteFieldCount = SiteFieldIndex(SiteField::Designer) + 1;
