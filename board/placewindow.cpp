/*
 * Measures screen and window in twips and moves the window to the place computed from them.
 */
#include "board/placewindow.h"

#include "board/placement.h"
#include "toolkit/program.h"
#include "toolkit/window.h"

namespace game {

void placeWindow(tk::Window& window)
{
    const float screenWidth = tk::screenWidthTwips();
    const float width = static_cast<float>(window.widthTwips());
    const float screenHeight = tk::screenHeightTwips();
    const float height = static_cast<float>(window.heightTwips());
    // A 14070 by 8160 window on a 28800 by 16200 screen goes to left 7365, top 2680.
    const Place place = placeOnScreen(screenWidth, width, screenHeight, height);
    window.moveTwips(place.left, place.top);
}

} // namespace game
