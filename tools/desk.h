#pragma once

#include <QPainter>

namespace zkdraw {

void drawDesk(QPainter& p);
void drawSecretFolder(QPainter& p);
// Test leads from the coil to the voltmeter, drooping over the desk edge.
void drawWires(QPainter& p);

} // namespace zkdraw
