/*
 * Paints the head of a disguised figure as separate QPainter layers. Each layer builds
 * QPainterPaths and passes them mostly to inked() or stroke(), and some outlines, such as the face
 * and the moustache halves, serve both as fill and as clip. The layers share nothing but the
 * painter, so their order is the caller's task: the face goes first, the pencil before the ears
 * that cover it, and the brows after the glasses. Positions mix layout::kHead with fixed canvas
 * numbers, so moving the head means changing both.
 */
#include "spyhead.h"

#include "fonts.h"
#include "ink.h"
#include "noise.h"
#include "portraitlayout.h"

namespace zkdraw {

namespace {

const QColor kSkinLight { 0xF6, 0xC9, 0xA0 };
const QColor kSkin { 0xE8, 0xAE, 0x82 };
const QColor kSkinShadow { 0xB9, 0x7A, 0x56 };
const QColor kBlush { 0xE8, 0x6E, 0x62 };
const QColor kHair { 0x4A, 0x2C, 0x18 };
const QColor kHairLight { 0x8A, 0x5A, 0x34 };
const QColor kLens { 0x12, 0x1A, 0x26 };
const QColor kLensSheen { 0x3A, 0x5C, 0x86 };
const QColor kHatLight { 0x6A, 0x70, 0x86 };
const QColor kHatDark { 0x22, 0x24, 0x30 };
const QColor kHatBand { 0x9A, 0x22, 0x30 };
const QColor kGold { 0xF0, 0xC4, 0x48 };

// The lens centres are fixed canvas points and don't follow layout::kHead. With kLensRx = 19 the
// left lens spans about x 126 to 164 and the right one 170 to 208, which leaves the gap of 6 that
// the bridge in drawGlasses crosses.
constexpr QPointF kLeftLens { 145, 152 };
constexpr QPointF kRightLens { 189, 152 };
constexpr qreal kLensRx = 19;
constexpr qreal kLensRy = 15;
constexpr quint32 kStubbleSeed = 31;

// Builds the outline from four cubics, the left pair mirroring the right, that reach 60 up, 62
// down and 45 to each side of kHead. drawFace fills and clips with it while drawEars cuts it out
// of its own clip, so a change here moves both sides of that seam together. The last curve ends on
// the starting point, which is why there is no closeSubpath.
QPainterPath faceOutline()
{
    const QPointF h = layout::kHead;
    QPainterPath face;
    face.moveTo(h.x(), h.y() - 60);
    face.cubicTo(h.x() + 34, h.y() - 60, h.x() + 46, h.y() - 30, h.x() + 45, h.y());
    face.cubicTo(h.x() + 44, h.y() + 30, h.x() + 30, h.y() + 58, h.x(), h.y() + 62);
    face.cubicTo(h.x() - 30, h.y() + 58, h.x() - 44, h.y() + 30, h.x() - 45, h.y());
    face.cubicTo(h.x() - 46, h.y() - 30, h.x() - 34, h.y() - 60, h.x(), h.y() - 60);
    return face;
}

QPainterPath lensShape(QPointF centre)
{
    // Rounded-square "secret agent" lenses, flatter at the top.
    QPainterPath lens;
    lens.moveTo(centre.x() - kLensRx, centre.y() - kLensRy * 0.55);
    // The curve only leans towards its control points and doesn't touch them. The top peaks near
    // 0.93 of kLensRy instead of 1.1 and the bottom near 0.8, so a lens centred at y 152 runs from
    // about 138 to 164.
    lens.cubicTo(centre.x() - kLensRx, centre.y() - kLensRy * 1.05, centre.x() + kLensRx, centre.y() - kLensRy * 1.1,
        centre.x() + kLensRx, centre.y() - kLensRy * 0.45);
    lens.cubicTo(centre.x() + kLensRx * 1.05, centre.y() + kLensRy * 1.2, centre.x() - kLensRx * 1.05,
        centre.y() + kLensRy * 1.25, centre.x() - kLensRx, centre.y() - kLensRy * 0.55);
    return lens;
}

void drawLens(QPainter& p, QPointF centre)
{
    const QPainterPath lens = lensShape(centre);
    inked(p, lens,
        linearGradient(centre - QPointF(kLensRx, kLensRy), centre + QPointF(kLensRx, kLensRy),
            { { 0, kLensSheen }, { 0.45, kLens }, { 1, kLens.lighter(160) } }),
        2.4);
    // A window's reflection: two bright slanted streaks.
    p.save();
    // The streaks start 14 above the centre, right at the lens's upper edge, so the clip is what
    // keeps them off the rim. The second streak is the same path moved 7 right and 2 down at a
    // lower alpha.
    p.setClipPath(lens);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    QPainterPath glint;
    glint.moveTo(centre + QPointF(-12, -4));
    glint.lineTo(centre + QPointF(-4, -14));
    glint.lineTo(centre + QPointF(1, -14));
    glint.lineTo(centre + QPointF(-8, -1));
    glint.closeSubpath();
    p.drawPath(glint);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPath(glint.translated(7, 2));
    p.restore();
}

QPainterPath moustacheHalf(int side)
{
    // side = -1 for the viewer's left, +1 for the right; the right tip curls higher.
    const qreal cx = layout::kHead.x();
    const qreal top = 182;
    const qreal s = side;
    // Screen y grows downwards, so a negative curl lifts. It is added only to points near the tip:
    // the right tip ends at 182 - 10 - 6 = 166 and the left at 172. The points on the centre line
    // leave it out, so both halves run there from top + 2 to top + 12 and meet without a step.
    const qreal curl = side > 0 ? -6 : 0;
    QPainterPath half;
    half.moveTo(cx, top + 2);
    half.cubicTo(cx + s * 14, top - 6, cx + s * 30, top - 2, cx + s * 40, top + 2);
    half.cubicTo(cx + s * 48, top + 4, cx + s * 52, top - 4 + curl, cx + s * 50, top - 10 + curl);
    half.cubicTo(cx + s * 49, top - 14 + curl, cx + s * 56, top - 16 + curl, cx + s * 58, top - 10 + curl);
    half.cubicTo(cx + s * 60, top + 2 + curl, cx + s * 52, top + 16, cx + s * 38, top + 18);
    half.cubicTo(cx + s * 24, top + 22, cx + s * 10, top + 20, cx, top + 12);
    half.closeSubpath();
    return half;
}

// Scatters short curved hairs over one moustache half, clipped to that half so that hairs starting
// near the edge can't spill onto the face. Each side has its own seed, so the two halves aren't
// fed the same sequence.
void drawHairStrands(QPainter& p, const QPainterPath& clip, int side)
{
    p.save();
    p.setClipPath(clip);
    Dice dice(side > 0 ? 41 : 43);
    const qreal cx = layout::kHead.x();
    for (int i = 0; i < 14; ++i) {
        // Each strand takes its dice values in this order, so one extra draw changes the strands
        // after it. For t = 0.5 on the right side the strand starts 2 + 22 = 24 units from the
        // centre and ends 12 further out.
        const qreal t = dice.unit();
        const qreal x0 = cx + side * (2 + t * 44);
        const qreal y0 = 184 + dice.range(-2, 10);
        QPainterPath strand;
        strand.moveTo(x0, y0);
        strand.quadTo(x0 + side * 8, y0 + 2, x0 + side * 12, y0 + 8 + dice.range(-3, 3));
        // Strands 0, 3, 6, 9 and 12 come out light and slightly thicker, the other nine dark.
        const bool light = i % 3 == 0;
        p.setPen(QPen(light ? kHairLight : kHair.darker(150), light ? 1.2 : 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(strand);
    }
    p.restore();
}

// Gives the crown in the coordinates of an untilted hat; drawHat applies the tilt. Its lower edge
// is the same curve as the lower edge of the band in drawHat, so the two have to be changed
// together.
QPainterPath crown()
{
    QPainterPath shape;
    shape.moveTo(118, 110);
    shape.cubicTo(118, 86, 122, 62, 128, 52);
    shape.cubicTo(140, 42, 156, 48, 166, 54);
    shape.cubicTo(178, 46, 196, 42, 206, 52);
    shape.cubicTo(212, 62, 216, 86, 216, 110);
    shape.cubicTo(184, 116, 150, 116, 118, 110);
    return shape;
}

// The brim's upper edge lies near y 100 in the middle, above the crown's base at 110 and lower.
// The crown must therefore be painted after the brim to hide that edge.
QPainterPath brim()
{
    QPainterPath shape;
    shape.moveTo(64, 104);
    shape.cubicTo(90, 112, 120, 102, 166, 100);
    shape.cubicTo(212, 102, 242, 112, 270, 104);
    shape.cubicTo(266, 118, 226, 132, 166, 132);
    shape.cubicTo(106, 132, 66, 118, 64, 104);
    return shape;
}

void drawOhmBadge(QPainter& p, QPointF centre)
{
    // The Ohm sign on the hat band: the teacher gives himself away.
    QPainterPath badge;
    badge.addEllipse(centre, 8.5, 8.5);
    // The gradient's centre sits 3 up and 3 left of the badge's own, which moves the bright spot
    // off the middle and makes the disc look domed.
    inked(p, badge,
        radialGradient(
            centre - QPointF(3, 3), 12, { { 0, kGold.lighter(140) }, { 0.6, kGold }, { 1, kGold.darker(160) } }),
        1.2);
    const QPainterPath omega
        = centredTextPath(serifFont(14, false, true), QStringLiteral("Ω"), centre + QPointF(0, 0.5));
    inked(p, omega, kHatBand.darker(150), 0);
}

} // namespace

void drawEars(QPainter& p)
{
    // Drawn over the face but clipped to outside it, so a pencil can go behind an ear.
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, layout::kWidth, layout::kHeight));
    p.save();
    // Taking the face away from the whole canvas leaves a clip with a face-shaped hole. The ears
    // are centred 45 units out, as far as the face is wide, so roughly the inner half of each is
    // cut off and looks tucked behind the cheek.
    p.setClipPath(outside.subtracted(faceOutline()));
    for (int side : { -1, 1 }) {
        const QPointF centre(layout::kHead.x() + side * 45, 160);
        QPainterPath ear;
        ear.addEllipse(centre, 9.5, 14);
        // The ear on the viewer's right is a little darker, in step with the face gradient, which
        // falls from light on the left to shadow on the right.
        inked(p, ear, side < 0 ? kSkin : kSkin.darker(108), 1.6);
        QPainterPath fold;
        fold.moveTo(centre + QPointF(side * 3, -8));
        fold.quadTo(centre + QPointF(side * 6, 0), centre + QPointF(side * 1, 7));
        stroke(p, fold, kSkinShadow.darker(140), 1.2);
    }
    p.restore();
}

void drawFace(QPainter& p)
{
    const QPainterPath face = faceOutline();
    inked(p, face, linearGradient({ 121, 0 }, { 211, 0 }, { { 0, kSkinLight }, { 0.55, kSkin }, { 1, kSkinShadow } }),
        1.8);
    p.save();
    // The shading below is filled as plain rectangles that may reach past the face, so this clip
    // has to stay on until the brim's shade is done.
    p.setClipPath(face);
    // Rosy cheeks and a shadowed, stubbly chin.
    for (qreal x : { 128.0, 204.0 }) {
        QColor blush = kBlush;
        blush.setAlpha(80);
        // Both stops share one hue and differ only in alpha, so the blush fades from 80 to nothing
        // at a radius of 18, before the sides of its 40-wide rectangle.
        QColor none = kBlush;
        none.setAlpha(0);
        p.fillRect(QRectF(x - 20, 170, 40, 34), radialGradient({ x, 186 }, 18, { { 0, blush }, { 1, none } }));
    }
    // The rectangle and the gradient cover the same 36 units, so the shade starts from alpha 0
    // with no visible edge; halfway down, at y 214, it is 55.
    p.fillRect(QRectF(120, 196, 92, 36),
        linearGradient(
            { 0, 196 }, { 0, 232 }, { { 0, QColor(0x6A, 0x4A, 0x3A, 0) }, { 1, QColor(0x6A, 0x4A, 0x3A, 110) } }));
    Dice stubble(kStubbleSeed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x34, 0x28, 150));
    for (int i = 0; i < 60; ++i)
        p.drawEllipse(QPointF(stubble.range(136, 196), stubble.range(204, 224)), 0.55, 0.55);
    // Under the hat brim the face falls into shade.
    p.fillRect(QRectF(110, 100, 112, 48),
        linearGradient(
            { 0, 118 }, { 0, 148 }, { { 0, QColor(0x2A, 0x18, 0x10, 150) }, { 1, QColor(0x2A, 0x18, 0x10, 0) } }));
    p.restore();
    // A tight-lipped little mouth under the moustache.
    QPainterPath mouth;
    mouth.moveTo(156, 209);
    mouth.quadTo(166, 205, 177, 209);
    stroke(p, mouth, QColor(0x7A, 0x2A, 0x26), 1.8);
}

void drawPencilBehindEar(QPainter& p)
{
    // A teacher's habit that no disguise hides.
    const QPointF tip(203, 172);
    const QPointF end(232, 134);
    // The pencil is worked out from its two end points, which must differ because of the division
    // by their distance. Here the vector (29, -38) is about 47.8 long, so along is about (0.61,
    // -0.79). Turning it by a right angle and scaling by 2.8 gives across, half the pencil's
    // width.
    const QPointF along = (end - tip) / QLineF(tip, end).length();
    const QPointF across(-along.y() * 2.8, along.x() * 2.8);
    const QPointF woodEnd = tip + along * 8;
    QPainterPath body;
    body.moveTo(woodEnd + across);
    body.lineTo(end + across);
    body.lineTo(end - across);
    body.lineTo(woodEnd - across);
    body.closeSubpath();
    inked(p, body,
        linearGradient(
            woodEnd + across, woodEnd - across, { { 0, QColor(0xFF, 0xE0, 0x5A) }, { 1, QColor(0xD8, 0x9A, 0x10) } }),
        1.2);
    QPainterPath wood;
    wood.moveTo(woodEnd + across);
    wood.lineTo(tip);
    wood.lineTo(woodEnd - across);
    wood.closeSubpath();
    inked(p, wood, QColor(0xF0, 0xCC, 0x9A), 1.0);
    QPainterPath lead;
    // The wood narrows to the tip over 8 units, so 3 units up its half-width is 3/8 = 0.375 of
    // across. The factor 0.35 keeps the lead just inside the wood.
    lead.moveTo(tip + along * 3 + across * 0.35);
    lead.lineTo(tip);
    lead.lineTo(tip + along * 3 - across * 0.35);
    lead.closeSubpath();
    inked(p, lead, QColor(0x30, 0x30, 0x38), 0);
}

void drawEyebrows(QPainter& p)
{
    // Drawn over the frames: one brow raised in suspicion, the other frowning.
    QPainterPath left;
    // Each brow is a thin closed sliver: the second curve returns to the first point. This one
    // arches up in the middle, while the right one has its inner end lowest, at y 142, which makes
    // the frown.
    left.moveTo(126, 136);
    left.cubicTo(132, 125, 146, 120, 160, 130);
    left.cubicTo(148, 127, 136, 129, 126, 136);
    QPainterPath right;
    right.moveTo(173, 142);
    right.cubicTo(184, 139, 196, 135, 208, 134);
    right.cubicTo(196, 139, 186, 142, 173, 142);
    // Outline and fill use the same hair colour, so the 3.4-wide round pen thickens the slivers
    // and rounds their ends.
    const QPen pen(kHair, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const QPainterPath& brow : { left, right }) {
        p.setPen(pen);
        p.setBrush(kHair);
        p.drawPath(brow);
    }
}

void drawGlasses(QPainter& p)
{
    QPainterPath bridge;
    // The bridge ends 2 units inside the lens edges, at x 162 and 172. The lenses are painted last
    // in this method, so they cover those ends and the starts of the temples.
    bridge.moveTo(kLeftLens + QPointF(kLensRx - 2, -6));
    bridge.quadTo(QPointF(layout::kHead.x(), 138), kRightLens + QPointF(-kLensRx + 2, -6));
    stroke(p, bridge, kInk, 3.0);
    QPainterPath temples;
    temples.moveTo(kLeftLens + QPointF(-kLensRx, -6));
    temples.lineTo(layout::kHead.x() - 47, 154);
    temples.moveTo(kRightLens + QPointF(kLensRx, -6));
    temples.lineTo(layout::kHead.x() + 47, 154);
    stroke(p, temples, kInk, 2.6);
    drawLens(p, kLeftLens);
    drawLens(p, kRightLens);
}

void drawNose(QPainter& p)
{
    // The outline is left open at the top, between x 162 and 170. Qt closes it for filling only,
    // so a stroke draws no line across the bridge of the nose.
    QPainterPath nose;
    nose.moveTo(162, 150);
    nose.cubicTo(160, 160, 154, 166, 154, 174);
    nose.cubicTo(154, 186, 166, 190, 172, 186);
    nose.cubicTo(184, 188, 186, 174, 180, 168);
    nose.cubicTo(176, 162, 172, 158, 170, 150);
    inked(p, nose,
        radialGradient({ 162, 172 }, 18, { { 0, kSkinLight }, { 0.6, QColor(0xEE, 0xA0, 0x84) }, { 1, kSkinShadow } }),
        1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(161, 174), 2.6, 2);
    p.setBrush(QColor(0x5A, 0x24, 0x1C, 200));
    p.drawEllipse(QPointF(162, 184), 2.4, 1.5);
    p.drawEllipse(QPointF(174, 184), 2.4, 1.5);
}

void drawMoustache(QPainter& p)
{
    for (int side : { -1, 1 }) {
        const QPainterPath half = moustacheHalf(side);
        // The gradient uses canvas coordinates and not those of each half, so the colours agree
        // where the halves meet. The strands go on after the fill, which would otherwise hide
        // them.
        inked(p, half,
            linearGradient({ 0, 170 }, { 0, 202 }, { { 0, kHairLight }, { 0.4, kHair }, { 1, kHair.darker(160) } }),
            1.6);
        drawHairStrands(p, half, side);
    }
}

void drawHat(QPainter& p)
{
    p.save();
    // Painter transforms act on the points in reverse order: the pivot is moved to the origin, the
    // hat is rotated, then it is moved back and raised by kHatLift. All the parts below are thus
    // given in untilted coordinates and turn as one.
    p.translate(layout::kHatPivot + QPointF(0, -layout::kHatLift));
    p.rotate(layout::kHatTiltDegrees);
    p.translate(-layout::kHatPivot);

    const QPainterPath brimShape = brim();
    inked(p, brimShape,
        linearGradient({ 0, 100 }, { 0, 132 }, { { 0, kHatLight }, { 0.35, kHatDark.lighter(130) }, { 1, kHatDark } }),
        2.0);
    const QPainterPath crownShape = crown();
    inked(p, crownShape,
        linearGradient({ 118, 0 }, { 216, 0 },
            { { 0, kHatLight.lighter(115) }, { 0.45, kHatLight.darker(120) }, { 1, kHatDark } }),
        2.0);
    // The fedora's pinched crease and the dents on each side.
    QPainterPath crease;
    crease.moveTo(166, 56);
    crease.cubicTo(164, 66, 168, 74, 166, 84);
    crease.moveTo(134, 60);
    crease.quadTo(140, 72, 138, 86);
    crease.moveTo(200, 60);
    crease.quadTo(194, 72, 196, 86);
    stroke(p, crease, QColor(0x10, 0x10, 0x18, 170), 1.6);
    QPainterPath highlight;
    highlight.moveTo(126, 100);
    highlight.cubicTo(124, 82, 126, 66, 132, 56);
    stroke(p, highlight, QColor(255, 255, 255, 70), 3.0);
    // Band with a bow at the left and the tell-tale badge at the right.
    QPainterPath band;
    // The lower edge is the upper one moved down by 16, so the band keeps an even height. The
    // badge is 17 across and centred at y 104, so it nearly fills that height.
    band.moveTo(118, 94);
    band.cubicTo(150, 100, 184, 100, 216, 94);
    band.lineTo(216, 110);
    band.cubicTo(184, 116, 150, 116, 118, 110);
    band.closeSubpath();
    inked(p, band, linearGradient({ 0, 94 }, { 0, 112 }, { { 0, kHatBand.lighter(140) }, { 1, kHatBand.darker(130) } }),
        1.4);
    QPainterPath bow;
    bow.moveTo(130, 100);
    bow.lineTo(122, 94);
    bow.lineTo(122, 112);
    bow.closeSubpath();
    bow.moveTo(130, 102);
    bow.lineTo(140, 96);
    bow.lineTo(138, 112);
    bow.closeSubpath();
    inked(p, bow, kHatBand.darker(120), 1.2);
    drawOhmBadge(p, { 198, 104 });
    p.restore();
}

} // namespace zkdraw
