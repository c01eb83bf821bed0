#include "project_file/StretchCheck.h"

#include <algorithm>

namespace ProjectFileFormat {
namespace {

// What the save makes before the stretch begins is kept for `otherwise` up
// to this much: a file that a save gives back whole lacks, before its first
// record, the records of a few cleared windows at most, a few kilobytes.
// Past it the save's records are handed on at once, to learn the same record
// by record.
constexpr size_t MostKeptBefore = 1024 * 1024;

// The section of the stretch's first record, whose marker stands in quotes.
int FirstSection(std::string_view stretch) {
    return SectionNumber(stretch.substr(1, stretch.find('"', 1) - 1));
}

} // namespace

StretchCheck::StretchCheck(std::string_view stretch, RecordWriter::Drain& otherwise)
    : stretch_(stretch), firstSection_(FirstSection(stretch)), otherwise_(otherwise) {}

void StretchCheck::Take(std::string_view records) {
    switch (state_) {
    case State::Looking:
        Look(records);
        break;
    case State::Matching:
        Match(records);
        break;
    case State::HandedOn:
        otherwise_.Take(records);
        break;
    }
}

void StretchCheck::EndPart(int part) {
    // A save writes a section's records in its own part: the stretch's first
    // record not met by the end of its section's is not met. A stretch begun
    // and not met whole by the end of the save is not met either.
    const bool unmet = state_ == State::Looking && part >= firstSection_;
    const bool cut = state_ == State::Matching && part == EndRecordPart && !Found();
    if (unmet || cut) {
        HandOn({});
    }
}

void StretchCheck::Look(std::string_view records) {
    // A save hands on whole records: `records` begins a line.
    for (size_t line = 0; line < records.size();) {
        const std::string_view from = records.substr(line);
        const size_t length = std::min(from.size(), stretch_.size());
        if (from.substr(0, length) == stretch_.substr(0, length)) {
            state_ = State::Matching;
            matched_ = length;
            if (line > 0) {
                // Kept whole: the records before it are the save's own, and
                // the stretch is handed on from where these records end.
                before_.append(records);
                ownFrom_ = length;
            }
            return;
        }
        const size_t lineEnd = from.find("\r\n");
        line = lineEnd == std::string_view::npos ? records.size() : line + lineEnd + 2;
    }
    if (before_.size() + records.size() > MostKeptBefore) {
        HandOn(records);
        return;
    }
    before_.append(records);
}

void StretchCheck::Match(std::string_view records) {
    const std::string_view rest = stretch_.substr(matched_);
    if (rest.empty()) {
        return;
    }
    const size_t length = std::min(records.size(), rest.size());
    if (records.substr(0, length) != rest.substr(0, length)) {
        HandOn(records);
        return;
    }
    matched_ += length;
}

void StretchCheck::HandOn(std::string_view records) {
    state_ = State::HandedOn;
    // Each of them whole records: the save hands them on so, and the stretch
    // met is met by records taken whole.
    for (const std::string_view made :
         {std::string_view(before_), stretch_.substr(ownFrom_, matched_ - ownFrom_), records}) {
        if (!made.empty()) {
            otherwise_.Take(made);
        }
    }
    before_ = std::string();
}

} // namespace ProjectFileFormat
