/*
 * Supplies the site identification window's start-up, clear and project-file-section steps. The
 * menu item calls StartUp, and the clear step calls ClearData rather than ClearAllData. Every step
 * reads siteIdentification, so Initialize must run first.
 */
#include "main/SiteIdentificationWiring.h"

#include "app/FrmSiteIdentification.h"
#include "app/MDIFrmMain.h"
#include "project_file/SiteIDSection.h"
#include "project_file/WindowSection.h"

namespace SiteIdentificationWiring {

Wiring::Step Initialize(StartUpMod::LoadedWindows& w) {
    return {"FrmSiteIdentification.Initialize", [&w] {
                MDIFrmMain& main = *w.main;
                w.siteIdentification = new FrmSiteIdentification(main.MdiArea());
                w.siteIdentification->Initialize();
                w.siteIdentification->SetHelpPage(HelpPage);
                // The captured LoadedWindows must outlive the menu binding.
                MDIFrmMain::Bind(main.mnuIdentification, [&w] { w.siteIdentification->StartUp(); });
            }};
}

Wiring::Step Clear(StartUpMod::LoadedWindows& w) {
    return {"FrmSiteIdentification.ClearData", [&w] { w.siteIdentification->ClearData(); }};
}

WindowSection::Shown Section(const StartUpMod::LoadedWindows& w) {
    return WindowSection::Of<SiteIDSection>(*w.siteIdentification);
}

} // namespace SiteIdentificationWiring
