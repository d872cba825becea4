/*
 * Paints a box-shaped voltmeter in three stages: the case, the dial set into its front, then the
 * label, adjusting screw and terminals. Everything is measured from layout::kVoltmeterFront, so
 * moving that rectangle moves the whole instrument. The scale, its red end and the needle share
 * one angle formula running from kScaleFrom to kScaleTo, so they can't drift apart.
 */
#include "voltmeter.h"

#include "fonts.h"
#include "ink.h"
#include "portraitlayout.h"

#include <QtMath>

namespace zkdraw {

namespace {

const QColor kCase { 0x34, 0x36, 0x44 };
const QColor kDial { 0xF8, 0xF0, 0xD8 };
const QColor kNeedle { 0xE0, 0x20, 0x20 };
const QColor kBrass { 0xE8, 0xBC, 0x4A };

constexpr qreal kDepth = 8; // how far the side and top recede
constexpr qreal kScaleFrom = 150; // degrees, the "0" end
constexpr qreal kScaleTo = 30; // degrees, the "10" end
// Counts the intervals between major ticks and not the ticks: five intervals give six labels.
constexpr int kMajorTicks = 5; // 0, 2, 4, 6, 8, 10
constexpr qreal kReading = 0.68; // where the needle points, 0..1

// Angles run anticlockwise from three o'clock, as in QPainterPath::arcTo. The sine is negated
// because screen y grows downwards, so 150 degrees lands at the upper left.
QPointF onArc(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * qCos(a), -radius * qSin(a));
}

void drawCase(QPainter& p)
{
    const QRectF f = layout::kVoltmeterFront;
    QPainterPath top;
    top.moveTo(f.topLeft());
    top.lineTo(f.topLeft() + QPointF(kDepth, -kDepth));
    top.lineTo(f.topRight() + QPointF(kDepth, -kDepth));
    top.lineTo(f.topRight());
    top.closeSubpath();
    QPainterPath side;
    side.moveTo(f.topRight());
    side.lineTo(f.topRight() + QPointF(kDepth, -kDepth));
    side.lineTo(f.bottomRight() + QPointF(kDepth, -kDepth));
    side.lineTo(f.bottomRight());
    side.closeSubpath();
    QPainterPath front;
    front.addRoundedRect(f, 3, 3);
    // The shadow has to come first, as the faces painted after it cover the part that lies under
    // the case.
    softShadow(p, front.united(side), { -6, 4 }, 70, 6);
    inked(p, top, kCase.lighter(170), 1.4);
    inked(p, side, kCase.darker(140), 1.4);
    inked(p, front,
        linearGradient(f.topLeft(), f.bottomRight(), { { 0, kCase.lighter(150) }, { 1, kCase.darker(110) } }), 1.6);
    // Four screws hold the front panel.
    for (const QPointF& s : { f.topLeft() + QPointF(5, 5), f.topRight() + QPointF(-5, 5),
             f.bottomLeft() + QPointF(5, -5), f.bottomRight() + QPointF(-5, -5) }) {
        QPainterPath head;
        head.addEllipse(s, 2.2, 2.2);
        inked(p, head, QColor(0xC8, 0xC8, 0xD0), 0.8);
        p.setPen(QPen(kInk, 0.8));
        p.drawLine(s - QPointF(1.5, 0), s + QPointF(1.5, 0));
    }
}

void drawDial(QPainter& p)
{
    const QRectF f = layout::kVoltmeterFront;
    const QRectF window(f.left() + 7, f.top() + 8, f.width() - 14, 60);
    QPainterPath face;
    face.moveTo(window.bottomLeft());
    face.lineTo(window.left(), window.top() + 18);
    // A quadratic curve reaches only halfway to its control point, so the arch peaks 5 below the
    // window's top. The face therefore stays inside the window rectangle, which the glare later
    // fills.
    face.quadTo(window.center().x(), window.top() - 8, window.right(), window.top() + 18);
    face.lineTo(window.bottomRight());
    face.closeSubpath();
    inked(p, face, linearGradient(window.topLeft(), window.bottomLeft(), { { 0, kDial }, { 1, kDial.darker(112) } }),
        1.6);

    const QPointF pivot(window.center().x(), window.bottom() - 6);
    const qreal radius = 40;
    p.save();
    p.setClipPath(face);
    // Scale arc, a red "overload" end and ticks with numbers.
    QPainterPath arc;
    const QRectF circle(pivot.x() - radius, pivot.y() - radius, 2 * radius, 2 * radius);
    arc.arcMoveTo(circle, kScaleFrom);
    // The sweep is 30 - 150 = -120, and a negative sweep runs clockwise, from "0" on the left to
    // "10" on the right.
    arc.arcTo(circle, kScaleFrom, kScaleTo - kScaleFrom);
    stroke(p, arc, kInk, 1.2);
    QPainterPath danger;
    // The last fifth of the scale, from 8 to 10: it starts at 150 - 96 = 54 degrees. The circle is
    // 2 units smaller, so the thick red stroke lies just inside the black arc.
    const qreal redFrom = kScaleFrom + (kScaleTo - kScaleFrom) * 0.8;
    danger.arcMoveTo(circle.adjusted(2, 2, -2, -2), redFrom);
    danger.arcTo(circle.adjusted(2, 2, -2, -2), redFrom, kScaleTo - redFrom);
    stroke(p, danger, kNeedle, 3.0);
    const int minorPerMajor = 4;
    const int steps = kMajorTicks * minorPerMajor;
    for (int i = 0; i <= steps; ++i) {
        // The product is a qreal before the division, so nothing is rounded away. Tick 4 of 20
        // gives 150 - 24 = 126 degrees and, being a major one, carries the label 4 / 4 * 2 = 2.
        const qreal deg = kScaleFrom + (kScaleTo - kScaleFrom) * i / steps;
        const bool major = i % minorPerMajor == 0;
        p.setPen(QPen(kInk, major ? 1.4 : 0.8));
        p.drawLine(onArc(pivot, radius, deg), onArc(pivot, radius - (major ? 7 : 4), deg));
        if (major) {
            const QString label = QString::number(i / minorPerMajor * 2);
            inked(p, centredTextPath(sansFont(8), label, onArc(pivot, radius - 14, deg)), kInk, 0);
        }
    }
    inked(p, centredTextPath(serifFont(17, false, true), QStringLiteral("V"), pivot + QPointF(0, -12)),
        QColor(0x1A, 0x3A, 0x8A), 0);
    // The needle casts a faint shadow on the card.
    const qreal needleDeg = kScaleFrom + (kScaleTo - kScaleFrom) * kReading;
    p.setPen(QPen(QColor(0, 0, 0, 70), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot + QPointF(2, 2), onArc(pivot, radius + 2, needleDeg) + QPointF(2, 2));
    p.setPen(QPen(kNeedle, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, onArc(pivot, radius + 2, needleDeg));
    p.restore();
    // Painted after the needle to cover its lower end.
    QPainterPath hub;
    hub.addEllipse(pivot, 4, 4);
    inked(p, hub, kCase, 1.0);
    // Glass glare across the window.
    p.save();
    p.setClipPath(face);
    // The white rises slowly up to 0.3 and is gone by 0.36, which gives the streak one soft and
    // one sharp edge.
    p.fillRect(window,
        linearGradient(window.topLeft(), window.bottomRight(),
            { { 0, QColor(255, 255, 255, 0) }, { 0.3, QColor(255, 255, 255, 110) },
                { 0.36, QColor(255, 255, 255, 0) } }));
    p.restore();
}

// signSide is -1 or 1 and sets the sign 13 units left or right of the centre, clear of the knob's
// radius of 8. The caller points both signs towards the outer edges of the case.
void drawTerminal(QPainter& p, QPointF at, const QColor& colour, const QString& sign, qreal signSide)
{
    QPainterPath knob;
    knob.addEllipse(at, 8, 8);
    inked(p, knob,
        radialGradient(
            at - QPointF(3, 3), 11, { { 0, colour.lighter(170) }, { 0.6, colour }, { 1, colour.darker(150) } }),
        1.4);
    QPainterPath post;
    post.addEllipse(at, 3, 3);
    inked(p, post, kBrass, 0.9);
    inked(p, centredTextPath(sansFont(11, true), sign, at + QPointF(signSide * 13, -1)), QColor(0xF0, 0xF0, 0xF0), 0);
}

} // namespace

void drawVoltmeter(QPainter& p)
{
    drawCase(p);
    drawDial(p);
    const QRectF f = layout::kVoltmeterFront;
    inked(p, centredTextPath(sansFont(7, true), QStringLiteral("ВОЛЬТМЕТР"), { f.center().x(), f.top() + 76 }),
        QColor(0xE8, 0xE4, 0xD8), 0);
    // Zero-adjust screw between the terminals.
    QPainterPath screw;
    screw.addEllipse(QPointF(f.center().x(), f.bottom() - 16), 3.5, 3.5);
    inked(p, screw, QColor(0xC8, 0xC8, 0xD0), 1.0);
    p.setPen(QPen(kInk, 1.0));
    // The slot runs 5 across and 5 down, about 7.1 long, so it just spans the screw's diameter of
    // 7.
    p.drawLine(QPointF(f.center().x() - 2.5, f.bottom() - 18.5), QPointF(f.center().x() + 2.5, f.bottom() - 13.5));
    drawTerminal(p, { f.left() + 18, f.bottom() - 14 }, QColor(0xD0, 0x22, 0x22), QStringLiteral("+"), -1);
    drawTerminal(p, { f.right() - 18, f.bottom() - 14 }, QColor(0x30, 0x30, 0x36), QStringLiteral("−"), 1);
}

} // namespace zkdraw
