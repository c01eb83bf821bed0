/*
 * Provides the startup, clear and project-file steps for the three hydrology windows: the runoff
 * chart, the 2001 regression and the 1987 tables. The table loads for the two USGS methods are
 * separate steps with no window. The chart's tables, by contrast, are loaded inside the chart
 * window's own step. Once the windows exist, two hand-overs connect them to the other windows.
 * HandOverToQDepthWindow gives each one its grid in the Q-depth window, and GiveDesignQSources
 * gives General Design their result grids. Both dereference the stored window pointers, so every
 * window they read must already be built.
 */
#include "main/HydrologyWiring.h"

#include "app/MDIFrmMain.h"
#include "general_design/FrmGenDesign.h"
#include "hydrology/FrmUSGSRegression.h"
#include "hydrology/FrmVoskRunoffChart.h"
#include "hydrology/PrtUSGSResults.h"
#include "hydrology/PrtVoskRunoffChart.h"
#include "hydrology/USGS.h"
#include "hydrology/VoskRunoffChart.h"
#include "hydrology/frmUSGSMavo1987.h"
#include "hydrology/modPrtMavo1987.h"
#include "hydrology/modUSGSMavo1987.h"
#include "platform/ErrorReport.h"
#include "platform/ReportJob.h"
#include "project_file/USGSMavo1987Section.h"
#include "project_file/USGSRunoffSection.h"
#include "project_file/VoskRunoffChartSection.h"
#include "project_file/WindowSection.h"
#include "tailwater/FrmTailwaterQDepth.h"

namespace HydrologyWiring {

Wiring::Step InitializeRunoffChart(StartUpMod::LoadedWindows& w) {
    return {"VoskRunoffChart.InitializeRunoffChart", [&w] {
                // The tables load before the window that lists them is built.
                VoskRunoffChart::LoadRunoffChartTables();
                MDIFrmMain& main = *w.main;
                w.voskRunoffChart = new FrmVoskRunoffChart(main.MdiArea());
                w.voskRunoffChart->Initialize();
                w.voskRunoffChart->SetHelpPage(RunoffChartHelpPage);
                w.voskRunoffChart->SetPrintReport([] {
                    PrintReport("Vosk Runoff Chart", PrtVoskRunoffChart::PrintVoskRunoffChart,
                                ErrorStyle::Titled);
                });
                MDIFrmMain::Bind(main.mnuVoskRunoffChart, [&w] { w.voskRunoffChart->StartUp(); });
            }};
}

Wiring::Step InitializeUSGS() {
    // The initialiser function is passed directly, since this step needs no window.
    return {"USGS.InitializeUSGS", USGS::InitializeUSGS};
}

Wiring::Step InitializeMavo1987RegionTables() {
    // The region tables load in a step of their own, separate from the window step below.
    return {"modUSGSMavo1987.InitializeRegionTables", modUSGSMavo1987::InitializeRegionTables};
}

Wiring::Step InitializeUSGSRegressionWindow(StartUpMod::LoadedWindows& w) {
    return {"FrmUSGSRegression.Initialize", [&w] {
                MDIFrmMain& main = *w.main;
                w.usgsRegression = new FrmUSGSRegression(main.MdiArea());
                w.usgsRegression->Initialize();
                w.usgsRegression->SetHelpPage(USGSRegressionHelpPage);
                w.usgsRegression->SetPrintReport([] {
                    // This report keeps the titled error style, unlike the 1987 one.
                    PrintReport("USGS Flood Frequency, Yuld - 2001",
                                PrtUSGSResults::PrintUSGSResults, ErrorStyle::Titled);
                });
                MDIFrmMain::Bind(main.mnuUSGSRegression, [&w] { w.usgsRegression->StartUp(); });
            }};
}

Wiring::Step InitializeMavo1987Window(StartUpMod::LoadedWindows& w) {
    return {"frmUSGSMavo1987.Initialize", [&w] {
                MDIFrmMain& main = *w.main;
                w.usgsMavo1987 = new frmUSGSMavo1987(main.MdiArea());
                w.usgsMavo1987->Initialize();
                w.usgsMavo1987->SetHelpPage(Mavo1987HelpPage);
                // This report shows its errors number first.
                w.usgsMavo1987->SetPrintReport([] {
                    PrintReport("USGS Flood Frequency, Mavo - 1987", modPrtMavo1987::PrintReport,
                                ErrorStyle::NumberFirstTitled);
                });
                // Only this menu item runs StartUp inside RunUserAction, so errors raised while
                // opening the window use the same number-first style as its report.
                MDIFrmMain::Bind(main.mnuUSGSMavo1987, [&w] {
                    RunUserAction(ErrorStyle::NumberFirstTitled,
                                  [&w] { w.usgsMavo1987->StartUp(); });
                });
            }};
}

Wiring::Step ClearRunoffChart(StartUpMod::LoadedWindows& w) {
    // Each clear step empties its window's inputs through that window's own clear method.
    return {"FrmVoskRunoffChart.ClearInput", [&w] { w.voskRunoffChart->ClearInput(); }};
}

Wiring::Step ClearUSGSRegression(StartUpMod::LoadedWindows& w) {
    return {"FrmUSGSRegression.ClearData", [&w] { w.usgsRegression->ClearData(); }};
}

Wiring::Step ClearMavo1987(StartUpMod::LoadedWindows& w) {
    return {"frmUSGSMavo1987.ClearData", [&w] { w.usgsMavo1987->ClearData(); }};
}

WindowSection::Shown SectionRunoffChart(const StartUpMod::LoadedWindows& w) {
    // Each section function reads one window through its project-file section type.
    return WindowSection::Of<VoskRunoffChartSection>(*w.voskRunoffChart);
}

WindowSection::Shown SectionUSGSRegression(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<USGSRunoffSection>(*w.usgsRegression);
}

WindowSection::Shown SectionMavo1987(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<USGSMavo1987Section>(*w.usgsMavo1987);
}

void HandOverToQDepthWindow(const StartUpMod::LoadedWindows& w) {
    // The Q-depth window must be built, along with all three hydrology windows.
    FrmTailwaterQDepth& qDepth = *w.tailwaterQDepth;
    w.voskRunoffChart->SetQDepthGrid(qDepth.GrdVRCTailWaterCalc);
    w.usgsRegression->SetQDepthGrid(qDepth.GrdUSGSTailWaterCalc);
    w.usgsMavo1987->SetQDepthGrid(qDepth.grdMavo87TWCalc);
}

void GiveDesignQSources(FrmGenDesign& genDesign, const StartUpMod::LoadedWindows& w) {
    using QSource = FrmGenDesign::QSource;
    // Each QSource is paired with the result grid of one hydrology window.
    genDesign.SetDesignQSource(QSource::RunoffChart, w.voskRunoffChart->GrdVRCQs);
    genDesign.SetDesignQSource(QSource::Yuld2001, w.usgsRegression->GrdUSGSDesignQs);
    genDesign.SetDesignQSource(QSource::Mavo1987, w.usgsMavo1987->grdQs);
}

} // namespace HydrologyWiring
