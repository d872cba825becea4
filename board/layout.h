#pragma once

#include "toolkit/element.h"

#include <QList>

namespace game {

inline constexpr double BoardWidth = 14070;
inline constexpr double BoardHeight = 8160;
inline constexpr tk::Rgb BoardBackground = 0xE6E6E6;

// Board cell k (1 to 16) in twips: column (k - 1) mod 4, row (k - 1) div 4.
inline constexpr double cellLeft(int k) { return 120 + 1320 * ((k - 1) % 4); }
inline constexpr double cellTop(int k) { return 120 + 1800 * ((k - 1) / 4); }

// The name of task n's button: task 1's is C1, the others CommandN.
QString taskButtonName(int n);

// Every element of the board window, front to back.
QList<tk::Element> boardLayout();

} // namespace game
