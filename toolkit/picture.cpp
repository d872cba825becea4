/*
 * Stretches an image over its box, then draws the border; both setters store their value and
 * schedule a repaint.
 */
#include "toolkit/picture.h"

#include "toolkit/edges.h"

#include <QPainter>

namespace tk {

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void Picture::setBorder(bool border)
{
    border_ = border;
    update();
}

QRect Picture::imageArea() const
{
    // The border takes one pixel a side: a 100 by 50 box leaves 98 by 48.
    return border_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!image_.isNull())
        painter.drawImage(imageArea(), image_);
    if (border_) {
        outline(painter, rect(), Qt::black);
    }
}

} // namespace tk
