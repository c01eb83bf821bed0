/*
 * Builds the NE scour hole design window and its plot window and joins them. The Plot button asks
 * the design window for a plot design and hands it to the plot window. Clearing results in the
 * design window also clears the plot. Both windows share one help page, and each Print button goes
 * through PrintReport with a titled error style.
 */
#include "main/ScourHoleWiring.h"

#include "app/FrmSiteIdentification.h"
#include "app/MDIFrmMain.h"
#include "general_design/TailwaterChannel.h"
#include "outlet_protection/PrtNEScourHole.h"
#include "outlet_protection/ScourHolePlanView.h"
#include "outlet_protection/frmNEScourDesignPlot.h"
#include "outlet_protection/frmScourHoleDesign.h"
#include "platform/ReportJob.h"
#include "project_file/ScourHoleSection.h"
#include "project_file/WindowSection.h"

namespace ScourHoleWiring {

Wiring::Step Initialize(StartUpMod::LoadedWindows& w) {
    return {"frmScourHoleDesign.Initialize", [&w] {
                MDIFrmMain& main = *w.main;
                w.scourHole = new frmScourHoleDesign(main.MdiArea());
                w.scourHole->Initialize();
                w.scourHole->SetHelpPage(HelpPage);
                // tailwaterChannel is made by TailwaterWiring::InitializeCrossSection, which
                // LoadingSteps runs earlier; get() lends a pointer while LoadedWindows keeps
                // ownership.
                w.scourHole->SetTailwaterChannel(w.tailwaterChannel.get());
                w.scourHole->SetPrintReport([] {
                    PrintReport("NE Scour Hole Design", PrtNEScourHole::PrintNEScourHole,
                                ErrorStyle::Titled);
                });
                // Parented to the main window itself, not to its MDI area like the design window.
                w.scourHolePlot = new frmNEScourDesignPlot(&main);
                w.scourHolePlot->SetHelpPage(HelpPage);
                w.scourHolePlot->SetPrintPlot([](const ScourHolePlotDesign& design) {
                    PrintReport(
                        "NE Scour Design Plot",
                        [&design](TwipsPrinter& printer) {
                            // Stamps the current site identification fields on the printed plot.
                            ScourHolePlot::PrintScourHolePlot(
                                printer, design, FrmSiteIdentification::CurrentFields());
                        },
                        ErrorStyle::Titled);
                });
                // The design number picks which design the scour hole window turns into a plot
                // design.
                w.scourHole->SetShowPlot([&w](int design) {
                    w.scourHolePlot->ShowDesign(w.scourHole->PlotDesign(design));
                });
                // Keeps the plot window from showing a design whose results are gone.
                QObject::connect(w.scourHole, &frmScourHoleDesign::ResultsCleared, w.scourHolePlot,
                                 &frmNEScourDesignPlot::ClearDesign);
                MDIFrmMain::Bind(main.mnuErosionScourHole, [&w] { w.scourHole->Display(); });
            }};
}

Wiring::Step Clear(StartUpMod::LoadedWindows& w) {
    return {"frmScourHoleDesign.ClearAllData", [&w] { w.scourHole->ClearAllData(); }};
}

WindowSection::Shown Section(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<ScourHoleSection>(*w.scourHole);
}

} // namespace ScourHoleWiring
