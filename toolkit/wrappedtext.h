#pragma once

#include "toolkit/element.h"

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

namespace tk {

// A caption laid out as a label shows it: each line break starts a new line, an empty
// line keeps its height, and every paragraph wraps at word boundaries to `width`.
// Qt's own label and drawText drop a leading empty line, which a tile's caption needs.
class WrappedText {
public:
    WrappedText(const QString& text, const QFont& font, qreal width, Align align);

    qreal height() const { return height_; }
    qreal widestLine() const { return widest_; }
    int lineCount() const { return lines_; }

    void draw(QPainter& painter, const QPointF& topLeft) const;

private:
    std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
    qreal height_ = 0;
    qreal widest_ = 0;
    int lines_ = 0;
};

} // namespace tk
