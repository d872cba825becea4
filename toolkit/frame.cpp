#include "toolkit/frame.h"

#include "toolkit/edges.h"

#include <QPainter>

namespace tk {

Frame::Frame(QWidget* parent, Rgb background, bool border)
    : QWidget(parent)
    , background_(QColor::fromRgb(background))
    , border_(border)
{
    setFocusPolicy(Qt::NoFocus);
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (!border_)
        return;
    // Etched: a dark line with a light one one pixel down and to the right.
    outline(painter, rect().adjusted(0, 0, -1, -1), QColor(0x808080));
    outline(painter, rect().adjusted(1, 1, 0, 0), Qt::white);
}

} // namespace tk
