/*
 * Holds the shared drawing helpers: gradients, outlined shapes, strokes, shadows and a grain
 * applied to finished pixels. Those that take a painter save and restore its state, so the
 * caller's pen, brush and transform survive the call.
 */
#include "ink.h"

#include "noise.h"

#include <algorithm>

namespace zkdraw {

QLinearGradient linearGradient(QPointF from, QPointF to, ColourStops stops)
{
    QLinearGradient g(from, to);
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

QRadialGradient radialGradient(QPointF centre, qreal radius, ColourStops stops)
{
    QRadialGradient g(centre, radius);
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

void inked(QPainter& p, const QPainterPath& shape, const QBrush& fill, qreal outline)
{
    p.save();
    p.setBrush(fill);
    if (outline > 0)
        p.setPen(QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(shape);
    p.restore();
}

void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int alpha, qreal spread)
{
    p.save();
    p.translate(offset);
    const int steps = 4;
    // From widest to narrowest, so the strokes pile up towards the edge and the shadow fades
    // outwards. A spread of 3 with alpha 70 gives widths 3, 2.25, 1.5 and 0.75 at alpha 14 each.
    for (int i = steps; i >= 1; --i) {
        const qreal width = spread * i / steps;
        QColor c(0, 0, 0, alpha / (steps + 1));
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, alpha));
    p.drawPath(shape);
    p.restore();
}

void addGrain(QImage& image, const QRect& area, int amplitude, quint32 seed)
{
    // An area wholly outside the image gives an empty rectangle, and the loops don't run.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // The cast needs an image with 32 bits per pixel.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // One offset serves all three channels, so brightness changes rather than tint: a hash
            // of 0.75 with amplitude 6 adds 3.
            const int d = int((hashUnit(x, y, seed) * 2 - 1) * amplitude);
            const QRgb c = line[x];
            line[x] = qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
        }
    }
}

} // namespace zkdraw
