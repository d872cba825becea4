#pragma once

#include <QPainter>

namespace zkdraw {

void drawBlackboard(QPainter& p);
void drawChalkTray(QPainter& p);
// The lesson on the board: Ohm's law, Newton, pressure and a pendulum.
void drawBoardWriting(QPainter& p);

} // namespace zkdraw
