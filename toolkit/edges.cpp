/*
 * Draws borders as filled strips; outline makes its four sides with fillLine, and the corner
 * pixels are simply filled twice.
 */
#include "toolkit/edges.h"

#include <QPainter>

namespace tk {

void fillLine(QPainter& painter, int x, int y, int width, int height, const QColor& colour)
{
    painter.fillRect(QRect(x, y, width, height), colour);
}

void outline(QPainter& painter, const QRect& area, const QColor& colour)
{
    fillLine(painter, area.left(), area.top(), area.width(), 1, colour);
    fillLine(painter, area.left(), area.bottom(), area.width(), 1, colour);
    fillLine(painter, area.left(), area.top(), 1, area.height(), colour);
    // QRect's right() is left + width - 1, so a 10-pixel area at 0 gets column 9.
    fillLine(painter, area.right(), area.top(), 1, area.height(), colour);
}

} // namespace tk
