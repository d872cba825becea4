#include "toolkit/frame.h"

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
    const QRect r = rect();
    painter.setPen(QColor(0x808080));
    painter.drawRect(r.adjusted(0, 0, -2, -2));
    painter.setPen(Qt::white);
    painter.drawRect(r.adjusted(1, 1, -1, -1));
}

} // namespace tk
