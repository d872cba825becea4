/*
 * Paints a widget as two nested fills, the border colour first and the inner colour over it.
 */
#include "toolkit/rectangle.h"

#include <QPainter>

namespace tk {

Rectangle::Rectangle(QWidget* parent, Rgb fill, Rgb border, int borderPixels)
    : QWidget(parent)
    , fill_(QColor::fromRgb(fill))
    , border_(QColor::fromRgb(border))
    , borderPixels_(borderPixels)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With a border width of 0 the second fill covers this one completely.
    painter.fillRect(rect(), border_);
    const int w = borderPixels_;
    painter.fillRect(rect().adjusted(w, w, -w, -w), fill_);
}

} // namespace tk
