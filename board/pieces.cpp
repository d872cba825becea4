/*
 * Copies a crop's rectangle out of the full picture as RGB888, reversing the row order when marked
 * upside down.
 */
#include "board/pieces.h"

namespace game {

QImage cutPiece(const QImage& picture, int piece)
{
    const Crop& c = crop(piece);
    QImage cut = picture.copy(c.x, c.y, c.width, c.height).convertToFormat(QImage::Format_RGB888);
    if (c.upsideDown)
        cut = cut.mirrored(false, true);
    return cut;
}

} // namespace game
