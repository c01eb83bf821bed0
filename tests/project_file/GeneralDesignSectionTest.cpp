/*
 * Tests the project file's general design section on its own, without the window. SmallDesign
 * builds contents that match a golden file; Written and ProjectOf turn contents into record text,
 * while ReadRecords wraps bare records in the frame's header and end and hands them to the
 * harness. The harness returns a result, an error text, the read contents and a list of the
 * records it skipped. The cases cover row and column ranges, the design tick, user sizes and
 * options, how the type, inlet and size choice pulls values from the catalogue, and how a fault
 * stops the read.
 */
#include "project_file/GeneralDesignSection.h"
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
// Each record begins with this quoted marker and a comma, and the item number comes next. So
// Marker + "7,5,-1,-1\r\n" is one whole record line.
const std::string Marker = "\"GENERALDESIGNINFO271829\",";

// Fills only the leading cells from texts and leaves the rest at their defaults. ResultRow({})
// gives an all-blank row.
GenDesignContents::ResultRow ResultRow(const std::vector<std::string>& texts) {
    GenDesignContents::ResultRow row;
    std::copy(texts.begin(), texts.end(), row.cells.begin());
    return row;
}

// The window behind tests/project_file/golden/general_design_small.twl, as shown.
GenDesignContents SmallDesign() {
    GenDesignContents contents;
    // Each design row is a tick plus four cell texts. The padded " 150.5 " and the allowable
    // headwater "  104.00 " come back trimmed in the read test.
    contents.designRows = {{true, {"2", "150.5", " 150.5 ", "1.2"}}, {false, {"10", "", "", ""}}};
    // The middle row is blank. The read test expects the third row's "5" and "300.00" to be gone,
    // because a row after a blank one is not saved. Each double quote in "Mild \"M1\"" comes back
    // as two apostrophes.
    contents.resultRows = {
        ResultRow({"2", "150.50", "1.20", "104.31", "2.31", "8.12", "104.31", "2.31", "103.90",
                   "1.90", "8.12", "7.55", "2.10", "1.85", "Mild \"M1\""}),
        ResultRow({}), ResultRow({"5", "300.00"})};
    // Only the first row is flagged, so only its headwater cell carries a red mark in the golden
    // file.
    contents.resultRows[0].exceeded = true;
    contents.allowableHeadWaterElevation = "  104.00 ";
    CulvertInputContents& culvert = contents.culvert;
    culvert.inletInvertElevation = "100.00";
    culvert.outletInvertElevation = "99.50";
    culvert.culvertBarrelLength = "80";
    culvert.culvertTypeID = 2;
    culvert.inletID = 201;
    culvert.standardSizeID = 1036;
    // Manning n and Ke keep their leading blank through the round trip, unlike the trimmed
    // elevation texts.
    culvert.manningN = " 0.012";
    culvert.keInlet = " 0.5";
    // A user size of blanks only reads back as an empty text.
    culvert.userSizes = {"36", "", "  ", "", ""};
    culvert.userNumBarrelsPosition = 1;
    culvert.userSizeOption = true;
    return contents;
}

// Gives the section's record lines alone, without the header or end records.
const auto Written = ProjectFileFrame::SectionRecords<GeneralDesignSection>;

ProjectFileHarness::Outcome ReadRecords(const std::string& records) {
    return ProjectFileHarness::Read(Header + records + End);
}

} // namespace

// The writer's output must match the golden file byte for byte, so any change in format or quoting
// shows up here.
TEST(GeneralDesignSection, WritesTheGoldenFileByteForByte) {
    EXPECT_EQ(ProjectFileFrame::ProjectOf<GeneralDesignSection>(SmallDesign()),
              ReadGolden("general_design_small.twl"));
}

TEST(GeneralDesignSection, GoldenFileReadsBackEveryControl) {
    ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(ReadGolden("general_design_small.twl"));
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    EXPECT_EQ(outcome.skipped.Count(), 0u);
    const GenDesignContents& w = outcome.generalDesign;
    // Ten design rows come back although the file holds two. The read fills the grid to its
    // default size, and the result grid likewise.
    ASSERT_EQ(w.designRows.size(), 10u);
    EXPECT_TRUE(w.designRows[0].used);
    EXPECT_FALSE(w.designRows[1].used);
    EXPECT_EQ(w.designRows[0].cells, std::vector<std::string>({"2", "150.5", "150.5", "1.2"}));
    EXPECT_EQ(w.designRows[1].cells, std::vector<std::string>({"10", "", "", ""}));
    ASSERT_EQ(w.resultRows.size(), 10u);
    EXPECT_EQ(w.resultRows[0].cells[3], "104.31");
    EXPECT_TRUE(w.resultRows[0].exceeded);
    EXPECT_EQ(w.resultRows[0].cells[14], "Mild ''M1''");
    EXPECT_EQ(w.resultRows[1].cells[1], "");
    EXPECT_EQ(w.resultRows[2].cells[1], ""); // stood after a blank row: not saved
    const CulvertInputContents& culvert = w.culvert;
    EXPECT_EQ(culvert.inletInvertElevation, "100.00");
    EXPECT_EQ(culvert.outletInvertElevation, "99.50");
    EXPECT_EQ(culvert.culvertBarrelLength, "80");
    EXPECT_EQ(w.allowableHeadWaterElevation, "104.00");
    EXPECT_EQ(culvert.manningN, " 0.012");
    EXPECT_EQ(culvert.keInlet, " 0.5");
    EXPECT_EQ(std::vector<int>({culvert.culvertTypeID, culvert.inletID, culvert.standardSizeID}),
              std::vector<int>({2, 201, 1036}));
    EXPECT_EQ(culvert.userSizes, (std::array<std::string, 5>{"36", "", "", "", ""}));
    EXPECT_EQ(culvert.userNumBarrelsPosition, 1);
    EXPECT_TRUE(culvert.userSizeOption);
}

// The single design row is written cell by cell, with an unticked row as "NOTCHECKED". No item 2
// record appears, because the first result row's second cell is blank and nothing after it is
// written. No item 10 appears when every user size is empty, and an empty choice is written as -1
// three times.
TEST(GeneralDesignSection, WriterLeavesOutWhatTheWindowDoesNotHold) {
    GenDesignContents empty;
    empty.designRows = {{false, {"", "", "", ""}}};
    empty.resultRows = {ResultRow({"2", ""}), ResultRow({"5", "300.00"})};
    EXPECT_EQ(Written(empty), Marker + "1,1,0,\"NOTCHECKED\"\r\n" + Marker + "1,1,1,\"\"\r\n" +
                                  Marker + "1,1,2,\"\"\r\n" + Marker + "1,1,3,\"\"\r\n" + Marker +
                                  "1,1,4,\"\"\r\n" + Marker + "3,\"\"\r\n" + Marker + "4,\"\"\r\n" +
                                  Marker + "5,\"\"\r\n" + Marker + "6,\"\"\r\n" + Marker +
                                  "7,-1,-1,-1\r\n" + Marker + "8,\"\"\r\n" + Marker + "9,\"\"\r\n" +
                                  Marker + "11,-1\r\n" + Marker + "12,0\r\n");
}

TEST(GeneralDesignSection, ReaderDropsRecordsOutOfRangeAndNeverGrowsTheDesignGrid) {
    struct Case {
        const char* name;
        std::string records;
        std::function<void(const GenDesignContents&)> check;
    };
    const int cap = ProjectFileFormat::MaxGridRow;
    using W = GenDesignContents;
    // Checks that the design grid is still ten unticked rows of four blank cells.
    const auto blankDesign = [](const W& w) {
        ASSERT_EQ(w.designRows.size(), 10u);
        for (const W::DesignRow& row : w.designRows) {
            EXPECT_FALSE(row.used);
            EXPECT_EQ(row.cells, std::vector<std::string>(4));
        }
    };
    const std::vector<Case> cases = {
        {"result row 12 grows the grid to 13 rows", Marker + "2,12,1,\"9.00\",0\r\n",
         [](const W& w) {
             // File row 12 lands in resultRows[11], since grid row 0 is the heading. The grid then
             // has 13 rows counting the heading.
             ASSERT_EQ(w.resultRows.size(), 12u);
             EXPECT_EQ(w.resultRows[11].cells[1], "9.00");
             EXPECT_FALSE(w.resultRows[11].exceeded);
         }},
        {"result row at the cap, its headwater elevation red",
         Marker + "2," + std::to_string(cap) + ",3,\"x\",1\r\n",
         [cap](const W& w) {
             // A row exactly at the cap is accepted, so the contents hold cap rows and the last
             // one keeps its red flag.
             ASSERT_EQ(w.resultRows.size(), static_cast<size_t>(cap));
             EXPECT_TRUE(w.resultRows[static_cast<size_t>(cap) - 1].exceeded);
         }},
        // Only the headwater elevation shows red; a save writes 0 for any other.
        {"a red flag beside another column", Marker + "2,1,4,\"x\",1\r\n",
         [](const W& w) { EXPECT_FALSE(w.resultRows[0].exceeded); }},
        {"result rows beyond the cap, below 1 and columns outside",
         Marker + "2," + std::to_string(cap + 1) + ",0,\"x\",0\r\n" + Marker +
             "2,2147483647,0,\"x\",0\r\n" + Marker + "2,0,1,\"heading\",0\r\n" + Marker +
             "2,-3,1,\"x\",0\r\n" + Marker + "2,1,15,\"x\",1\r\n" + Marker + "2,1,-1,\"x\",1\r\n",
         [](const W& w) {
             // Every refused record leaves the default ten blank rows. Row 0 is the heading and
             // column 15 is past the fifteen cells, so both are refused just like negative or
             // overlarge rows.
             ASSERT_EQ(w.resultRows.size(), 10u);
             for (const W::ResultRow& row : w.resultRows) {
                 EXPECT_EQ(row.cells, GenDesignResults::RowTexts());
                 EXPECT_FALSE(row.exceeded);
             }
         }},
        {"design rows are never grown",
         Marker + "1,11,1,\"x\"\r\n" + Marker + "1,0,1,\"x\"\r\n" + Marker + "1,1,5,\"x\"\r\n" +
             Marker + "1,-1,0,\"CHECKED\"\r\n",
         blankDesign},
        {"only CHECKED in that letter case ticks",
         Marker + "1,3,0,\"checked\"\r\n" + Marker + "1,4,0,\"CHECKED\"\r\n" + Marker +
             "1,5,0,\"NOTCHECKED\"\r\n",
         [](const W& w) {
             // Only "CHECKED" in capitals sets the tick. A tick record carries no cell text, so
             // the row's cells stay blank.
             EXPECT_FALSE(w.designRows[2].used);
             EXPECT_TRUE(w.designRows[3].used);
             EXPECT_FALSE(w.designRows[4].used);
             EXPECT_EQ(w.designRows[3].cells, std::vector<std::string>(4));
         }},
        {"NOTCHECKED after CHECKED leaves the tick",
         Marker + "1,4,0,\"CHECKED\"\r\n" + Marker + "1,4,0,\"NOTCHECKED\"\r\n",
         [](const W& w) { EXPECT_TRUE(w.designRows[3].used); }},
        {"user size, barrel count and size option out of range",
         Marker + "10,5,\"48\"\r\n" + Marker + "10,-1,\"48\"\r\n" + Marker + "11,3\r\n" + Marker +
             "11,-1\r\n" + Marker + "12,2\r\n" + Marker + "12,-1\r\n" + Marker + "12,-2\r\n",
         [](const W& w) {
             // Index 5 is past the five user sizes, position 3 and option 2 are out of range, and
             // negatives are refused too. The defaults stay.
             EXPECT_EQ(w.culvert.userSizes, (std::array<std::string, 5>{}));
             EXPECT_EQ(w.culvert.userNumBarrelsPosition, 0);
             EXPECT_FALSE(w.culvert.userSizeOption);
         }},
        {"user size, barrel count and size option in range",
         Marker + "10,4,\"2.5\"\r\n" + Marker + "11,2\r\n" + Marker + "12,1\r\n",
         [](const W& w) {
             // The last user size, index 4, is the highest accepted.
             EXPECT_EQ(w.culvert.userSizes[4], "2.5");
             EXPECT_EQ(w.culvert.userNumBarrelsPosition, 2);
             EXPECT_TRUE(w.culvert.userSizeOption);
         }},
        {"an unknown item reads nothing more", Marker + "13,\"x\"\r\n" + Marker + "3,\"95.0\"\r\n",
         [](const W& w) { EXPECT_EQ(w.culvert.inletInvertElevation, "95.0"); }},
    };
    // Each case is read as its own file, so one case's records never reach another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFileHarness::Outcome outcome = ReadRecords(c.records);
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        c.check(outcome.generalDesign);
    }
}

// The choice read as the lists make it, whatever the order of the records:
// the pipe-arch (type 5) brings its Manning n of 0.024 and its first inlet,
// the 90 deg headwall (501), with its Ke of 0.5; the projecting inlet (503)
// brings 0.9 (data/catalogue, 10_culvert_types.sql and 11_culvert_inlets.sql).
// An identifier the catalogue does not hold is told; so is a -1 where the
// lists choose an entry, which a save writes in its place.
TEST(GeneralDesignSection, TheCulvertChoiceIsReadAsTheListsMakeIt) {
    struct Case {
        const char* name;
        std::string records;
        std::vector<int> ids; // type, inlet, standard size
        std::string manningN;
        std::string ke;
        std::vector<std::string> told; // how each record told begins
    };
    const std::string notHeld = "A culvert type, inlet or standard size that the catalogue does "
                                "not hold";
    const std::string changed = "A value that a save would not write back";
    // The size the lists settle on when a type is chosen is taken from the catalogue itself, so
    // these cases follow any change to the catalogue data.
    const int firstArchSize = CulvertType(5).StdSizes.at(1).StdIDNum;
    const int firstPipeSize = CulvertType(1).StdSizes.at(1).StdIDNum;
    // A -1 where the lists pick an entry is reported as a value a save would not write back. An
    // identifier the catalogue lacks is reported as not held and leaves the lists' earlier choice.
    // In the third and fourth cases, a Manning n or Ke read from the file beats the catalogue's
    // value whether it comes before or after the type.
    for (const Case& c : std::vector<Case>{
             {"a type brings its first inlet and size, Manning n and Ke",
              Marker + "7,5,-1,-1\r\n",
              {5, 501, firstArchSize},
              " 0.024",
              " 0.5",
              {changed}},
             {"an inlet brings its Ke",
              Marker + "7,5,503,-1\r\n",
              {5, 503, firstArchSize},
              " 0.024",
              " 0.9",
              {changed}},
             {"the file's Manning n and Ke before the type stay",
              Marker + "8,\"0.015\"\r\n" + Marker + "9,\"0.7\"\r\n" + Marker + "7,5,503,-1\r\n",
              {5, 503, firstArchSize},
              " 0.015",
              " 0.7",
              {changed}},
             {"the file's Manning n and Ke after the type stay",
              Marker + "7,5,503,-1\r\n" + Marker + "8,\"0.015\"\r\n" + Marker + "9,\"0.7\"\r\n",
              {5, 503, firstArchSize},
              " 0.015",
              " 0.7",
              {changed}},
             {"a type the catalogue does not hold changes nothing and is told",
              Marker + "7,99,503,-1\r\n",
              {1, 101, firstPipeSize},
              " 0.012",
              " 0.5",
              {notHeld}},
             {"an unknown inlet and size keep the type's first ones and are told",
              Marker + "7,5,999,999\r\n",
              {5, 501, firstArchSize},
              " 0.024",
              " 0.5",
              {notHeld}},
             {"the same type again keeps the inlet and size the first record chose",
              Marker + "7,5,503,-1\r\n" + Marker + "7,5,999,999\r\n",
              {5, 503, firstArchSize},
              " 0.024",
              " 0.9",
              {notHeld, changed}},
             {"no selection names no entry",
              Marker + "7,-1,-1,-1\r\n",
              {1, 101, firstPipeSize},
              " 0.012",
              " 0.5",
              {changed}},
         }) {
        SCOPED_TRACE(c.name);
        ProjectFileHarness::Outcome outcome = ReadRecords(c.records);
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        const CulvertInputContents& culvert = outcome.generalDesign.culvert;
        EXPECT_EQ(
            std::vector<int>({culvert.culvertTypeID, culvert.inletID, culvert.standardSizeID}),
            c.ids);
        EXPECT_EQ(culvert.manningN, c.manningN);
        EXPECT_EQ(culvert.keInlet, c.ke);
        // The skipped list must name exactly one record per expected message, in this order.
        ASSERT_EQ(outcome.skipped.Count(), c.told.size());
        for (size_t i = 0; i < c.told.size(); ++i) {
            // Passing position 0 to rfind only matches at the start, so this checks that the name
            // begins with the expected text.
            EXPECT_EQ(outcome.skipped.Named()[i].rfind(c.told[i], 0), 0u)
                << outcome.skipped.Named()[i];
        }
    }
}

// "red" stands where the flag needs a number, so the record is a type mismatch.
TEST(GeneralDesignSection, AFaultEndsTheWholeRead) {
    ProjectFileHarness::Outcome outcome =
        ReadRecords(Marker + "2,1,1,\"150.00\",red\r\n" + Marker + "3,\"never read\"\r\n");
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(outcome.error, "Type mismatch (line 4, section GENERALDESIGNINFO271829, item 2)");
    // The failing record's cell text is not applied, and the item 3 record after it is never read.
    EXPECT_EQ(outcome.generalDesign.resultRows[0].cells[1], "");
    EXPECT_EQ(outcome.generalDesign.culvert.inletInvertElevation, "");
}
