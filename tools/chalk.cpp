/*
 * Collects chalk strokes on a transparent image and then thins them with noise before drawing the
 * result on the target. The drawing methods can be called in any order, each setting the pen and
 * brush it needs, but paintOnto comes last.
 */
#include "chalk.h"

#include "fonts.h"
#include "noise.h"

#include <algorithm>

namespace zkdraw {

namespace {

QColor chalkWith(qreal alpha)
{
    QColor c = kChalk;
    // The clamp keeps the alpha in the range that setAlphaF accepts.
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

} // namespace

ChalkLayer::ChalkLayer(QSize size)
    : image_(size, QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(Qt::transparent);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
}

void ChalkLayer::text(const QFont& font, const QString& text, QPointF baseline, qreal alpha)
{
    const QPainterPath path = textPath(font, text, baseline);
    // The thin pen around the filled letters makes them slightly bolder than the font.
    painter_.setPen(QPen(chalkWith(alpha), 0.6));
    painter_.setBrush(chalkWith(alpha));
    painter_.drawPath(path);
}

void ChalkLayer::line(const QPainterPath& path, qreal width, qreal alpha)
{
    painter_.setPen(QPen(chalkWith(alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void ChalkLayer::fill(const QPainterPath& path, qreal alpha)
{
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(chalkWith(alpha));
    painter_.drawPath(path);
}

void ChalkLayer::paintOnto(QPainter& target, quint32 seed)
{
    // The painter must let go of the image before its pixels are edited directly.
    painter_.end();
    for (int y = 0; y < image_.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            // Fine grit plus slanted streaks, like a stick dragged over the board.
            const double grit = hashUnit(x, y, seed);
            const double streak = valueNoise(x * 0.9 + y * 0.35, y * 0.15, seed + 7);
            // A streak of 0.5 keeps 0.775 of the pixel; where the grit falls below 0.18, that
            // drops to about 0.27.
            double keep = 0.55 + 0.45 * streak;
            if (grit < 0.18)
                keep *= 0.35;
            keep = std::clamp(keep, 0.0, 1.0);
            // The pixels are premultiplied, so colour and alpha shrink by the same factor.
            line[x] = qRgba(int(qRed(line[x]) * keep), int(qGreen(line[x]) * keep), int(qBlue(line[x]) * keep),
                int(qAlpha(line[x]) * keep));
        }
    }
    target.drawImage(0, 0, image_);
}

} // namespace zkdraw
