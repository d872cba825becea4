#pragma once

#include "toolkit/element.h"

#include <QList>

namespace intro {

inline constexpr double IntroWidth = 11055;
inline constexpr double IntroHeight = 7800;
inline constexpr tk::Rgb IntroBackground = 0xE6E6E6;

// Every element of the intro window, front to back.
QList<tk::Element> introLayout();

} // namespace intro
