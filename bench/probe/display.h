#pragma once

// The X connection: the root's substructure events stamped as they arrive, window
// names and places, XTest clicks and reading pixels back.

#include "clock.h"
#include "geometry.h"

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace probe {

struct Seen {
    std::uint8_t type; // XCB_CREATE_NOTIFY, XCB_MAP_NOTIFY or XCB_UNMAP_NOTIFY
    xcb_window_t window;
    Ns at; // when the probe read it, which is as soon as the server sent it
};

class Display {
public:
    Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    // Connects to $DISPLAY and starts listening; prints why and returns false if the
    // display cannot be used.
    bool open();

    int screenW() const { return screenW_; }
    int screenH() const { return screenH_; }
    std::size_t mark() const { return seen_.size(); }
    const std::vector<Seen>& seen() const { return seen_; }

    // Reads whatever events have arrived, stamping each as it is read.
    void drain();
    // Sleeps until the X connection or fd has something to read, or until deadline.
    void await(Ns deadline, int fd);
    // One round trip: the server has handled everything sent before.
    void sync();

    std::string name(xcb_window_t window);
    // The window's place on the screen and its size, or nullopt once it is gone.
    std::optional<Rect> geometry(xcb_window_t window);
    // Pointer to the point, press and release of button 1, sent in one go. Returns
    // the time the three requests left for the server.
    Ns click(Point p);
    // The pixels (0xRRGGBB) of a rectangle of the window, as the screen shows them;
    // empty if the window cannot be read (not viewable, gone).
    std::vector<std::uint32_t> grab(xcb_window_t window, Rect r);

private:
    xcb_atom_t atom(const char* text);
    void record(xcb_generic_event_t* ev);

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    int screenW_ = 0;
    int screenH_ = 0;
    xcb_atom_t netWmName_ = 0;
    std::vector<Seen> seen_;
};

} // namespace probe
