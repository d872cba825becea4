#pragma once

#include "board/crops.h"

#include <QImage>

namespace game {

// Piece `piece` (1 to 16) cut from the full picture as its crop says.
QImage cutPiece(const QImage& picture, int piece);

} // namespace game
