// platform_local.h: what the platform's own files share (the watch over the game's window and
// the one way out when the display or the window is lost); no other folder includes it.
#pragma once

#include "platform/platform.h"

// The game's window is up (the launcher's or the GL window): from here on, its destruction by
// another program ends the game as a lost display does. Call once the window exists.
void window_watch_begin();
// Before the game closes its window itself: what follows is not a loss.
void window_watch_end();
// Whether an X resource is the window the game library draws in, or the watched one (never 0).
bool window_is_games(unsigned long id);

enum DisplayLoss : u8 {
    DISPLAY_LOSS_CONNECTION,   // the X server gone
    DISPLAY_LOSS_WINDOW        // the game's window destroyed from outside
};
// Saves the session (once, whichever thread comes first) and ends the process with
// DISPLAY_LOST_EXIT_STATUS; any later caller waits for the first one's end.
[[noreturn]] void display_lost_end(DisplayLoss loss);
