/*
 * Paints a school blackboard in three separate passes: the board with its wooden frame, the tray
 * with sponge and chalk, and the chalk writing. The first two draw straight on the caller's
 * painter, while the writing goes through a ChalkLayer that is roughened and then laid over the
 * picture. Positions of the writing are fixed numbers in picture coordinates, with y growing
 * downwards. The inner board rectangle is shared by the green fill, the hole in the frame and the
 * clip of the writing, so the three stay aligned.
 */
#include "blackboard.h"

#include "chalk.h"
#include "fonts.h"
#include "ink.h"
#include "noise.h"
#include "portraitlayout.h"

#include <QtMath>

namespace zkdraw {

namespace {

const QColor kBoardGreen { 0x23, 0x4F, 0x3E };
const QColor kBoardDeep { 0x16, 0x36, 0x2B };
const QColor kFrameWood { 0x9A, 0x5E, 0x2E };
// Seeds both the cloudy patches and the wood grain, so a new value changes the two together.
constexpr quint32 kBoardSeed = 11;
constexpr quint32 kChalkSeed = 12;

// The frame rectangle moved inwards by the rail width on all four sides.
QRectF boardSurface()
{
    return layout::kBoardFrame.adjusted(
        layout::kBoardFrameWidth, layout::kBoardFrameWidth, -layout::kBoardFrameWidth, -layout::kBoardFrameWidth);
}

void drawBoardSurface(QPainter& p)
{
    const QRectF s = boardSurface();
    p.fillRect(s,
        linearGradient(s.topLeft(), s.bottomRight(),
            { { 0, kBoardGreen.lighter(118) }, { 0.55, kBoardGreen }, { 1, kBoardDeep } }));
    // Old wiped-out chalk: soft cloudy patches, so no bit of board is one flat colour.
    QImage clouds(s.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < clouds.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(clouds.scanLine(y));
        for (int x = 0; x < clouds.width(); ++x) {
            // The larger divisor for x stretches the noise sideways, so the patches come out wider
            // than they are high.
            const double n = fractalNoise(x / 38.0, y / 22.0, kBoardSeed, 4);
            // Noise up to 0.42 leaves the board bare, and above that the alpha climbs to a cap of
            // 34. For example, 0.67 gives 0.25 * 70 = 17.5, stored as 17, and the cap is reached
            // at about 0.91.
            const int a = int(qBound(0.0, (n - 0.42) * 70.0, 34.0));
            // The image format is premultiplied, so the colour has to be multiplied by its alpha
            // before it is stored.
            line[x] = qPremultiply(qRgba(0xE8, 0xF0, 0xE4, a));
        }
    }
    p.drawImage(s.topLeft(), clouds);
}

void drawEraserSwirls(ChalkLayer& chalk)
{
    // Arcs left by a damp rag.
    const QPointF centres[] = { { 120, 190 }, { 222, 150 }, { 60, 105 } };
    for (const QPointF& c : centres) {
        QPainterPath swirl;
        // Qt counts arc angles counterclockwise from three o'clock, so 200 plus a sweep of 150
        // follows the lower side of the ellipse. arcMoveTo puts the pen at the start first;
        // without it a line would run there from the origin.
        swirl.arcMoveTo(QRectF(c.x() - 40, c.y() - 18, 80, 36), 200);
        swirl.arcTo(QRectF(c.x() - 40, c.y() - 18, 80, 36), 200, 150);
        chalk.line(swirl, 9, 0.09);
    }
}

void drawFrame(QPainter& p)
{
    const QRectF outer = layout::kBoardFrame;
    QPainterPath frame;
    frame.addRect(outer);
    frame.addRect(boardSurface());
    // Under the odd-even rule the inner rectangle is a hole, so neither the wood fill nor the clip
    // below covers the board surface.
    frame.setFillRule(Qt::OddEvenFill);
    inked(p, frame,
        linearGradient(
            outer.topLeft(), outer.bottomRight(), { { 0, kFrameWood.lighter(135) }, { 1, kFrameWood.darker(130) } }),
        1.4);
    // Wood grain along each side of the frame.
    Dice dice(kBoardSeed);
    p.save();
    // The grain lines run the full width or height of the frame and drift by up to one unit, so
    // the clip keeps them on the wood.
    p.setClipPath(frame);
    p.setPen(QPen(QColor(0x5A, 0x33, 0x16, 90), 0.8));
    for (int i = 0; i < 10; ++i) {
        const qreal y = outer.top() + 1.5 + dice.range(0, layout::kBoardFrameWidth - 3);
        p.drawLine(QPointF(outer.left(), y), QPointF(outer.right(), y + dice.range(-1, 1)));
        const qreal x = outer.left() + 1.5 + dice.range(0, layout::kBoardFrameWidth - 3);
        p.drawLine(QPointF(x, outer.top()), QPointF(x + dice.range(-1, 1), outer.bottom()));
        const qreal xr = outer.right() - 1.5 - dice.range(0, layout::kBoardFrameWidth - 3);
        p.drawLine(QPointF(xr, outer.top()), QPointF(xr + dice.range(-1, 1), outer.bottom()));
    }
    p.restore();
    // Inner shadow under the top rail.
    const QRectF s = boardSurface();
    // This shadow lies on the board and not on the frame, so it has to come after restore() has
    // dropped the frame clip.
    p.fillRect(QRectF(s.left(), s.top(), s.width(), 5),
        linearGradient(
            s.topLeft(), s.topLeft() + QPointF(0, 5), { { 0, QColor(0, 0, 0, 90) }, { 1, QColor(0, 0, 0, 0) } }));
}

QPainterPath disc(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Goes from `from` to a point `length` to its right, with two half-teeth per tooth and each peak
// in the middle of its step. For length 28 and 3 teeth the step is 28 / 6, about 4.67, so the
// first peak is 2.33 along and the sixth 25.67. The first peak points up, because y grows
// downwards.
QPainterPath resistorZigzag(QPointF from, qreal length, int teeth, qreal height)
{
    QPainterPath path(from);
    const qreal step = length / (teeth * 2);
    for (int i = 0; i < teeth * 2; ++i)
        path.lineTo(from + QPointF(step * (i + 0.5), (i % 2 ? height : -height)));
    path.lineTo(from + QPointF(length, 0));
    return path;
}

void drawTopic(ChalkLayer& chalk)
{
    chalk.text(serifFont(17, true), QStringLiteral("Закон  Ома"), { 96, 30 });
    QPainterPath underline;
    underline.moveTo(98, 35);
    underline.cubicTo(130, 33, 190, 37, 232, 34);
    chalk.line(underline, 1.3, 0.8);
}

// The wires are drawn with gaps that the parts fill exactly, so moving a part means moving its gap
// as well.
void drawOhmCorner(ChalkLayer& chalk)
{
    chalk.text(serifFont(21, true), QStringLiteral("U = I·R"), { 15, 56 });
    // A little circuit: battery on the left, resistor on top, lamp on the right.
    const QRectF loop(18, 70, 56, 30);
    QPainterPath wires;
    wires.moveTo(loop.left(), loop.top() + 11);
    wires.lineTo(loop.topLeft());
    wires.lineTo(loop.left() + 14, loop.top());
    // The gap from 14 to 42 along the top is the 28 units that the zigzag spans.
    wires.moveTo(loop.left() + 42, loop.top());
    wires.lineTo(loop.topRight());
    wires.lineTo(loop.right(), loop.top() + 9);
    // The gap from 9 to 21 on the right side is the lamp's circle, centred at 15 with radius 6.
    wires.moveTo(loop.right(), loop.top() + 21);
    wires.lineTo(loop.bottomRight());
    wires.lineTo(loop.bottomLeft());
    wires.lineTo(loop.left(), loop.top() + 19);
    chalk.line(wires, 1.5);
    chalk.line(resistorZigzag({ loop.left() + 14, loop.top() }, 28, 3, 4), 1.5);
    QPainterPath battery;
    // The two plates sit at 11 and 19, where the left wire breaks off. The longer one is on top,
    // next to the plus sign, as the symbol for a cell has it.
    battery.moveTo(loop.left() - 7, loop.top() + 11);
    battery.lineTo(loop.left() + 7, loop.top() + 11);
    battery.moveTo(loop.left() - 4, loop.top() + 19);
    battery.lineTo(loop.left() + 4, loop.top() + 19);
    chalk.line(battery, 2.0);
    QPainterPath lamp;
    lamp.addEllipse(QPointF(loop.right(), loop.top() + 15), 6, 6);
    lamp.moveTo(loop.right() - 4, loop.top() + 11);
    lamp.lineTo(loop.right() + 4, loop.top() + 19);
    lamp.moveTo(loop.right() + 4, loop.top() + 11);
    lamp.lineTo(loop.right() - 4, loop.top() + 19);
    chalk.line(lamp, 1.3);
    chalk.text(serifFont(11, true), QStringLiteral("R"), { loop.left() + 24, loop.top() - 7 });
    chalk.text(serifFont(10, false), QStringLiteral("+"), { loop.left() - 11, loop.top() + 9 });
}

void drawNewtonCorner(ChalkLayer& chalk)
{
    chalk.text(serifFont(21, true), QStringLiteral("F = ma"), { 15, 140 });
    // A crate pulled by a force, standing on hatched ground.
    const QRectF crate(22, 160, 24, 20);
    QPainterPath box;
    box.addRect(crate);
    box.moveTo(crate.topLeft());
    box.lineTo(crate.bottomRight());
    chalk.line(box, 1.4);
    chalk.text(serifFont(11, true), QStringLiteral("m"), { crate.left() + 2, crate.top() - 3 });
    QPainterPath arrow;
    arrow.moveTo(crate.right(), crate.center().y());
    arrow.lineTo(crate.right() + 22, crate.center().y());
    arrow.moveTo(crate.right() + 16, crate.center().y() - 4);
    arrow.lineTo(crate.right() + 22, crate.center().y());
    arrow.lineTo(crate.right() + 16, crate.center().y() + 4);
    chalk.line(arrow, 1.6);
    chalk.text(serifFont(12, true), QStringLiteral("F"), { crate.right() + 8, crate.top() + 1 });
    QPainterPath ground;
    ground.moveTo(12, crate.bottom());
    ground.lineTo(76, crate.bottom());
    // Eleven slanted strokes, from x = 14 to x = 74, each running down and to the left from the
    // ground line.
    for (qreal x = 14; x < 76; x += 6) {
        ground.moveTo(x, crate.bottom());
        ground.lineTo(x - 5, crate.bottom() + 6);
    }
    chalk.line(ground, 1.1);
    chalk.text(serifFont(14, true), QStringLiteral("g ≈ 9,8"), { 14, 199 }, 0.85);
}

void drawBoltAndOmega(ChalkLayer& chalk)
{
    // A lightning bolt left of the hat, a big Ohm sign right of it.
    QPainterPath bolt;
    bolt.moveTo(100, 50);
    bolt.lineTo(90, 72);
    bolt.lineTo(98, 72);
    bolt.lineTo(90, 94);
    bolt.lineTo(106, 66);
    bolt.lineTo(98, 66);
    // Closing the path draws the last edge back to the tip; without it the outline would stay open
    // on the right.
    bolt.closeSubpath();
    chalk.line(bolt, 1.4);
    chalk.fill(bolt, 0.35);
    chalk.text(serifFont(34, false), QStringLiteral("Ω"), { 219, 84 });
}

void drawPressureCorner(ChalkLayer& chalk)
{
    chalk.text(serifFont(19, true), QStringLiteral("P = ρgh"), { 249, 40 });
    // A beaker of water with the depth marked.
    QPainterPath beaker;
    // The path is left open so that the beaker has no lid.
    beaker.moveTo(262, 52);
    beaker.lineTo(264, 100);
    beaker.lineTo(298, 100);
    beaker.lineTo(300, 52);
    chalk.line(beaker, 1.5);
    QPainterPath water;
    water.moveTo(263, 64);
    // Control points alternate between 60 and 68 around the level of 64, so the surface shows
    // crests and troughs in turn. A quadratic curve goes half way to its control point, which
    // makes them 2 units high. The last one ends at 299.75, close to the right wall.
    for (int i = 0; i < 4; ++i)
        water.quadTo(267.5 + i * 9.25, 60 + (i % 2) * 8, 272 + i * 9.25, 64);
    chalk.line(water, 1.2);
    QPainterPath depth;
    // The arrow spans the water from its level at 64 to the bottom of the beaker at 100.
    depth.moveTo(306, 64);
    depth.lineTo(306, 100);
    depth.moveTo(303, 68);
    depth.lineTo(306, 64);
    depth.lineTo(309, 68);
    depth.moveTo(303, 96);
    depth.lineTo(306, 100);
    depth.lineTo(309, 96);
    chalk.line(depth, 1.1);
    chalk.text(serifFont(12, true), QStringLiteral("h"), { 308, 86 });
    // Bubbles in the water, staggered row by row.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            chalk.fill(disc(QPointF(268 + col * 8 + (row % 2) * 4, 72 + row * 7), 0.9), 0.7);
}

void drawPendulumCorner(ChalkLayer& chalk)
{
    // Hangs from a hatched ceiling: obviously wrong when seen upside down.
    const QPointF pivot(282, 124);
    const qreal length = 50;
    // The same 24 degrees are written out again in the arc below; change them together, or the arc
    // no longer ends at the bob.
    const qreal swing = qDegreesToRadians(24.0);
    QPainterPath ceiling;
    ceiling.moveTo(260, pivot.y());
    ceiling.lineTo(304, pivot.y());
    for (qreal x = 262; x < 304; x += 6) {
        ceiling.moveTo(x, pivot.y());
        ceiling.lineTo(x + 5, pivot.y() - 6);
    }
    chalk.line(ceiling, 1.2);
    QPainterPath rest;
    rest.moveTo(pivot);
    // The rest line runs 8 units past the swing arc, so the two cross visibly.
    rest.lineTo(pivot + QPointF(0, length + 8));
    chalk.line(rest, 0.8, 0.5);
    // The angle is measured from the vertical, hence sine for x and cosine for y. With length 50
    // the bob hangs about 20.3 right of the pivot and 45.7 below it.
    const QPointF bob = pivot + QPointF(length * qSin(swing), length * qCos(swing));
    QPainterPath thread;
    thread.moveTo(pivot);
    thread.lineTo(bob);
    chalk.line(thread, 1.2);
    QPainterPath ball;
    ball.addEllipse(bob, 6, 6);
    chalk.line(ball, 1.4);
    chalk.fill(ball, 0.45);
    QPainterPath arc;
    const QRectF sweep(pivot.x() - length, pivot.y() - length, 2 * length, 2 * length);
    // -90 points straight down in Qt's angles, so the arc runs from -114 to -66, equally far to
    // both sides of the rest line.
    arc.arcMoveTo(sweep, -90 - 24);
    arc.arcTo(sweep, -90 - 24, 48);
    chalk.line(arc, 0.9, 0.6);
    chalk.text(serifFont(13, true), QStringLiteral("l"), { 297, 148 });
    // The period formula, with the root sign drawn by hand as on a real board.
    const QFont font = serifFont(14, true);
    chalk.text(font, QStringLiteral("T = 2π"), { 244, 203 });
    QPainterPath root;
    root.moveTo(285, 197);
    root.lineTo(288, 195);
    root.lineTo(292, 205);
    root.lineTo(296, 187);
    // This bar at y = 187 has to stay above and as wide as the "l/g" text, whose baseline starts
    // at 297, 202.
    root.lineTo(313, 187);
    chalk.line(root, 1.3);
    chalk.text(font, QStringLiteral("l/g"), { 297, 202 });
}

} // namespace

// The surface goes first, because the frame's ink and the shadow of its top rail lie over the edge
// of the green.
void drawBlackboard(QPainter& p)
{
    drawBoardSurface(p);
    drawFrame(p);
}

void drawChalkTray(QPainter& p)
{
    using namespace layout;
    const QRectF tray(0, kTrayTop, kWidth, kTrayBottom - kTrayTop);
    QPainterPath shelf;
    shelf.addRect(tray);
    // The shadow is painted before the shelf so that the shelf covers the part beneath itself.
    softShadow(p, shelf, { 0, 4 }, 60, 5);
    inked(p, shelf,
        linearGradient(tray.topLeft(), tray.bottomLeft(),
            { { 0, kFrameWood.lighter(150) }, { 0.4, kFrameWood }, { 1, kFrameWood.darker(170) } }),
        1.3);
    // Sponge and chalk sticks lying on the tray.
    const QRectF sponge(12, kTrayTop - 8, 30, 11);
    QPainterPath spongePath;
    spongePath.addRoundedRect(sponge, 3, 3);
    inked(p, spongePath,
        linearGradient(sponge.topLeft(), sponge.bottomLeft(),
            { { 0, QColor(0xF2, 0xC8, 0x3C) }, { 1, QColor(0xC0, 0x8A, 0x1C) } }),
        1.2);
    Dice holes(5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x5E, 0x10, 170));
    for (int i = 0; i < 9; ++i)
        p.drawEllipse(QPointF(sponge.left() + holes.range(4, 26), sponge.top() + holes.range(2, 7)), 1.1, 0.9);
    const struct {
        qreal x;
        qreal length;
        QColor colour;
    } sticks[] = { { 52, 16, QColor(0xF6, 0xF4, 0xEC) }, { 72, 11, QColor(0xF0, 0xB8, 0xC8) },
        { 276, 14, QColor(0xF6, 0xF4, 0xEC) }, { 296, 9, QColor(0xF4, 0xE2, 0x8A) } };
    // Each stick reaches half a unit below the tray's top edge (4.5 high, starting 4 above), so no
    // gap shows under it.
    for (const auto& s : sticks) {
        QPainterPath stick;
        stick.addRoundedRect(QRectF(s.x, kTrayTop - 4, s.length, 4.5), 2, 2);
        inked(p, stick, s.colour, 0.9);
    }
}

void drawBoardWriting(QPainter& p)
{
    // The layer is as large as the whole picture and is laid down at 0, 0, so chalk positions
    // equal picture positions.
    ChalkLayer chalk(QSize(layout::kWidth, layout::kHeight));
    // The clip stays in force for all the drawings below, since the layer's own methods change
    // just the pen and the brush. It keeps chalk off the frame.
    chalk.painter().setClipRect(boardSurface());
    drawEraserSwirls(chalk);
    drawTopic(chalk);
    drawOhmCorner(chalk);
    drawNewtonCorner(chalk);
    drawBoltAndOmega(chalk);
    drawPressureCorner(chalk);
    drawPendulumCorner(chalk);
    // This has to be the last step, as it ends the layer's painter.
    chalk.paintOnto(p, kChalkSeed);
}

} // namespace zkdraw
