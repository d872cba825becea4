#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tk {

// Every place and size is held in twips until it reaches Qt; this is the one place
// that turns twips into Qt's device-independent pixels, so a scaled screen scales
// the whole window alike.
inline constexpr double TwipsPerPixel = 15.0;
inline constexpr double TwipsPerPoint = 20.0;

// Half pixels round up (towards positive infinity), the same way for places and sizes.
int toPixels(double twips);
double toTwips(int pixels);
int pointsToPixels(double points);

QPoint toPixels(double left, double top);
QRect toPixels(double left, double top, double width, double height);

} // namespace tk
