/*
 * Provides the General Culvert Design window's startup, clear and project-file steps. The startup
 * step loads the culvert-type catalogue and the standard size lists first, then builds and
 * initialises the window. It then hands the window the hydrology grids and the tailwater channel,
 * and wires Print and the menu.
 */
#include "main/GeneralDesignWiring.h"

#include "app/MDIFrmMain.h"
#include "general_design/FrmGenDesign.h"
#include "general_design/PrtGeneralCulvertDesign.h"
#include "general_design/TailwaterChannel.h"
#include "hydraulics/GenDesignCatalogue.h"
#include "main/HydrologyWiring.h"
#include "platform/ReportJob.h"
#include "project_file/GeneralDesignSection.h"
#include "project_file/WindowSection.h"

namespace GeneralDesignWiring {

Wiring::Step Initialize(StartUpMod::LoadedWindows& w) {
    return {"GenDesign.InitializeGenDesign", [&w] {
                GenDesign::LoadGenDesignCulvertTypes();
                // The size lists follow the culvert types they are built alongside, and both
                // precede building the window.
                GenDesign::BuildStandardSizeLists();
                MDIFrmMain& main = *w.main;
                w.genDesign = new FrmGenDesign(main.MdiArea());
                w.genDesign->Initialize();
                w.genDesign->SetHelpPage(HelpPage);
                // This reads the three hydrology windows through w, so their steps must have run
                // before this one.
                HydrologyWiring::GiveDesignQSources(*w.genDesign, w);
                // The window keeps only the channel's raw pointer; w.tailwaterChannel keeps
                // ownership.
                w.genDesign->SetTailwaterChannel(w.tailwaterChannel.get());
                w.genDesign->SetPrintReport([] {
                    PrintReport("General Culvert Design",
                                PrtGeneralCulvertDesign::PrintGeneralCulvertDesign,
                                ErrorStyle::Titled);
                });
                MDIFrmMain::Bind(main.mnuGeneral, [&w] { w.genDesign->StartUp(); });
            }};
}

Wiring::Step Clear(StartUpMod::LoadedWindows& w) {
    return {"FrmGenDesign.ClearAllData", [&w] { w.genDesign->ClearAllData(); }};
}

WindowSection::Shown Section(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<GeneralDesignSection>(*w.genDesign);
}

} // namespace GeneralDesignWiring
