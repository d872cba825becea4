/*
 * Paints the spy's clothes and gloved hands in fixed picture coordinates. The functions build
 * outlines as paths, fill them and ink their edges, and later calls cover earlier ones, so the
 * caller's order matters as much as the shapes. One torso outline serves both the coat and the
 * cast shadow. Lapels, collar and coat buttons mirror about x = 166, so a point at x has its
 * partner at 332 - x. The gloves have a call of their own because they belong over the magnifier.
 */
#include "spy.h"

#include "ink.h"
#include "portraitlayout.h"

#include <QPainterPathStroker>

namespace zkdraw {

namespace {

const QColor kCoatLight { 0xD8, 0xB0, 0x70 };
const QColor kCoatMid { 0xB5, 0x8A, 0x4E };
const QColor kCoatDark { 0x7E, 0x5A, 0x2E };
const QColor kCoatInside { 0x6A, 0x4A, 0x26 };
const QColor kShirt { 0x3C, 0x4A, 0x62 };
const QColor kTie { 0xB8, 0x24, 0x2E };
const QColor kButton { 0x4A, 0x30, 0x1C };
const QColor kGlove { 0x2A, 0x26, 0x2C };
const QColor kGloveShine { 0x6C, 0x66, 0x74 };
const QColor kBrass { 0xE0, 0xB4, 0x3A };

QLinearGradient coatLight(qreal left, qreal right)
{
    // Light comes from the window on the left.
    return linearGradient({ left, 0 }, { right, 0 }, { { 0, kCoatLight }, { 0.55, kCoatMid }, { 1, kCoatDark } });
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// The hem lies at y 354, four pixels below the desk's back edge, so the desk painted later can
// overlap it without a gap.
QPainterPath torso()
{
    QPainterPath body;
    body.moveTo(26, layout::kDeskBack + 4);
    body.cubicTo(28, 300, 34, 262, 64, 246);
    body.cubicTo(84, 236, 106, 234, 124, 232);
    body.lineTo(208, 232);
    body.cubicTo(228, 234, 250, 236, 270, 246);
    body.cubicTo(298, 262, 304, 300, 306, layout::kDeskBack + 4);
    body.closeSubpath();
    return body;
}

// The thread holes sit at fixed offsets whatever the radius: their outer edge is about 2.4 from
// the centre, so a smaller button would let them spill out.
void drawButton(QPainter& p, QPointF at, qreal radius)
{
    QPainterPath disc;
    disc.addEllipse(at, radius, radius);
    inked(p, disc,
        radialGradient(
            at - QPointF(radius * 0.4, radius * 0.4), radius * 1.6, { { 0, kButton.lighter(190) }, { 1, kButton } }),
        1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (qreal dx : { -1.3, 1.3 })
        for (qreal dy : { -1.3, 1.3 })
            p.drawEllipse(at + QPointF(dx, dy), 0.6, 0.6);
}

void drawEpaulette(QPainter& p, QPointF from, QPointF to)
{
    QPainterPath strap;
    const QPointF along = to - from;
    // A perpendicular of length 5, making the strap 10 wide. For the left strap, along is (46,
    // -14) with length about 48, so across is about (1.5, 4.8). from and to must differ, or this
    // divides by zero.
    const QPointF across = QPointF(-along.y(), along.x()) * (5.0 / std::hypot(along.x(), along.y()));
    strap.moveTo(from + across);
    strap.lineTo(to + across);
    strap.quadTo(to + along * 0.12, to - across);
    strap.lineTo(from - across);
    strap.closeSubpath();
    inked(p, strap, coatLight(from.x() - 20, to.x() + 20), 1.2);
    drawButton(p, to - along * 0.12, 2.6);
}

void drawBoltPin(QPainter& p)
{
    // A gold lightning-bolt pin: the one thing this "stranger" cannot give up.
    QPainterPath bolt
        = polygon({ { 120, 270 }, { 111, 287 }, { 117, 287 }, { 110, 303 }, { 125, 282 }, { 119, 282 }, { 125, 270 } });
    inked(p, bolt,
        linearGradient({ 110, 270 }, { 126, 303 }, { { 0, QColor(0xFF, 0xE8, 0x7A) }, { 1, kBrass.darker(130) } }),
        1.1);
}

void drawMagnetPin(QPainter& p)
{
    // A horseshoe-magnet pin: small, but the magnifier is pointed right at it.
    const QPointF at(204, 284);
    // The pin's centre at (204, 284) is two pixels above layout::kLensCentre. Move one and the
    // other has to follow, or the lens no longer shows the pin.
    QPainterPath shoe;
    shoe.moveTo(at + QPointF(-6, -6));
    shoe.lineTo(at + QPointF(-6, 1));
    shoe.cubicTo(at + QPointF(-6, 9), at + QPointF(6, 9), at + QPointF(6, 1));
    shoe.lineTo(at + QPointF(6, -6));
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice: 5.4 of ink under 3.4 of red leaves a 1-pixel outline on each
    // side. Flat caps end the arms at y 278, where the tips overlap them by 0.6.
    p.setPen(QPen(kInk, 5.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(shoe);
    p.setPen(QPen(QColor(0xE0, 0x2A, 0x2A), 3.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(shoe);
    for (qreal dx : { -6.0, 6.0 }) {
        QPainterPath tip;
        tip.addRect(QRectF(at.x() + dx - 2.2, at.y() - 9, 4.4, 3.6));
        inked(p, tip, QColor(0xD8, 0xDC, 0xE4), 0.8);
    }
}

// Round caps reach half the width beyond both points, so a finger of width 10 extends 5 further
// than its end. simplified() merges the stroke's overlapping parts, so the ink follows only the
// outer edge.
QPainterPath capsule(QPointF from, QPointF to, qreal width)
{
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line).simplified();
}

// shine is a point in picture coordinates, not relative to the part. The light fades over a fixed
// 22 pixels, so the point has to lie close to the part for the shine to show.
void drawLeather(QPainter& p, const QPainterPath& part, QPointF shine)
{
    inked(p, part, radialGradient(shine, 22, { { 0, kGloveShine }, { 0.55, kGlove }, { 1, kGlove.darker(150) } }), 1.4);
}

void drawFlatHand(QPainter& p)
{
    // Back of the hand on the folder, fingers curling over towards us.
    const QPointF knuckles[] = { { 99, 366 }, { 109, 368 }, { 119, 369 }, { 129, 367 } };
    // Each tip pairs with the knuckle at the same index, and the loops below count to four, so
    // both lists must keep four entries.
    const QPointF tips[] = { { 98, 381 }, { 108, 384 }, { 119, 385 }, { 130, 382 } };
    QPainterPath back;
    back.moveTo(92, 350);
    back.cubicTo(104, 346, 124, 346, 134, 352);
    back.cubicTo(140, 358, 138, 366, 132, 370);
    back.lineTo(96, 370);
    back.cubicTo(90, 364, 88, 356, 92, 350);
    // One united outline casts one shadow; separate shadows would darken where fingers and hand
    // overlap.
    QPainterPath shadow = back;
    for (int i = 0; i < 4; ++i)
        shadow = shadow.united(capsule(knuckles[i], tips[i], 10));
    softShadow(p, shadow, { 3, 4 }, 80, 4);
    // Thumb first, back of the hand over it, fingers last so that they lie on top.
    drawLeather(p, capsule({ 136, 356 }, { 150, 366 }, 10), { 140, 358 });
    drawLeather(p, back, { 106, 354 });
    for (int i = 0; i < 4; ++i)
        drawLeather(p, capsule(knuckles[i], tips[i], 10), knuckles[i] + QPointF(-2, 2));
    // Stitched seams on the back of the glove.
    p.setPen(QPen(kGloveShine.lighter(120), 0.8, Qt::DashLine));
    // The seams at x 104, 114 and 124 fall midway between neighbouring knuckles.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(104 + i * 10, 352), QPointF(104 + i * 10, 362));
}

void drawFist(QPainter& p)
{
    // Four curled fingers around the magnifier's handle, thumb on top.
    softShadow(p, capsule({ 204, 334 }, { 204, 360 }, 30), { 3, 4 }, 70, 4);
    // The palm goes first so the fingers cover it, and the thumb comes last to close over the top
    // finger.
    drawLeather(p, capsule({ 214, 336 }, { 220, 356 }, 24), { 222, 340 });
    for (int i = 0; i < 4; ++i) {
        // A step of 8.2 with a width of 8.6 makes neighbouring fingers overlap by 0.4, so no gap
        // opens between them.
        const qreal y = 334 + i * 8.2;
        drawLeather(p, capsule({ 194, y }, { 212, y + 1 }, 8.6), { 198, y - 2 });
    }
    drawLeather(p, capsule({ 202, 329 }, { 218, 331 }, 8), { 206, 327 });
}

} // namespace

// A rough outline is enough for a soft shadow. The head follows layout::kHead, but the hat and the
// torso's width are fixed numbers, so moving the head means moving them by hand.
QPainterPath spySilhouette()
{
    QPainterPath shape = torso();
    QPainterPath head;
    head.addEllipse(layout::kHead, 50, 64);
    QPainterPath hat;
    hat.addEllipse(QPointF(166, 108), 98, 18);
    hat.addRoundedRect(QRectF(118, 40, 98, 70), 20, 20);
    return shape.united(head).united(hat);
}

// Has to be drawn before the coat, head and hat, which leave visible only what the shift of 16
// right and 7 down pushes past them.
void drawFigureShadow(QPainter& p)
{
    // The lamp is up on the left, so the spy's shadow falls on the board to the right.
    softShadow(p, spySilhouette(), { 16, 7 }, 70, 10);
}

void drawCoat(QPainter& p)
{
    const QPainterPath body = torso();
    inked(p, body, coatLight(26, 306), 1.8);
    // Fold shadows down the front.
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(QColor(0x5A, 0x3C, 0x1A, 110), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(82, 270), QPointF(70, layout::kDeskBack));
    p.drawLine(QPointF(262, 272), QPointF(276, layout::kDeskBack));
    p.restore();
}

void drawShirtAndTie(QPainter& p)
{
    const QPainterPath vee = polygon({ { 140, 232 }, { 192, 232 }, { 166, 304 } });
    inked(
        p, vee, linearGradient({ 140, 0 }, { 192, 0 }, { { 0, kShirt.lighter(130) }, { 1, kShirt.darker(120) } }), 1.4);
    QPainterPath tie = polygon({ { 161, 244 }, { 171, 244 }, { 178, 292 }, { 166, 304 }, { 154, 292 } });
    inked(p, tie, linearGradient({ 154, 0 }, { 178, 0 }, { { 0, kTie.lighter(130) }, { 1, kTie.darker(120) } }), 1.2);
    // Diagonal stripes on the tie.
    p.save();
    p.setClipPath(tie);
    p.setPen(QPen(QColor(0xF2, 0xD0, 0x60, 200), 1.6));
    for (qreal y = 236; y < 320; y += 9)
        p.drawLine(QPointF(150, y), QPointF(182, y - 12));
    p.restore();
    QPainterPath knot = polygon({ { 158, 234 }, { 174, 234 }, { 171, 246 }, { 161, 246 } });
    inked(p, knot, kTie, 1.2);
}

// The inner edges reuse the shirt opening's corners, (140, 232), (166, 304) and (192, 232), so a
// change to that triangle in drawShirtAndTie needs the same change here.
void drawLapels(QPainter& p)
{
    QPainterPath left
        = polygon({ { 140, 232 }, { 166, 304 }, { 150, 318 }, { 112, 270 }, { 100, 258 }, { 116, 254 }, { 108, 238 } });
    QPainterPath right
        = polygon({ { 192, 232 }, { 166, 304 }, { 182, 318 }, { 220, 270 }, { 232, 258 }, { 216, 254 }, { 224, 238 } });
    inked(p, left, linearGradient({ 100, 0 }, { 166, 0 }, { { 0, kCoatLight.lighter(108) }, { 1, kCoatMid } }), 1.5);
    inked(p, right, linearGradient({ 166, 0 }, { 232, 0 }, { { 0, kCoatMid }, { 1, kCoatDark } }), 1.5);
    // Stitching along the lapel edges.
    QPen stitch(QColor(0x5A, 0x3C, 0x1A, 160), 0.8, Qt::DashLine);
    p.setPen(stitch);
    p.drawLine(QPointF(144, 240), QPointF(164, 298));
    p.drawLine(QPointF(188, 240), QPointF(168, 298));
}

// Comes after drawLapels, because both pins overlap the lapels and would be partly hidden
// otherwise.
void drawCoatDetails(QPainter& p)
{
    drawEpaulette(p, { 58, 252 }, { 104, 238 });
    drawEpaulette(p, { 274, 252 }, { 228, 238 });
    // Double-breasted: two rows of buttons.
    for (qreal y : { 318.0, 342.0 }) {
        drawButton(p, { 138, y }, 4.2);
        drawButton(p, { 194, y }, 4.2);
    }
    drawBoltPin(p);
    drawMagnetPin(p);
}

void drawCollarBack(QPainter& p)
{
    // Inside of the turned-up collar, seen behind the spy's jaw.
    QPainterPath band;
    band.moveTo(100, 246);
    band.cubicTo(98, 214, 104, 196, 112, 186);
    band.lineTo(220, 186);
    band.cubicTo(228, 196, 234, 214, 232, 246);
    band.closeSubpath();
    inked(p, band, linearGradient({ 0, 186 }, { 0, 246 }, { { 0, kCoatInside.darker(130) }, { 1, kCoatInside } }), 1.5);
}

// Both halves must come after the face so that they overlap the jaw. They leave x 150 to 182 open
// at the bottom, where the tie shows.
void drawCollarFront(QPainter& p)
{
    QPainterPath left;
    left.moveTo(86, 250);
    left.cubicTo(92, 226, 100, 202, 108, 180);
    left.cubicTo(122, 190, 132, 200, 140, 212);
    left.cubicTo(144, 222, 148, 236, 150, 254);
    left.cubicTo(128, 250, 104, 252, 86, 250);
    QPainterPath right;
    right.moveTo(246, 250);
    right.cubicTo(240, 226, 232, 202, 224, 180);
    right.cubicTo(210, 190, 200, 200, 192, 212);
    right.cubicTo(188, 222, 184, 236, 182, 254);
    right.cubicTo(204, 250, 228, 252, 246, 250);
    inked(p, left, linearGradient({ 86, 180 }, { 150, 254 }, { { 0, kCoatLight.lighter(112) }, { 1, kCoatMid } }), 1.7);
    inked(p, right, linearGradient({ 182, 180 }, { 246, 254 }, { { 0, kCoatMid }, { 1, kCoatDark.darker(110) } }), 1.7);
    // The collar's stitched edge and a fold line where it was turned up.
    p.setPen(QPen(QColor(0x5A, 0x3C, 0x1A, 170), 0.8, Qt::DashLine));
    p.drawLine(QPointF(110, 188), QPointF(136, 214));
    p.drawLine(QPointF(222, 188), QPointF(196, 214));
    p.setPen(QPen(QColor(0x5A, 0x3C, 0x1A, 140), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(96, 242), QPointF(140, 244));
    p.drawLine(QPointF(236, 242), QPointF(192, 244));
}

// Drawn after the desk so the forearms rest on it. The hand ends, near x 94 to 100 on the left and
// 224 to 226 on the right, are later overlapped by the gloves.
void drawSleeves(QPainter& p)
{
    // Upper arm down the side, elbow out, forearm back in towards the hand.
    QPainterPath left;
    left.moveTo(60, 248);
    left.cubicTo(44, 270, 40, 310, 46, 336);
    left.cubicTo(52, 356, 70, 368, 94, 372);
    left.lineTo(100, 350);
    left.cubicTo(90, 346, 82, 336, 84, 322);
    left.cubicTo(88, 300, 100, 278, 104, 256);
    left.cubicTo(92, 246, 72, 244, 60, 248);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(270, 248);
    right.cubicTo(286, 270, 290, 310, 284, 330);
    right.cubicTo(276, 350, 254, 356, 226, 356);
    right.lineTo(224, 334);
    right.cubicTo(240, 332, 248, 326, 248, 312);
    right.cubicTo(246, 292, 236, 274, 228, 256);
    right.cubicTo(240, 246, 258, 244, 270, 248);
    right.closeSubpath();
    // Both shadows go down before either sleeve and point inwards, 5 right and 5 left, so they
    // fall on the chest.
    softShadow(p, left, { 5, 2 }, 70, 6);
    softShadow(p, right, { -5, 2 }, 70, 6);
    inked(p, left,
        linearGradient({ 40, 0 }, { 104, 0 }, { { 0, kCoatLight.lighter(105) }, { 0.5, kCoatMid }, { 1, kCoatDark } }),
        1.8);
    inked(p, right, linearGradient({ 224, 0 }, { 290, 0 }, { { 0, kCoatMid }, { 1, kCoatDark } }), 1.8);
    // Creases at the elbows.
    p.setPen(QPen(QColor(0x5A, 0x3C, 0x1A, 170), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(84, 330), QPointF(94, 318));
    p.drawLine(QPointF(88, 340), QPointF(100, 332));
    p.drawLine(QPointF(96, 286), QPointF(88, 298));
    p.drawLine(QPointF(246, 326), QPointF(236, 316));
    // Trench-coat cuff strap on the left wrist.
    QPainterPath band;
    band.moveTo(80, 349);
    band.lineTo(90, 351);
    band.lineTo(84, 373);
    band.lineTo(74, 371);
    band.closeSubpath();
    // The strap's x range of 74 to 90 ends about where the glove begins, so drawFlatHand leaves it
    // visible.
    inked(p, band, kCoatDark, 1.2);
    QPainterPath cuff;
    cuff.moveTo(226, 334);
    cuff.lineTo(234, 334);
    cuff.lineTo(236, 356);
    cuff.lineTo(226, 356);
    cuff.closeSubpath();
    inked(p, cuff, kCoatDark, 1.2);
}

// Must run after drawMagnifier, because the fist closes over the handle; this order also keeps the
// gloves out of the enlarged picture.
void drawGloves(QPainter& p)
{
    drawFlatHand(p);
    drawFist(p);
}

} // namespace zkdraw
