/*
 * Paints the desk, the folder lying on it and the two test leads straight onto the caller's
 * painter. drawDesk fills the full width from kDeskBack down to kHeight with opaque gradients, so
 * it has to run before anything that stands on or hangs over the desk, including drawSecretFolder
 * and drawWires. The surfaces come from the layout constants, while the drawers, folder and wires
 * use literal coordinates and stay put when those constants change.
 */
#include "desk.h"

#include "fonts.h"
#include "ink.h"
#include "noise.h"
#include "portraitlayout.h"

namespace zkdraw {

namespace {

const QColor kDeskTop { 0xD6, 0x9A, 0x58 };
const QColor kDeskFace { 0x8E, 0x52, 0x2C };
const QColor kGrain { 0x5A, 0x2E, 0x12 };
const QColor kBrass { 0xE8, 0xBC, 0x4A };
const QColor kFolder { 0xE4, 0xC2, 0x7A };
const QColor kStampRed { 0xC4, 0x1E, 0x28 };
const QColor kRedLead { 0xD8, 0x24, 0x24 };
const QColor kBlackLead { 0x26, 0x26, 0x2E };
constexpr quint32 kGrainSeed = 21;

// The seed drives both the dice and the noise, so the height, tint and width of a line and its
// waves all follow from that one number.
void drawGrain(QPainter& p, const QRectF& area, int lines, qreal waviness, quint32 seed)
{
    p.save();
    // The clip is needed because lines run past the right edge and their waves can cross the top
    // or bottom.
    p.setClipRect(area);
    Dice dice(seed);
    for (int i = 0; i < lines; ++i) {
        const qreal y = area.top() + dice.range(0, area.height());
        QPainterPath line;
        line.moveTo(area.left(), y);
        // Going on to right + 8 makes the last point reach the edge even when the width is no
        // multiple of 8: a width of 20 gives points at 0, 8, 16 and 24. The i * 3.1 term samples
        // another row of the noise for each line, so neighbours don't wave in step.
        for (qreal x = area.left(); x <= area.right() + 8; x += 8)
            line.lineTo(x, y + waviness * (valueNoise(x / 30.0, i * 3.1, seed) - 0.5) * 2);
        QColor c = kGrain;
        c.setAlpha(int(dice.range(40, 110)));
        p.setPen(QPen(c, dice.range(0.6, 1.4)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    }
    // A knot or two.
    QColor knot = kGrain;
    knot.setAlpha(90);
    p.setPen(QPen(knot, 1.0));
    // The fractions keep the knot's centre off the borders, between 20 and 80 percent across and
    // 30 and 70 percent down.
    const QPointF k(
        area.left() + dice.range(0.2, 0.8) * area.width(), area.top() + dice.range(0.3, 0.7) * area.height());
    p.drawEllipse(k, 6, 2.4);
    p.drawEllipse(k, 3, 1.2);
    p.restore();
}

// The handle point is the middle of the pull, given apart from the front rectangle, so moving a
// drawer means changing both. The painter's pen and brush are left changed.
void drawDrawer(QPainter& p, const QRectF& front, QPointF handle)
{
    QPainterPath panel;
    panel.addRoundedRect(front, 2, 2);
    inked(p, panel,
        linearGradient(
            front.topLeft(), front.bottomLeft(), { { 0, kDeskFace.lighter(118) }, { 1, kDeskFace.darker(112) } }),
        1.4);
    // A bevel: light top and left edges, dark bottom.
    p.setPen(QPen(QColor(255, 230, 190, 90), 1.2));
    p.drawLine(front.topLeft() + QPointF(2, 2), front.topRight() + QPointF(-2, 2));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1.2));
    p.drawLine(front.bottomLeft() + QPointF(2, -2), front.bottomRight() + QPointF(-2, -2));
    QPainterPath pull;
    pull.moveTo(handle + QPointF(-12, -3));
    pull.cubicTo(handle + QPointF(-12, 8), handle + QPointF(12, 8), handle + QPointF(12, -3));
    p.setBrush(Qt::NoBrush);
    // The same curve is drawn twice: 4.4 of ink under 2.6 of brass leaves a 0.9 outline on each
    // side.
    p.setPen(QPen(kInk, 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(pull);
    p.setPen(QPen(kBrass, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(pull);
    // Drawn after the pull so that the round mounts cover its two ends.
    for (qreal dx : { -12.0, 12.0 }) {
        QPainterPath mount;
        mount.addEllipse(handle + QPointF(dx, -4), 3.2, 3.2);
        inked(p, mount, kBrass, 1.0);
    }
}

// The point is the centre of the 12 x 18 plate.
void drawKeyhole(QPainter& p, QPointF at)
{
    QPainterPath plate;
    plate.addRoundedRect(QRectF(at - QPointF(6, 9), QSizeF(12, 18)), 3, 3);
    inked(p, plate, kBrass, 1.1);
    QPainterPath hole;
    hole.addEllipse(at - QPointF(0, 2.5), 2.4, 2.4);
    hole.moveTo(at + QPointF(-1.4, -1));
    hole.lineTo(at + QPointF(-2.2, 5));
    hole.lineTo(at + QPointF(2.2, 5));
    hole.lineTo(at + QPointF(1.4, -1));
    hole.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(hole.simplified());
}

// Needs at least one point, since the path starts at the first. Each pair of neighbouring points
// becomes one cubic, so the wire passes through every point given.
QPainterPath lead(std::initializer_list<QPointF> points)
{
    // Catmull-Rom through the points gives a wire that hangs smoothly.
    const std::vector<QPointF> pts(points);
    QPainterPath path(pts.front());
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        // An end point stands in for its own missing neighbour. On the red lead's first piece p0
        // and p1 are both (60, 372), so the first control point is (60, 372) + (30, 20) / 6, about
        // (65, 375.3).
        const QPointF p0 = pts[i == 0 ? 0 : i - 1];
        const QPointF p1 = pts[i];
        const QPointF p2 = pts[i + 1];
        const QPointF p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

// Four passes from the bottom up: a shadow shifted right and down, an ink line, the coloured line
// leaving 0.9 of ink on each side, and a thin highlight shifted up and left.
void drawLead(QPainter& p, const QPainterPath& path, const QColor& colour)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 60), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path.translated(2, 3));
    p.setPen(QPen(kInk, 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(colour, 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(colour.lighter(170), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path.translated(-0.6, -0.8));
    p.restore();
}

} // namespace

void drawDesk(QPainter& p)
{
    using namespace layout;
    const QRectF top(0, kDeskBack, kWidth, kDeskFront - kDeskBack);
    const QRectF face(0, kDeskFront, kWidth, kHeight - kDeskFront);
    p.fillRect(top,
        linearGradient(top.topLeft(), top.bottomLeft(), { { 0, kDeskTop.darker(115) }, { 1, kDeskTop.lighter(112) } }));
    drawGrain(p, top, 14, 2.5, kGrainSeed);
    p.fillRect(
        face, linearGradient(face.topLeft(), face.bottomLeft(), { { 0, kDeskFace }, { 1, kDeskFace.darker(150) } }));
    drawGrain(p, face, 18, 3.5, kGrainSeed + 1);
    // The rounded front edge of the top catches the light.
    const QRectF edge(0, kDeskFront - 3, kWidth, 7);
    // Covers from 3 above kDeskFront to 4 below it, so it must follow both surfaces to hide the
    // seam and the grain that ends there.
    p.fillRect(edge,
        linearGradient(edge.topLeft(), edge.bottomLeft(),
            { { 0, kDeskTop.lighter(135) }, { 0.5, kDeskTop }, { 1, kDeskFace.darker(130) } }));
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(QPointF(0, kDeskBack), QPointF(kWidth, kDeskBack));
    p.drawLine(QPointF(0, edge.bottom()), QPointF(kWidth, edge.bottom()));
    // The drawers leave a gap from x = 148 to x = 178, and the keyhole at 163 sits in its middle.
    drawDrawer(p, QRectF(12, 402, 136, 38), { 80, 418 });
    drawDrawer(p, QRectF(178, 402, 134, 38), { 245, 418 });
    drawKeyhole(p, { 163, 421 });
}

void drawSecretFolder(QPainter& p)
{
    QPainterPath folder;
    folder.moveTo(80, 358);
    folder.lineTo(192, 354);
    folder.lineTo(198, 384);
    folder.lineTo(74, 388);
    folder.closeSubpath();
    // The shadow goes first, so the opaque folder hides all of it but the offset rim.
    softShadow(p, folder, { 2, 3 }, 70, 3);
    inked(p, folder,
        linearGradient({ 70, 354 }, { 176, 388 }, { { 0, kFolder.lighter(110) }, { 1, kFolder.darker(112) } }), 1.3);
    // A string tie and a red "secret" stamp.
    p.setPen(QPen(QColor(0xF4, 0xEE, 0xDC), 1.4));
    p.drawLine(QPointF(84, 374), QPointF(74, 388));
    p.save();
    // Moving the origin before rotating makes the stamp turn about its own centre; the word is
    // centred on (0, 0) for that reason.
    p.translate(166, 370);
    p.rotate(-6);
    const QPainterPath word = centredTextPath(sansFont(9, true), QStringLiteral("СЕКРЕТНО"), { 0, 0 });
    QRectF box = word.boundingRect().adjusted(-3, -3, 3, 3);
    QPainterPath frame;
    frame.addRect(box);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kStampRed, 1.4));
    p.drawPath(frame);
    // Without a pen the letters keep their own weight; the frame's pen would thicken them.
    p.setPen(Qt::NoPen);
    p.setBrush(kStampRed);
    p.drawPath(word);
    p.restore();
}

void drawWires(QPainter& p)
{
    // Both run from the coil's posts over the desk edge and up to the meter.
    drawLead(p,
        lead({ { 60, 372 }, { 90, 392 }, { 104, 420 }, { 132, 442 }, { 170, 436 }, { 196, 410 }, { 214, 390 },
            { 258, 368 } }),
        kRedLead);
    drawLead(p,
        lead({ { 26, 374 }, { 36, 396 }, { 60, 430 }, { 104, 452 }, { 160, 450 }, { 222, 438 }, { 268, 408 },
            { 296, 370 } }),
        kBlackLead);
}

} // namespace zkdraw
