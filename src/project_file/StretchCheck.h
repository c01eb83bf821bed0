#pragma once

#include "project_file/ProjectFileFormat.h"

#include <string>
#include <string_view>

namespace ProjectFileFormat {

// Whether a save's records hold a stretch of a file's records whole, from a
// line of their own on, looked for as the save makes them: so that a file
// written by a save, whose records a save gives back as they stand, is known
// for one without the save's text ever made whole.
//
// Once the save is known not to hold it, every record of the save, from the
// first, goes on to `otherwise`, in order and in whole records, so that the
// save is made once however its records are looked at: those made before the
// stretch began from a copy kept while it was looked for, those that matched
// it from the stretch, which holds them to the character, and the rest as the
// save makes them.
class StretchCheck final : public ProjectDrain {
public:
    // `stretch`: whole records, as AppliedRecords::Stretch gives them.
    StretchCheck(std::string_view stretch, RecordWriter::Drain& otherwise);

    void Take(std::string_view records) override;
    void EndPart(int part) override;

    // Every character of the stretch was met, in one run.
    bool Found() const { return state_ == State::Matching && matched_ == stretch_.size(); }

private:
    enum class State { Looking, Matching, HandedOn };

    void Look(std::string_view records);
    void Match(std::string_view records);
    // Hands `otherwise` every record the save made before `records`, then
    // `records`, and from now on each as it comes.
    void HandOn(std::string_view records);

    std::string_view stretch_;
    // The section of the stretch's first record: a save makes that record
    // among the records of its section, or nowhere.
    int firstSection_;
    // The save's records taken before the stretch began, and those taken
    // with its beginning; what it began with is its first `ownFrom_`
    // characters.
    std::string before_;
    size_t ownFrom_ = 0;
    // The characters of the stretch met, in one run, by the records taken.
    size_t matched_ = 0;
    State state_ = State::Looking;
    RecordWriter::Drain& otherwise_;
};

} // namespace ProjectFileFormat
