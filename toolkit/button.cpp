#include "toolkit/button.h"

#include <QKeyEvent>
#include <QPainter>

namespace tk {

Button::Button(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoRepeat(false);
}

void Button::setBackground(Rgb colour)
{
    background_ = QColor::fromRgb(colour);
    update();
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, background_);

    // The classic two-pixel edge: light above and left, dark below and right; pressed,
    // it turns into a plain dark outline and the caption moves one pixel down and right.
    const bool down = isDown();
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    if (down) {
        painter.setPen(Qt::black);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(QColor(0x808080));
        painter.drawRect(r.adjusted(1, 1, -2, -2));
    } else {
        painter.setPen(Qt::white);
        painter.drawLine(x1, y1, x2 - 1, y1);
        painter.drawLine(x1, y1, x1, y2 - 1);
        painter.setPen(Qt::black);
        painter.drawLine(x1, y2, x2, y2);
        painter.drawLine(x2, y1, x2, y2);
        painter.setPen(QColor(0x808080));
        painter.drawLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
        painter.drawLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    }

    const QRect textArea = r.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
    painter.setFont(font());
    painter.setPen(QColor::fromRgb(ButtonText));
    painter.drawText(textArea, Qt::AlignCenter, text());

    if (hasFocus()) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

// Outside a dialog Qt's buttons ignore Enter; here Enter clicks the focused button,
// just as Space does, without any button becoming a default button.
void Button::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace tk
