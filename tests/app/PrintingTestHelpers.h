#pragma once

#include "app/FrmSiteIdentification.h"
#include "app/SiteFields.h"
#include "platform/TwipsPrinter.h"

#include <array>

// Site fields with the site window's captions and the given texts, in the
// window's row order (SiteField's); texts not given are empty.
inline SiteFields SampleSiteFields(const std::array<QString, SiteFieldCount>& texts) {
    SiteFields fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i] = {FrmSiteIdentification::Caption(static_cast<SiteField>(i)), texts[i]};
    }
    return fields;
}

// The first text of the page that reads exactly so, or nullptr.
inline const PrintedText* FindText(const PrintedPage& page, const QString& text) {
    for (const PrintedText& t : page.texts) {
        if (t.text == text) {
            return &t;
        }
    }
    return nullptr;
}
