#pragma once

#include "ProjectFileFrame.h"
#include "ProjectFileHarness.h"

#include <string>
#include <vector>

// The records under test read between the fixed lines of a project file.
namespace HydrologySectionTest {

using ProjectFileFrame::End;
using ProjectFileFrame::Header;

inline ProjectFileHarness::Outcome ReadRecords(const std::string& records) {
    return ProjectFileHarness::Read(Header + records + End);
}

// The Q column of a window's contents, grid rows 1 to the last.
template <class Contents> std::vector<std::string> Qs(const Contents& contents) {
    std::vector<std::string> qs;
    for (const auto& row : contents.results) {
        qs.push_back(row[Contents::QColumn]);
    }
    return qs;
}

// The drainage area of each region, region 1 first.
template <class Contents> std::vector<std::string> DrainageAreas(const Contents& contents) {
    return {contents.regionDA.begin(), contents.regionDA.end()};
}

} // namespace HydrologySectionTest
