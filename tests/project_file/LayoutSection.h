#pragma once

#include "ProjectFileHarness.h"
#include "project_file/GeneralDesignRecords.h"
#include "project_file/ProjectFileFormat.h"

// The General Culvert Design section, read by its own layout into the
// harness's stand-in window: which fields of a record are its place and which
// its texts is its section's to say, whatever the file's quotes.
inline ProjectFileFormat::SectionTable
GeneralDesignSection(ProjectFileHarness::GeneralDesignWindow& window) {
    ProjectFileFormat::SectionTable sections;
    sections.Register(
        11, {{}, [&window](FieldReader& in) { GeneralDesignRecords::ReadRecord(in, window); }});
    return sections;
}
