/*
 * Provides the Drop Inlet Design window's startup, clear and project-file steps. Each Wiring::Step
 * pairs a name with a callable that the startup sequence runs. The steps capture the
 * loaded-windows record by reference, so it must outlive them.
 */
#include "main/DropInletWiring.h"

#include "app/MDIFrmMain.h"
#include "inlets/DropInletMod.h"
#include "inlets/FrmDropInletDesign.h"
#include "inlets/PrtDropInletDesign.h"
#include "platform/FlexGrid.h"
#include "platform/ReportJob.h"
#include "project_file/DropInletSection.h"
#include "project_file/WindowSection.h"

namespace DropInletWiring {

Wiring::Step Initialize(StartUpMod::LoadedWindows& w) {
    return {"DropInletMod.LoadDropInletParameters", [&w] {
                // The parameters are read before the window is built, because the window takes its
                // default weir option from them.
                DropInletMod::ReadDropInletParameters();
                MDIFrmMain& main = *w.main;
                w.dropInlet = new FrmDropInletDesign(main.MdiArea());
                w.dropInlet->Initialize();
                w.dropInlet->SetHelpPage(HelpPage);
                w.dropInlet->SetPrintReport([] {
                    PrintReport("Drop Inlet Design", PrtDropInlet::PrintDropInletDesign,
                                ErrorStyle::Titled);
                });
                // The menu item calls StartUp on the window built here.
                MDIFrmMain::Bind(main.mnuDropInlet, [&w] { w.dropInlet->StartUp(); });
            }};
}

Wiring::Step Clear(StartUpMod::LoadedWindows& w) {
    return {"FrmDropInletDesign.ClearAllData", [&w] { w.dropInlet->ClearAllData(); }};
}

// The check is made at compile time: a barrel grid must hold the project file's highest row number
// below the heading row.
static_assert(ProjectFileFormat::MaxGridRow < FlexGrid::MaxRows,
              "a barrel grid must hold the file's last row below its heading");

WindowSection::Shown Section(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<DropInletSection>(*w.dropInlet);
}

} // namespace DropInletWiring
