/*
 * Checks the scour hole section's writer and reader without a window. The contents hold two
 * designs, each with three inputs and eight results, and each text is written as a record of item
 * number, design index, a filler and the text. The tests compare the writer with a golden file and
 * with the 22 records of an empty window, and feed hand-made records to the reader to see which
 * are taken, which are dropped and which end the read.
 */
#include "project_file/ScourHoleSection.h"
#include "GoldenFiles.h"
#include "ProjectFileFrame.h"
#include "ProjectFileHarness.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RecordWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using ProjectFileHarness::Result;
using Data = ScourHoleContents;
using W = ScourHoleContents;

namespace {

using ProjectFileFrame::End;
using ProjectFileFrame::Header;
const std::string Marker = "\"NESCOURHOLEINFO620\",";

using Texts = std::array<std::string, 2>;

// The window behind tests/project_file/golden/scour_hole_small.twl: design 0
// of span 3, Q 180, TW 2 typed with blanks; the hidden copies hold an older
// Compute whose span had a double quote in it.
Data SmallDesign() {
    Data data;
    // Design 0's Q has blanks around it; design 1's span holds double quotes, which the read turns
    // into two single quotes.
    data.inputs = {{{" 180 ", "2", "3"}, {"1,200", "2", "3 \"ft\""}}};
    data.results[0] = {"3", "15", "1.5", "18", "1.47", "2.94", "Class B Riprap", "3.00"};
    data.results[1] = {"3", "24", "3", "27", "0.96", "1.93", "Class E Riprap", "2.00"};
    return data;
}

// Every text of the section, as a save writes them.
const auto Written = ProjectFileFrame::SectionRecords<ScourHoleSection>;

ProjectFileHarness::Outcome ReadRecords(const std::string& records) {
    return ProjectFileHarness::Read(Header + records + End);
}

} // namespace

TEST(ScourHoleSection, WritesTheGoldenFileByteForByte) {
    EXPECT_EQ(ProjectFileFrame::ProjectOf<ScourHoleSection>(SmallDesign()),
              ReadGolden("scour_hole_small.twl"));
}

TEST(ScourHoleSection, GoldenFileReadsBackEveryControl) {
    ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(ReadGolden("scour_hole_small.twl"));
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    const W& w = outcome.scourHole;
    // The blanks around design 0's Q are dropped on reading.
    EXPECT_EQ(Texts({w.inputs[0].designQ, w.inputs[1].designQ}), Texts({"180", "1,200"}));
    EXPECT_EQ(Texts({w.inputs[0].culvertDiam, w.inputs[1].culvertDiam}), Texts({"3", "3 ''ft''"}));
    EXPECT_EQ(Texts({w.results[0].cDim, w.results[1].cDim}), Texts({"18", "27"}));
    EXPECT_EQ(Texts({w.results[0].recD50, w.results[1].recD50}),
              Texts({"Class B Riprap", "Class E Riprap"}));
    EXPECT_EQ(Texts({w.results[0].recD, w.results[1].recD}), Texts({"3.00", "2.00"}));
}

TEST(ScourHoleSection, AnEmptyWindowWritesAllTwentyTwoRecords) {
    const std::string written = Written(Data{});
    std::string expected;
    // All eleven items of design 0 come before those of design 1, each with the filler 1 and an
    // empty text.
    for (int index : {0, 1}) {
        for (int item : {4, 5, 10, 11, 13, 14, 15, 16, 17, 18, 19}) {
            expected += Marker + std::to_string(item) + "," + std::to_string(index) + ",1,\"\"\r\n";
        }
    }
    EXPECT_EQ(written, expected);
    // Blank texts are stored empty.
    Data blanks;
    // A text of only blanks writes the same empty record as a text never set.
    blanks.results[1].recD50 = "   ";
    EXPECT_EQ(Written(blanks), expected);
}

TEST(ScourHoleSection, ReaderTakesIndexesZeroAndOneOnlyAndSkipsUnknownItems) {
    struct Case {
        const char* name;
        std::string records;
        std::function<void(const W&)> check;
    };
    const std::vector<Case> cases = {
        {"records in any order", Marker + "19,1,1,\"2.00\"\r\n" + Marker + "4,0,1,\"100\"\r\n",
         [](const W& w) {
             EXPECT_EQ(w.results[1].recD, "2.00");
             EXPECT_EQ(w.inputs[0].designQ, "100");
         }},
        {"indexes 2 and -1 are dropped",
         Marker + "4,2,1,\"x\"\r\n" + Marker + "4,-1,1,\"x\"\r\n" + Marker +
             "4,2147483647,1,\"x\"\r\n",
         [](const W& w) { EXPECT_EQ(Written(w), Written(W{})); }},
        {"the filler may be any integer", Marker + "16,1,7,\"0.96\"\r\n",
         [](const W& w) { EXPECT_EQ(w.results[1].calcD50, "0.96"); }},
        {"item 12 and other unknown items read nothing more",
         Marker + "12,0,1,\"x\"\r\n" + Marker + "0\r\n" + Marker + "20\r\n" + Marker +
             "5,0,1,\"2\"\r\n",
         [](const W& w) {
             W expected;
             expected.inputs[0].tailwaterDepth = "2";
             EXPECT_EQ(Written(w), Written(expected));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFileHarness::Outcome outcome = ReadRecords(c.records);
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        c.check(outcome.scourHole);
    }
}

TEST(ScourHoleSection, ARecordOfTheWrongKindEndsTheRead) {
    ProjectFileHarness::Outcome outcome =
        ReadRecords(Marker + "4,0,1,\"180\"\r\n" + Marker + "5,\"zero\",1,\"2\"\r\n" + Marker +
                    "10,0,1,\"3\"\r\n");
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(outcome.scourHole.inputs[0].designQ, "180");
    EXPECT_EQ(outcome.scourHole.inputs[0].culvertDiam, "");
}
