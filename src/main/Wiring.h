#pragma once

#include "app/StartUpMod.h"

// How a subsystem joins the program. Each subsystem has one wiring unit
// (<Subsystem>Wiring.h) that gives its loading steps, the clear step of its
// input window, its project file section and its help page; its loading step
// builds its window, binds the menu item that shows it and sets its help page.
// The start-up sequence lists them, each in its place.
namespace Wiring {

using StartUpMod::Step;

} // namespace Wiring
