/*
 * Paints a wrapped caption and reports clicks. The setters store their values and schedule a
 * repaint; paintEvent then lays the text out anew from the current caption, font, width and
 * alignment, so no stored layout can go stale. The press and release handlers share pressed_ to
 * recognise a click.
 */
#include "toolkit/label.h"

#include "toolkit/edges.h"
#include "toolkit/font.h"
#include "toolkit/wrappedtext.h"

#include <QMouseEvent>
#include <QPainter>

namespace tk {

Label::Label(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Label::setAlignment(Align align)
{
    align_ = align;
    update();
}

void Label::setBorder(bool border)
{
    border_ = border;
    update();
}

void Label::setColours(Rgb background, Rgb text)
{
    opaque_ = background != Transparent;
    background_ = opaque_ ? QColor::fromRgb(background) : QColor(Qt::transparent);
    text_ = QColor::fromRgb(text);
    update();
}

QRect Label::textArea() const
{
    return border_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

WrappedText Label::layoutText() const
{
    return WrappedText(displayText(), paintingFont(font()), textArea().width(), align_);
}

QString Label::displayText() const
{
    QString text = caption_;
    // CR LF has to go first: replacing lone CRs before it would turn each pair into two line
    // breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (opaque_)
        painter.fillRect(rect(), background_);
    if (border_) {
        outline(painter, rect(), Qt::black);
    }
    painter.setFont(paintingFont(font()));
    painter.setPen(text_);
    // Text too long for the box is cut off here instead of running over the border.
    painter.setClipRect(textArea());
    layoutText().draw(painter, textArea().topLeft());
}

// A click is a press and a release on the same visible label.
void Label::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the label that was pressed even when the pointer has left it, hence
    // the position test.
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace tk
