#pragma once

#include "toolkit/font.h"

#include <QString>
#include <cstdint>

namespace tk {

enum class Kind { Frame, Button, Label, Picture, Rectangle };
enum class Align { Left, Centre, Right };

// A colour as 0xRRGGBB, or Transparent for a background that lets what lies beneath show.
using Rgb = std::uint32_t;
inline constexpr Rgb Transparent = 0xFF000000u;
// The system's button-text and window-text colours as the standard scheme has them,
// black, and black whatever the desktop's theme: every background in the tables is a
// fixed light colour, so a dark theme's light text would be unreadable on a projector.
// No element takes a colour from the palette.
inline constexpr Rgb ButtonText = 0x000000u;
inline constexpr Rgb WindowText = 0x000000u;

// One row of a window's layout table. Places and sizes are twips, measured from the
// top left corner of the container (the window when `container` is empty).
struct Element {
    QString name;
    Kind kind = Kind::Label;
    QString container;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    Rgb back = Transparent; // background, or a rectangle's fill
    Rgb fore = ButtonText;  // text colour, or a rectangle's border colour
    FontSpec font;
    QString caption;
    int tabIndex = -1;      // -1: the element has none
    bool border = false;    // single-line border
    Align align = Align::Centre;
    int borderPixels = 1;   // a rectangle's border width
};

} // namespace tk
