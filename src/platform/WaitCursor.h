#pragma once

// The hourglass pointer while a long action holds the interface.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    static bool IsShown();
    // Lets the windows repaint what a closed dialog uncovered, the hourglass
    // shown, before an action that keeps the program from its events for
    // long (an Open that waits for another program to let its file go): else
    // the dialog's picture would stay until the action is over. Input waits
    // its turn.
    static void ShowNow();
    // Puts the normal pointer back, whatever set the hourglass; guards still
    // alive then release nothing.
    static void RestoreAll();

private:
    unsigned generation_;
};
