#include "tailwater/SectionPlotLabels.h"
#include "PlotRecording.h"

#include <string>
#include <vector>

namespace {

using SectionPlotLabels::Placed;

std::vector<int> RowsOf(const std::vector<Placed>& labels) {
    std::vector<int> rows;
    for (const Placed& label : labels) {
        rows.push_back(label.row);
    }
    return rows;
}

// Labels 80 twips a character: "LOB", "ROB" and "0.04" 240, 240 and 320
// wide, kept half a "0" (40) apart. A label closer than that to one already
// placed, on either side of it, takes the next row; one 40 clear keeps the
// row.
class SectionLabelRows : public PlotRecording {};

TEST_F(SectionLabelRows, LabelsCloserThanHalfACharacterTakeSeparateRows) {
    // The first bank label centred on 1000, from 880 to 1120.
    auto banks = [this](float second) {
        return SectionPlotLabels::BankLabels(surface, {{"LOB", 1000, -1}, {"ROB", second, +1}}, {});
    };
    // Three n labels centred between the marks: 1170, 1510 and 1850 with
    // marks 340 apart (20 between the labels), 1180, 1540 and 1900 with
    // marks 360 apart (40 between them).
    auto nLabels = [this](float apart) {
        std::vector<float> marks;
        for (int i = 0; i < 4; ++i) {
            marks.push_back(1000 + static_cast<float>(i) * apart);
        }
        return SectionPlotLabels::NLabels(surface, marks, {"0.04", "0.03", "0.05"});
    };
    struct Case {
        const char* what;
        std::vector<Placed> labels;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"a bank label 20 right of the other", banks(1120 + 20 + 120), {0, 1}},
        {"a bank label 40 right of the other", banks(1120 + 40 + 120), {0, 0}},
        {"a bank label 20 left of the other", banks(880 - 20 - 120), {0, 1}},
        {"a bank label 40 left of the other", banks(880 - 40 - 120), {0, 0}},
        {"bank labels over each other", banks(1100), {0, 1}},
        // The third is 20 from the second, but 360 clear of the first.
        {"n labels 20 apart", nLabels(340), {0, 1, 0}},
        {"n labels 40 apart", nLabels(360), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowsOf(c.labels), c.rows) << c.what;
    }
}

// A bank label on a mark line stands beside it, half a "0" clear, past any
// other line it would then touch. In single precision the label put beside its
// line can still touch it by a rounding step: it was moved to the same place
// for ever, and the program hung.
TEST_F(SectionLabelRows, ABankLabelEndsBesideItsLineWhereverTheLineFalls) {
    struct Case {
        const char* what;
        float fontPoints; // 8: "0" 80, half of it 40, "ROB" 240
        SectionPlotLabels::Bank bank;
        std::vector<float> marks;
        float left;
    };
    // 2^-11 is the spacing of single precision just below 8192 twips, 2^-10
    // just above it.
    constexpr float justPast8152 = 8152 + 0x1p-11f;
    const Case cases[] = {
        // Beside 1000 (1040 to 1280), it would touch 1300: past that too.
        {"a label moved past a second line", 8, {"ROB", 1000, +1}, {1000, 1300}, 1340},
        {"the second line met first", 8, {"ROB", 1000, +1}, {1300, 1000}, 1340},
        // Each line met before the one that moves the label onto it: a pass
        // for each line the label is moved past.
        {"three lines met from the farthest", 8, {"ROB", 1000, +1}, {1900, 1600, 1300, 1000}, 1940},
        // 8152 + 2^-11 + 40 lies halfway between 8192 and the next value up,
        // and rounds to the even one, 8192; 8192 - 40 is just left of the line.
        {"a right bank line 2^-11 past 8152", 8, {"ROB", justPast8152, +1}, {justPast8152}, 8192},
        // A font whose "0" is 99.6 wide, as Times New Roman 10 is on paper:
        // the label's left edge, 1372.6002 - 49.8 - 298.8 = 1024.0002, rounds
        // up, and 298.8 + 49.8 right of it rounds past the line.
        {"a left bank whose label rounds back onto its line",
         9.96f,
         {"LOB", 0x1.57266ap+10f, -1},
         {0x1.57266ap+10f},
         1024.0002f},
    };
    for (const Case& c : cases) {
        surface.SetFont({"MS Sans Serif", c.fontPoints, false});
        const std::vector<Placed> placed =
            SectionPlotLabels::BankLabels(surface, {c.bank}, c.marks);
        ASSERT_EQ(placed.size(), 1u) << c.what;
        EXPECT_NEAR(placed[0].left, c.left, 0.001) << c.what;
        EXPECT_EQ(placed[0].row, 0) << c.what;
    }
}

} // namespace
