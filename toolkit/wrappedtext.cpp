/*
 * Splits a text at line breaks and wraps each paragraph in its own QTextLayout, stacking the lines
 * by a running height. Drawing then replays the stored layouts.
 */
#include "toolkit/wrappedtext.h"

#include <QPainter>
#include <QTextOption>

namespace tk {

WrappedText::WrappedText(const QString& text, const QFont& font, qreal width, Align align)
{
    Qt::Alignment horizontal = Qt::AlignHCenter;
    if (align == Align::Left)
        horizontal = Qt::AlignLeft;
    else if (align == Align::Right)
        horizontal = Qt::AlignRight;
    QTextOption option(horizontal);
    option.setWrapMode(QTextOption::WordWrap);

    // split keeps empty parts, so a leading line break gives an empty paragraph, which still lays
    // out as one line.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            // Heights run on across paragraphs, which is why draw can pass the same topLeft to
            // every layout.
            line.setPosition(QPointF(0, height_));
            height_ += line.height();
            widest_ = std::max(widest_, line.naturalTextWidth());
            ++lines_;
        }
        layout->endLayout();
        paragraphs_.push_back(std::move(layout));
    }
}

void WrappedText::draw(QPainter& painter, const QPointF& topLeft) const
{
    for (const auto& paragraph : paragraphs_)
        paragraph->draw(&painter, topLeft);
}

} // namespace tk
