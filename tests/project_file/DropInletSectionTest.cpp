/*
 * Tests the drop inlet section of the project file on its own, through harness helpers instead of
 * the window. A golden file pins both the writer's bytes and the reader's view of them. A caption
 * table checks quoting and blanks, and an empty window pins the exact list of records written. A
 * case table feeds hand-made records to the reader to show which grid rows grow, which are dropped
 * and which items are skipped. Each record is Marker, an item number and comma-separated values,
 * ending in CRLF.
 */
#include "project_file/DropInletSection.h"
#include "GoldenFiles.h"
#include "ProjectFileFrame.h"
#include "ProjectFileHarness.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RecordWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Data = DropInletContents;
using ProjectFileHarness::Result;

namespace {

using ProjectFileFrame::End;
using ProjectFileFrame::Header;
// Every record of the section starts with its quoted name and a comma, followed by the item
// number.
const std::string Marker = "\"DROPINLETDESIGNINFO837321\",";

// Builds a grid of rows by cols empty cells, for a test to fill row by row.
DropInletContents::GridTexts Blank(int rows, int cols) {
    return DropInletContents::GridTexts(static_cast<size_t>(rows),
                                        std::vector<std::string>(static_cast<size_t>(cols)));
}

// The window behind tests/project_file/golden/drop_inlet_small.twl, as shown:
// typed inputs (one with blanks around it, one with a double quote), a box
// row selected, a weir row selected, captions with their blanks.
Data SmallDropInlet() {
    Data data;
    // The writer trims inputs and cell texts, so " 108 " reads back as "108". Each double quote
    // becomes two apostrophes, because a quote would end the field early.
    data.inputs = {"150", " 108 ", "105", "120", "98", "", "100 \"ft\""};
    // Five box rows of eight columns, of which only the first two hold text. The >> in column 0 of
    // the second row marks the selected row and is not stored as a cell.
    data.rcb = Blank(5, 8);
    data.rcb[0] = {"", "Single", "4", "4", "106.96", "3.42", "4.0", "2.81"};
    data.rcb[1] = {">>", "Twin", "3", "3", "105.37", "2.96", "6.0", "1.81"};
    data.rcp = Blank(5, 6);
    // The two-blank cell is trimmed on write and so reads back empty.
    data.rcp[0] = {"", "NONE", "", "  ", "", ""};
    data.weirCalc = Blank(10, 4);
    data.weirCalc[0] = {"", "8", "6", "106.84"};
    data.weirCalc[2] = {">>", " 10 ", "4", "N/A"};
    data.weirWeirLength = " 9.62";
    data.weirOption = 2;
    data.barrelSelectGrid = 1;
    data.barrelSelectRow = 2;
    data.weirSelectRow = 3;
    data.includeMultipleBarrels = true;
    data.barrelWeirLength = " 9.62 ";
    return data;
}

// Returns only the records the section writes, without the project header and end that ReadRecords
// adds back.
const auto Written = ProjectFileFrame::SectionRecords<DropInletSection>;

// Wraps the records in the header and end frame so the harness reads them as a whole project file.
ProjectFileHarness::Outcome ReadRecords(const std::string& records) {
    return ProjectFileHarness::Read(Header + records + End);
}

} // namespace

TEST(DropInletSection, WritesTheGoldenFileByteForByte) {
    EXPECT_EQ(ProjectFileFrame::ProjectOf<DropInletSection>(SmallDropInlet()),
              ReadGolden("drop_inlet_small.twl"));
}

TEST(DropInletSection, GoldenFileReadsBackEveryControl) {
    ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(ReadGolden("drop_inlet_small.twl"));
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    const auto& w = outcome.dropInlet;
    EXPECT_EQ(w.inputs,
              (std::array<std::string, 7>{"150", "108", "105", "120", "98", "", "100 ''ft''"}));
    // Five rows were given, but only the first two hold text, so the read grid keeps its size of
    // four.
    EXPECT_EQ(w.rcb.size(), 4u);
    EXPECT_EQ(w.rcb[0],
              std::vector<std::string>({"", "Single", "4", "4", "106.96", "3.42", "4.0", "2.81"}));
    EXPECT_EQ(w.rcb[1][0], ""); // the mark travels as the selection, not as a cell
    EXPECT_EQ(w.rcb[1][1], "Twin");
    EXPECT_EQ(w.rcp[0], std::vector<std::string>({"", "NONE", "", "", "", ""}));
    EXPECT_EQ(w.weirCalc[0], std::vector<std::string>({"", "8", "6", "106.84"}));
    EXPECT_EQ(w.weirCalc[1], std::vector<std::string>(4));
    EXPECT_EQ(w.weirCalc[2], std::vector<std::string>({"", "10", "4", "N/A"}));
    // Captions, unlike inputs and cell texts, keep their blanks through the write and the read.
    EXPECT_EQ(w.weirWeirLength, " 9.62");
    EXPECT_EQ(w.weirOption, 2);
    EXPECT_EQ(std::pair(w.barrelSelectGrid, w.barrelSelectRow), std::pair(1, 2));
    EXPECT_EQ(w.weirSelectRow, 3);
    EXPECT_TRUE(w.includeMultipleBarrels);
    EXPECT_EQ(w.barrelWeirLength, " 9.62 ");
}

TEST(DropInletSection, WriterKeepsTheCaptionsBlanksAndEscapesTheirQuotes) {
    struct Case {
        const char* what;
        std::string weirCaption;
        std::string barrelCaption;
        std::string item4;
        std::string item9;
    };
    // A caption of a single blank is written empty for the weir caption but kept as a blank for
    // the barrel caption.
    const Case cases[] = {
        {"cleared window", " ", " ", "\"\"", "\" \""},
        {"blanks around a length", " 9.62 ", " 9.62 ", "\" 9.62 \"", "\" 9.62 \""},
        // The barrel caption is stored without the escape, except that a
        // double quote, which would end the field early, becomes two apostrophes.
        {"a double quote", " 9\"62", " 9\"62 ", "\" 9''62\"", "\" 9''62 \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data data;
        data.weirWeirLength = c.weirCaption;
        data.barrelWeirLength = c.barrelCaption;
        std::string out = Written(data);
        EXPECT_NE(out.find(Marker + "4," + c.item4 + "\r\n"), std::string::npos) << out;
        EXPECT_NE(out.find(Marker + "9," + c.item9 + "\r\n"), std::string::npos) << out;
        // The reader puts back what was stored, apostrophes and blanks included.
        ProjectFileHarness::Outcome back = ReadRecords(out);
        ASSERT_EQ(back.result, Result::Complete) << back.error;
        // Stripping the enclosing quotes from the expected field gives the text the reader must
        // return.
        EXPECT_EQ(back.dropInlet.weirWeirLength, c.item4.substr(1, c.item4.size() - 2));
        EXPECT_EQ(back.dropInlet.barrelWeirLength, c.item9.substr(1, c.item9.size() - 2));
    }
}

TEST(DropInletSection, NoOptionSelectedWritesNoOptionRecord) {
    Data data;
    // Inputs come first as items 20 to 26, followed by the weir caption, the selections, the flag
    // and the barrel caption. The blank grids add no cell records, and no item 5 is written.
    EXPECT_EQ(Written(data), Marker + "20,\"\"\r\n" + Marker + "21,\"\"\r\n" + Marker +
                                 "22,\"\"\r\n" + Marker + "23,\"\"\r\n" + Marker + "24,\"\"\r\n" +
                                 Marker + "25,\"\"\r\n" + Marker + "26,\"\"\r\n" + Marker +
                                 "4,\"\"\r\n" + Marker + "6,0,0\r\n" + Marker + "7,0\r\n" + Marker +
                                 "8,0\r\n" + Marker + "9,\"\"\r\n");
}

TEST(DropInletSection, ReaderGrowsOnlyTheBarrelGridsAndDropsWhatIsOutOfRange) {
    using W = DropInletContents;
    struct Case {
        const char* name;
        std::string records;
        std::function<void(const W&)> check;
    };
    // MaxGridRow is the highest box or pipe row the reader grows a grid to. A row one past it is
    // dropped.
    const int cap = ProjectFileFormat::MaxGridRow;
    const std::vector<Case> cases = {
        {"box row 12 grows the grid to 13 rows, pipe row 5 to 6",
         Marker + "1,12,7,\"1.5\"\r\n" + Marker + "2,5,1,\"60\"\r\n",
         [](const W& w) {
             // Row 12 lands at index 11, because grid row 0 is the heading and is not held in the
             // contents.
             ASSERT_EQ(w.rcb.size(), 12u);
             EXPECT_EQ(w.rcb[11][7], "1.5");
             ASSERT_EQ(w.rcp.size(), 5u);
             EXPECT_EQ(w.rcp[4][1], "60");
         }},
        {"a weir row beyond the grid is dropped, never grown",
         Marker + "3,12,1,\"9\"\r\n" + Marker + "3,11,1,\"9\"\r\n" + Marker + "3,10,3,\"101\"\r\n",
         [](const W& w) {
             // The weir grid stays at ten rows, so rows 11 and 12 are dropped and only row 10, at
             // index 9, keeps its text.
             EXPECT_EQ(w.weirCalc.size(), 10u);
             EXPECT_EQ(w.weirCalc[9][3], "101");
         }},
        {"a box row at the cap", Marker + "1," + std::to_string(cap) + ",1,\"x\"\r\n",
         [cap](const W& w) { EXPECT_EQ(w.rcb.size(), static_cast<size_t>(cap)); }},
        {"a cell outside the columns grows no rows",
         Marker + "1,9,8,\"x\"\r\n" + Marker + "2,9,6,\"x\"\r\n",
         [](const W& w) {
             // Column 8 of the box grid and column 6 of the pipe grid lie past their last columns,
             // so row 9 is never grown in either grid.
             EXPECT_EQ(w.rcb.size(), 4u);
             EXPECT_EQ(w.rcp.size(), 4u);
         }},
        {"rows past the cap, below 1, column 0 and columns beyond",
         Marker + "1," + std::to_string(cap + 1) + ",1,\"x\"\r\n" + Marker +
             "2,2147483647,1,\"x\"\r\n" + Marker + "1,0,1,\"heading\"\r\n" + Marker +
             "1,1,0,\">>\"\r\n" + Marker + "2,1,6,\"x\"\r\n" + Marker + "3,1,4,\"x\"\r\n" + Marker +
             "3,-1,1,\"x\"\r\n",
         [](const W& w) {
             // rcb[0] is grid row 1. Its column 0 stays empty although a >> record was given for
             // it, and its column 1 stays empty although the row 0 heading record carried text.
             EXPECT_EQ(w.rcb.size(), 4u);
             EXPECT_EQ(w.rcp.size(), 4u);
             EXPECT_EQ(w.rcb[0][0], "");
             EXPECT_EQ(w.rcb[0][1], "");
         }},
        {"items 20 to 26 fill the inputs; 27, 15 and 0 are skipped",
         Marker + "20,\"150\"\r\n" + Marker + "26,\" 99 \"\r\n" + Marker + "27,\"x\"\r\n" + Marker +
             "15,\"x\"\r\n" + Marker + "0,\"x\"\r\n" + Marker + "21,\"108\"\r\n",
         [](const W& w) {
             // Item 20 fills input 1 and item 26 fills input 7. The reader keeps the blanks around
             // 99, since trimming happens on write.
             EXPECT_EQ(w.inputs,
                       (std::array<std::string, 7>{"150", "108", "", "", "", "", " 99 "}));
         }},
        {"option indexes outside 0 to 2 are ignored",
         Marker + "5,1\r\n" + Marker + "5,3\r\n" + Marker + "5,-1\r\n",
         [](const W& w) { EXPECT_EQ(w.weirOption, 1); }},
        {"selections, the flag and both captions",
         Marker + "6,2,4\r\n" + Marker + "7,11\r\n" + Marker + "8,5\r\n" + Marker +
             "4,\" .75\"\r\n" + Marker + "9,\" 0.75 \"\r\n",
         [](const W& w) {
             // Pipe grid row 4 is in range, so this barrel selection survives.
             EXPECT_EQ(std::pair(w.barrelSelectGrid, w.barrelSelectRow), std::pair(2, 4));
             EXPECT_EQ(w.weirSelectRow, 0); // row 11 is none of the weir grid's
             // A stored 5 leaves the flag unset.
             EXPECT_FALSE(w.includeMultipleBarrels);
             EXPECT_EQ(w.weirWeirLength, " .75");
             EXPECT_EQ(w.barrelWeirLength, " 0.75 ");
         }},
    };
    // Each case is read as its own project, so one case's records cannot affect another's.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFileHarness::Outcome outcome = ReadRecords(c.records);
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        c.check(outcome.dropInlet);
    }
}
