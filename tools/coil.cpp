/*
 * Draws a laboratory coil on a wooden stand, painted from back to front so that later parts hide
 * the ends of earlier ones. The drum, flanges, core and leads are placed from shared constants for
 * the centre line, the radii and the top and bottom heights. The stand takes its place from the
 * layout, while the label and the lower ends of the leads use fixed positions, so moving the coil
 * means adjusting those too.
 */
#include "coil.h"

#include "fonts.h"
#include "ink.h"
#include "portraitlayout.h"

namespace zkdraw {

namespace {

const QColor kCopper { 0xC8, 0x6A, 0x2C };
const QColor kCopperShine { 0xFF, 0xC8, 0x86 };
const QColor kCopperDeep { 0x6A, 0x2E, 0x10 };
const QColor kFlange { 0x2E, 0x2A, 0x30 };
const QColor kStandWood { 0x8A, 0x56, 0x2E };
const QColor kSteel { 0xA8, 0xB0, 0xBA };
const QColor kBrass { 0xE8, 0xBC, 0x4A };

constexpr qreal kCoilCentreX = 41;
constexpr qreal kCoilRadius = 27;
constexpr qreal kFlangeRadius = 32;
constexpr qreal kEllipseDepth = 7;
constexpr qreal kTopY = 292;
constexpr qreal kBottomY = 360;
constexpr int kTurns = 15;

// A flat disc seen at an angle: two ellipses 4 apart, joined by a rectangle. `y` is the centre of
// the upper face.
QPainterPath flange(qreal y)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(kCoilCentreX, y), kFlangeRadius, kEllipseDepth);
    disc.addRect(QRectF(kCoilCentreX - kFlangeRadius, y, 2 * kFlangeRadius, 4));
    disc.addEllipse(QPointF(kCoilCentreX, y + 4), kFlangeRadius, kEllipseDepth);
    // Merges the three shapes into one outline; otherwise the ink would also follow their edges
    // inside the disc.
    return disc.simplified();
}

void drawStand(QPainter& p)
{
    const QRectF base = layout::kCoilBase;
    QPainterPath block;
    block.addRoundedRect(base, 4, 4);
    softShadow(p, block, { 4, 4 }, 80, 5);
    inked(p, block,
        linearGradient(
            base.topLeft(), base.bottomLeft(), { { 0, kStandWood.lighter(140) }, { 1, kStandWood.darker(120) } }),
        1.5);
    // The leads end at these same x positions, so posts and leads have to move together.
    for (qreal x : { 26.0, 60.0 }) {
        QPainterPath post;
        post.addEllipse(QPointF(x, base.top() + 10), 5, 3.5);
        inked(p, post,
            radialGradient(
                QPointF(x - 2, base.top() + 8), 6, { { 0, kBrass.lighter(150) }, { 1, kBrass.darker(130) } }),
            1.0);
    }
}

void drawCore(QPainter& p)
{
    // The rod stops at kTopY, where the top flange, painted later, covers its lower end.
    const QRectF rod(kCoilCentreX - 8, 258, 16, kTopY - 258);
    QPainterPath body;
    body.addRect(rod);
    inked(p, body,
        linearGradient(rod.topLeft(), rod.topRight(),
            { { 0, kSteel.darker(130) }, { 0.35, kSteel.lighter(130) }, { 1, kSteel.darker(170) } }),
        1.3);
    QPainterPath cap;
    cap.addEllipse(QPointF(kCoilCentreX, rod.top()), 8, 3);
    inked(p, cap, kSteel.lighter(115), 1.2);
}

void drawWindings(QPainter& p)
{
    const qreal top = kTopY + 6;
    const qreal bottom = kBottomY;
    const QRectF drum(kCoilCentreX - kCoilRadius, top, 2 * kCoilRadius, bottom - top);
    p.fillRect(drum,
        linearGradient(drum.topLeft(), drum.topRight(),
            { { 0, kCopperDeep }, { 0.3, kCopperShine }, { 0.55, kCopper }, { 1, kCopperDeep } }));
    // Each turn of wire is a sagging arc; the curve says "round drum".
    const qreal step = (bottom - top) / kTurns;
    // The inclusive bound gives 16 arcs for 15 turns, one for each boundary including both ends.
    for (int i = 0; i <= kTurns; ++i) {
        const qreal y = top + i * step;
        QPainterPath turn;
        turn.moveTo(drum.left(), y);
        // The middle of the arc sags about 2.25 below `y`, while the right end finishes 1 higher
        // than the left.
        turn.quadTo(kCoilCentreX, y + 5, drum.right(), y - 1);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kCopperDeep, 1.2));
        p.drawPath(turn);
        p.setPen(QPen(QColor(255, 230, 190, 120), 0.7));
        // The pale copy, 1.3 higher, gives each wire a lit upper edge.
        p.drawPath(turn.translated(0, -1.3));
    }
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(drum.topLeft(), drum.bottomLeft());
    p.drawLine(drum.topRight(), drum.bottomRight());
}

void drawLabel(QPainter& p)
{
    // A paper label as in every school lab: the number of turns.
    const QRectF tag(22, 318, 38, 16);
    QPainterPath paper;
    paper.addRect(tag);
    inked(p, paper, QColor(0xF6, 0xF0, 0xDC), 1.0);
    const QPainterPath text = centredTextPath(serifFont(10, true), QStringLiteral("N=1000"), tag.center());
    inked(p, text, kInk, 0);
}

void drawLeads(QPainter& p)
{
    // The winding's two ends come down to the stand's brass posts.
    QPainterPath left;
    left.moveTo(kCoilCentreX - kCoilRadius + 2, kBottomY - 4);
    left.cubicTo(10, kBottomY, 14, 368, 26, 372);
    QPainterPath right;
    right.moveTo(kCoilCentreX + kCoilRadius - 2, kTopY + 10);
    right.cubicTo(80, kTopY + 20, 78, 352, 60, 372);
    for (const QPainterPath& w : { left, right }) {
        // The wider dark stroke goes first and shows 0.6 on either side of the copper, as an
        // outline.
        stroke(p, w, kInk, 2.6);
        stroke(p, w, kCopper.lighter(120), 1.4);
    }
}

} // namespace

void drawCoil(QPainter& p)
{
    drawStand(p);
    drawCore(p);
    inked(p, flange(kBottomY - 2),
        linearGradient({ 0, kBottomY - 8 }, { 0, kBottomY + 10 }, { { 0, kFlange.lighter(160) }, { 1, kFlange } }),
        1.4);
    // The windings end at 360 and so cover the back of the bottom flange, whose upper face is
    // centred at 358.
    drawWindings(p);
    inked(p, flange(kTopY - 2),
        linearGradient({ 0, kTopY - 8 }, { 0, kTopY + 10 }, { { 0, kFlange.lighter(170) }, { 1, kFlange } }), 1.4);
    // The core passes through the top flange.
    QPainterPath hole;
    // The half-width of 8 matches the rod, so the ring meets its sides where the flange has just
    // covered them.
    hole.addEllipse(QPointF(kCoilCentreX, kTopY - 3), 8, 3);
    inked(p, hole, kSteel.darker(120), 1.1);
    drawLabel(p);
    drawLeads(p);
}

} // namespace zkdraw
