/*
 * Checks the plunge basin section's records on their own, without a window. SmallBasin() builds
 * window contents matching a golden file, SectionText writes the section's records as a save does,
 * and ReadRecords wraps records in the header and end record before the harness reads them. The
 * tests compare a write with the golden bytes, read the golden file back, list the records a
 * cleared window writes, show which records the reader drops or ignores, and show that a fault
 * ends the read.
 */
#include "project_file/PlungeBasinSection.h"
#include "CatalogueLoading.h"
#include "GoldenFiles.h"
#include "ProjectFileFrame.h"
#include "ProjectFileHarness.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RecordWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using ProjectFileHarness::Result;

namespace {

using ProjectFileFrame::End;
using ProjectFileFrame::Header;
// Each record of the section starts with this quoted marker and its comma; tests append the item
// number and fields.
const std::string Marker = "\"NEPLUNGEBASIN847363\",";

// The window behind tests/project_file/golden/plunge_basin_small.twl, as
// shown: a box typed as 4 by 3 "ft", three barrels, the type's first standard size chosen,
// a class caption holding quotes and a trailing blank, W blank.
PlungeBasinContents SmallBasin() {
    // Texts carry blanks, quotes and empty boxes so the golden file shows how a save trims and
    // escapes them.
    PlungeBasinContents c;
    CulvertInputContents& culvert = c.culvert;
    culvert.culvertTypeID = 2;
    // Taken from the catalogue for type 2 rather than written as a number, so it matches the
    // loaded catalogue's StdSizes.at(1).
    culvert.standardSizeID = CulvertType(2).StdSizes.at(1).StdIDNum;
    culvert.inletID = 201;
    culvert.manningN = " 0.013";
    culvert.keInlet = "0.4 ";
    culvert.userSizes = {" 4 ", "", "3 \"ft\"", "  ", ""};
    culvert.userNumBarrelsPosition = 2;
    culvert.userSizeOption = true;
    culvert.inletInvertElevation = "100";
    culvert.outletInvertElevation = " 99.5";
    culvert.culvertBarrelLength = "50";
    c.designQ = "1,200";
    c.tailwaterDepth = "4";
    c.equivPipeDiam = "46.9";
    c.designPipeDiam = "48";
    c.d50 = "1.5";
    c.riprapThickness = "3.0";
    c.exitVelocity = "20.00";
    // The quotes and trailing blank test escaping: read back, each quote becomes two single quotes
    // and the trailing blank stays.
    c.riprapClass = "CLASS: \"B\" ";
    c.aDim = "4";
    c.cDim = "2";
    c.eDim = "5";
    c.tDim = "3";
    c.fDim = "6";
    c.totalLength = "25";
    return c;
}

// Every record of the section, as a save writes them.
const auto SectionText = ProjectFileFrame::SectionRecords<PlungeBasinSection>;

// Header and End frame the records, so the reader sees a whole project file whose records start
// right after the header.
ProjectFileHarness::Outcome ReadRecords(const std::string& records) {
    return ProjectFileHarness::Read(Header + records + End);
}

// The three identifiers in the order record 7 holds them: type, inlet, standard size.
std::vector<int> ChosenIDs(const CulvertInputContents& culvert) {
    return {culvert.culvertTypeID, culvert.inletID, culvert.standardSizeID};
}

} // namespace

TEST(PlungeBasinSection, WritesTheGoldenFileByteForByte) {
    EXPECT_EQ(ProjectFileFrame::ProjectOf<PlungeBasinSection>(SmallBasin()),
              ReadGolden("plunge_basin_small.twl"));
}

TEST(PlungeBasinSection, GoldenFileReadsBackEveryControl) {
    ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(ReadGolden("plunge_basin_small.twl"));
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    EXPECT_EQ(outcome.skipped.Count(), 0u);
    const PlungeBasinContents& w = outcome.plungeBasin;
    const CulvertInputContents& culvert = w.culvert;
    EXPECT_EQ(ChosenIDs(culvert),
              std::vector<int>({2, 201, CulvertType(2).StdSizes.at(1).StdIDNum}));
    // Manning n and Ke come back behind the blank the window puts before them.
    EXPECT_EQ(culvert.manningN, " 0.013");
    // The trailing blank of "0.4 " is gone and a leading one is added, while Manning n " 0.013"
    // reads back as typed.
    EXPECT_EQ(culvert.keInlet, " 0.4");
    // Boxes are trimmed and blank-only boxes come back empty; the quotes around ft come back as
    // two single quotes each.
    EXPECT_EQ(culvert.userSizes, (std::array<std::string, 5>{"4", "", "3 ''ft''", "", ""}));
    EXPECT_EQ(culvert.userNumBarrelsPosition, 2);
    EXPECT_TRUE(culvert.userSizeOption);
    EXPECT_EQ(culvert.outletInvertElevation, "99.5");
    EXPECT_EQ(w.designQ, "1,200");
    EXPECT_EQ(w.tailwaterDepth, "4");
    EXPECT_EQ(w.exitVelocity, "20.00");
    EXPECT_EQ(w.riprapClass, "CLASS: ''B'' ");
    EXPECT_EQ(w.totalLength, "25");
    // W was never set in SmallBasin, so it reads back empty.
    EXPECT_EQ(w.w, "");
}

// A cleared window: every record but the user sizes, blanks included; the
// lists without a choice give the identifier that section 11 gives.
TEST(PlungeBasinSection, ClearedWindowWritesEveryRecordButTheUserSizes) {
    // Records follow the save's order, not item order: 7, 8, 9, 11, 12, 3, 4, 5, 13, then 15 to
    // 25, 30 and 31; no other item appears.
    std::string expected = Marker + "7,-1,-1,-1\r\n" + Marker + "8,\"\"\r\n" + Marker +
                           "9,\"\"\r\n" + Marker + "11,-1\r\n" + Marker + "12,0\r\n" + Marker +
                           "3,\"\"\r\n" + Marker + "4,\"\"\r\n" + Marker + "5,\"\"\r\n" + Marker +
                           "13,\"\",\"\"\r\n";
    for (int item : {15, 16, 17, 18, 19}) {
        expected += Marker + std::to_string(item) + ",\"\"\r\n";
    }
    // A cleared class caption is CLASS:, not empty.
    expected += Marker + "20,\"CLASS:\"\r\n";
    for (int item : {21, 22, 23, 24, 25, 30, 31}) {
        expected += Marker + std::to_string(item) + ",\"\"\r\n";
    }
    EXPECT_EQ(SectionText(PlungeBasinContents{}), expected);
}

TEST(PlungeBasinSection, ReaderDropsRecordsOutOfRangeAndStopsAtUnknownItems) {
    struct Case {
        const char* name;
        std::string records;
        std::function<void(const PlungeBasinContents&)> check;
    };
    using W = PlungeBasinContents;
    // The contents a read starts from, used to show that dropped records change nothing.
    const W cleared = ProjectFileHarness::ClearedBasin<W>();
    // Each case is read on its own; its check sees the contents as the read left them.
    const Case cases[] = {
        {"user size index 5 and -1", Marker + "10,5,\"9\"\r\n" + Marker + "10,-1,\"9\"\r\n",
         [](const W& w) { EXPECT_EQ(w.culvert.userSizes, (std::array<std::string, 5>{})); }},
        {"barrel position past the list", Marker + "11,3\r\n" + Marker + "11,-1\r\n",
         [](const W& w) { EXPECT_EQ(w.culvert.userNumBarrelsPosition, 0); }},
        {"size option 2", Marker + "12,2\r\n",
         [](const W& w) { EXPECT_FALSE(w.culvert.userSizeOption); }},
        {"unknown items 14 and 26 read nothing more",
         Marker + "14,\"x\"\r\n" + Marker + "26,\"y\"\r\n" + Marker + "21,\"7\"\r\n",
         [&cleared](const W& w) {
             // Only item 21, the A dimension, may differ from the cleared contents; the records of
             // items 14 and 26 must leave every other field as cleared.
             W expected = cleared;
             expected.aDim = "7";
             EXPECT_EQ(SectionText(w), SectionText(expected));
         }},
        {"records in any order", Marker + "31,\"8.0\"\r\n" + Marker + "7,5,503,-1\r\n",
         [](const W& w) {
             EXPECT_EQ(w.w, "8.0");
             // Type 5 with size -1 gets that type's size at StdSizes.at(1), and the type applies
             // though record 31 came first.
             EXPECT_EQ(ChosenIDs(w.culvert),
                       std::vector<int>({5, 503, CulvertType(5).StdSizes.at(1).StdIDNum}));
         }},
        // The pipe-arch (type 5) brings a Manning n of 0.024 and its projecting
        // inlet (503) a Ke of 0.9 (data/catalogue): the file's own stay.
        {"the file's Manning n and Ke stay before and after the culvert type",
         Marker + "8,\"0.015\"\r\n" + Marker + "7,5,503,-1\r\n" + Marker + "9,\"0.7\"\r\n",
         [](const W& w) {
             // The file's own values win over those the culvert type brings, whether they come
             // before record 7 or after it, and each reads back with a leading blank.
             EXPECT_EQ(w.culvert.manningN, " 0.015");
             EXPECT_EQ(w.culvert.keInlet, " 0.7");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFileHarness::Outcome outcome = ReadRecords(c.records);
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        c.check(outcome.plungeBasin);
    }
}

TEST(PlungeBasinSection, AFaultEndsTheWholeRead) {
    // Item 11 expects an integer but holds a text, so the read fails there: item 21 before it is
    // applied and item 22 after it is never read.
    ProjectFileHarness::Outcome outcome =
        ReadRecords(Marker + "21,\"4\"\r\n" + Marker + "11,\"two\"\r\n" + Marker + "22,\"2\"\r\n");
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(outcome.plungeBasin.aDim, "4");
    EXPECT_EQ(outcome.plungeBasin.cDim, "");
}
