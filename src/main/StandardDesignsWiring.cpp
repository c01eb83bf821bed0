/*
 * Supplies the VSHA standard designs window's start-up, clear and project-file-section steps.
 * Initialize builds the window, sets its help page and Print report, and binds its menu item to
 * StartUp. A compile-time check ties the project-file reader's row cap to the grid's size.
 */
#include "main/StandardDesignsWiring.h"

#include "app/MDIFrmMain.h"
#include "platform/FlexGrid.h"
#include "platform/ReportJob.h"
#include "project_file/StandardDesignsSection.h"
#include "project_file/WindowSection.h"
#include "standard_designs/FrmVSHAStandardDesigns.h"
#include "standard_designs/PrtVSHAStandardSize.h"

namespace StandardDesignsWiring {

Wiring::Step Initialize(StartUpMod::LoadedWindows& w) {
    return {"FrmVSHAStandardDesigns.Initialize", [&w] {
                MDIFrmMain& main = *w.main;
                // LoadingSteps places this after the standard-size loading steps.
                w.standardDesigns = new FrmVSHAStandardDesigns(main.MdiArea());
                w.standardDesigns->Initialize();
                w.standardDesigns->SetHelpPage(HelpPage);
                w.standardDesigns->SetPrintReport([] {
                    PrintReport("VSHA Standard Designs", PrtVSHAStandardSize::PrintStandardDesigns,
                                ErrorStyle::Titled);
                });
                MDIFrmMain::Bind(main.mnuVSHAStandard, [&w] { w.standardDesigns->StartUp(); });
            }};
}

Wiring::Step Clear(StartUpMod::LoadedWindows& w) {
    return {"FrmVSHAStandardDesigns.ClearAllData", [&w] { w.standardDesigns->ClearAllData(); }};
}

// Strict: a MaxRows of 100 allows MaxGridRow up to 99, so no row the reader accepts can fall
// outside the grid.
static_assert(ProjectFileFormat::MaxGridRow < FlexGrid::MaxRows,
              "the reader's row cap must fit the grid");

WindowSection::Shown Section(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<StandardDesignsSection>(*w.standardDesigns);
}

} // namespace StandardDesignsWiring
