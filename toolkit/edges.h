#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace tk {

// Borders one pixel wide, drawn as filled strips rather than stroked lines: on a scaled
// screen a strip covers the same device rows as the fill it borders, where a stroked
// line may land a row off or vanish.
void fillLine(QPainter& painter, int x, int y, int width, int height, const QColor& colour);

// The edge pixels of `area` (its right and bottom columns included).
void outline(QPainter& painter, const QRect& area, const QColor& colour);

} // namespace tk
