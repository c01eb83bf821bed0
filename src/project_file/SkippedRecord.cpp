#include "project_file/SkippedRecord.h"

#include "platform/AppError.h"
#include "project_file/FieldReader.h"

#include <string>

namespace SkippedRecord {

void Skip(Kind why) {
    throw AppError(ReadError::RecordSkipped, std::string(ReadDamage::Wording(why)));
}

bool ReadNoFurther(const AppError& fault) {
    return fault.number == ReadError::RecordSkipped &&
           fault.description == ReadDamage::Wording(UnknownItem);
}

void CheckFlag(int flag) {
    if (flag != 0 && flag != 1) {
        Skip(NotAFlag);
    }
}

} // namespace SkippedRecord
