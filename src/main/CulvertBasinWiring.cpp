/*
 * Wires a basin window in one call: it initialises the window, gives it its help page and the
 * tailwater channel, points Print at the report and binds the menu item to Display.
 */
#include "main/CulvertBasinWiring.h"

#include "app/MDIFrmMain.h"
#include "general_design/TailwaterChannel.h"
#include "outlet_protection/CulvertBasinWindow.h"

namespace CulvertBasinWiring {

void Wire(CulvertBasinWindow& window, StartUpMod::LoadedWindows& w, const char* helpPage,
          const QString& reportName, const Report& report, QAction* menuItem) {
    window.Initialize();
    window.SetHelpPage(helpPage);
    window.SetTailwaterChannel(w.tailwaterChannel.get());
    window.SetPrintReport(
        [reportName, report] { PrintReport(reportName, report, ErrorStyle::Titled); });
    // The window is captured by reference and must outlive the menu binding.
    MDIFrmMain::Bind(menuItem, [&window] { window.Display(); });
}

} // namespace CulvertBasinWiring
