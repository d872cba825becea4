#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

// Where things sit in the spy's portrait. The picture is cut into a 4 x 4
// puzzle, so the big elements are placed so that every piece gets its own.
namespace zkdraw::layout {

constexpr int kWidth = 324;
constexpr int kHeight = 449;

// The game cuts the picture here: 4 x 4 pieces of slightly different sizes.
constexpr int kColumnCuts[] = { 0, 81, 163, 246, kWidth };
constexpr int kRowCuts[] = { 0, 110, 226, 337, kHeight };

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
