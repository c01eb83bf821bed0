/*
 * Tests USGSRunoffSection's writing and reading of the regression window's contents: the golden
 * file compared byte for byte, the golden file read back into every control, and a table of
 * hand-written records. In these records item 1 is a drainage area by index, item 2 a watershed
 * characteristic by index, item 3 a discharge row and item 4 the total area. Unlike the tapered
 * inlet section, a record whose fields are damaged is given up and the read goes on and completes,
 * which each case shows by the total area read after it.
 */
#include "project_file/USGSRunoffSection.h"
#include "GoldenFiles.h"
#include "HydrologySectionTestSupport.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RecordWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using HydrologySectionTest::DrainageAreas;
using HydrologySectionTest::Qs;
using HydrologySectionTest::ReadRecords;
using ProjectFileHarness::Result;
using Data = USGSRegressionContents;

namespace {

// Every record of this section starts with this quoted name and its comma.
const std::string Marker = "\"USGSRUNOFFINFO847338\",";

// The window behind golden/usgs_yuld_2001_small.twl: region 2 blank, region 3
// typed with blanks around it, both watershed characteristics, three
// discharge rows of which the second is blank.
Data SmallRegression() {
    Data data;
    // The blanks around region 3 do not reach the file: it reads back as "3".
    data.regionDA = {"12.5", "", " 3 "};
    data.mainChannelSlope = "25.4";
    data.orlenLobeArea = "0";
    data.results = {{"", "1,234"}, {"", ""}, {"", "5,678"}};
    data.totalDA = "15.5";
    return data;
}

// The two watershed characteristics as one list, so both compare in a single expectation.
std::vector<std::string> WatershedChars(const Data& data) {
    return {data.mainChannelSlope, data.orlenLobeArea};
}

} // namespace

TEST(USGSRunoffSection, WritesTheGoldenFileByteForByte) {
    EXPECT_EQ(ProjectFileFrame::ProjectOf<USGSRunoffSection>(SmallRegression()),
              ReadGolden("usgs_yuld_2001_small.twl"));
}

TEST(USGSRunoffSection, GoldenFileReadsBackEveryControl) {
    ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(ReadGolden("usgs_yuld_2001_small.twl"));
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    const auto& w = outcome.usgsRegression;
    EXPECT_EQ(DrainageAreas(w), (std::vector<std::string>{"12.5", "", "3"}));
    EXPECT_EQ(WatershedChars(w), (std::vector<std::string>{"25.4", "0"}));
    // The discharge grid has eight rows; the three written fill the first three and the rest read
    // back empty.
    EXPECT_EQ(Qs(w), (std::vector<std::string>{"1,234", "", "5,678", "", "", "", "", ""}));
    EXPECT_EQ(w.totalDA, "15.5");
}

TEST(USGSRunoffSection, ReaderDropsWhatIsOutOfRangeAndReadsOn) {
    using W = Data;
    struct Case {
        const char* name;
        std::string records;
        std::function<void(const W&)> check;
    };
    // Appended after the records under test: reading the total shows the read went on past them.
    const std::string total = Marker + "4,\"7\"\r\n";
    const std::vector<Case> cases = {
        {"area index 7 and -1, watershed index 2 are dropped",
         Marker + "1,7,\"1\"\r\n" + Marker + "1,-1,\"1\"\r\n" + Marker + "2,2,\"1\"\r\n" + total,
         [](const W& w) {
             EXPECT_EQ(DrainageAreas(w), std::vector<std::string>(3));
             EXPECT_EQ(WatershedChars(w), std::vector<std::string>(2));
             EXPECT_EQ(w.totalDA, "7");
         }},
        {"row 9 is dropped without growing the grid; row 8 is the last",
         Marker + "3,9,\"1\"\r\n" + Marker + "3,8,\"2\"\r\n",
         [](const W& w) {
             EXPECT_EQ(Qs(w), (std::vector<std::string>{"", "", "", "", "", "", "", "2"}));
         }},
        {"item 5 reads nothing more", Marker + "5," + total,
         [](const W& w) { EXPECT_EQ(w.totalDA, "7"); }},
        {"a damaged record is abandoned and reading goes on", Marker + "1,\"x\",\"1\"\r\n" + total,
         [](const W& w) { EXPECT_EQ(w.totalDA, "7"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFileHarness::Outcome outcome = ReadRecords(c.records);
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        c.check(outcome.usgsRegression);
    }
}
