#pragma once

#include <array>

namespace game {

inline constexpr int PictureWidth = 324;
inline constexpr int PictureHeight = 449;

// Where piece k of the hidden picture comes from and where it lies on the board.
struct Crop {
    int x;           // top left pixel of the crop in the full picture
    int y;
    int width;       // the piece's own bitmap size
    int height;
    bool upsideDown; // rows reversed, each row still left to right
    int pictureCell; // the cell of the picture's 4 x 4 division it stands for
    int boardCell;   // the board cell it lies in, under the tile of that number
};

// Pieces I1 .. I16, in order. The division of the picture is irregular and the crops
// sit on it to within a pixel, so a few lines of the picture lie in two crops or none.
inline constexpr std::array<Crop, 16> crops {{
    {1, 1, 80, 108, false, 1, 3},
    {246, 337, 78, 112, false, 16, 6},
    {81, 110, 82, 115, false, 6, 2},
    {163, 337, 82, 112, false, 15, 1},
    {1, 225, 80, 111, false, 9, 5},
    {246, 226, 78, 111, false, 12, 4},
    {81, 225, 82, 112, false, 10, 8},
    {163, 110, 84, 116, true, 7, 9},
    {1, 110, 81, 116, true, 5, 11},
    {163, 226, 82, 111, false, 11, 15},
    {81, 1, 82, 109, false, 2, 13},
    {163, 1, 83, 109, false, 3, 16},
    {245, 0, 79, 110, false, 4, 7},
    {0, 337, 82, 112, false, 13, 14},
    {82, 337, 81, 112, false, 14, 10},
    {247, 109, 77, 117, true, 8, 12},
}};

inline constexpr const Crop& crop(int piece) { return crops.at(static_cast<std::size_t>(piece - 1)); }

} // namespace game
