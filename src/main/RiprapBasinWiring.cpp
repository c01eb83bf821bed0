/*
 * Supplies the HEC-14 riprap basin's start-up steps: the brink-depth curves, the HEC-14 tables,
 * the window built and wired by the shared culvert-basin helper, its clear step and its
 * project-file section. LoadingSteps runs both table steps before the window step.
 */
#include "main/RiprapBasinWiring.h"

#include "app/MDIFrmMain.h"
#include "main/CulvertBasinWiring.h"
#include "project_file/RiprapBasinSection.h"
#include "project_file/WindowSection.h"
#include "riprap_basin/PrtHec14.h"
#include "riprap_basin/frmHec14RipRap.h"
#include "riprap_basin/modHec14RRYo.h"
#include "riprap_basin/modHec14Riprap.h"

namespace RiprapBasinWiring {

Wiring::Step InitBrinkDepthCurves() {
    return {"modHec14RRYo.InitBrinkDepthCurves", modHec14RRYo::InitBrinkDepthCurves};
}

Wiring::Step InitializeHec14Tables() {
    return {"modHec14Riprap.InitializeHec14Tables", modHec14Riprap::InitializeHec14Tables};
}

Wiring::Step Initialize(StartUpMod::LoadedWindows& w) {
    return {"frmHec14RipRap.Initialize", [&w] {
                // Stored in LoadedWindows first, because Clear and Section later reach the window
                // only through that field.
                w.riprapBasin = new frmHec14RipRap(w.main->MdiArea());
                CulvertBasinWiring::Wire(*w.riprapBasin, w, HelpPage, "HEC-14 Riprap Basin Design",
                                         PrtHec14::PrintHec14, w.main->mnuHec14Riprap);
            }};
}

Wiring::Step Clear(StartUpMod::LoadedWindows& w) {
    return {"frmHec14RipRap.ClearAllData", [&w] { w.riprapBasin->ClearAllData(); }};
}

WindowSection::Shown Section(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<RiprapBasinSection>(*w.riprapBasin);
}

} // namespace RiprapBasinWiring
