#pragma once

#include "app/SiteField.h"

#include <QString>

#include <array>

struct SiteFieldText {
    QString caption; // the label's caption, without a colon
    QString text;    // exactly as typed
};

using SiteFields = std::array<SiteFieldText, SiteFieldCount>;

inline const SiteFieldText& Field(const SiteFields& fields, SiteField which) {
    return fields[SiteFieldIndex(which)];
}
