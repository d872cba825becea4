#pragma once

// Where the probe clicks and looks in the game's windows. Nothing here is written by
// hand: every rectangle comes from the places file the game's build writes from its
// layout tables, so the probe follows the game when a table changes.

#include "geometry.h"

#include <string>

namespace probe {

struct GamePlaces {
    // The intro: its size, and its two answers.
    Rect intro;
    Rect yes;
    Rect no;
    // The board: its size, "Вы выиграли!!!", END, the spy's name and the sixteen tiles.
    Rect board;
    Rect victory;
    Rect end;
    Rect spyName;
    Rect tiles[16];

    Rect tile(int k) const { return tiles[k - 1]; }
};

// Reads the file: one `window element left top width height` line an element, each
// window's own size on its `window window 0 0 width height` line, `#` lines comments.
// On failure error holds one line saying what is wrong.
bool loadPlaces(const std::string& path, GamePlaces& places, std::string& error);

} // namespace probe
