#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QString>

namespace zkdraw {

// Chalk is drawn on its own layer first, then broken up by dust so it reads
// as chalk and not as printed text, and only then laid on the board.
class ChalkLayer {
public:
    explicit ChalkLayer(QSize size);

    QPainter& painter() { return painter_; }
    void text(const QFont& font, const QString& text, QPointF baseline, qreal alpha = 1.0);
    void line(const QPainterPath& path, qreal width, qreal alpha = 1.0);
    void fill(const QPainterPath& path, qreal alpha);

    // Finishes the layer and paints it; the layer cannot be drawn on afterwards.
    void paintOnto(QPainter& target, quint32 seed);

private:
    QImage image_;
    QPainter painter_;
};

inline const QColor kChalk { 0xF4, 0xF1, 0xE4 };

} // namespace zkdraw
