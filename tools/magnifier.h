#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

namespace zkdraw {

// A magnifying glass whose lens really enlarges what lies behind it, so
// `scene` must be the picture as drawn so far.
void drawMagnifier(QPainter& p, const QImage& scene, QPointF centre, qreal radius, qreal zoom, QPointF handleEnd);

} // namespace zkdraw
