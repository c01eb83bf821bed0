#pragma once

#include "project_file/ReadDamage.h"

struct AppError;

// What a section reader does with a record that it reads but cannot apply,
// because its item, index, row or value names nothing in the window: it
// throws, and the read counts the record as skipped, names it and goes on.
// A Save would write the project without what such a record holds.
namespace SkippedRecord {

using ReadDamage::Kind;
inline constexpr Kind UnknownItem = Kind::UnknownItem;
inline constexpr Kind UnknownGroupOrIndex = Kind::UnknownGroupOrIndex;
inline constexpr Kind OutsideGrid = Kind::OutsideGrid;
inline constexpr Kind OutsideBoxes = Kind::OutsideBoxes;
inline constexpr Kind OutsideList = Kind::OutsideList;
inline constexpr Kind OutsideOptions = Kind::OutsideOptions;
inline constexpr Kind NotAFlag = Kind::NotAFlag;
inline constexpr Kind NotATick = Kind::NotATick;
inline constexpr Kind NoSuchDesign = Kind::NoSuchDesign;
inline constexpr Kind NotInCatalogue = Kind::NotInCatalogue;

// Ends the record, which the read then reports as skipped for `why`.
[[noreturn]] void Skip(Kind why);

// Skips a record whose flag, already applied as "not 1", is neither 0 nor 1.
void CheckFlag(int flag);

// Whether `fault` skipped a record whose item names nothing: its section read
// no further, and what follows on its line may be the record's. A record
// without an item number has one shape whatever its group, and is read whole
// before its group and index are looked at.
bool ReadNoFurther(const AppError& fault);

} // namespace SkippedRecord
