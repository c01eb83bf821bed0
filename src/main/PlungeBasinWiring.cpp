/*
 * Supplies the NE plunge basin's start-up steps: the basin-table build, the window built and wired
 * through the shared culvert-basin helper, its clear step and its project-file section. Each step
 * pairs the name the trace hears with the work. The window steps capture the LoadedWindows by
 * reference, so that object must outlive them.
 */
#include "main/PlungeBasinWiring.h"

#include "app/MDIFrmMain.h"
#include "main/CulvertBasinWiring.h"
#include "outlet_protection/PrtNEPlungeBasin.h"
#include "outlet_protection/frmNEPlungeBasin.h"
#include "outlet_protection/modPlungeBasin.h"
#include "project_file/PlungeBasinSection.h"
#include "project_file/WindowSection.h"

namespace PlungeBasinWiring {

Wiring::Step InitializeBasinTable() {
    return {"modPlungeBasin.InitializeBasinTable", modPlungeBasin::InitializeBasinTable};
}

Wiring::Step Initialize(StartUpMod::LoadedWindows& w) {
    return {"frmNEPlungeBasin.Initialize", [&w] {
                // The window is stored before wiring so the clear and section calls find it later.
                w.plungeBasin = new frmNEPlungeBasin(w.main->MdiArea());
                CulvertBasinWiring::Wire(*w.plungeBasin, w, HelpPage, "NE Plunge Basin Design",
                                         PrtNEPlungeBasin::PrintNEPlungeBasin,
                                         w.main->mnuNEPlungeDesign);
            }};
}

Wiring::Step Clear(StartUpMod::LoadedWindows& w) {
    // Dereferences plungeBasin, so it may run only after Initialize has built the window.
    return {"frmNEPlungeBasin.ClearAllData", [&w] { w.plungeBasin->ClearAllData(); }};
}

WindowSection::Shown Section(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<PlungeBasinSection>(*w.plungeBasin);
}

} // namespace PlungeBasinWiring
