/*
 * Converts between twips and pixels, with one rounding rule behind every conversion to pixels.
 */
#include "toolkit/twips.h"

#include <cmath>

namespace tk {

int toPixels(double twips)
{
    // -7.5 twips is -0.5 pixel and gives 0 here, where std::round would give -1.
    return static_cast<int>(std::floor(twips / TwipsPerPixel + 0.5));
}

double toTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

int pointsToPixels(double points)
{
    return toPixels(points * TwipsPerPoint);
}

QPoint toPixels(double left, double top)
{
    return {toPixels(left), toPixels(top)};
}

QRect toPixels(double left, double top, double width, double height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace tk
