#pragma once

#include <QPainter>

namespace zkdraw {

// A school demonstration voltmeter: big dial, red needle, two terminals.
void drawVoltmeter(QPainter& p);

} // namespace zkdraw
