/*
 * Counts the hourglass overrides in a shared depth. RestoreAll undoes them all and bumps a
 * generation, so guards made before it find a mismatch and release nothing.
 */
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>

namespace {
int depth = 0;
unsigned generation = 0;
} // namespace

WaitCursor::WaitCursor() : generation_(generation) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++depth;
}

WaitCursor::~WaitCursor() {
    if (generation_ == generation && depth > 0) {
        QApplication::restoreOverrideCursor();
        --depth;
    }
}

bool WaitCursor::IsShown() {
    return depth > 0;
}

void WaitCursor::ShowNow() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitCursor::RestoreAll() {
    while (depth > 0) {
        QApplication::restoreOverrideCursor();
        --depth;
    }
    ++generation;
}
