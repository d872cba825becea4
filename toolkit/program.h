#pragma once

#include <QApplication>

class QString;

namespace tk {

// The application object of a program with windows. Where there is no display to show
// them on, or the one named cannot be opened, the program says so in one line on
// stderr and ends with status 1, instead of Qt's abort.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
};

// Called before the application object exists: on a Wayland session a program cannot
// place its own windows, so unless the user chose a platform we ask for X11 first,
// where there is an X server; where there is none, for Wayland.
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
