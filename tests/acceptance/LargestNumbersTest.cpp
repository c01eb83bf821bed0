/*
 * Acceptance tests that type the largest values the design windows accept into the example
 * project, run their computations and check that every resulting number fits where it is shown or
 * printed. Each test fills boxes or grid cells, presses compute buttons through Click, which fails
 * on any message shown, and ends with ExpectEveryNumberWholeAndClear for its scene. That check
 * measures labels, boxes, grid cells and plot texts of fourteen windows against their room, and
 * prints every report to a TwipsPrinter to collect text faults. SetUp first plots the cross
 * section and computes the rating curve on the opened project.
 */
#include "ProjectFixture.h"
#include "ReportPageChecks.h"
#include "hydrology/FrmUSGSRegression.h"
#include "hydrology/FrmVoskRunoffChart.h"
#include "hydrology/frmUSGSMavo1987.h"
#include "inlets/FrmDropInletDesign.h"
#include "inlets/FrmTaperedInletDesign.h"
#include "outlet_protection/CulvertInputBlock.h"
#include "outlet_protection/frmNEPlungeBasin.h"
#include "outlet_protection/frmNEScourDesignPlot.h"
#include "platform/FlexGrid.h"
#include "platform/PlotCanvas.h"
#include "platform/Printers.h"
#include "platform/ReportJob.h"
#include "platform/TwipsPrinterFixedMetrics.h"
#include "riprap_basin/frmHec14RipRap.h"
#include "standard_designs/FrmVSHAStandardDesigns.h"
#include "tailwater/FrmTailwaterQDepth.h"
#include "tailwater/QDepthComputation.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <initializer_list>
#include <utility>

namespace {

using namespace ReportPageChecks;

const QString ExampleProject = TW_EXAMPLE_PROJECT;

// A text that shows a number. The scour hole section's slope labels "3:1"
// stand on their slopes by design.
bool ShowsANumber(const QString& text) {
    // True for any text holding at least one digit, except the exact text "3:1": "12.5 ft" counts,
    // while "ft" and "3:1" do not.
    return text != "3:1" &&
           std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Sets each box's text directly, in list order, rather than sending key presses.
void Type(std::initializer_list<std::pair<QLineEdit*, const char*>> boxes) {
    for (const auto& [box, text] : boxes) {
        box->setText(text);
    }
}

// The example project with the largest values the windows take typed into
// them, one window (or one road through several) at a time.
class LargestNumbers : public ProjectFileTest {
protected:
    // Opens the example project and computes its cross section and rating curve. The ASSERT stops
    // the test if either step showed a message, so later failures are never blamed on a broken
    // start.
    void SetUp() override {
        ProjectFileTest::SetUp();
        Open(ExampleProject);
        windows->tailwaterCrossSection->CmdPlotXSection_Click();
        windows->tailwaterRatingCurve->CmdComputeRatingsCurve_Click();
        ASSERT_TRUE(user.MessageTexts().empty());
    }

    // The printed check runs before the on-screen one. Both use EXPECT rather than ASSERT, so a
    // single scene reports every fault it finds.
    void ExpectEveryNumberWholeAndClear(const char* scene) {
        ExpectEveryPrintedNumberWholeAndClear(scene);
        ExpectEveryShownNumberWhole(scene);
    }

    // Every number on screen in full: in its label, box or grid cell, and on
    // the plots' pictures.
    void ExpectEveryShownNumberWhole(const char* scene) {
        const auto& w = *windows;
        const QWidget* tools[] = {w.genDesign,
                                  w.voskRunoffChart,
                                  w.usgsRegression,
                                  w.usgsMavo1987,
                                  w.tailwaterQDepth,
                                  w.tailwaterCrossSection,
                                  w.tailwaterRatingCurve,
                                  w.standardDesigns,
                                  w.taperedInlet,
                                  w.dropInlet,
                                  w.scourHole,
                                  w.scourHolePlot,
                                  w.plungeBasin,
                                  w.riprapBasin};
        for (const QWidget* tool : tools) {
            SCOPED_TRACE(std::string(scene) + ", " + tool->metaObject()->className());
            // Labels hidden within their window are skipped. A visible label's text, measured in
            // its own font, must fit its contents rectangle.
            for (const QLabel* label : tool->findChildren<QLabel*>()) {
                if (label->isVisibleTo(tool) && ShowsANumber(label->text())) {
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                              label->contentsRect().width())
                        << "label \"" << label->text().toStdString() << "\"";
                }
            }
            for (const QLineEdit* box : tool->findChildren<QLineEdit*>()) {
                if (box->isVisibleTo(tool) && ShowsANumber(box->text())) {
                    // The frame and the box's own margin of 2 either side.
                    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
                    // The box needs room for the text plus both frames and 4 more pixels. With a
                    // frame of 1 and a text 60 px wide, the box must be at least 66 px wide.
                    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()) + 2 * frame + 4,
                              box->width())
                        << "box \"" << box->text().toStdString() << "\"";
                }
            }
            for (const FlexGrid* grid : tool->findChildren<FlexGrid*>()) {
                if (!grid->isVisibleTo(tool)) {
                    continue;
                }
                // Row 0 is never measured. Hidden columns are skipped, and each visible cell is
                // measured against its column's width.
                for (int r = 1; r < grid->Rows(); ++r) {
                    for (int c = 0; c < grid->Cols(); ++c) {
                        const QString text = grid->TextMatrix(r, c);
                        if (ShowsANumber(text) && !grid->isColumnHidden(c)) {
                            EXPECT_LE(grid->fontMetrics().horizontalAdvance(text),
                                      grid->columnWidth(c))
                                << "cell " << r << ", " << c << " \"" << text.toStdString() << "\"";
                        }
                    }
                }
            }
            for (const PlotCanvas* canvas : tool->findChildren<PlotCanvas*>()) {
                // The ink of each text in pixels, as the picture shows it.
                const double twipsPerPixel = 1440.0 / canvas->logicalDpiX();
                // A text's position is taken as its top-left corner in twips. The baseline lies
                // one ascent below that top, and the tight ink rectangle, whose top is negative
                // above the baseline, is shifted onto it. For example, a y of 300 twips at 96 dpi
                // is 20 px; with an ascent of 12 the baseline is at 32, and an ink top of -9 puts
                // the box's top at 23.
                auto boxOf = [&](const PrintedText& text) {
                    const QFontMetrics font = canvas->fontMetrics();
                    const QRect ink = font.tightBoundingRect(text.text);
                    const auto x = static_cast<float>(text.x / twipsPerPixel);
                    const auto baseline = static_cast<float>(text.y / twipsPerPixel) +
                                          static_cast<float>(font.ascent());
                    return Box{x + static_cast<float>(ink.left()),
                               baseline + static_cast<float>(ink.top()),
                               x + static_cast<float>(ink.right()),
                               baseline + static_cast<float>(ink.bottom())};
                };
                const auto& texts = canvas->DisplayList().texts;
                for (const PrintedText& text : texts) {
                    if (!ShowsANumber(text.text)) {
                        continue;
                    }
                    const Box box = boxOf(text);
                    // Only the horizontal bounds are checked; the vertical ones are not.
                    EXPECT_TRUE(box.left >= 0 && box.right <= static_cast<float>(canvas->width()))
                        << "plot label " << Describe(text) << " beyond the picture";
                    // Each numeric text is tested against every other text in the display list,
                    // words included. It is skipped only against itself, which is found by
                    // address.
                    for (const PrintedText& other : texts) {
                        EXPECT_TRUE(&other == &text || !Overlap(box, boxOf(other)))
                            << "plot label " << Describe(text) << " over " << Describe(other);
                    }
                }
            }
        }
    }

    // Every number of every report on its page, clear of the other texts and
    // of every rule.
    void ExpectEveryPrintedNumberWholeAndClear(const char* scene) {
        // Writes PDFs when asked, before the measured printing below.
        KeepPdfs(scene);
        FixedPrinterMetrics metrics;
        // Each report gets a fresh TwipsPrinter that shares the one FixedPrinterMetrics. Any fault
        // TextFaults finds for numeric texts shows up as a string in the vector, naming the report
        // through the trace.
        for (const auto& [name, print] : EveryReport(*windows)) {
            SCOPED_TRACE(std::string(scene) + ", " + name);
            TwipsPrinter printer(metrics);
            print(printer);
            EXPECT_EQ(TextFaults(printer.Document(), metrics, ShowsANumber, 0),
                      std::vector<std::string>{});
        }
    }

    // With TARNWELL_SAMPLE_DIR set, every report of the scene goes to a PDF
    // file there too, for a look with the printer's own fonts.
    void KeepPdfs(const char* scene) {
        // Without the variable, no report is printed to PDF.
        if (!qEnvironmentVariableIsSet("TARNWELL_SAMPLE_DIR")) {
            return;
        }
        const QDir dir(qEnvironmentVariable("TARNWELL_SAMPLE_DIR"));
        Printers::System none;
        // The empty printer system replaces the real one only for these prints and is removed
        // again at the end of the method.
        Printers::SetSystemForTests(&none);
        for (const auto& [name, print] : EveryReport(*windows)) {
            // One path is queued per report before its print, in report order, named like
            // "hydrology - <report>.pdf".
            user.fileNames.push_back(dir.filePath(QString("%1 - %2.pdf").arg(scene, name)));
            PrintReport(name, print, ErrorStyle::Titled);
        }
        Printers::SetSystemForTests(nullptr);
    }

    // Clearing user.shown first means only this click's messages are judged. The streamed message
    // is built only when the expectation fails, so the first message is read only when there is
    // one.
    void Click(QPushButton* button) {
        user.shown.clear();
        button->click();
        EXPECT_TRUE(user.MessageTexts().empty()) << user.MessageTexts()[0].toStdString();
    }
};

TEST_F(LargestNumbers, Hydrology) {
    auto& w = *windows;
    // The thousands separators and the "1e6" exponent form below test that both kinds of input are
    // read.
    Type({{w.voskRunoffChart->Txt_VRC_DA, "12,800"}});
    Click(w.voskRunoffChart->Cmd_VRC_ComputeQ);
    Type({{w.usgsRegression->TxtDA[0], "1e6"},
          {w.usgsRegression->TxtDA[1], "1e6"},
          {w.usgsRegression->TxtDA[2], "1e6"},
          {w.usgsRegression->TxtWSChar[0], "1e6"},
          {w.usgsRegression->TxtWSChar[1], "1e6"}});
    Click(w.usgsRegression->CmdUSGSComputeQ);
    Type({{w.usgsMavo1987->TxtDA[0], "1,000,000"}});
    Click(w.usgsMavo1987->cmdComputeQs);
    // Every Click has already checked its own messages; this checks again after the last one.
    EXPECT_TRUE(user.MessageTexts().empty());
    ExpectEveryNumberWholeAndClear("hydrology");
}

// A million ft^3/s in every design grid of the Q - Depth window, their
// tailwater in the example channel.
TEST_F(LargestNumbers, DesignDischargeTailwater) {
    auto& w = *windows;
    for (FlexGrid* grid :
         {w.tailwaterQDepth->GrdVRCTailWaterCalc, w.tailwaterQDepth->grdMavo87TWCalc,
          w.tailwaterQDepth->GrdUSGSTailWaterCalc}) {
        // Only cell (1, 1) of each grid gets the million; other rows keep the project's values.
        grid->SetTextMatrix(1, 1, "1,000,000");
    }
    Click(w.tailwaterQDepth->CmdComputeVRCUSGSTW);
    ExpectEveryNumberWholeAndClear("design discharge tailwater");
}

// The example channel at the steepest slope and the smallest n: a rating
// curve up to some 1.4E12 ft^3/s, its axis to 2E12.
TEST_F(LargestNumbers, SteepestChannel) {
    auto& w = *windows;
    Type({{w.tailwaterCrossSection->TxtChannelSlope, "1,000,000"}});
    // Column 3 takes the kind of value that ChannelOfAMillion's points put third ("0.04", "0.06").
    // Here it is set only on points 1, 5 and 9.
    for (int point : {1, 5, 9}) {
        w.tailwaterCrossSection->GrdXSection->SetTextMatrix(point, 3, "0.000001");
    }
    Click(w.tailwaterRatingCurve->CmdComputeRatingsCurve);
    // The mode is chosen before the discharge is put in cell (1, 0) and the elevation is computed.
    w.tailwaterQDepth->SelectMode(QDepthComputation::GivenQ);
    w.tailwaterQDepth->GrdQElevCalc->SetTextMatrix(1, 0, "1,000,000");
    Click(w.tailwaterQDepth->CmdComputeElevQ);
    ExpectEveryNumberWholeAndClear("steepest channel");
}

TEST_F(LargestNumbers, ChannelOfAMillion) {
    auto& w = *windows;
    FrmTailWaterCrossSection& channel = *w.tailwaterCrossSection;
    const char* points[][3] = {{"-1,000,000", "1,000,000", "0.04"},
                               {"-500,000", "0", ""},
                               {"0", "-1,000,000", ""},
                               {"500,000", "0", "0.06"},
                               {"1,000,000", "1,000,000", ""}};
    // Twelve rows are written. Rows 6 to 12 are emptied so that none of the example's points
    // remain, and columns 1 to 3 take the five points' three values, leaving column 0 as it was.
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 3; ++c) {
            channel.GrdXSection->SetTextMatrix(r + 1, c + 1, r < 5 ? points[r][c] : "");
        }
    }
    // The overbank stations at -500,000 and 500,000 fall on the second and fourth points.
    Type({{channel.TxtChannelSlope, "0.000001"},
          {channel.TxtLeftOBStation, "-500,000"},
          {channel.TxtRightOBStation, "500,000"}});
    Click(channel.CmdPlotXSection);
    ExpectEveryNumberWholeAndClear("channel of a million");
}

TEST_F(LargestNumbers, CulvertDesign) {
    auto& w = *windows;
    // Row 1, column 3 of the design discharge grid; 999,999 stays just under a million.
    w.genDesign->GrdDesignQs->SetTextMatrix(1, 3, "999,999");
    Click(w.genDesign->CmdComputeAllResults);
    ExpectEveryNumberWholeAndClear("culvert design");
}

// A barrel a million feet long from an inlet a million feet up to an outlet
// a million down, at a million ft^3/s.
TEST_F(LargestNumbers, LongAndSteepCulvert) {
    auto& w = *windows;
    FrmGenDesign& gen = *w.genDesign;
    // The same cell as in CulvertDesign, at a full million, with the barrel length and elevations
    // below at their largest.
    gen.GrdDesignQs->SetTextMatrix(1, 3, "1,000,000");
    Type({{gen.TxtCulvertBarrelLength, "1,000,000"},
          {gen.TxtInletInvertElevation, "1,000,000"},
          {gen.TxtOutletInvertElevation, "-1,000,000"},
          {gen.TxtAllowableHeadWaterElevation, "1,000,000"}});
    Click(gen.CmdComputeAllResults);
    ExpectEveryNumberWholeAndClear("long and steep culvert");
}

TEST_F(LargestNumbers, Inlets) {
    auto& w = *windows;
    // A negative minimum head with a positive maximum gives the widest range in both the standard
    // and the tapered designs.
    Type({{w.standardDesigns->txtTotalQ, "1e6"},
          {w.standardDesigns->TxtHMin, "-1e6"},
          {w.standardDesigns->TxtHMax, "1e6"},
          {w.standardDesigns->txtInletInvertElev, "1e6"}});
    Click(w.standardDesigns->CmdCompute);
    Type({{w.taperedInlet->TxtQAuto, "1e6"},
          {w.taperedInlet->TxtHMinAuto, "-1e6"},
          {w.taperedInlet->TxtHMaxAuto, "1e6"}});
    Click(w.taperedInlet->CmdComputeAuto);
    // The drop inlet's boxes are chosen by the DropInletContents entries rather than by name.
    Type({{w.dropInlet->TxtDP[DropInletContents::DesignQ], "1,000,000"},
          {w.dropInlet->TxtDP[DropInletContents::AllowableHWElev], "1,000,000"}});
    Click(w.dropInlet->CmdComputeBarrels);
    ExpectEveryNumberWholeAndClear("inlets");
}

// The scour hole's D50 grows as Q^(4/3) / TW: at a million ft^3/s over a
// tailwater of 0.000001 ft below a 0.1 ft span it is 2.69E13 ft.
TEST_F(LargestNumbers, ScourHole) {
    auto& w = *windows;
    Type({{w.scourHole->txtDesignQ[0], "1,000,000"},
          {w.scourHole->txtTailwaterDepth[0], "0.000001"},
          {w.scourHole->txtNEScourHoleCulvertDiam[0], "0.1"}});
    Click(w.scourHole->cmdCompute);
    // The scour design is plotted only after its compute click has succeeded.
    Click(w.scourHole->cmdPlotDesign[0]);
    ExpectEveryNumberWholeAndClear("scour hole");
}

// The basins refuse velocities and Froude numbers beyond their tables, so
// their largest numbers are elevations and lengths.
TEST_F(LargestNumbers, Basins) {
    auto& w = *windows;
    // Both basins' culvert blocks get the same values, with the outlet one foot below the inlet.
    for (CulvertInputBlock* culvert : {w.plungeBasin->Frame2, w.riprapBasin->Frame2}) {
        Type({{culvert->TxtInletInvertElevation, "1,000,000"},
              {culvert->TxtOutletInvertElevation, "999,999"},
              {culvert->TxtCulvertBarrelLength, "1,000,000"}});
    }
    Type({{w.riprapBasin->txtChannelBottomElevation, "999,999"}});
    // The plunge basin is computed before the riprap basin, each click checked for messages on its
    // own.
    Click(w.plungeBasin->cmdCompute);
    Click(w.riprapBasin->cmdCompute);
    ExpectEveryNumberWholeAndClear("basins");
}

} // namespace
