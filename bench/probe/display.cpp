/*
 * Talks to the X server through one xcb connection: it collects window events, answers questions
 * about windows, sends clicks and reads pixels. open has to succeed before the rest is used.
 * Events flow from drain through record into seen_, which only grows, so a caller notes mark()
 * before an action and then looks only at entries from that index on.
 */
#include "display.h"

#include <xcb/xtest.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace probe {

Display::~Display()
{
    if (c_)
        xcb_disconnect(c_);
}

bool Display::open()
{
    c_ = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for; the
    // destructor releases that object too.
    if (xcb_connection_has_error(c_)) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "zk_probe: cannot open display %s; set DISPLAY to a running X server\n",
                     name ? name : "(DISPLAY is not set)");
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(c_);
    xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    root_ = screen->root;
    screenW_ = screen->width_in_pixels;
    screenH_ = screen->height_in_pixels;
    // grab relies on this depth: it takes four bytes a pixel and keeps the low 24 bits.
    if (screen->root_depth != 24) {
        std::fprintf(stderr, "zk_probe: the screen must be 24 bits deep, not %d; start the server with -screen 0 WxHx24\n",
                     screen->root_depth);
        return false;
    }
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c_, &xcb_test_id);
    if (!xtest || !xtest->present) {
        std::fprintf(stderr, "zk_probe: the display has no XTEST extension; use a server that has it (Xvfb does)\n");
        return false;
    }
    netWmName_ = atom("_NET_WM_NAME");
    // Top-level windows are the root's children: their creation and mapping reach
    // us as the root's substructure events.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    // After this round trip the server is already reporting, so a program started once open
    // returns cannot map a window unnoticed.
    sync();
    drain();
    return true;
}

void Display::drain()
{
    // xcb_poll_for_event does not block and returns null when nothing is queued; each event is
    // ours to free.
    while (xcb_generic_event_t* ev = xcb_poll_for_event(c_)) {
        record(ev);
        std::free(ev);
    }
}

void Display::await(Ns deadline, int fd)
{
    // Events that xcb has already read into its own queue no longer make the socket readable, so
    // sleeping without draining first could miss them until the deadline.
    drain();
    const Ns left = deadline - now();
    if (left <= 0)
        return;
    pollfd fds[2] = {{xcb_get_file_descriptor(c_), POLLIN, 0}, {fd, POLLIN, 0}};
    const timespec ts = toTimespec(left);
    // A negative fd leaves just the X connection to watch, so the caller can pass Child::fd() as
    // it is.
    ppoll(fds, fd >= 0 ? 2 : 1, &ts, nullptr);
    drain();
}

void Display::sync()
{
    // The answer itself is thrown away. The server handles a connection's requests in order, so a
    // reply to this one means the earlier ones are done.
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

std::string Display::name(xcb_window_t window)
{
    // The UTF-8 _NET_WM_NAME is preferred, and WM_NAME is asked only if that is missing or empty.
    // The length 256 counts 4-byte units, so up to 1024 bytes are read.
    for (xcb_atom_t property : {netWmName_, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        auto cookie = xcb_get_property(c_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(c_, cookie, nullptr);
        std::string text;
        if (reply && reply->format == 8)
            text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        std::size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
        if (!text.empty())
            return text;
    }
    return {};
}

std::optional<Rect> Display::geometry(xcb_window_t window)
{
    auto g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr);
    // A window's own x and y are relative to its parent, so its corner (0, 0) is translated to the
    // root to get the place on the screen.
    auto t = xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr);
    std::optional<Rect> r;
    if (g && t)
        r = Rect {t->dst_x, t->dst_y, g->width, g->height};
    std::free(g);
    std::free(t);
    return r;
}

Ns Display::click(Point p)
{
    // Detail 0 makes the motion absolute, in root coordinates.
    xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, std::int16_t(p.x), std::int16_t(p.y), 0);
    xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // The requests are only queued until the flush, so the time is taken right before it.
    const Ns at = now();
    xcb_flush(c_);
    return at;
}

std::vector<std::uint32_t> Display::grab(xcb_window_t window, Rect r)
{
    auto cookie = xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(r.x), std::int16_t(r.y),
                                std::uint16_t(r.w), std::uint16_t(r.h), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(c_, cookie, nullptr);
    std::vector<std::uint32_t> pixels;
    // 24-bit depth comes as 32 bits a pixel on every server we run on.
    if (reply && xcb_get_image_data_length(reply) == r.w * r.h * 4) {
        const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply));
        pixels.reserve(std::size_t(r.w * r.h));
        // The top byte carries no colour at this depth; masking it keeps comparisons between two
        // grabs to the colour alone.
        for (int i = 0; i < r.w * r.h; ++i)
            pixels.push_back(data[i] & 0xFFFFFF);
    }
    std::free(reply);
    return pixels;
}

xcb_atom_t Display::atom(const char* text)
{
    // The 0 asks the server to create the atom if no client has used the name yet.
    auto reply = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::uint16_t(std::strlen(text)), text), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

void Display::record(xcb_generic_event_t* ev)
{
    const Ns at = now();
    // The top bit marks an event sent by another client with SendEvent; without the mask such an
    // event would match no case. 0x93 becomes 0x13, which is XCB_MAP_NOTIFY.
    switch (ev->response_type & 0x7F) {
    case XCB_CREATE_NOTIFY:
        seen_.push_back({XCB_CREATE_NOTIFY, reinterpret_cast<xcb_create_notify_event_t*>(ev)->window, at});
        break;
    case XCB_MAP_NOTIFY:
        seen_.push_back({XCB_MAP_NOTIFY, reinterpret_cast<xcb_map_notify_event_t*>(ev)->window, at});
        break;
    case XCB_UNMAP_NOTIFY:
        seen_.push_back({XCB_UNMAP_NOTIFY, reinterpret_cast<xcb_unmap_notify_event_t*>(ev)->window, at});
        break;
    default:
        break;
    }
}

} // namespace probe
