#include "toolkit/button.h"

#include "toolkit/edges.h"
#include "toolkit/font.h"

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
    const int w = r.width(), h = r.height();
    const QColor shadow(0x808080);
    if (down) {
        outline(painter, r, Qt::black);
        outline(painter, r.adjusted(1, 1, -1, -1), shadow);
    } else {
        fillLine(painter, 0, 0, w - 1, 1, Qt::white);
        fillLine(painter, 0, 0, 1, h - 1, Qt::white);
        fillLine(painter, 0, h - 1, w, 1, Qt::black);
        fillLine(painter, w - 1, 0, 1, h, Qt::black);
        fillLine(painter, 1, h - 2, w - 2, 1, shadow);
        fillLine(painter, w - 2, 1, 1, h - 2, shadow);
    }

    const QRect textArea = r.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
    painter.setFont(paintingFont(font()));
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
