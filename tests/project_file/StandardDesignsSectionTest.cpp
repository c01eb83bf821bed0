/*
 * Tests the standard designs section on its own, with no window. Hand-filled contents are written
 * and compared byte for byte with a golden file, and records are read back through the harness.
 * Records to read are built as the marker, an item number and its values, and ReadRecords wraps
 * them in the shared header and end. The cases pin down where the reader drops a cell, grows a
 * grid, takes the last selection pair, and when one faulty record ends the whole read.
 */
#include "project_file/StandardDesignsSection.h"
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
using Data = StandardDesignsContents;

namespace {

using ProjectFileFrame::End;
using ProjectFileFrame::Header;
// Every record of the section starts with this quoted name and a comma. The item number follows
// it: 1, 2, 3 and 27 are the input boxes, 8 is the multiple-barrel box, 10 is the grid and row of
// the selection, and 4, 5, 6, 7 and 11 are cells of grids 1 to 5.
const std::string Marker = "\"VSHASTANDARDDESIGNINFO2379\",";

using Row = std::vector<std::string>;

// Each row is cut or padded with blanks to cols cells, and blank rows are added until there are
// four. So Grid(8, {}) gives four rows of eight empty strings, the shape of an untouched grid.
Data::GridCells Grid(int cols, std::vector<Row> rows) {
    for (Row& row : rows) {
        row.resize(static_cast<size_t>(cols));
    }
    while (rows.size() < 4) {
        rows.emplace_back(static_cast<size_t>(cols));
    }
    return rows;
}

// The window behind tests/project_file/golden/standard_designs_small.twl, as shown.
Data SmallDesigns() {
    Data data;
    // The blanks stay in here, because the writer keeps them; the read-back test expects "250", so
    // the reader trims.
    data.totalQ = "  250 ";
    data.hMax = "2.5";
    data.hMin = "0";
    data.inletInvertElev = "";
    data.includeMultipleBarrels = true;
    // The ">>" in column 0 marks the selected design. It is not written, and it comes back only
    // through selectedGrid and selectedRow.
    data.grids[0] = Grid(7, {{">>", "Single", "48", "1.20", "1.30", "5.20", "105.20"},
                             // four barrels as the grid writes them, digits in place of a word
                             {"", "4", "36", " 0.10 ", "1.03", "3.10", "103.10"},
                             {},
                             {"", "", "  ", "", "", "", "x"}});
    data.grids[1] = Grid(7, {{"", "None"}});
    data.grids[2] = Grid(8, {});
    data.grids[3] = Grid(8, {{"", "Twin", "73", "45", "-0.25", "0.95", "3.54", "103.54"}});
    // The writer turns the double quote into two apostrophes, so this cell reads back as "60''".
    data.grids[4] = Grid(8, {{"", "Single", "60\"", "45"}});
    // Grids and rows are counted from 1, so this pair names grid 1's first data row, the one
    // showing ">>".
    data.selectedGrid = 1;
    data.selectedRow = 1;
    return data;
}

// Gives only the records this section writes for given contents, with no header or end around
// them.
const auto Written = ProjectFileFrame::SectionRecords<StandardDesignsSection>;

ProjectFileHarness::Outcome ReadRecords(const std::string& records) {
    return ProjectFileHarness::Read(Header + records + End);
}

} // namespace

TEST(StandardDesignsSection, WritesTheGoldenFileByteForByte) {
    EXPECT_EQ(ProjectFileFrame::ProjectOf<StandardDesignsSection>(SmallDesigns()),
              ReadGolden("standard_designs_small.twl"));
}

TEST(StandardDesignsSection, GoldenFileReadsBackEveryControl) {
    ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(ReadGolden("standard_designs_small.twl"));
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    const auto& w = outcome.standardDesigns;
    EXPECT_EQ(w.totalQ, "250");
    EXPECT_EQ(w.hMax, "2.5");
    EXPECT_EQ(w.hMin, "0");
    EXPECT_EQ(w.inletInvertElev, "");
    EXPECT_TRUE(w.includeMultipleBarrels);
    // Column 0 is never stored: the mark comes back through the selection.
    EXPECT_EQ(w.Grid(1)[0], Row({"", "Single", "48", "1.20", "1.30", "5.20", "105.20"}));
    // The padded " 0.10 " comes back trimmed to "0.10".
    EXPECT_EQ(w.Grid(1)[1], Row({"", "4", "36", "0.10", "1.03", "3.10", "103.10"}));
    EXPECT_EQ(w.Grid(1)[2], Row(7));
    // A cell of blanks only comes back empty.
    EXPECT_EQ(w.Grid(1)[3], Row({"", "", "", "", "", "", "x"}));
    EXPECT_EQ(w.Grid(2)[0], Row({"", "None", "", "", "", "", ""}));
    EXPECT_EQ(w.Grid(3)[0], Row(8));
    EXPECT_EQ(w.Grid(4)[0], Row({"", "Twin", "73", "45", "-0.25", "0.95", "3.54", "103.54"}));
    EXPECT_EQ(w.Grid(5)[0], Row({"", "Single", "60''", "45", "", "", "", ""}));
    EXPECT_EQ(w.selectedGrid, 1);
    EXPECT_EQ(w.selectedRow, 1);
}

// With every grid blank, no cell records are written. Each input box is still written as an empty
// quoted string, along with an unticked box and a 0,0 selection.
TEST(StandardDesignsSection, AFreshWindowWritesItsInputsBoxAndNoSelection) {
    Data empty;
    for (int g = 0; g < 5; ++g) {
        empty.grids[static_cast<size_t>(g)] = Grid(g < 2 ? 7 : 8, {});
    }
    EXPECT_EQ(Written(empty), Marker + "1,\"\"\r\n" + Marker + "2,\"\"\r\n" + Marker +
                                  "3,\"\"\r\n" + Marker + "27,\"\"\r\n" + Marker + "8,0\r\n" +
                                  Marker + "10,0,0\r\n");
}

TEST(StandardDesignsSection, ReaderDropsCellsOutOfRangeAndGrowsGridsUpToTheCap) {
    struct Case {
        const char* name;
        std::string records;
        std::function<void(const Data&)> check;
    };
    // A row at cap grows a grid to cap rows, its last at index cap - 1; a row of cap + 1 is
    // dropped.
    const int cap = ProjectFileFormat::MaxGridRow;
    using W = Data;
    const std::vector<Case> cases = {
        {"a row below the last grows the grid to that row plus one",
         Marker + "6,9,7,\"104.00\"\r\n",
         [](const W& w) {
             // Rows in the file count from 1, so row 9 lands at index 8 and the vector holds nine
             // rows.
             ASSERT_EQ(w.Grid(3).size(), 9u);
             EXPECT_EQ(w.Grid(3)[8][7], "104.00");
         }},
        {"a row at the cap", Marker + "11," + std::to_string(cap) + ",1,\"x\"\r\n",
         [cap](const W& w) {
             ASSERT_EQ(w.Grid(5).size(), static_cast<size_t>(cap));
             EXPECT_EQ(w.Grid(5)[cap - 1][1], "x");
         }},
        {"column 0, the heading row, negative rows and columns past the last",
         Marker + "4,1,0,\">>\"\r\n" + Marker + "4,0,1,\"heading\"\r\n" + Marker +
             "5,-2,1,\"x\"\r\n" + Marker + "5,1,7,\"x\"\r\n" + Marker + "7,1,-1,\"x\"\r\n" +
             Marker + "7," + std::to_string(cap + 1) + ",1,\"x\"\r\n",
         [](const W& w) {
             // Every one of these records is dropped, so the grids stay exactly as the harness's
             // cleared window.
             EXPECT_EQ(w.grids, ProjectFileHarness::ClearedStandardDesigns().grids);
         }},
        // Read before its column is known to be outside, a row below the last
        // would have grown the grid.
        {"a column past the last in a row below the last grows nothing",
         Marker + "4,9,7,\"x\"\r\n" + Marker + "6,9,0,\"x\"\r\n",
         [](const W& w) {
             // The column is checked before the grid grows, so row 9 never appears even though it
             // lies below the last row.
             EXPECT_EQ(w.grids, ProjectFileHarness::ClearedStandardDesigns().grids);
         }},
        {"the last column of an eight-column grid is kept", Marker + "6,1,7,\"103.00\"\r\n",
         [](const W& w) { EXPECT_EQ(w.Grid(3)[0][7], "103.00"); }},
        {"only 1 ticks the multiple-barrel box, 0 and 2 leave it",
         Marker + "8,0\r\n" + Marker + "8,2\r\n",
         [](const W& w) { EXPECT_FALSE(w.includeMultipleBarrels); }},
        {"0 and 2 leave the box ticked by a 1 before them",
         Marker + "8,1\r\n" + Marker + "8,0\r\n" + Marker + "8,2\r\n",
         [](const W& w) { EXPECT_TRUE(w.includeMultipleBarrels); }},
        // The window takes the last, and once the file is read drops a pair
        // that names no design: it marks none.
        {"the last selection pair is taken, and none where it names no design",
         Marker + "10,0,0\r\n" + Marker + "10,3,-4\r\n" + Marker + "10,9,1\r\n",
         [](const W& w) {
             // The last pair, 9,1, names grid 9, which does not exist, so the selection falls back
             // to 0,0 rather than to the earlier 3,-4 or 0,0.
             EXPECT_EQ(w.selectedGrid, 0);
             EXPECT_EQ(w.selectedRow, 0);
         }},
        {"the last selection pair is taken where it names a design",
         Marker + "10,9,1\r\n" + Marker + "10,2,3\r\n",
         [](const W& w) {
             EXPECT_EQ(w.selectedGrid, 2);
             EXPECT_EQ(w.selectedRow, 3);
         }},
        {"an unknown item reads nothing more", Marker + "9,\"x\"\r\n" + Marker + "2,\"3.0\"\r\n",
         [](const W& w) { EXPECT_EQ(w.hMax, "3.0"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is read as a whole file of its own, and SCOPED_TRACE names the case whose
        // check fails.
        ProjectFileHarness::Outcome outcome = ReadRecords(c.records);
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        c.check(outcome.standardDesigns);
    }
}

TEST(StandardDesignsSection, AFaultEndsTheWholeRead) {
    ProjectFileHarness::Outcome outcome =
        ReadRecords(Marker + "4,1,one,\"Single\"\r\n" + Marker + "1,\"never read\"\r\n");
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(outcome.error, "Type mismatch (line 4, section VSHASTANDARDDESIGNINFO2379, item 4)");
    EXPECT_EQ(outcome.standardDesigns.totalQ, "");
}
