/*
 * Drives the three tailwater windows (cross section, rating curve and Q - Depth) inside the
 * running program. Each round trip fills a window, saves, runs File New, opens the file again and
 * compares the window's Contents before and after. SaveNewOpen checks that New really changed the
 * window, or a passing comparison would prove nothing. TailwaterRecords keeps only these three
 * sections' lines, so a saved file can be set against the golden file whatever the other sections
 * hold. The last test checks that a bad Q - Depth record is named and dropped while the rest of
 * the file still opens.
 */
#include "GoldenFiles.h"
#include "ProjectFixture.h"
#include "tailwater/FrmTailWaterCrossSection.h"
#include "tailwater/FrmTailWaterRatingCurve.h"
#include "tailwater/FrmTailwaterQDepth.h"

#include <QLineEdit>
#include <QPushButton>

#include <sstream>

namespace {

class TailwaterSectionsInProgram : public ProjectFileTest {
protected:
    // The fixture's own SetUp builds the windows, so it runs first and the three pointers are
    // taken from it after.
    void SetUp() override {
        ProjectFileTest::SetUp();
        channel = windows->tailwaterCrossSection;
        rating = windows->tailwaterRatingCurve;
        qDepth = windows->tailwaterQDepth;
    }

    // Save, File New (which must empty the window), Open.
    template <class Contents> void SaveNewOpen(const std::function<Contents()>& contents) {
        const Contents before = contents();
        SaveAs(Path("tailwater.twl"));
        New();
        // If New left the window unchanged, the equality after Open would pass without the file
        // being read at all.
        EXPECT_NE(contents(), before) << "File New left the window as it was";
        Open(Path("tailwater.twl"));
        EXPECT_TRUE(user.MessageTexts().empty());
        EXPECT_EQ(contents(), before);
    }

    // The records of sections 5 to 7 in a file, in file order.
    static std::vector<std::string> TailwaterRecords(const std::string& file) {
        std::vector<std::string> records;
        std::istringstream lines(file);
        // getline splits on "\n" and leaves the "\r" on each line, on both sides alike, so the
        // comparison is unaffected.
        for (std::string line; std::getline(lines, line);) {
            for (const char* marker :
                 {"\"TAILWATERCROSSSECTIONINFO432078\"", "\"TAILWATERRATINGCURVEINFO43582\"",
                  "\"TWQDEPTHINFO34853\""}) {
                // The marker includes its closing quote, so a line matches only a section whose
                // name ends exactly there.
                if (line.starts_with(marker)) {
                    records.push_back(line);
                }
            }
        }
        return records;
    }

    FrmTailWaterCrossSection* channel = nullptr;
    FrmTailWaterRatingCurve* rating = nullptr;
    FrmTailwaterQDepth* qDepth = nullptr;
};

// Every point of the grid, stations increasing, texts as typed but for the
// blanks the file does not keep.
TEST_F(TailwaterSectionsInProgram, AFiftyPointSectionComesBackWhole) {
    // For rows 1 to 50: the station is 5 × (r - 1), from 0 to 245. The elevation is 110 at both
    // ends and 100 + r % 3 between them, so r = 2 gives 102. A roughness is set only on rows 1,
    // 11, 21, 31 and 41.
    for (int r = 1; r <= CrossSectionContents::NumPoints; ++r) {
        channel->GrdXSection->SetTextMatrix(r, 1, QString::number(5 * (r - 1)));
        channel->GrdXSection->SetTextMatrix(
            r, 2, r == 1 || r == 50 ? "110" : QString::number(100 + r % 3));
        channel->GrdXSection->SetTextMatrix(r, 3, r % 10 == 1 ? "0.035" : "");
    }
    channel->TxtChannelSlope->setText("0.0015");
    channel->TxtLeftOBStation->setText("20");
    channel->TxtRightOBStation->setText("225");
    SaveNewOpen<CrossSectionContents>([this] { return channel->Contents(); });
}

TEST_F(TailwaterSectionsInProgram, AComputedRatingTableComesBackAsShownWithoutItsPlot) {
    // A four-point channel with banks at 105 and a bed at 100. With a step of 0.25, Compute fills
    // the 21 rows asserted below, 100 to 105 inclusive.
    const char* points[4][3] = {
        {"0", "105", "0.03"}, {"10", "100", ""}, {"30", "100", ""}, {"40", "105", ""}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            channel->GrdXSection->SetTextMatrix(r + 1, c + 1, points[r][c]);
        }
    }
    channel->TxtChannelSlope->setText("0.001");
    rating->TxtRCStepSize->setText("0.25");
    rating->CmdComputeRatingsCurve->click();
    ASSERT_EQ(rating->Contents().rows.size(), 21u);
    SaveNewOpen<RatingCurveContents>([this] { return rating->Contents(); });
    // The table returns as shown, but its plot is not restored by Open.
    EXPECT_EQ(rating->Curve().Plotted, 0);
}

TEST_F(TailwaterSectionsInProgram, TheQDepthGridsAndModeComeBack) {
    // Starting from the window's own contents keeps column 0 of the design rows, which Open does
    // not restore, so the final comparison can hold.
    QDepthContents shown = qDepth->Contents();
    shown.mode = 1;
    shown.qElev[0] = {"80.12", "1.5", "101.50"};
    shown.qElev[9][1] = "4";
    QDepthContents::DesignRow& last = shown.design[QDepthContents::RunoffChart][6];
    // last[0] is kept as the window showed it; only the other three cells change.
    last = {last[0], "2,250", "4.10", "104.10"};
    shown.design[QDepthContents::Yuld2001][7][1] = "3,100";
    shown.design[QDepthContents::Mavo1987][0][1] = "120";
    qDepth->Show(shown);
    SaveNewOpen<QDepthContents>([this] { return qDepth->Contents(); });
}

// The windows behind the hand-written golden file write its records, in file
// order between the site and standard designs sections.
TEST_F(TailwaterSectionsInProgram, TheWindowsWriteTheGoldenRecords) {
    // Each entry is a row number then station, elevation and roughness. Row 5 is blanks only, row
    // 6 is left untouched, and row 50 has a roughness alone.
    const char* points[][4] = {{"1", "0", "110", "0.03"}, {"2", "20", " 100", ""},
                               {"3", "40", "100", ""},    {"4", "60", "110", ""},
                               {"5", "  ", "", " "},      {"7", "75", "", ""},
                               {"50", "", "", "0.05"}};
    for (const auto& point : points) {
        for (int c = 1; c <= 3; ++c) {
            // point[0] is the grid row, taken from 1 as in the grid.
            channel->GrdXSection->SetTextMatrix(std::stoi(point[0]), c, point[c]);
        }
    }
    // The padded station is written as typed and comes back trimmed to "60", as checked below.
    channel->TxtRightOBStation->setText(" 60 ");
    channel->TxtChannelSlope->setText("0.001");
    RatingCurveContents table;
    table.stepSize = " 0.5";
    table.rows = {{"100.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                  {"100.50", "0.50", "9.97", "0.95", "10.50", "315.39"},
                  {"101.00", "1.00", "32.10", "1.46", "22.00", "1,015.05"}};
    rating->Show(table);
    QDepthContents grids = qDepth->Contents();
    grids.mode = 2;
    grids.qElev[0] = {"155.64", "2.50", " 102.5"};
    grids.qElev[1][0] = "  ";
    grids.qElev[2][2] = "101";
    QDepthContents::DesignRow& first = grids.design[QDepthContents::RunoffChart][0];
    first = {first[0], "50", "1.30", "101.30"};
    grids.design[QDepthContents::RunoffChart][2][1] = "1,250";
    grids.design[QDepthContents::Yuld2001][1][1] = "100";
    grids.design[QDepthContents::Mavo1987][5][1] = "3,400";
    qDepth->Show(grids);

    SaveAs(Path("tailwater.twl"));
    // Only the tailwater records are compared, so the other sections this window set writes do not
    // enter the comparison.
    EXPECT_EQ(TailwaterRecords(FileBytes(Path("tailwater.twl")).toStdString()),
              TailwaterRecords(ReadGolden("tailwater_small.twl")));

    // And the golden file opens into the same windows.
    const CrossSectionContents channelBefore = channel->Contents();
    const RatingCurveContents ratingBefore = rating->Contents();
    const QDepthContents qDepthBefore = qDepth->Contents();
    New();
    Open(QString::fromStdString(GoldenPath("tailwater_small.twl")));
    // Cells with blanks come back trimmed, so only row 7, which has none, is compared whole.
    EXPECT_EQ(channel->Contents().points[6], channelBefore.points[6]);
    EXPECT_EQ(channel->Contents().rightOBStation, "60");
    // The cleared table's four rows stay; the file fills the first three.
    std::vector<RatingCurveContents::RowCells> rows = rating->Contents().rows;
    // The cleared table keeps four rows and the file fills three of them, so the fourth is blank
    // and is popped before comparing.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back(), RatingCurveContents::RowCells{});
    rows.pop_back();
    EXPECT_EQ(rows, ratingBefore.rows);
    EXPECT_EQ(qDepth->Contents().design, qDepthBefore.design);
    EXPECT_EQ(qDepth->Contents().mode, 2);
}

// A Q - Depth record whose row is no number is dropped with the rest of its
// record and named; the section's next record and the sections after it
// still open.
TEST_F(TailwaterSectionsInProgram, ABadQDepthRecordIsDroppedAndReadingGoesOn) {
    const QString path = Path("bad q-depth record.twl");
    // The first record's row is "x". The second record, for row 1 and column 0, is good, and so is
    // the general design record after it.
    WriteBytes(path, ProjectFile("\"TWQDEPTHINFO34853\",2,x,1,\"5\"\r\n"
                                 "\"TWQDEPTHINFO34853\",2,1,0,\"80.12\"\r\n"
                                 "\"GENERALDESIGNINFO271829\",3,\"100.00\"\r\n"));
    Open(path);
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_TRUE(
        user.MessageTexts()[0].contains("1 of its records would be lost or changed by a "
                                        "save:\nType mismatch (line 4, section TWQDEPTHINFO34853, "
                                        "item 2)\n"));
    // After an open that reported lost records, no file is taken as the current one.
    ExpectCurrentFile("");
    const QDepthContents contents = qDepth->Contents();
    EXPECT_EQ(contents.qElev[0][0], "80.12");
    // Column 1 stays empty because the "5" went with its dropped record.
    EXPECT_EQ(contents.qElev[0][1], "");
    // The section after Q - Depth was still read.
    EXPECT_EQ(design->TxtInletInvertElevation->text(), "100.00");
}

} // namespace
