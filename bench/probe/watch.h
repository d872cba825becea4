#pragma once

// Waiting for what the screen shows: a window mapped, the program gone, pixels that
// pass a test. Each returns the moment the answer arrived, so a figure is never
// shorter than the truth.

#include "child.h"
#include "display.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace probe {

using Pixels = std::vector<std::uint32_t>;
using PixelTest = std::function<bool(const Pixels&)>;

// The first top-level window mapped since mark whose name is name (any window when
// name is empty), or nullopt if the program ended or the deadline passed first.
std::optional<Seen> waitMapped(Display& d, Child& child, std::size_t mark, const std::string& name, Ns deadline);

// When the first event of this type (for this window, if one is given) came since mark.
std::optional<Ns> first(const Display& d, std::size_t mark, std::uint8_t type, xcb_window_t window = 0);

// Waits for the program's end while stamping the X events that come meanwhile.
std::optional<Ended> waitEnd(Display& d, Child& child, Ns deadline);

// Reads the rectangle again and again until test holds.
std::optional<Ns> waitPixels(Display& d, xcb_window_t window, Rect r, const PixelTest& test, Ns deadline);

// Anything but the black of a window nothing has painted yet.
bool anyLit(const Pixels& px);
// Pixels dark in all three channels: text on a light panel.
int darkCount(const Pixels& px);

} // namespace probe
