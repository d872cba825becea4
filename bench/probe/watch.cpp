/*
 * Turns the display's event log and grabbed pixels into timed answers. The event waits scan or
 * extend that log through await, which also takes the child's descriptor, while the pixel wait
 * polls. A caller passes a mark, an index into the log, so that earlier events are left out.
 */
#include "watch.h"

#include <algorithm>

namespace probe {

std::optional<Seen> waitMapped(Display& d, Child& child, std::size_t mark, const std::string& name, Ns deadline)
{
    std::size_t i = mark;
    for (;;) {
        // i outlives the outer loop, so each round looks only at events added since the last;
        // events already logged are checked before giving up.
        for (; i < d.seen().size(); ++i) {
            const Seen s = d.seen()[i];
            if (s.type != XCB_MAP_NOTIFY)
                continue;
            if (name.empty() || d.name(s.window) == name)
                return s;
        }
        if (now() >= deadline || child.hasEnded())
            return std::nullopt;
        d.await(deadline, child.fd());
    }
}

std::optional<Ns> first(const Display& d, std::size_t mark, std::uint8_t type, xcb_window_t window)
{
    for (std::size_t i = mark; i < d.seen().size(); ++i)
        if (d.seen()[i].type == type && (!window || d.seen()[i].window == window))
            return d.seen()[i].at;
    return std::nullopt;
}

std::optional<Ended> waitEnd(Display& d, Child& child, Ns deadline)
{
    while (!child.hasEnded() && now() < deadline)
        d.await(deadline, child.fd());
    return child.wait(deadline);
}

std::optional<Ns> waitPixels(Display& d, xcb_window_t window, Rect r, const PixelTest& test, Ns deadline)
{
    for (;;) {
        const Pixels pixels = d.grab(window, r);
        // Stamped after the grab but before the test, so the test's own running time is not
        // counted.
        const Ns at = now();
        if (!pixels.empty() && test(pixels))
            return at;
        if (at >= deadline)
            return std::nullopt;
        d.drain();
        // Polling costs the server a little; 0.1 ms keeps that small and the error too.
        pause(100'000);
    }
}

bool anyLit(const Pixels& px)
{
    return std::any_of(px.begin(), px.end(), [](std::uint32_t p) { return p != 0; });
}

int darkCount(const Pixels& px)
{
    return int(std::count_if(px.begin(), px.end(), [](std::uint32_t p) {
        // Each channel must be below 0x60: 0x505050 counts, 0x600000 does not.
        return ((p >> 16) & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
    }));
}

} // namespace probe
