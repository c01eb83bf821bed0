/*
 * Supplies the tailwater start-up steps: three module initialisers, then the channel
 * cross-section, rating curve and Q-depth windows, their clear steps and their project-file
 * sections. The cross-section window must come first. The rating curve window is built over it,
 * the Q-depth window takes it as its channel, and a TailwaterChannel adapter over it is stored in
 * LoadedWindows for the design windows' tailwater buttons. The Q-depth step ends by handing the
 * window to the hydrology wiring. Each Print button goes through PrintReport with a titled error
 * style.
 */
#include "main/TailwaterWiring.h"

#include "app/MDIFrmMain.h"
#include "main/HydrologyWiring.h"
#include "platform/ReportJob.h"
#include "project_file/TWCrossSectionSection.h"
#include "project_file/TWQDepthSection.h"
#include "project_file/TWRatingCurveSection.h"
#include "project_file/WindowSection.h"
#include "tailwater/FrmTailWaterCrossSection.h"
#include "tailwater/FrmTailWaterCrossSectionChannel.h"
#include "tailwater/FrmTailWaterRatingCurve.h"
#include "tailwater/FrmTailwaterQDepth.h"
#include "tailwater/PrtCrossSectionPlot.h"
#include "tailwater/PrtTailwaterCrossSectionTable.h"
#include "tailwater/PrtTailwaterQDepth.h"
#include "tailwater/PrtTailwaterRatingCurvePlot.h"
#include "tailwater/PrtTailwaterRatingCurveTable.h"
#include "tailwater/modExportTWRateTable.h"

#include "tailwater/TWXRateCurvePlotMod.h"
#include "tailwater/TWXSecPlotMod.h"
#include "tailwater/TailWaterMod.h"

namespace TailwaterWiring {

// The step carries the module's function directly and captures no window.
Wiring::Step InitializeRateCurvePlot() {
    return {"TWXRateCurvePlotMod.InitializeRateCurvePlot",
            TWXRateCurvePlotMod::InitializeRateCurvePlot};
}

Wiring::Step InitializeXSecPlot() {
    return {"TWXSecPlotMod.InitializeXSecPlot", TWXSecPlotMod::InitializeXSecPlot};
}

Wiring::Step InitializeTailWaterMod() {
    return {"TailWaterMod.InitializeTailWaterMod", TailWaterMod::InitializeTailWaterMod};
}

// After this step, tailwaterCrossSection and tailwaterChannel are both set.
Wiring::Step InitializeCrossSection(StartUpMod::LoadedWindows& w) {
    return {"FrmTailWaterCrossSection.Initialize", [&w] {
                MDIFrmMain& main = *w.main;
                w.tailwaterCrossSection = new FrmTailWaterCrossSection(main.MdiArea());
                w.tailwaterCrossSection->Initialize();
                w.tailwaterCrossSection->SetHelpPage(CrossSectionHelpPage);
                // The adapter is built over the window by reference. Later steps such as
                // ScourHoleWiring::Initialize read it through LoadedWindows.
                w.tailwaterChannel =
                    std::make_unique<CrossSectionTailwaterChannel>(*w.tailwaterCrossSection);
                // The print and export callbacks capture this reference; the window lives as long
                // as LoadedWindows.
                FrmTailWaterCrossSection& window = *w.tailwaterCrossSection;
                window.SetPrintTable([&window] {
                    PrintReport(
                        "Channel Cross-Section",
                        [&window](TwipsPrinter& printer) {
                            PrtTailwaterCrossSectionTable::PrintCrossSectionTable(printer, window);
                        },
                        ErrorStyle::Titled);
                });
                // Prints whatever section the window passes in, not a copy of its own state.
                window.SetPrintPlot([](const ChannelSection& section) {
                    PrintReport(
                        "Channel Cross-Section Plot",
                        [&section](TwipsPrinter& printer) {
                            PrtCrossSectionPlot::PrintCrossSectionPlot(printer, section);
                        },
                        ErrorStyle::Titled);
                });
                MDIFrmMain::Bind(main.mnuTailwaterCrossSection,
                                 [&w] { w.tailwaterCrossSection->StartUp(); });
            }};
}

Wiring::Step InitializeRatingCurve(StartUpMod::LoadedWindows& w) {
    return {"FrmTailWaterRatingCurve.Initialize", [&w] {
                MDIFrmMain& main = *w.main;
                // Dereferences tailwaterCrossSection, which stays null until
                // InitializeCrossSection has run, so LoadingSteps must keep this step after it.
                w.tailwaterRatingCurve =
                    new FrmTailWaterRatingCurve(main.MdiArea(), *w.tailwaterCrossSection);
                w.tailwaterRatingCurve->Initialize();
                w.tailwaterRatingCurve->SetHelpPage(RatingCurveHelpPage);
                FrmTailWaterRatingCurve& window = *w.tailwaterRatingCurve;
                window.SetPrintTable([&window] {
                    PrintReport(
                        "Tailwater Rating Curve",
                        [&window](TwipsPrinter& printer) {
                            PrtTailwaterRatingCurveTable::PrintRatingCurveTable(printer, window);
                        },
                        ErrorStyle::Titled);
                });
                window.SetPrintPlot([](const RatingCurve& curve) {
                    PrintReport(
                        "Rating Curve Plot",
                        [&curve](TwipsPrinter& printer) {
                            PrtTailwaterRatingCurvePlot::PrintRatingCurvePlot(printer, curve);
                        },
                        ErrorStyle::Titled);
                });
                // The window supplies the chosen file name, and its current Contents are written
                // to that file.
                window.SetExport([&window](const QString& fileName) {
                    modExportTWRateTable::ExportTWRateTable(fileName, window.Contents());
                });
                MDIFrmMain::Bind(main.mnuTailwaterRatingCurve,
                                 [&w] { w.tailwaterRatingCurve->StartUp(); });
            }};
}

// Calls ClearData, while the Q-depth window's clear step calls ClearAllData.
Wiring::Step ClearCrossSection(StartUpMod::LoadedWindows& w) {
    return {"FrmTailWaterCrossSection.ClearData", [&w] { w.tailwaterCrossSection->ClearData(); }};
}

Wiring::Step ClearRatingCurve(StartUpMod::LoadedWindows& w) {
    return {"FrmTailWaterRatingCurve.ClearData", [&w] { w.tailwaterRatingCurve->ClearData(); }};
}

Wiring::Step InitializeQDepthWindow(StartUpMod::LoadedWindows& w) {
    return {"FrmTailwaterQDepth.Initialize", [&w] {
                MDIFrmMain& main = *w.main;
                w.tailwaterQDepth = new FrmTailwaterQDepth(main.MdiArea());
                w.tailwaterQDepth->Initialize();
                w.tailwaterQDepth->SetHelpPage(QDepthHelpPage);
                // Passes the raw cross-section window, not the TailwaterChannel adapter.
                w.tailwaterQDepth->SetChannel(w.tailwaterCrossSection);
                w.tailwaterQDepth->SetPrintReport([] {
                    PrintReport("Tailwater: Q - Depth", PrtTailwaterQDepth::PrintTailwaterQDepth,
                                ErrorStyle::Titled);
                });
                MDIFrmMain::Bind(main.mnuTailwaterQDepth, [&w] { w.tailwaterQDepth->StartUp(); });
                // Runs last, once tailwaterQDepth is built and wired. LoadingSteps runs the USGS
                // regression and Mavo 1987 window steps before this one, so the hydrology windows
                // already exist to receive its grids.
                HydrologyWiring::HandOverToQDepthWindow(w);
            }};
}

Wiring::Step ClearQDepth(StartUpMod::LoadedWindows& w) {
    return {"FrmTailwaterQDepth.ClearAllData", [&w] { w.tailwaterQDepth->ClearAllData(); }};
}

// Each Section call dereferences its window, so all three require the matching Initialize step to
// have run.
WindowSection::Shown SectionCrossSection(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<TWCrossSectionSection>(*w.tailwaterCrossSection);
}

WindowSection::Shown SectionRatingCurve(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<TWRatingCurveSection>(*w.tailwaterRatingCurve);
}

WindowSection::Shown SectionQDepth(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<TWQDepthSection>(*w.tailwaterQDepth);
}

} // namespace TailwaterWiring
