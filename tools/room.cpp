/*
 * Paints the classroom wall and the socket on it directly in picture coordinates. The wall covers
 * the full picture and has to come first, since the socket and the rest of the scene lie on top of
 * it.
 */
#include "room.h"

#include "ink.h"
#include "portraitlayout.h"

namespace zkdraw {

namespace {

const QColor kWhitewashTop { 0xE6, 0xDB, 0xBE };
const QColor kWhitewashLow { 0xCF, 0xC0, 0x98 };
const QColor kOilPaintTop { 0x6E, 0x9C, 0x93 };
const QColor kOilPaintLow { 0x3F, 0x6A, 0x66 };
const QColor kRailWood { 0x7A, 0x4B, 0x2A };

} // namespace

void drawWall(QPainter& p)
{
    using namespace layout;
    p.fillRect(QRectF(0, 0, kWidth, kPaintedWallTop),
        linearGradient({ 0, 0 }, { 0, kPaintedWallTop }, { { 0, kWhitewashTop }, { 1, kWhitewashLow } }));
    // The gradient ends at the desk's back edge, so the whole change of colour happens between y
    // 282 and 350.
    p.fillRect(QRectF(0, kPaintedWallTop, kWidth, kHeight - kPaintedWallTop),
        linearGradient({ 0, kPaintedWallTop }, { 0, kDeskBack }, { { 0, kOilPaintTop }, { 1, kOilPaintLow } }));
    // A wooden rail hides the seam between the two paints.
    const QRectF rail(0, kPaintedWallTop - 3, kWidth, 6);
    // The rail spans y 279 to 285, three pixels either side of the seam, and must follow both
    // fills.
    p.fillRect(rail,
        linearGradient(rail.topLeft(), rail.bottomLeft(),
            { { 0, kRailWood.lighter(150) }, { 0.5, kRailWood }, { 1, kRailWood.darker(160) } }));
}

void drawWallSocket(QPainter& p)
{
    const QRectF plate(10, 238, 24, 24);
    QPainterPath shape;
    shape.addRoundedRect(plate, 4, 4);
    softShadow(p, shape, { 2, 2 }, 70, 3);
    inked(p, shape,
        linearGradient(
            plate.topLeft(), plate.bottomRight(), { { 0, QColor(0xFB, 0xF7, 0xEC) }, { 1, QColor(0xB9, 0xB2, 0xA0) } }),
        1.2);
    QPainterPath ring;
    ring.addEllipse(plate.center(), 8, 8);
    inked(p, ring, QColor(0xE9, 0xE3, 0xD2), 1.0);
    for (qreal dx : { -3.5, 3.5 }) {
        QPainterPath hole;
        hole.addEllipse(plate.center() + QPointF(dx, 0), 1.6, 1.6);
        inked(p, hole, kInk, 0);
    }
    // Its cable runs up the wall, so the socket is clearly hanging the right way up.
    QPainterPath cable;
    cable.moveTo(plate.center().x(), plate.top());
    // Ends at y 224, the lower edge of the chalk tray, which drawBackground paints afterwards.
    cable.lineTo(plate.center().x(), layout::kTrayBottom);
    stroke(p, cable, QColor(0x8C, 0x86, 0x78), 2.2);
}

} // namespace zkdraw
