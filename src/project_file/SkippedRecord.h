#pragma once

#include "platform/AppError.h"
#include "project_file/ReadDamage.h"

// What a section reader does with a record that it reads whole but cannot
// apply, because its item, index, row or value has no place in the section's
// data: it throws Skipped, and the read counts the record as skipped, names it
// by its kind and goes on. A Save would write the project without what such a
// record holds.
namespace SkippedRecord {

// The fault that ends such a record, worded as its kind, which it carries.
struct Skipped : AppError {
    explicit Skipped(ReadDamage::Kind why);

    ReadDamage::Kind kind;
};

// Ends the record, which the read then reports as skipped for `why`.
[[noreturn]] void Skip(ReadDamage::Kind why);

// Skips a record whose flag, already applied as "not 1", is neither 0 nor 1.
void CheckFlag(int flag);

} // namespace SkippedRecord
