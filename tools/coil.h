#pragma once

#include <QPainter>

namespace zkdraw {

// A laboratory coil ("katushka") on a wooden stand, with an iron core.
void drawCoil(QPainter& p);

} // namespace zkdraw
