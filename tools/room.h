#pragma once

#include <QPainter>

namespace zkdraw {

// Classroom wall: whitewash above, oil paint below, as in any school corridor.
void drawWall(QPainter& p);
void drawWallSocket(QPainter& p);

} // namespace zkdraw
