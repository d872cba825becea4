/*
 * Paints a small night scene of a corridor into a QImage, back to front. drawTeaser runs the
 * layers in a fixed order that does the hiding: the door leaf covers part of the figure, and the
 * light on the floor comes after both. The door constants and spyShape() are shared by several
 * layers, so the opening, the figure, the leaf and the shadow stay lined up. Once the painter is
 * gone, grain is added to the finished pixels and the image is converted to RGB32.
 */
#include "teaser.h"

#include "fonts.h"
#include "ink.h"
#include "noise.h"

#include <QPainter>
#include <QTransform>

namespace zkdraw {

namespace {

constexpr int kWidth = 250;
constexpr int kHeight = 153;
constexpr qreal kFloorY = 112; // where the wall meets the floor
constexpr QPointF kVanishing { 138, 58 }; // floor boards run towards it
// Its bottom is 26 + 86 = 112, the same as kFloorY. The two have to stay equal, or the doorway,
// the figure and the light would no longer stand on the floor line.
constexpr QRectF kDoorway { 126, 26, 66, 86 };
// The door leaf covers everything from here to the doorway's right side at 192, which leaves an
// opening 24 wide, from 126 to 150.
constexpr qreal kDoorEdgeX = 150; // free edge of the half-open door
constexpr QRectF kWindow { 18, 22, 62, 58 };
constexpr qreal kShadowStretch = 0.5; // floor shadow length per unit of height
constexpr qreal kShadowLean = 0.3; // and how far it leans to the left
constexpr quint32 kStarSeed = 3;
constexpr quint32 kGrainSeed = 9;

const QColor kNightWall { 0x2A, 0x3A, 0x6C };
const QColor kNightWallLow { 0x1C, 0x2A, 0x52 };
const QColor kFloor { 0x3A, 0x30, 0x4A };
const QColor kWarmLight { 0xFF, 0xD8, 0x80 };
const QColor kMoonlight { 0xA8, 0xC8, 0xFF };
const QColor kDoorWood { 0x4A, 0x34, 0x3A };
const QColor kSilhouette { 0x0A, 0x0A, 0x12 };

void drawWall(QPainter& p)
{
    // The opaque lower wall painted next hides this gradient from y 84 down, which is 0.75 of its
    // length. The visible part therefore gets only 0.375 of the way from kNightWall to
    // kNightWallLow.
    p.fillRect(QRectF(0, 0, kWidth, kFloorY),
        linearGradient(
            { 0, 0 }, { 0, kFloorY }, { { 0, kNightWall.darker(130) }, { 0.6, kNightWall }, { 1, kNightWallLow } }));
    // The lower wall is painted darker, with a rail, like any school corridor.
    p.fillRect(QRectF(0, 84, kWidth, kFloorY - 84), QColor(0x18, 0x2A, 0x40));
    p.setPen(QPen(QColor(0x40, 0x50, 0x78), 1.6));
    p.drawLine(QPointF(0, 84), QPointF(kWidth, 84));
    p.setPen(QPen(QColor(0x0C, 0x10, 0x20), 2.0));
    p.drawLine(QPointF(0, kFloorY), QPointF(kWidth, kFloorY));
}

void drawFloor(QPainter& p)
{
    const QRectF floor(0, kFloorY, kWidth, kHeight - kFloorY);
    p.fillRect(floor,
        linearGradient(floor.topLeft(), floor.bottomLeft(), { { 0, kFloor.darker(140) }, { 1, kFloor.lighter(120) } }));
    // Parquet boards converging on the vanishing point.
    p.save();
    p.setClipRect(floor);
    p.setPen(QPen(QColor(0x12, 0x0E, 0x1A, 200), 1.0));
    // The range overshoots the picture on purpose: at the floor line the boards are about 14.8
    // apart and run from x -69 to 463, so no corner of the floor stays bare. The clip set above
    // trims the rest.
    for (int i = -14; i <= 22; ++i) {
        const QPointF bottom(kVanishing.x() + i * 26, kHeight);
        // This is the share of the way from the vanishing point to the bottom edge at which a line
        // crosses kFloorY: 54 / 95, about 0.57. Each board thus starts exactly where the wall
        // ends.
        const qreal t = (kFloorY - kVanishing.y()) / (kHeight - kVanishing.y());
        p.drawLine(kVanishing + (bottom - kVanishing) * t, bottom);
    }
    // The gaps between the cross joints grow from 8 to 11 to 14 towards the viewer, which gives
    // the floor its depth.
    for (qreal y : { 118.0, 126.0, 137.0, 151.0 })
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    p.restore();
}

void drawNightWindow(QPainter& p)
{
    const QRectF w = kWindow;
    p.fillRect(w,
        linearGradient(
            w.topLeft(), w.bottomLeft(), { { 0, QColor(0x0E, 0x16, 0x3A) }, { 1, QColor(0x3A, 0x52, 0x8E) } }));
    Dice dice(kStarSeed);
    p.setPen(Qt::NoPen);
    // Stars fall only in the upper 70% of the pane, and the halo, moon and roofs painted later
    // cover those in their way. Each star uses up its dice values in turn, so a new draw in this
    // loop would change the whole sky.
    for (int i = 0; i < 16; ++i) {
        p.setBrush(QColor(255, 255, 230, int(dice.range(120, 255))));
        p.drawEllipse(
            QPointF(w.left() + dice.range(2, w.width() - 2), w.top() + dice.range(2, w.height() * 0.7)), 0.7, 0.7);
    }
    // Crescent moon: a disc with a bite taken out of it.
    QPainterPath moon;
    moon.addEllipse(QPointF(w.left() + 44, w.top() + 16), 9, 9);
    QPainterPath bite;
    bite.addEllipse(QPointF(w.left() + 49, w.top() + 12), 8, 8);
    p.setBrush(QColor(0xFF, 0xF6, 0xC8, 60));
    p.drawEllipse(QPointF(w.left() + 44, w.top() + 16), 14, 14);
    // The bite is centred 5 right and 4 above the moon's centre, so the crescent that remains
    // faces down and to the left. The halo is already painted and shows through the bitten part.
    inked(p, moon.subtracted(bite), QColor(0xFF, 0xF4, 0xC0), 0);
    // Rooftops of the houses across the street.
    QPainterPath roofs;
    roofs.moveTo(w.left(), w.bottom());
    roofs.lineTo(w.left(), w.bottom() - 12);
    roofs.lineTo(w.left() + 12, w.bottom() - 20);
    roofs.lineTo(w.left() + 24, w.bottom() - 12);
    roofs.lineTo(w.left() + 30, w.bottom() - 12);
    roofs.lineTo(w.left() + 30, w.bottom() - 24);
    roofs.lineTo(w.left() + 36, w.bottom() - 24);
    roofs.lineTo(w.left() + 36, w.bottom() - 16);
    roofs.lineTo(w.right(), w.bottom() - 16);
    roofs.lineTo(w.right(), w.bottom());
    roofs.closeSubpath();
    inked(p, roofs, QColor(0x0A, 0x10, 0x24), 0);
    p.setBrush(QColor(0xFF, 0xD8, 0x70));
    p.drawRect(QRectF(w.left() + 8, w.bottom() - 10, 2.5, 3));
    p.drawRect(QRectF(w.left() + 44, w.bottom() - 10, 2.5, 3));
    // Frame and cross bars.
    QPainterPath frame;
    frame.addRect(w.adjusted(-3, -3, 3, 3));
    frame.addRect(w);
    // With the odd-even rule the area inside both rectangles counts as outside, so only a ring 3
    // units wide is filled and the night sky stays visible. Being painted after the sky and the
    // roofs, it also covers their edges.
    frame.setFillRule(Qt::OddEvenFill);
    inked(p, frame, QColor(0x5A, 0x66, 0x8C), 0.8);
    p.setPen(QPen(QColor(0x5A, 0x66, 0x8C), 2.6));
    p.drawLine(QPointF(w.center().x(), w.top()), QPointF(w.center().x(), w.bottom()));
    p.drawLine(QPointF(w.left(), w.top() + 20), QPointF(w.right(), w.top() + 20));
    // Sill and a radiator under it.
    p.fillRect(QRectF(w.left() - 6, w.bottom() + 3, w.width() + 12, 4), QColor(0x6A, 0x76, 0x9C));
    // Starts at x 20 and steps by 6 up to 74, which gives ten fins 4.5 wide with gaps of 1.5. They
    // stand between y 90 and 108, just clear of the floor line at 112.
    for (qreal x = w.left() + 2; x < w.right() - 2; x += 6) {
        QPainterPath fin;
        fin.addRoundedRect(QRectF(x, 90, 4.5, 18), 2, 2);
        inked(p, fin, QColor(0x3A, 0x48, 0x6E), 0.6);
    }
}

void drawMoonlightOnFloor(QPainter& p)
{
    QPainterPath patch;
    // The patch widens from 50 units at the wall to 70 at the bottom edge and drifts to the right,
    // as if the light fell in at a slant. The bar drawn over it follows the middle of the patch,
    // from x 51 to 73.
    patch.moveTo(kWindow.left() + 8, kFloorY + 2);
    patch.lineTo(kWindow.right() - 4, kFloorY + 2);
    patch.lineTo(kWindow.right() + 26, kHeight);
    patch.lineTo(kWindow.left() + 18, kHeight);
    patch.closeSubpath();
    QColor c = kMoonlight;
    c.setAlpha(50);
    p.fillPath(patch, c);
    // The window's cross bars in the patch.
    p.setPen(QPen(QColor(0x16, 0x1A, 0x30, 140), 2.0));
    p.drawLine(QPointF(kWindow.center().x() + 2, kFloorY + 2), QPointF(kWindow.center().x() + 24, kHeight));
}

void drawPlaque(QPainter& p)
{
    // The plate hangs from y 10 to 22 and so ends where the door frame begins, 4 above the
    // doorway. Its position and width come from kDoorway, so it moves with the door.
    const QRectF plate(kDoorway.left() + 8, 10, kDoorway.width() - 16, 12);
    QPainterPath board;
    board.addRoundedRect(plate, 2, 2);
    inked(p, board,
        linearGradient(
            plate.topLeft(), plate.bottomLeft(), { { 0, QColor(0x8A, 0x76, 0x40) }, { 1, QColor(0x5A, 0x48, 0x22) } }),
        0.8);
    inked(p, centredTextPath(serifFont(9, false, true), QStringLiteral("ФИЗИКА"), plate.center()),
        QColor(0x1A, 0x12, 0x08), 0);
}

void drawDoorway(QPainter& p)
{
    const QRectF d = kDoorway;
    // Light from the lit classroom behind the door.
    p.fillRect(d, linearGradient(d.topLeft(), d.bottomLeft(), { { 0, kWarmLight.darker(115) }, { 1, kWarmLight } }));
    QPainterPath frame;
    // The lower side isn't moved outwards, so the odd-even fill leaves a frame on the left, top
    // and right only and the opening meets the floor without a sill.
    frame.addRect(d.adjusted(-4, -4, 4, 0));
    frame.addRect(d);
    frame.setFillRule(Qt::OddEvenFill);
    inked(p, frame, QColor(0x3A, 0x2A, 0x30), 0.8);
}

// Returns one merged outline of the figure, placed relative to the door's free edge. The body runs
// 4 units past that edge, where the leaf painted later hides it, so no light shows between them.
// Merging with united() matters because the outline is also stroked for the rim light and filled
// for the shadow: separate parts would show inner lines or, under the odd-even rule, holes where
// they overlap.
QPainterPath spyShape()
{
    // Hat, head and a raised collar leaning out past the door's edge.
    const qreal x = kDoorEdgeX;
    QPainterPath body;
    body.moveTo(x + 4, 50);
    body.lineTo(x + 4, kDoorway.bottom());
    body.lineTo(x - 16, kDoorway.bottom());
    body.cubicTo(x - 18, 84, x - 20, 68, x - 14, 60);
    body.cubicTo(x - 8, 54, x - 2, 52, x + 4, 50);
    body.closeSubpath();
    QPainterPath head;
    head.addEllipse(QPointF(x - 6, 45), 8.5, 10);
    QPainterPath crown;
    crown.moveTo(x - 17, 36);
    crown.cubicTo(x - 17, 28, x - 15, 22, x - 12, 20);
    crown.cubicTo(x - 9, 19, x - 7, 21, x - 5, 22);
    crown.cubicTo(x - 3, 20, x + 1, 19, x + 3, 21);
    crown.cubicTo(x + 5, 24, x + 5, 30, x + 5, 36);
    crown.closeSubpath();
    QPainterPath brim;
    brim.addEllipse(QPointF(x - 6, 36), 19, 3.6);
    QPainterPath collar;
    collar.moveTo(x - 16, 62);
    collar.lineTo(x - 19, 46);
    collar.lineTo(x - 8, 56);
    collar.closeSubpath();
    return body.united(head).united(crown).united(brim).united(collar);
}

void drawSpySilhouette(QPainter& p)
{
    const qreal x = kDoorEdgeX;
    inked(p, spyShape(), kSilhouette, 0);
    // Light from the room behind rims his outline.
    p.save();
    // Limits the rim light to the open gap between the frame and the door's edge. The outline is
    // moved 0.6 to the right, so the light lies slightly off the dark shape beneath it.
    p.setClipRect(QRectF(kDoorway.left(), kDoorway.top(), kDoorEdgeX - kDoorway.left(), kDoorway.height()));
    p.setPen(QPen(QColor(0xFF, 0xE8, 0xA0, 120), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spyShape().translated(0.6, 0));
    p.restore();
    // Dark glasses catch the light: the only "eyes" in the dark.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF0, 0xB0, 70));
    p.drawEllipse(QPointF(x - 8.5, 46), 9, 4.5);
    p.setBrush(QColor(0xFF, 0xFF, 0xF0));
    p.drawEllipse(QPointF(x - 12, 46), 2.3, 1.5);
    p.drawEllipse(QPointF(x - 5, 46), 2.3, 1.5);
}

void drawNoticeBoard(QPainter& p)
{
    // A wall newspaper across the corridor, pinned papers barely seen.
    const QRectF board(208, 30, 36, 44);
    QPainterPath cork;
    cork.addRect(board);
    inked(p, cork, QColor(0x3A, 0x30, 0x3A), 0.8);
    const struct {
        QRectF r;
        int tone;
    } sheets[] = { { { 211, 33, 14, 18 }, 0x6A }, { { 227, 35, 14, 12 }, 0x5C }, { { 213, 55, 12, 15 }, 0x54 },
        { { 228, 50, 13, 20 }, 0x62 } };
    for (const auto& s : sheets) {
        // Each sheet is a bluish grey made from a single tone. The blue part adds 22, so a tone
        // has to stay at or below 233 for a valid colour.
        p.fillRect(s.r, QColor(s.tone, s.tone + 6, s.tone + 22));
        p.setPen(QPen(QColor(0x2A, 0x2E, 0x44), 0.7));
        // Rows of "text" start 4 below the top and stop short of the last 2 units. The first sheet
        // runs from y 33 to 51 and gets four lines, at 37, 40, 43 and 46.
        for (qreal y = s.r.top() + 4; y < s.r.bottom() - 2; y += 3)
            p.drawLine(QPointF(s.r.left() + 2, y), QPointF(s.r.right() - 2, y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC0, 0x40, 0x40));
        p.drawEllipse(QPointF(s.r.center().x(), s.r.top() + 1), 1.1, 1.1);
    }
}

void drawDoorLeaf(QPainter& p)
{
    // Hinged on the right, opened towards us: the near edge looks taller.
    QPainterPath leaf;
    // The free edge runs from y 20 to 120, 100 units against 86 at the hinge, and that difference
    // alone gives the perspective. This layer must follow the figure, since it is what hides his
    // right side.
    leaf.moveTo(kDoorEdgeX, kDoorway.top() - 6);
    leaf.lineTo(kDoorway.right(), kDoorway.top());
    leaf.lineTo(kDoorway.right(), kDoorway.bottom());
    leaf.lineTo(kDoorEdgeX, kDoorway.bottom() + 8);
    leaf.closeSubpath();
    inked(p, leaf,
        linearGradient({ kDoorEdgeX, 0 }, { kDoorway.right(), 0 },
            { { 0, kDoorWood.lighter(150) }, { 1, kDoorWood.darker(130) } }),
        1.0);
    // Panels and a doorknob catching the warm light.
    for (const qreal top : { kDoorway.top() + 6, kDoorway.top() + 48 }) {
        QPainterPath panel;
        panel.moveTo(kDoorEdgeX + 6, top - 4);
        panel.lineTo(kDoorway.right() - 6, top);
        panel.lineTo(kDoorway.right() - 6, top + 32);
        panel.lineTo(kDoorEdgeX + 6, top + 32);
        panel.closeSubpath();
        stroke(p, panel, QColor(0x20, 0x14, 0x1A), 1.0);
    }
    QPainterPath knob;
    knob.addEllipse(QPointF(kDoorEdgeX + 6, 74), 2.6, 2.6);
    inked(p, knob, QColor(0xF0, 0xC8, 0x60), 0.6);
    // Warm light rims the door's edge.
    p.setPen(QPen(kWarmLight, 1.2));
    p.drawLine(QPointF(kDoorEdgeX, kDoorway.top() - 6), QPointF(kDoorEdgeX, kDoorway.bottom() + 8));
}

void drawLightOnFloor(QPainter& p)
{
    QPainterPath wedge;
    // The wedge starts at the opening, 24 wide, and spreads to x 54 to 188 at the bottom edge. It
    // is used again as the clip for the shadow, so the shadow can't fall on floor that gets no
    // light.
    wedge.moveTo(kDoorway.left(), kDoorway.bottom());
    wedge.lineTo(kDoorEdgeX, kDoorway.bottom() + 6);
    wedge.lineTo(188, kHeight);
    wedge.lineTo(54, kHeight);
    wedge.closeSubpath();
    QColor bright = kWarmLight;
    bright.setAlpha(170);
    QColor dim = kWarmLight;
    dim.setAlpha(50);
    p.fillPath(wedge, linearGradient({ 0, kDoorway.bottom() }, { 0, kHeight }, { { 0, bright }, { 1, dim } }));
    // The spy's shadow stretches out towards us, hat and all: his outline
    // folded down onto the floor and stretched away from the door.
    const qreal k = kShadowStretch;
    const qreal s = kShadowLean;
    const qreal f = kDoorway.bottom();
    // A point at height h above the floor line lands h * k below it and h * s further left. The
    // hat brim at (144, 36) has h = 76, so it goes to about (121, 150). Points on the line itself,
    // with h = 0, stay where they are, which keeps the shadow joined to the figure.
    const QTransform ontoFloor(1, 0, s, -k, -s * f, f * (1 + k));
    p.save();
    p.setClipPath(wedge);
    p.fillPath(ontoFloor.map(spyShape()), QColor(0x10, 0x0A, 0x10, 190));
    p.restore();
    // Wet footprints leading away from the door.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x14, 0x0C, 0x14, 190));
    const QPointF steps[] = { { 100, 126 }, { 86, 134 }, { 76, 142 }, { 58, 148 } };
    // The bound must match the number of entries in steps. Each print is drawn around the origin
    // after a move and a turn, and the save and restore pair keeps one print's transform from
    // adding to the next.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(steps[i]);
        p.rotate(-30 + (i % 2) * 8);
        p.drawEllipse(QPointF(0, 0), 4.4, 2.0);
        p.drawEllipse(QPointF(-6, 0), 2.0, 1.6);
        p.restore();
    }
}

void drawVignette(QPainter& p)
{
    // The far corners are about 154 units from the centre, or 0.81 of the radius, so the darkest
    // alpha used is near 107 and the full 170 lies outside the picture.
    p.fillRect(QRectF(0, 0, kWidth, kHeight),
        radialGradient({ kDoorEdgeX - 20, 70 }, 190,
            { { 0, QColor(0, 0, 0, 0) }, { 0.55, QColor(0, 0, 0, 20) }, { 1, QColor(0, 0, 10, 170) } }));
}

} // namespace

QImage drawTeaser()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        // The inner block ends the painter's life before addGrain changes the image, because a
        // QImage shouldn't be altered directly while a painter is still active on it.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawWall(p);
        drawFloor(p);
        drawNightWindow(p);
        drawMoonlightOnFloor(p);
        drawPlaque(p);
        drawNoticeBoard(p);
        drawDoorway(p);
        drawSpySilhouette(p);
        drawDoorLeaf(p);
        drawLightOnFloor(p);
        drawVignette(p);
    }
    addGrain(image, image.rect(), 4, kGrainSeed);
    // The image was filled with opaque black before painting, so dropping the alpha channel here
    // loses nothing visible.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace zkdraw
