/*
 * Tests the writers and readers of the three tailwater sections apart from the windows. The
 * contents behind the golden file must write it byte for byte, and reading it back must give each
 * control. Hand-built records, wrapped in the shared header and end, show which rows and items the
 * readers take and which they skip. outcome.skipped counts the records a reader passed over while
 * the read still completed. Rating rows are checked across a parameter set that runs from inside
 * the cleared table to past the cap on rows.
 */
#include "GoldenFiles.h"
#include "ProjectFileFrame.h"
#include "ProjectFileHarness.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RecordWriter.h"
#include "project_file/TWCrossSectionSection.h"
#include "project_file/TWQDepthSection.h"
#include "project_file/TWRatingCurveSection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ProjectFileHarness::Result;

namespace {

using ProjectFileFrame::End;
using ProjectFileFrame::Header;
// Items, as the records below use them: for Channel, 1 is a point (row, station, elevation,
// roughness) and 4 the slope. For Rating, 2 is the step size and 3 a table row. For QDepth, 1 is
// the mode and 2, 4 and 5 are grid cells given by row and column.
const std::string Channel = "\"TAILWATERCROSSSECTIONINFO432078\",";
const std::string Rating = "\"TAILWATERRATINGCURVEINFO43582\",";
const std::string QDepth = "\"TWQDEPTHINFO34853\",";

// The windows behind tests/project_file/golden/tailwater_small.twl, as shown.
CrossSectionContents SmallChannel() {
    CrossSectionContents data;
    // Fifty entries, so rows 1 to 50 of the grid sit at indices 0 to 49.
    data.points.resize(CrossSectionContents::NumPoints);
    data.points[0] = {"0", "110", "0.03"};
    // The writer keeps this leading blank; only the reader trims.
    data.points[1] = {"20", " 100", ""};
    data.points[2] = {"40", "100", ""};
    data.points[3] = {"60", "110", ""};
    data.points[4] = {"  ", "", " "}; // blanks only: not written
    data.points[6] = {"75", "", ""};
    data.points[49] = {"", "", "0.05"};
    data.leftOBStation = "";
    data.rightOBStation = " 60 ";
    data.channelSlope = "0.001";
    return data;
}

RatingCurveContents SmallRatingTable() {
    RatingCurveContents data;
    data.stepSize = " 0.5";
    // The comma in "1,015.05" sits inside the quotes and stays one cell.
    data.rows = {{"100.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                 {"100.50", "0.50", "9.97", "0.95", "10.50", "315.39"},
                 {"101.00", "1.00", "32.10", "1.46", "22.00", "1,015.05"}};
    return data;
}

QDepthContents SmallQDepth() {
    QDepthContents data;
    data.mode = 2;
    // Ten Q - elevation rows. The three design grids are sized 7, 8 and 6 rows below, and the
    // first cell of each design row is its return period.
    data.qElev.resize(10);
    data.qElev[0] = {"155.64", "2.50", " 102.5"};
    data.qElev[1] = {"  ", "", ""};
    data.qElev[2] = {"", "", "101"};
    auto& runoffChart = data.design[QDepthContents::RunoffChart];
    runoffChart.resize(7);
    runoffChart[0] = {"2", "50", "1.30", "101.30"};
    runoffChart[2] = {"10", "1,250", "", ""};
    auto& yuld2001 = data.design[QDepthContents::Yuld2001];
    yuld2001.resize(8);
    yuld2001[1] = {"5", "100", "", ""};
    auto& mavo1987 = data.design[QDepthContents::Mavo1987];
    mavo1987.resize(6);
    mavo1987[5] = {"100", "3,400", "", ""};
    return data;
}

const auto WrittenChannel = ProjectFileFrame::SectionRecords<TWCrossSectionSection>;
const auto WrittenRating = ProjectFileFrame::SectionRecords<TWRatingCurveSection>;
const auto WrittenQDepth = ProjectFileFrame::SectionRecords<TWQDepthSection>;
ProjectFileHarness::Outcome ReadRecords(const std::string& records) {
    return ProjectFileHarness::Read(Header + records + End);
}

} // namespace

// The parentheses keep the template's commas from splitting the macro's arguments.
TEST(TailwaterSections, WriteTheGoldenFileByteForByte) {
    EXPECT_EQ(
        (ProjectFileFrame::ProjectOf<TWCrossSectionSection, TWRatingCurveSection, TWQDepthSection>(
            SmallChannel(), SmallRatingTable(), SmallQDepth())),
        ReadGolden("tailwater_small.twl"));
}

TEST(TailwaterSections, GoldenFileReadsBackEveryControl) {
    const ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(ReadGolden("tailwater_small.twl"));
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;

    const auto& channel = outcome.crossSection;
    using Point = CrossSectionContents::PointCells;
    // Rows 1 to 50, from index 0.
    EXPECT_EQ(channel.points[0], (Point{"0", "110", "0.03"}));
    EXPECT_EQ(channel.points[3], (Point{"60", "110", ""}));
    // A blanks-only point is not written, so it reads back as three empty cells.
    EXPECT_EQ(channel.points[4], Point{});
    EXPECT_EQ(channel.points[6], (Point{"75", "", ""}));
    EXPECT_EQ(channel.points[49], (Point{"", "", "0.05"}));
    EXPECT_EQ(channel.leftOBStation, "");
    EXPECT_EQ(channel.rightOBStation, "60");
    EXPECT_EQ(channel.channelSlope, "0.001");

    const auto& rating = outcome.ratingCurve;
    EXPECT_EQ(rating.stepSize, "0.5");
    // The cleared table's four rows, the file filling the first three.
    ASSERT_EQ(rating.rows.size(), 4u);
    EXPECT_EQ(rating.rows[2], SmallRatingTable().rows[2]);

    const auto& qDepth = outcome.qDepth;
    EXPECT_EQ(qDepth.mode, 2);
    using QElevRow = QDepthContents::QElevRow;
    using DesignRow = QDepthContents::DesignRow;
    // The stored " 102.5" comes back trimmed.
    EXPECT_EQ(qDepth.qElev[0], (QElevRow{"155.64", "2.50", "102.5"}));
    EXPECT_EQ(qDepth.qElev[2], (QElevRow{"", "", "101"}));
    // The return periods are not read.
    const auto& design = qDepth.design;
    EXPECT_EQ(design[QDepthContents::RunoffChart][0], (DesignRow{"", "50", "1.30", "101.30"}));
    EXPECT_EQ(design[QDepthContents::RunoffChart][2], (DesignRow{"", "1,250", "", ""}));
    EXPECT_EQ(design[QDepthContents::Yuld2001][1], (DesignRow{"", "100", "", ""}));
    EXPECT_EQ(design[QDepthContents::Mavo1987][5], (DesignRow{"", "3,400", "", ""}));
}

// The grid holds 50 points and the writer writes any of them: the reader
// takes every row it can write, and only those.
TEST(TailwaterSections, ChannelPointsInRowsOneToFiftyReadBackAndOthersAreIgnored) {
    // Points at rows 50, 51, 0 and -1, then the slope, an unknown item 9, and finally row 1.
    const ProjectFileHarness::Outcome outcome = ReadRecords(
        Channel + "1,50,\"90\",\"104\",\"0.04\"\r\n" + Channel + "1,51,\"95\",\"105\",\"\"\r\n" +
        Channel + "1,0,\"1\",\"2\",\"3\"\r\n" + Channel + "1,-1,\"1\",\"2\",\"3\"\r\n" + Channel +
        "4,\"0.002\"\r\n" + Channel + "9,\"x\"\r\n" + Channel + "1,1,\"0\",\"105\",\"\"\r\n");
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    // Rows 51, 0 and -1 and item 9.
    EXPECT_EQ(outcome.skipped.Count(), 4u);
    const auto& points = outcome.crossSection.points;
    // Rows 0, -1 and 51 neither land anywhere nor grow the list past fifty.
    ASSERT_EQ(points.size(), 50u);
    EXPECT_EQ(points[49], (CrossSectionContents::PointCells{"90", "104", "0.04"}));
    EXPECT_EQ(points[0], (CrossSectionContents::PointCells{"0", "105", ""}));
    EXPECT_EQ(outcome.crossSection.channelSlope, "0.002");
}

TEST(TailwaterSections, AFiftyPointSectionWritesEveryPoint) {
    CrossSectionContents data;
    for (int r = 1; r <= CrossSectionContents::NumPoints; ++r) {
        // Station 10 × r, so row 1 is "10" and row 50 is "500", each one distinct and checked on
        // read-back.
        data.points.push_back({std::to_string(10 * r), "100", r == 1 ? "0.035" : ""});
    }
    const ProjectFileHarness::Outcome outcome = ReadRecords(WrittenChannel(data));
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    for (int r = 1; r <= CrossSectionContents::NumPoints; ++r) {
        EXPECT_EQ(outcome.crossSection.points[r - 1][0], std::to_string(10 * r)) << "row " << r;
    }
}

TEST(TailwaterSections, ARatingTableWithoutAFirstDepthIsNotWritten) {
    RatingCurveContents data;
    data.stepSize = "1";
    data.rows = {{"100.00", "  ", "5.00", "", "", ""}, {"101.00", "1.00", "", "", "", ""}};
    // The first row's depth is blanks only, so no table row is written; the step size record is
    // still written.
    EXPECT_EQ(WrittenRating(data), Rating + "2,\"1\"\r\n");
}

TEST(TailwaterSections, RatingCellsKeepTheirBlanksAndLoseTheirQuotes) {
    RatingCurveContents data;
    data.rows = {{" 100.00", "0.00 ", "   ", "a\"b", "", ""}};
    // A cell of blanks only is written empty, others keep their blanks, and the double quote
    // becomes two apostrophes.
    EXPECT_EQ(WrittenRating(data), Rating + "2,\"\"\r\n" + Rating +
                                       "3,1,\" 100.00\",\"0.00 \",\"\",\"a''b\",\"\",\"\"\r\n");
}

// With a depth in its first row, the table is written to its last row, blank
// rows and all, so that every row keeps its place.
TEST(TailwaterSections, EveryRowOfATableWithAFirstDepthIsWritten) {
    RatingCurveContents data;
    data.rows = {{"100.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, {}, {"101.00"}};
    EXPECT_EQ(WrittenRating(data),
              Rating + "2,\"\"\r\n" + Rating +
                  "3,1,\"100.00\",\"0.00\",\"0.00\",\"0.00\",\"0.00\",\"0.00\"\r\n" + Rating +
                  "3,2,\"\",\"\",\"\",\"\",\"\",\"\"\r\n" + Rating +
                  "3,3,\"101.00\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

// rowsAfter is how many data rows the table holds after the read, not a row number.
struct RatingRowCase {
    const char* name;
    int row;
    size_t rowsAfter; // data rows
};

class RatingRows : public ::testing::TestWithParam<RatingRowCase> {};

// Rows from 1 to the most rows a rating table has are taken, growing the grid
// as needed; rows below 1 and above that are dropped.
TEST_P(RatingRows, GrowTheGridOrAreIgnored) {
    const RatingRowCase& c = GetParam();
    // The step size record comes after the row record, so the test also shows that reading goes on
    // after a dropped row.
    const ProjectFileHarness::Outcome outcome =
        ReadRecords(Rating + "3," + std::to_string(c.row) +
                    ",\"101.00\",\"1.00\",\"32.10\",\"1.46\",\"22.00\",\"1,015.05\"\r\n" + Rating +
                    "2,\"0.25\"\r\n");
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    const auto& rating = outcome.ratingCurve;
    // Traced through the cases: row 2 fits the four cleared rows and leaves four. Row 40 grows the
    // table to 40 and row 9999 to 9999. Rows 10000, 0 and -3 are dropped, leaving four.
    EXPECT_EQ(rating.rows.size(), c.rowsAfter);
    EXPECT_EQ(rating.stepSize, "0.25");
    if (c.row >= 1 && c.row <= TailWaterMod::MaxRatingCurveRows) {
        EXPECT_EQ(rating.rows[c.row - 1][5], "1,015.05");
    }
}

// The last argument turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(Records, RatingRows,
                         ::testing::Values(RatingRowCase{"InsideTheGrid", 2, 4},
                                           RatingRowCase{"Row40", 40, 40},
                                           RatingRowCase{"LastAllowed", 9999, 9999},
                                           RatingRowCase{"PastTheCap", 10000, 4},
                                           RatingRowCase{"Zero", 0, 4},
                                           RatingRowCase{"Negative", -3, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TailwaterSections, QDepthWritesNoModeWhenNoneIsSelected) {
    QDepthContents data;
    data.qElev.resize(10);
    data.qElev[9][1] = "0.5";
    // Only the non-blank cell is written, at row 10, column 1. No mode record is written because
    // none is selected.
    EXPECT_EQ(WrittenQDepth(data), QDepth + "2,10,1,\"0.5\"\r\n");
}

TEST(TailwaterSections, QDepthRecordsOutsideTheirGridsAreIgnored) {
    const ProjectFileHarness::Outcome outcome = ReadRecords(
        QDepth + "2,1,0,\"75\"\r\n" +  // Q column of the Q-elevation grid: taken
        QDepth + "3,1,0,\"999\"\r\n" + // a return period: never read
        QDepth + "4,8,3,\"102.04\"\r\n" + QDepth + "4,9,1,\"1\"\r\n" + // 9 is past the last row
        QDepth + "5,1,4,\"x\"\r\n" + QDepth + "2,0,1,\"Depth\"\r\n" + QDepth + "1,3\r\n" + QDepth +
        "1,1\r\n" + QDepth + "6,1,1,\"x\"\r\n" + QDepth + "1,-1\r\n");
    // The records skipped are item 3 at column 0, item 4 at row 9, item 5 at column 4, item 2 at
    // row 0, the modes 3 and -1, and the unknown item 6.
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    // Item 3 column 0, item 4 row 9, item 5 column 4, item 2 row 0, modes 3
    // and -1, item 6.
    EXPECT_EQ(outcome.skipped.Count(), 7u);
    const auto& w = outcome.qDepth;
    EXPECT_EQ(w.qElev[0][0], "75");
    EXPECT_EQ(w.design[QDepthContents::RunoffChart][0][0], "");
    EXPECT_EQ(w.design[QDepthContents::Yuld2001][7][3], "102.04");
    // The mode records read 3, then 1, then -1. Only the 1 is taken, and the values dropped around
    // it do not overwrite it.
    EXPECT_EQ(w.mode, 1);
}
