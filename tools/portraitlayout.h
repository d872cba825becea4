#pragma once

#include "board/crops.h"

#include <QPointF>
#include <QRect>
#include <QRectF>

// Where things sit in the spy's portrait. The game cuts the picture into a 4 x 4
// puzzle by its crop table (board/crops.h), so the big elements are placed so that
// every piece gets its own.
namespace zkdraw::layout {

constexpr int kWidth = game::PictureWidth;
constexpr int kHeight = game::PictureHeight;

constexpr QRectF kBoardFrame { 2, 5, 320, 211 };
constexpr qreal kBoardFrameWidth = 7;
constexpr qreal kTrayTop = 212;
constexpr qreal kTrayBottom = 224;

constexpr qreal kPaintedWallTop = 282; // where the oil-painted lower wall starts

constexpr QPointF kHead { 166, 166 };
constexpr qreal kHatTiltDegrees = 6;
constexpr QPointF kHatPivot { 166, 112 };
constexpr qreal kHatLift = 5; // keeps the eyebrows out from under the brim

constexpr qreal kDeskBack = 350;
constexpr qreal kDeskFront = 388;

constexpr QRectF kCoilBase { 6, 362, 72, 20 };
constexpr QRectF kVoltmeterFront { 234, 270, 78, 110 };

constexpr QPointF kLensCentre { 204, 286 };
constexpr qreal kLensRadius = 20;
constexpr QPointF kLensHandleEnd { 206, 366 };

} // namespace zkdraw::layout
