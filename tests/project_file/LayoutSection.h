#pragma once

#include "ProjectFileHarness.h"
#include "project_file/GeneralDesignSection.h"
#include "project_file/ProjectFileFormat.h"

// The General Culvert Design section, read by its own layout into the
// harness's cleared contents: which fields of a record are its place and
// which its texts is its section's to say, whatever the file's quotes.
inline ProjectFileFormat::SectionTable GeneralDesignSectionTable(GenDesignContents& contents) {
    ProjectFileFormat::SectionTable sections;
    sections.Register(GeneralDesignSection::Number,
                      {{}, [&contents](FieldReader& in) {
                           SectionLayout::ReadRecord<GeneralDesignSection>(in, contents);
                       }});
    return sections;
}
