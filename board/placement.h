#pragma once

namespace game {

struct Place {
    float left = 0;
    float top = 0;
};

// Centred across and a third of the free height from the top, in single precision,
// the top computed first; neither value is clamped to the screen.
inline Place placeOnScreen(float screenWidth, float windowWidth, float screenHeight, float windowHeight)
{
    Place place;
    place.top = (screenHeight - windowHeight) / 3.0f;
    place.left = (screenWidth - windowWidth) / 2.0f;
    return place;
}

} // namespace game
