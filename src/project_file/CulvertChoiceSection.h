#pragma once

#include "general_design/CulvertChoice.h"
#include "general_design/CulvertInputContents.h"
#include "project_file/SectionLayout.h"
#include "project_file/SkippedRecord.h"

// Item 7 after its marker and item, chosen as the lists choose it.
template <class In> void ReadCulvertChoice(In& in, CulvertInputContents& culvert) {
    const int typeID = in.ReadInteger();
    const int inletID = in.ReadInteger();
    const int sizeID = in.ReadInteger();
    if (!CulvertChoice::Choose(culvert, typeID, inletID, sizeID)) {
        SkippedRecord::Skip(ReadDamage::Kind::NotInCatalogue);
    }
}

// The culvert choice that the General Culvert Design, NE plunge basin and
// HEC-14 riprap basin sections store alike, under each section's marker:
// item 7, the culvert type, inlet and standard size by catalogue identifier
// (-1 for a list without a chosen entry); items 8 and 9, Manning n and Ke;
// item 10, each typed size that is not blank, by its box; item 11, the barrel
// count's list position (-1 for none); item 12, the size option, 1 for the
// typed size.
//
// Item 7 is read as the lists take it: a type brings its first inlet and
// size, and its own Manning n and Ke unless the file gives its own, wherever
// items 8 and 9 stand; an identifier the catalogue does not hold is told.
// Manning n and Ke come back with the blank that the boxes put in front of the
// catalogue's values.
template <class Records, class Culvert> void DescribeCulvertChoice(Records& r, Culvert& culvert) {
    using SectionLayout::Choices;
    using SectionLayout::Presence;
    using SectionLayout::TextForm;
    r.Custom(
        7, [&](auto& in) { ReadCulvertChoice(in, culvert); },
        [&](auto record) {
            record()
                .Integer(culvert.culvertTypeID)
                .Integer(culvert.inletID)
                .Integer(culvert.standardSizeID)
                .EndRecord();
        });
    r.Text({8}, culvert.manningN, TextForm::LeadingBlank);
    r.Noted(8, culvert.fileManningN);
    r.Text({9}, culvert.keInlet, TextForm::LeadingBlank);
    r.Noted(9, culvert.fileKe);
    for (int k = 0; k < CulvertInputContents::NumUserSizes; ++k) {
        r.Text({10, k}, culvert.userSizes[static_cast<size_t>(k)], TextForm::Stored,
               Presence::NotBlank);
    }
    r.Choice({11}, culvert.userNumBarrelsPosition,
             Choices{CulvertInputContents::NumBarrelCounts, ReadDamage::Kind::OutsideList,
                     CulvertInputContents::NoSelection});
    r.Choice({12}, culvert.userSizeOption, Choices{2, ReadDamage::Kind::OutsideOptions});
}
