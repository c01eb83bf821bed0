#pragma once

#include "main/StartUpSequence.h"
#include "platform/ReportJob.h"

class CulvertBasinWindow;
class QAction;

// What the NE plunge basin and HEC-14 riprap basin subsystems wire alike.
namespace CulvertBasinWiring {

// Initialises a basin window built in the main window (after the culvert-type
// catalogue it lists and the channel window its tailwater button reads) and
// wires its help page, its tailwater button, its Print button to `report`
// under `reportName`, and `menuItem` to show it.
void Wire(CulvertBasinWindow& window, StartUpMod::LoadedWindows& w, const char* helpPage,
          const QString& reportName, const Report& report, QAction* menuItem);

} // namespace CulvertBasinWiring
