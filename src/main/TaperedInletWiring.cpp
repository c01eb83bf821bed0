/*
 * Supplies the tapered inlet design's start-up, clear and project-file-section steps. A single
 * start-up step first reads the tapered inlet parameters, then builds and initialises the window,
 * sets its help page and Print report, and binds the menu item to StartUp. A compile-time check
 * makes sure the grid can hold every results row the project file may name.
 */
#include "main/TaperedInletWiring.h"

#include "app/MDIFrmMain.h"
#include "inlets/FrmTaperedInletDesign.h"
#include "inlets/PrtTaperedInletInfo.h"
#include "inlets/TaperedInletDesignMod.h"
#include "platform/FlexGrid.h"
#include "platform/ReportJob.h"
#include "project_file/TaperedInletSection.h"
#include "project_file/WindowSection.h"

namespace TaperedInletWiring {

Wiring::Step Initialize(StartUpMod::LoadedWindows& w) {
    // Although the traced name speaks only of loading the parameters, this step also builds the
    // window, so a failure in either shows under this name.
    return {"TaperedInletDesignMod.LoadTaperedInletParameters", [&w] {
                // Read before the window's Initialize, so the window is built with the parameters
                // already loaded.
                TaperedInletDesignMod::ReadTaperedInletParameters();
                MDIFrmMain& main = *w.main;
                w.taperedInlet = new FrmTaperedInletDesign(main.MdiArea());
                w.taperedInlet->Initialize();
                w.taperedInlet->SetHelpPage(HelpPage);
                w.taperedInlet->SetPrintReport([] {
                    PrintReport("Tapered Inlet Design", PrtTaperedInletInfo::PrintTaperedInletInfo,
                                ErrorStyle::Titled);
                });
                MDIFrmMain::Bind(main.mnuTaperedInlet, [&w] { w.taperedInlet->StartUp(); });
            }};
}

Wiring::Step Clear(StartUpMod::LoadedWindows& w) {
    return {"FrmTaperedInletDesign.ClearAllData", [&w] { w.taperedInlet->ClearAllData(); }};
}

// The grid needs room for the file's last results row plus one empty row below it. A MaxRows of 50
// therefore allows a MaxResultRow of at most 48.
static_assert(TaperedInletSection::MaxResultRow + 2 <= FlexGrid::MaxRows,
              "the grid must hold the file's last results row and the empty row below it");

WindowSection::Shown Section(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<TaperedInletSection>(*w.taperedInlet);
}

} // namespace TaperedInletWiring
