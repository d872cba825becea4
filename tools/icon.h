#pragma once

#include "palette.h"

#include <vector>

namespace zkdraw {

// The program icon: a spy hat with dark glasses, under a magnifying glass.
// Returns 32x32 two-colour, 32x32 sixteen-colour and 16x16 sixteen-colour.
std::vector<IndexedImage> drawIconImages();

} // namespace zkdraw
