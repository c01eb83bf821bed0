#pragma once

// The hourglass pointer while a long action holds the interface.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    static bool IsShown();
    // Shows the hourglass at once, and lets the windows repaint what a closed
    // dialog uncovered, before an action that may keep the program from its
    // events for long (an Open that waits for another program to let its
    // file go): else the pointer would change only once the action is over.
    // Input waits its turn.
    static void ShowNow();
    // Puts the normal pointer back, whatever set the hourglass; guards still
    // alive then release nothing.
    static void RestoreAll();

private:
    unsigned generation_;
};
