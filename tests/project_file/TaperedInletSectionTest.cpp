/*
 * Unit tests of TaperedInletSection's record format, apart from the program's windows: a
 * TaperedInletContents written to bytes, and records read back through ProjectFileHarness. Each
 * record is the quoted marker, an item number and its fields, ended by CR LF; in these tests items
 * 1 to 3 are the three boxes, 4 a result cell given by row, column and text, 5 the selected row
 * and 6 the multiple-barrels flag. The golden file is checked both ways, and a table of cases pins
 * the rule that grows the grid to keep one empty row below the last row read, and the rows,
 * columns and values that are dropped. A record whose fields are of the wrong kind fails the whole
 * read.
 */
#include "project_file/TaperedInletSection.h"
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
using Data = TaperedInletContents;
using W = TaperedInletContents;

namespace {

using ProjectFileFrame::End;
using ProjectFileFrame::Header;
// Every record of this section starts with this quoted name and its comma.
const std::string Marker = "\"TAPEREDINLETDESIGNINFO98384\",";

using Row = TaperedInletResults::RowTexts;

// A row whose cells are all the same text; with blanks it shows that blank cells read back as an
// empty row.
Row Filled(const std::string& text) {
    Row row;
    row.fill(text);
    return row;
}

// The window behind tests/project_file/golden/tapered_inlet_small.twl, as shown.
Data SmallDesign() {
    Data data;
    // Typed with blanks around it; the file holds and reads back "300".
    data.q = " 300 ";
    // The double quotes are stored and read back as two apostrophes each.
    data.hMax = "2.5 \"ft\"";
    data.hMin = "-2";
    // Row 1's ">>" in column 0 is written but never read back, and the blank third row reads back
    // as an empty Row.
    data.resultRows = {
        {">>", "Single", "8", "4", "2.16", "5.0", "4.0", "3", "10", "1.08", "3.60"},
        {"", "Single", "8", "4", "2.16", "6.0", "4.0", "2", "8", "0.65", "3.60"},
        Filled("  "),
        {"", "Twin", "12", "4", "-1.31", "7.5", "4.0", "1", "9", "0.41", "2.08"},
        Row(),
    };
    data.selectedRow = 1;
    data.includeMultipleBarrels = true;
    return data;
}

// Only this section's records, without the file's header and end, so output compares with
// hand-built strings.
const auto Written = ProjectFileFrame::SectionRecords<TaperedInletSection>;

// The records are framed by the header and end so the harness reads them as a whole file.
ProjectFileHarness::Outcome ReadRecords(const std::string& records) {
    return ProjectFileHarness::Read(Header + records + End);
}

} // namespace

TEST(TaperedInletSection, WritesTheGoldenFileByteForByte) {
    EXPECT_EQ(ProjectFileFrame::ProjectOf<TaperedInletSection>(SmallDesign()),
              ReadGolden("tapered_inlet_small.twl"));
}

TEST(TaperedInletSection, GoldenFileReadsBackEveryControl) {
    ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(ReadGolden("tapered_inlet_small.twl"));
    // The harness error text is printed if the read did not complete.
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    const W& w = outcome.taperedInlet;
    EXPECT_EQ(w.q, "300");
    EXPECT_EQ(w.hMax, "2.5 ''ft''");
    EXPECT_EQ(w.hMin, "-2");
    // Row 4 read into rows 1 to 4: grown to 5, one empty row below it.
    ASSERT_EQ(w.resultRows.size(), 5u);
    EXPECT_EQ(w.resultRows[0],
              Row({"", "Single", "8", "4", "2.16", "5.0", "4.0", "3", "10", "1.08", "3.60"}));
    // The row filled with blanks reads back empty.
    EXPECT_EQ(w.resultRows[2], Row());
    EXPECT_EQ(w.resultRows[3][1], "Twin");
    EXPECT_EQ(w.resultRows[4], Row());
    EXPECT_EQ(w.selectedRow, 1);
    EXPECT_TRUE(w.includeMultipleBarrels);
}

TEST(TaperedInletSection, AnEmptyWindowWritesNoCells) {
    Data empty;
    // Four empty rows, as an empty grid holds; since no cell has text no item 4 record is written,
    // but the selection 0 and the flag 0 still are.
    empty.resultRows.assign(4, Row());
    EXPECT_EQ(Written(empty), Marker + "1,\"\"\r\n" + Marker + "2,\"\"\r\n" + Marker +
                                  "3,\"\"\r\n" + Marker + "5,0\r\n" + Marker + "6,0\r\n");
}

TEST(TaperedInletSection, ReaderGrowsTheGridToKeepAnEmptyRowAndDropsRecordsOutOfRange) {
    struct Case {
        const char* name;
        std::string records;
        std::function<void(const W&)> check;
    };
    const int last = TaperedInletSection::MaxResultRow;
    // Each case reads its records alone on top of an empty window of four result rows.
    const std::vector<Case> cases = {
        {"row 9 into rows 1 to 4 grows them to 10", Marker + "4,9,2,\"12\"\r\n",
         [](const W& w) {
             // Row 9 read into rows 1 to 4: rows 1 to 9 plus one empty row below, so 10 entries.
             ASSERT_EQ(w.resultRows.size(), 10u);
             EXPECT_EQ(w.resultRows[8][2], "12");
         }},
        {"row 3 stays inside rows 1 to 4", Marker + "4,3,10,\"2.08\"\r\n",
         [](const W& w) {
             // Row 3 is already inside the four rows and one empty row already sits below it, so
             // nothing grows.
             ASSERT_EQ(w.resultRows.size(), 4u);
             EXPECT_EQ(w.resultRows[2][10], "2.08");
         }},
        {"the last row the file may hold fills the grid to its 10,000 rows",
         Marker + "4," + std::to_string(last) + ",1,\"Single\"\r\n",
         [](const W& w) {
             // The heading row and 9,999 data rows.
             ASSERT_EQ(w.resultRows.size(), 9999u);
             EXPECT_EQ(w.resultRows[TaperedInletSection::MaxResultRow - 1][1], "Single");
         }},
        {"a row named after the grid grew to it, beyond the last the file may hold",
         Marker + "4," + std::to_string(last) + ",1,\"Single\"\r\n" + Marker + "4," +
             std::to_string(last + 1) + ",1,\"x\"\r\n",
         [](const W& w) {
             // The second record's row is beyond the last row allowed, so it is dropped and the
             // final entry stays empty even though the grid has grown that far.
             ASSERT_EQ(w.resultRows.size(), 9999u);
             EXPECT_EQ(w.resultRows.back(), Row());
         }},
        {"rows beyond it, below 1 and columns outside are ignored",
         Marker + "4," + std::to_string(last + 1) + ",1,\"x\"\r\n" + Marker +
             "4,2147483647,1,\"x\"\r\n" + Marker + "4,0,1,\"heading\"\r\n" + Marker +
             "4,-3,1,\"x\"\r\n" + Marker + "4,1,0,\">>\"\r\n" + Marker + "4,1,11,\"x\"\r\n" +
             Marker + "4,1,-1,\"x\"\r\n",
         [](const W& w) { EXPECT_EQ(w.resultRows, (std::vector<Row>(4, Row()))); }},
        {"a cell outside the columns grows no rows", Marker + "4,9,11,\"x\"\r\n",
         [](const W& w) { EXPECT_EQ(w.resultRows.size(), 4u); }},
        // Once the file is read, a row the grid does not have is no selection.
        {"a selection outside the grid leaves none", Marker + "5,5\r\n" + Marker + "5,-1\r\n",
         [](const W& w) { EXPECT_EQ(w.selectedRow, 0); }},
        {"a selection after the cells it marks", Marker + "4,7,1,\"Twin\"\r\n" + Marker + "5,7\r\n",
         [](const W& w) { EXPECT_EQ(w.selectedRow, 7); }},
        {"only the flag 1 ticks the box", Marker + "6,1\r\n" + Marker + "6,5\r\n",
         [](const W& w) { EXPECT_FALSE(w.includeMultipleBarrels); }},
        {"unknown items read nothing more and the next record reads normally",
         Marker + "7,\"x\",1\r\n" + Marker + "0\r\n" + Marker + "1,\"300\"\r\n",
         [](const W& w) { EXPECT_EQ(w.q, "300"); }},
    };
    // Each case reads separately, so no case sees records from another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFileHarness::Outcome outcome = ReadRecords(c.records);
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        c.check(outcome.taperedInlet);
    }
}

// Item 4's row field holds text where a number belongs: the read fails, q read before it stays,
// and hMin after it is never read.
TEST(TaperedInletSection, ARecordOfTheWrongKindEndsTheRead) {
    ProjectFileHarness::Outcome outcome = ReadRecords(
        Marker + "1,\"300\"\r\n" + Marker + "4,\"one\",1,\"x\"\r\n" + Marker + "3,\"-2\"\r\n");
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(outcome.taperedInlet.q, "300");
    EXPECT_EQ(outcome.taperedInlet.hMin, "");
}
