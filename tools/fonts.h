#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace zkdraw {

// Formulas and signs look right only in a serif face; labels use a sans.
QFont serifFont(qreal pixelSize, bool italic = false, bool bold = false);
QFont sansFont(qreal pixelSize, bool bold = false);

// Text as outlines: filled by the raster engine, so no hinting or glyph cache
// differences between runs, and it can be stroked, clipped or dusted like chalk.
QPainterPath textPath(const QFont& font, const QString& text, QPointF baseline);
QPainterPath centredTextPath(const QFont& font, const QString& text, QPointF centre);

} // namespace zkdraw
