/*
 * Builds fonts with fixed rendering settings and turns text into painter paths. Both font
 * functions go through makeFont, which lists a second family in case the first is not installed,
 * and centredTextPath builds on textPath.
 */
#include "fonts.h"

namespace zkdraw {

namespace {

QFont makeFont(const QStringList& families, QFont::StyleHint hint, qreal pixelSize)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint, QFont::StyleStrategy(QFont::PreferOutline | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // Pixel sizes are whole and must be above zero: 9.4 becomes 9, and 0.3 would round to 0 but is
    // raised to 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}

} // namespace

QFont serifFont(qreal pixelSize, bool italic, bool bold)
{
    QFont font
        = makeFont({ QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif") }, QFont::Serif, pixelSize);
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

QFont sansFont(qreal pixelSize, bool bold)
{
    QFont font
        = makeFont({ QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans") }, QFont::SansSerif, pixelSize);
    font.setBold(bold);
    return font;
}

QPainterPath textPath(const QFont& font, const QString& text, QPointF baseline)
{
    QPainterPath path;
    path.addText(baseline, font, text);
    return path;
}

QPainterPath centredTextPath(const QFont& font, const QString& text, QPointF centre)
{
    QPainterPath path = textPath(font, text, QPointF(0, 0));
    const QRectF box = path.boundingRect();
    // Centres the box of the drawn outlines, not the line height, so descenders shift the text.
    path.translate(centre - box.center());
    return path;
}

} // namespace zkdraw
