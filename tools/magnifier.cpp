/*
 * Draws a magnifying glass that shows an enlarged piece of the given scene image. The handle, the
 * clipped picture with its tint and shine, and the rim are painted in that order, each covering
 * the raw edges of the one before.
 */
#include "magnifier.h"

#include "ink.h"

namespace zkdraw {

namespace {

const QColor kRim { 0xC8, 0x9A, 0x2E };
const QColor kHandle { 0x7A, 0x24, 0x1C };

void drawHandle(QPainter& p, QPointF from, QPointF to)
{
    QPainterPath handle;
    handle.moveTo(from);
    handle.lineTo(to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
    p.setPen(QPen(kHandle, 6.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
    p.setPen(QPen(kHandle.lighter(170), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle.translated(-1.4, -0.8));
}

} // namespace

void drawMagnifier(QPainter& p, const QImage& scene, QPointF centre, qreal radius, qreal zoom, QPointF handleEnd)
{
    // Runs from the very centre; the glass and rim hide the inner part.
    drawHandle(p, centre, handleEnd);

    QPainterPath glass;
    glass.addEllipse(centre, radius, radius);
    p.save();
    p.setClipPath(glass);
    // With radius 40 and zoom 2, a 40-pixel square of the scene fills an 80-unit one. The zoom
    // must not be zero. The centre is used in both systems, so painter units must match scene
    // pixels.
    const qreal sourceRadius = radius / zoom;
    const QRectF source(centre.x() - sourceRadius, centre.y() - sourceRadius, 2 * sourceRadius, 2 * sourceRadius);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), scene, source);
    // Slight blue tint and a curved highlight sell the glass.
    p.fillRect(glass.boundingRect(),
        radialGradient(centre, radius,
            { { 0, QColor(200, 230, 255, 0) }, { 0.8, QColor(160, 200, 240, 40) }, { 1, QColor(90, 130, 190, 110) } }));
    QPainterPath shine;
    shine.arcMoveTo(QRectF(centre.x() - radius + 5, centre.y() - radius + 5, 2 * radius - 10, 2 * radius - 10), 100);
    shine.arcTo(QRectF(centre.x() - radius + 5, centre.y() - radius + 5, 2 * radius - 10, 2 * radius - 10), 100, 70);
    stroke(p, shine, QColor(255, 255, 255, 200), 2.6);
    // Drops the clip; the rim lies outside the glass and would otherwise be cut away.
    p.restore();

    QPainterPath rim;
    rim.addEllipse(centre, radius + 3.5, radius + 3.5);
    rim.addEllipse(centre, radius, radius);
    // Odd-even filling leaves the inner circle open, giving a ring 3.5 wide.
    rim.setFillRule(Qt::OddEvenFill);
    inked(p, rim,
        linearGradient(centre - QPointF(radius, radius), centre + QPointF(radius, radius),
            { { 0, kRim.lighter(150) }, { 0.5, kRim }, { 1, kRim.darker(160) } }),
        1.3);
}

} // namespace zkdraw
