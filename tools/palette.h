#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zkdraw {

// The sixteen colours every Windows display could show, in their usual order.
const std::array<QRgb, 16>& vgaPalette();
const std::array<QRgb, 2>& monoPalette();

int nearestColour(QRgb colour, std::span<const QRgb> palette);

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> index; // row-major, top row first
    std::vector<bool> transparent; // row-major, top row first
};

// Averages each block of a larger drawing into one pixel and maps it to the
// palette; a pixel less than half covered becomes transparent.
IndexedImage quantise(const QImage& drawing, int size, std::span<const QRgb> palette);

} // namespace zkdraw
