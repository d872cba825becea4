/*
 * Draws the program icon as vector shapes and reduces it to palette images. render paints one size
 * with one set of colours on an enlarged canvas, and drawIconImages passes each result to quantise
 * with the matching palette. All shapes use a 32-unit grid whatever the target size, and those for
 * the small icon are simplified. Later shapes cover earlier ones, so the order of the drawing
 * calls matters.
 */
#include "icon.h"

#include "ink.h"

#include <QPainter>

namespace zkdraw {

namespace {

// Drawn big on a 32-unit grid, then averaged down: each icon pixel is a block.
// The 16-pixel shapes sit on even units so their edges land on whole pixels.
constexpr int kOversample = 8;

// Filled by position in vgaColours and monoColours, so reordering the fields means reordering both
// lists.
struct IconColours {
    QColor hat;
    QColor hatShine;
    QColor band;
    QColor lens;
    QColor glint;
    QColor outline;
    QColor glass;
    QColor rim;
    QColor handle;
};

IconColours vgaColours()
{
    return { QColor(0x80, 0x80, 0x80), QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0x80),
        QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00), QColor(0x00, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0x00),
        QColor(0x80, 0x00, 0x00) };
}

IconColours monoColours()
{
    // Two colours only: a black hat with a white band reads at any size.
    const QColor b(0, 0, 0);
    const QColor w(0xFF, 0xFF, 0xFF);
    // In field order, hat and shine are both black, so the shine vanishes into the crown; band,
    // glint and glass are the white parts.
    return { b, b, w, b, w, b, w, b, b };
}

// Leaves the painter's brush and pen changed, so callers set their own before drawing directly.
void fill(QPainter& p, const QPainterPath& path, const QColor& colour, const QColor& outline, qreal width)
{
    p.setBrush(colour);
    // A width of 0 has to become NoPen, because QPen treats zero as a one-pixel cosmetic line.
    p.setPen(width > 0 ? QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.drawPath(path);
}

void drawHat(QPainter& p, const IconColours& c, bool small)
{
    // In the 16-pixel icon one pixel covers two grid units, so a line of 2.0 is exactly one pixel
    // wide.
    const qreal line = small ? 2.0 : 1.2;
    QPainterPath crown;
    if (small) {
        // At 16 pixels the fedora's pinch only makes noise: a plain tapered crown reads better.
        crown.moveTo(9, 16);
        crown.lineTo(10.5, 4);
        crown.quadTo(16, 2, 21.5, 4);
        crown.lineTo(23, 16);
        crown.closeSubpath();
    } else {
        crown.moveTo(7, 15);
        crown.cubicTo(7, 10, 8, 6, 10, 4);
        crown.cubicTo(12, 3, 14, 4, 15, 5);
        crown.cubicTo(16, 4, 18, 3, 20, 4);
        crown.cubicTo(22, 6, 23, 10, 23, 15);
        crown.closeSubpath();
    }
    fill(p, crown, c.hat, c.outline, line);
    if (!small) {
        QPainterPath shine;
        shine.moveTo(9.5, 13);
        shine.cubicTo(9.5, 10, 10, 7, 11, 5.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c.hatShine, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(shine);
    }
    QPainterPath band;
    if (small)
        band.addRect(QRectF(10, 10, 12, 4));
    else
        band.addRect(QRectF(7.6, 11, 14.8, 2.6));
    fill(p, band, c.band, c.outline, 0);
    QPainterPath brim;
    if (small) {
        brim.addRoundedRect(QRectF(1, 15, 30, 4), 2, 2);
    } else {
        brim.moveTo(0.5, 15.5);
        brim.cubicTo(7, 13, 23, 13, 29.5, 15.5);
        brim.cubicTo(24.5, 19, 5.5, 19, 0.5, 15.5);
    }
    // Drawn last so that the brim covers the crown's bottom outline. In the large hat its upper
    // curve peaks at y = 13.625, right below the band's end at 13.6.
    fill(p, brim, c.hat, c.outline, line);
}

void drawGlasses(QPainter& p, const IconColours& c, bool small)
{
    // The glasses float under the brim: no face, only the disguise.
    const qreal line = small ? 2.0 : 1.2;
    // The small lenses span 5 to 15 and 17 to 27; half of the 2-unit outline on each side makes
    // them meet at x = 16.
    const qreal centres[] = { small ? 10.0 : 9.5, small ? 22.0 : 19.5 };
    for (qreal x : centres) {
        QPainterPath lens;
        if (small)
            lens.addRoundedRect(QRectF(x - 5, 21, 10, 6), 2, 2);
        else
            lens.addRoundedRect(QRectF(x - 4.3, 19.5, 8.6, 6.5), 3, 3);
        fill(p, lens, c.lens, c.outline, line);
        QPainterPath glint;
        if (small)
            glint.addRect(QRectF(x - 4, 22, 2, 2));
        else
            glint.addEllipse(QPointF(x - 1.6, 21.6), 1.1, 0.9);
        fill(p, glint, c.glint, c.outline, 0);
    }
    // At 16 pixels the two frames already touch; the bridge would only blur.
    if (!small) {
        p.setPen(QPen(c.outline, line * 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(centres[0] + 4, 21), QPointF(centres[1] - 4, 21));
    }
}

void drawMagnifyingGlass(QPainter& p, const IconColours& c)
{
    const QPointF centre(23.5, 23.5);
    const qreal radius = 5.4;
    p.setPen(QPen(c.outline, 4.2, Qt::SolidLine, Qt::RoundCap));
    // The handle starts about 6.4 from the centre, inside the rim's radius of 7.2, so the rim
    // drawn later hides its inner end.
    p.drawLine(centre + QPointF(4.5, 4.5), QPointF(30.5, 30.5));
    p.setPen(QPen(c.handle, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(4.5, 4.5), QPointF(30.5, 30.5));
    QPainterPath rim;
    // The rim is a full disc; the glass painted over it leaves a ring 1.8 wide.
    rim.addEllipse(centre, radius + 1.8, radius + 1.8);
    fill(p, rim, c.rim, c.outline, 1.0);
    QPainterPath glass;
    glass.addEllipse(centre, radius, radius);
    fill(p, glass, c.glass, c.outline, 0);
    QPainterPath shine;
    // Moves to the start of the arc first, since arcTo would otherwise draw a line to it from the
    // path's origin. Angles run counter-clockwise from three o'clock, so 110 plus 80 lies at the
    // upper left.
    shine.arcMoveTo(
        QRectF(centre.x() - radius + 1.6, centre.y() - radius + 1.6, 2 * radius - 3.2, 2 * radius - 3.2), 110);
    shine.arcTo(
        QRectF(centre.x() - radius + 1.6, centre.y() - radius + 1.6, 2 * radius - 3.2, 2 * radius - 3.2), 110, 80);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.glint, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shine);
}

QImage render(int size, const IconColours& colours)
{
    const int pixels = size * kOversample;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit grid onto the canvas: size 32 gives 256 pixels and a scale of 8, size 16
    // gives 128 pixels and a scale of 4.
    p.scale(qreal(pixels) / 32.0, qreal(pixels) / 32.0);
    const bool small = size < 32;
    drawHat(p, colours, small);
    drawGlasses(p, colours, small);
    if (!small)
        drawMagnifyingGlass(p, colours);
    p.end();
    return image;
}

} // namespace

// icoFaults expects the images in this order, so a change here needs one there.
std::vector<IndexedImage> drawIconImages()
{
    return {
        quantise(render(32, monoColours()), 32, monoPalette()),
        quantise(render(32, vgaColours()), 32, vgaPalette()),
        quantise(render(16, vgaColours()), 16, vgaPalette()),
    };
}

} // namespace zkdraw
