#pragma once

namespace tk {

// Called before the application object exists: on a Wayland session a program cannot
// place its own windows, so unless the user chose a platform we ask for X11 first.
void preferX11();

// The primary screen's size in twips.
float screenWidthTwips();
float screenHeightTwips();

// Ends the program once the running handler returns: no further input, paint or
// timer event reaches any window, and the event loop returns `status`.
void endProgram(int status = 0);
bool isEnding();

} // namespace tk
