#pragma once

#include "project_file/AppliedRecords.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RecordWriter.h"
#include "project_file/SectionLayout.h"

#include <string>
#include <string_view>

// The fixed lines of a project file around the records a test writes: the
// header as the program writes it, for English units, and the end record.
namespace ProjectFileFrame {

inline const std::string Header = "\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n"
                                  "\"VERSION\",\"2.00\"\r\n";
inline const std::string End = "\"END_OF_FILE\"\r\n";
// The markers, in quotes, of the sections whose records most tests write.
inline const std::string Site = "\"SITEIDINFO7438579\"";
inline const std::string Channel = "\"TAILWATERCROSSSECTIONINFO432078\"";

// The records a save writes of one section's `contents`, and nothing else.
template <class Section> std::string SectionRecords(const typename Section::Contents& contents) {
    RecordWriter out;
    SectionLayout::Write<Section>(out, contents);
    return std::move(out).TakeOutput();
}

// The whole file a save writes of a project whose only sections are
// `Sections`, holding `contents`.
template <class... Sections> std::string ProjectOf(const typename Sections::Contents&... contents) {
    ProjectFileFormat::SectionTable sections;
    (sections.Register(
         Sections::Number,
         {[&contents](RecordWriter& out) { SectionLayout::Write<Sections>(out, contents); }, {}}),
     ...);
    return ProjectFileFormat::WriteProject(sections);
}

// What Open tells of the records `applied` once a save that writes `saved`
// is held against them, as Open holds it: every place set again told, then
// the save's records handed on, then every record that they do not give back.
inline void CountUnsaved(ProjectFileFormat::AppliedRecords& applied, std::string_view saved,
                         ProjectFileFormat::SkippedRecords& skipped) {
    applied.TellReplaced(skipped);
    applied.Take(saved);
    applied.CountUnsaved(skipped);
}

} // namespace ProjectFileFrame
