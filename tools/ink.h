#pragma once

#include <QBrush>
#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>
#include <utility>

namespace zkdraw {

// The dark brown-black of all outlines: softer than pure black on a projector.
inline const QColor kInk { 0x1E, 0x16, 0x12 };

using ColourStops = std::initializer_list<std::pair<qreal, QColor>>;

QLinearGradient linearGradient(QPointF from, QPointF to, ColourStops stops);
QRadialGradient radialGradient(QPointF centre, qreal radius, ColourStops stops);

// Every shape gets a fill and an inked outline: that is what keeps pieces
// readable when the picture is stretched and blurred by the projector.
void inked(QPainter& p, const QPainterPath& shape, const QBrush& fill, qreal outline = 1.5);
void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width);

// A soft drop shadow faked with a few widening translucent strokes.
void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int alpha, qreal spread);

// Small brightness jitter so large areas look painted, not flat.
void addGrain(QImage& image, const QRect& area, int amplitude, quint32 seed);

} // namespace zkdraw
