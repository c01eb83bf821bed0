/*
 * Throws Skipped, worded by its damage kind, to end a record that the read cannot apply.
 */
#include "project_file/SkippedRecord.h"

#include "project_file/FieldReader.h"

#include <string>

namespace SkippedRecord {

Skipped::Skipped(ReadDamage::Kind why)
    : AppError(ReadError::RecordSkipped, std::string(ReadDamage::Wording(why))), kind(why) {}

void Skip(ReadDamage::Kind why) {
    throw Skipped(why);
}

void CheckFlag(int flag) {
    // A flag such as 2 or -1 ends the record.
    if (flag != 0 && flag != 1) {
        Skip(ReadDamage::Kind::NotAFlag);
    }
}

} // namespace SkippedRecord
