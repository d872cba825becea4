#pragma once

namespace tk {
class Window;
}

namespace game {

// A window's load step places it: it reads the screen's width, its own width, the
// screen's height and its own height, in that order, and moves there in one step.
void placeWindow(tk::Window& window);

} // namespace game
