#pragma once

#include "project_file/RecordWriter.h"

#include <string_view>

namespace ProjectFileFormat {

// Whether a save's records hold a stretch of a file's records whole, from a
// line of their own on, looked for as the save makes them: so that a file
// written by a save, whose records a save gives back as they stand, is known
// for one without the save's text ever made whole.
class StretchCheck final : public RecordWriter::Drain {
public:
    // `stretch`: whole records, as AppliedRecords::Stretch gives them.
    explicit StretchCheck(std::string_view stretch) : rest_(stretch) {}

    void Take(std::string_view records) override;

    // Every character of the stretch was met, in one run.
    bool Found() const { return state_ == State::Matching && rest_.empty(); }

private:
    enum class State { Looking, Matching, Failed };

    // What of the stretch is still to be met.
    std::string_view rest_;
    State state_ = State::Looking;
};

} // namespace ProjectFileFormat
