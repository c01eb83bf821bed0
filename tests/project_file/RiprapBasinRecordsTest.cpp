/*
 * Checks that the riprap basin section of the project file is written and read back correctly. A
 * filled window must match a golden file byte for byte, and that golden file must read back into
 * every control. A default window must write a fixed list of records, and the reader must drop bad
 * grid rows and values out of range. Test records are built as strings that start with Marker, and
 * for reading they are wrapped in the frame's Header and End.
 */
#include "project_file/RiprapBasinRecords.h"
#include "GoldenFiles.h"
#include "ProjectFileFrame.h"
#include "ProjectFileHarness.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RecordWriter.h"

#include <gtest/gtest.h>

#include <string>

using CulvertBasinRecords::Input;
using ProjectFileHarness::Result;
using RiprapBasinRecords::Box;
using RiprapBasinRecords::Data;

namespace {

using ProjectFileFrame::End;
using ProjectFileFrame::Header;
// Prefix that starts every record line of this section; the fields after it are separated by
// commas and the line ends in CRLF.
const std::string Marker = "\"HEC14RIPRAP857982\",";

// Boxes and inputs are arrays indexed by the enum value, so each enum value must stay below its
// array's size.
void Set(Data& data, Box box, const std::string& text) {
    data.boxes[static_cast<size_t>(box)] = text;
}

void Set(Data& data, Input input, const std::string& text) {
    data.inputs[static_cast<size_t>(input)] = text;
}

// The window behind tests/project_file/golden/riprap_basin_small.twl, as
// shown: a 36 in. pipe typed, twin barrels, no standard size chosen, a grid
// value with blanks around it and one holding quotes.
Data SmallBasin() {
    Data data;
    // Seventeen grid values, one for each row the writer emits as item 14; the padded " 1.77 "
    // comes back trimmed, and the embedded double quotes come back as pairs of single quotes.
    data.resultValues = {"1.50",         " 1.77 ", "26.8",  "18.0", "8.8",  "2.95",
                         "0.58",         "2.58",   "11.61", "6.46", "2.72", "2.58",
                         "Steep \"S2\"", "1.80",   "1.53",  "0.33", "0.98"};
    data.culvertTypeID = 1;
    data.inletID = 101;
    Set(data, Input::ManningN, " 0.012");
    Set(data, Input::KeInlet, " 0.5");
    // Only the first user size is filled; the other four stay empty.
    data.userSizes = {"36", "", "", "", ""};
    data.userNumBarrelsPosition = 1;
    data.userSizeOption = true;
    Set(data, Input::InletInvertElevation, "100");
    Set(data, Input::OutletInvertElevation, "99");
    Set(data, Input::CulvertBarrelLength, "100");
    Set(data, Box::ChannelBottomElevation, "98.5");
    Set(data, Input::DesignQ, "150");
    Set(data, Input::TailwaterDepth, "1.5");
    Set(data, Box::D50, "0.6");
    Set(data, Box::RecommendedD50, "CLASS E");
    Set(data, Box::CalculatedApproach, "1.8");
    Set(data, Box::RecommendedApproach, "3.0");
    Set(data, Box::CalculatedBasin, "1.2");
    Set(data, Box::RecommendedBasin, "2.0");
    Set(data, Box::W, "12.0");
    return data;
}

// Wraps bare records in the frame header and end so the harness parses them as a whole project.
ProjectFileHarness::Outcome ReadRecords(const std::string& records) {
    return ProjectFileHarness::Read(Header + records + End);
}

} // namespace

TEST(RiprapBasinSection, WritesTheGoldenFileByteForByte) {
    ProjectFileFormat::SectionTable sections;
    // Only section 14 is registered, so the written project holds just this section and its frame.
    sections.Register(
        14, {[](RecordWriter& out) { RiprapBasinRecords::Write(out, SmallBasin()); }, {}});
    EXPECT_EQ(ProjectFileFormat::WriteProject(sections), ReadGolden("riprap_basin_small.twl"));
}

TEST(RiprapBasinSection, GoldenFileReadsBackEveryControl) {
    ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(ReadGolden("riprap_basin_small.twl"));
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    const auto& w = outcome.riprapBasin;
    EXPECT_EQ(w.results[0], "1.50");
    EXPECT_EQ(w.results[1], "1.77");
    EXPECT_EQ(w.results[12], "Steep ''S2''");
    EXPECT_EQ(w.results[16], "0.98");
    // The third identifier is never set in SmallBasin and reads back as -1, the same value the
    // cleared window writes for each unset id.
    EXPECT_EQ(w.ids, (std::array<int, 3>{1, 101, -1}));
    EXPECT_EQ(w.inputs.at(Input::ManningN), " 0.012");
    EXPECT_EQ(w.userSizes[0], "36");
    EXPECT_EQ(w.barrelPosition, 1);
    EXPECT_EQ(w.sizeOption, 1);
    EXPECT_EQ(w.boxes.at(Box::ChannelBottomElevation), "98.5");
    EXPECT_EQ(w.inputs.at(Input::DesignQ), "150");
    EXPECT_EQ(w.inputs.at(Input::TailwaterDepth), "1.5");
    EXPECT_EQ(w.boxes.at(Box::D50), "0.6");
    EXPECT_EQ(w.boxes.at(Box::RecommendedD50), "CLASS E");
    EXPECT_EQ(w.boxes.at(Box::RecommendedBasin), "2.0");
    EXPECT_EQ(w.boxes.at(Box::W), "12.0");
    // Every input and box reads back from the golden file, even ones SmallBasin left blank, so
    // both maps are full size.
    EXPECT_EQ(w.inputs.size(), static_cast<size_t>(CulvertBasinRecords::NumInputs));
    EXPECT_EQ(w.boxes.size(), static_cast<size_t>(RiprapBasinRecords::NumBoxes));
}

// A cleared window: 17 grid records, then every other record but the user
// sizes; lists without a choice give the identifier section 11 gives.
TEST(RiprapBasinSection, ClearedWindowWritesEveryRecordButTheUserSizes) {
    RecordWriter out;
    RiprapBasinRecords::Write(out, Data{});
    std::string expected;
    for (int row = 0; row < 17; ++row) {
        expected += Marker + "14," + std::to_string(row) + ",\"\"\r\n";
    }
    // With a default Data, item 7 carries three -1 identifiers, item 11 a -1 position and item 12
    // a 0 option.
    expected += Marker + "7,-1,-1,-1\r\n" + Marker + "8,\"\"\r\n" + Marker + "9,\"\"\r\n" + Marker +
                "11,-1\r\n" + Marker + "12,0\r\n";
    for (int item : {3, 4, 5, 6}) {
        expected += Marker + std::to_string(item) + ",\"\"\r\n";
    }
    expected += Marker + "13,\"\",\"\",\"\"\r\n";
    for (int item : {15, 16, 17, 21, 22, 23}) {
        expected += Marker + std::to_string(item) + ",\"\"\r\n";
    }
    EXPECT_EQ(out.Output(), expected);
}

TEST(RiprapBasinSection, ReaderDropsRowsOutsideTheGridAndStopsAtUnknownItems) {
    ProjectFileHarness::Outcome outcome =
        ReadRecords(Marker + "14,17,\"x\"\r\n" + Marker + "14,-1,\"x\"\r\n" + Marker +
                    "14,0,\"2.10\"\r\n" + Marker + "10,5,\"9\"\r\n" + Marker + "12,2\r\n" + Marker +
                    "18,\"y\"\r\n" + Marker + "15,\"OUT OF RANGE\"\r\n");
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    const auto& w = outcome.riprapBasin;
    EXPECT_EQ(w.results[0], "2.10");
    EXPECT_EQ(w.results[16], "");
    // Item 10 with index 5 lies past the five user sizes, so no size is set; item 12 with value 2
    // leaves the option at 0.
    EXPECT_EQ(w.userSizes, (std::array<std::string, 5>{}));
    EXPECT_EQ(w.sizeOption, 0);
    // Only item 15, which comes after the unknown item 18, reaches the boxes, so the map holds
    // that one entry.
    EXPECT_EQ(w.boxes.size(), 1u);
    EXPECT_EQ(w.boxes.at(Box::RecommendedD50), "OUT OF RANGE");
}
