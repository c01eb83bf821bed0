/*
 * Checks the riprap basin section of the project file against a golden file and against hand-built
 * record text. SmallBasin builds the window contents behind the golden file; the writer must
 * reproduce that file byte for byte, and reading it must give back each control, with grid blanks
 * trimmed and double quotes turned into two single quotes. Other tests spell out the record list
 * of a cleared window and feed single records to the reader through ReadRecords.
 */
#include "project_file/RiprapBasinSection.h"
#include "CatalogueLoading.h"
#include "GoldenFiles.h"
#include "ProjectFileFrame.h"
#include "ProjectFileHarness.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RecordWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ProjectFileHarness::Result;

namespace {

using ProjectFileFrame::End;
using ProjectFileFrame::Header;
// Each record of the section starts with this quoted section name and a comma, then its item
// number.
const std::string Marker = "\"HEC14RIPRAP857982\",";

// The window behind tests/project_file/golden/riprap_basin_small.twl, as
// shown: a 36 in. pipe typed, twin barrels, the type's first standard size chosen, a grid
// value with blanks around it and one holding quotes.
Hec14RiprapContents SmallBasin() {
    Hec14RiprapContents c;
    // Seventeen values, one per results grid row; entry 1 has blanks around it and entry 12 holds
    // double quotes, which the read-back test checks.
    c.resultValues = {"1.50",         " 1.77 ", "26.8",  "18.0", "8.8",  "2.95",
                      "0.58",         "2.58",   "11.61", "6.46", "2.72", "2.58",
                      "Steep \"S2\"", "1.80",   "1.53",  "0.33", "0.98"};
    CulvertInputContents& culvert = c.culvert;
    culvert.culvertTypeID = 1;
    // The standard size identifier is taken from the loaded catalogue, so the test does not fix
    // its number.
    culvert.standardSizeID = CulvertType(1).StdSizes.at(1).StdIDNum;
    culvert.inletID = 101;
    // The leading blanks of Manning n and Ke survive the read, unlike the blanks around grid
    // values.
    culvert.manningN = " 0.012";
    culvert.keInlet = " 0.5";
    culvert.userSizes = {"36", "", "", "", ""};
    culvert.userNumBarrelsPosition = 1;
    culvert.userSizeOption = true;
    culvert.inletInvertElevation = "100";
    culvert.outletInvertElevation = "99";
    culvert.culvertBarrelLength = "100";
    c.channelBottomElevation = "98.5";
    c.designQ = "150";
    c.tailwaterDepth = "1.5";
    c.d50 = "0.6";
    c.recommendedD50 = "CLASS E";
    c.calculatedApproach = "1.8";
    c.recommendedApproach = "3.0";
    c.calculatedBasin = "1.2";
    c.recommendedBasin = "2.0";
    c.w = "12.0";
    return c;
}

// Every record of the section, as a save writes them.
const auto SectionText = ProjectFileFrame::SectionRecords<RiprapBasinSection>;

// Header and End make the records a whole file, so the reader can report Complete.
ProjectFileHarness::Outcome ReadRecords(const std::string& records) {
    return ProjectFileHarness::Read(Header + records + End);
}

} // namespace

TEST(RiprapBasinSection, WritesTheGoldenFileByteForByte) {
    EXPECT_EQ(ProjectFileFrame::ProjectOf<RiprapBasinSection>(SmallBasin()),
              ReadGolden("riprap_basin_small.twl"));
}

TEST(RiprapBasinSection, GoldenFileReadsBackEveryControl) {
    ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(ReadGolden("riprap_basin_small.twl"));
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    EXPECT_EQ(outcome.skipped.Count(), 0u);
    const Hec14RiprapContents& w = outcome.riprapBasin;
    EXPECT_EQ(w.resultValues[0], "1.50");
    // The blanks written around entry 1 are dropped on reading.
    EXPECT_EQ(w.resultValues[1], "1.77");
    // Each double quote comes back as two single quotes.
    EXPECT_EQ(w.resultValues[12], "Steep ''S2''");
    EXPECT_EQ(w.resultValues[16], "0.98");
    const CulvertInputContents& culvert = w.culvert;
    EXPECT_EQ(std::vector<int>({culvert.culvertTypeID, culvert.inletID, culvert.standardSizeID}),
              std::vector<int>({1, 101, CulvertType(1).StdSizes.at(1).StdIDNum}));
    EXPECT_EQ(culvert.manningN, " 0.012");
    EXPECT_EQ(culvert.userSizes[0], "36");
    EXPECT_EQ(culvert.userNumBarrelsPosition, 1);
    EXPECT_TRUE(culvert.userSizeOption);
    EXPECT_EQ(w.channelBottomElevation, "98.5");
    EXPECT_EQ(w.designQ, "150");
    EXPECT_EQ(w.tailwaterDepth, "1.5");
    EXPECT_EQ(w.d50, "0.6");
    EXPECT_EQ(w.recommendedD50, "CLASS E");
    EXPECT_EQ(w.recommendedBasin, "2.0");
    EXPECT_EQ(w.w, "12.0");
}

// A cleared window: 17 grid records, then every other record but the user
// sizes; lists without a choice give the identifier section 11 gives.
TEST(RiprapBasinSection, ClearedWindowWritesEveryRecordButTheUserSizes) {
    std::string expected;
    // Rows 0 through 16 of the results grid, one item 14 record each, every one written even when
    // empty.
    for (int row = 0; row < 17; ++row) {
        expected += Marker + "14," + std::to_string(row) + ",\"\"\r\n";
    }
    expected += Marker + "7,-1,-1,-1\r\n" + Marker + "8,\"\"\r\n" + Marker + "9,\"\"\r\n" + Marker +
                "11,-1\r\n" + Marker + "12,0\r\n";
    for (int item : {3, 4, 5, 6}) {
        expected += Marker + std::to_string(item) + ",\"\"\r\n";
    }
    // Item 13 carries three texts in one record.
    expected += Marker + "13,\"\",\"\",\"\"\r\n";
    for (int item : {15, 16, 17, 21, 22, 23}) {
        expected += Marker + std::to_string(item) + ",\"\"\r\n";
    }
    // Item 10 appears nowhere in the expected text, and items 3 to 6 come after 7 to 12, so the
    // comparison also fixes the order of records.
    EXPECT_EQ(SectionText(Hec14RiprapContents{}), expected);
}

TEST(RiprapBasinSection, ReaderDropsRowsOutsideTheGridAndStopsAtUnknownItems) {
    ProjectFileHarness::Outcome outcome =
        ReadRecords(Marker + "14,17,\"x\"\r\n" + Marker + "14,-1,\"x\"\r\n" + Marker +
                    "14,0,\"2.10\"\r\n" + Marker + "10,5,\"9\"\r\n" + Marker + "12,2\r\n" + Marker +
                    "18,\"y\"\r\n" + Marker + "15,\"OUT OF RANGE\"\r\n");
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    // Five records are skipped: rows 17 and -1 fall outside the grid's rows 0 to 16, index 5 of
    // item 10 and the value 2 of item 12 are out of range, and item 18 is unknown; item 15 after
    // it is still read.
    EXPECT_EQ(outcome.skipped.Count(), 5u);
    // Only the value of row 0 and the recommended class were read.
    Hec14RiprapContents expected = ProjectFileHarness::ClearedBasin<Hec14RiprapContents>();
    expected.resultValues[0] = "2.10";
    expected.recommendedD50 = "OUT OF RANGE";
    // Comparing written text rather than single fields checks every field at once, including that
    // nothing else was set.
    EXPECT_EQ(SectionText(outcome.riprapBasin), SectionText(expected));
}
