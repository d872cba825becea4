#pragma once

class QString;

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

// Ends the program at once with one line, "<program>: <what>; the build is broken,
// rebuild the program.", for a fault that lies in the program itself (a built-in
// picture or a layout table) and that no teacher can mend.
[[noreturn]] void brokenBuild(const QString& what);

} // namespace tk
