// Measures the game and the baseline from outside, as a user on an X display sees
// them: it starts each program, waits for its windows to be mapped, clicks with XTest,
// watches the screen for the answers and collects the exit status and the peak
// resident memory with wait4. No Qt here, so the probe costs the programs nothing.
//
//   zk_probe --game PATH --baseline PATH [--runs N] [--warmup K] [--logs DIR] [--csv FILE]
//            [--no-games]
//
// DISPLAY must name the display to use; nothing else should be drawing on it.

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Ns = std::int64_t;
constexpr Ns Millisecond = 1'000'000;
constexpr Ns Second = 1000 * Millisecond;
// A hang guard only: nothing is expected to come near it.
constexpr Ns Patience = 15 * Second;

Ns now()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return Ns(ts.tv_sec) * Second + ts.tv_nsec;
}

double toMs(Ns d) { return double(d) / double(Millisecond); }

void pause(Ns d)
{
    timespec ts {time_t(d / Second), long(d % Second)};
    nanosleep(&ts, nullptr);
}

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x, y, w, h;
};

// ---------------------------------------------------------------------------------------
// The display

struct Seen {
    std::uint8_t type;
    xcb_window_t window;
    Ns at; // when the probe read it, which is as soon as the server sent it
};

class Display {
public:
    bool open()
    {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) {
            std::fprintf(stderr, "zk_probe: cannot open display %s\n", std::getenv("DISPLAY"));
            return false;
        }
        const xcb_setup_t* setup = xcb_get_setup(c_);
        xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
        root_ = screen->root;
        screenW_ = screen->width_in_pixels;
        screenH_ = screen->height_in_pixels;
        if (screen->root_depth != 24) {
            std::fprintf(stderr, "zk_probe: the screen must be 24 bits deep, not %d\n", screen->root_depth);
            return false;
        }
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c_, &xcb_test_id);
        if (!xtest || !xtest->present) {
            std::fprintf(stderr, "zk_probe: the display has no XTEST extension\n");
            return false;
        }
        netWmName_ = atom("_NET_WM_NAME");
        // Top-level windows are the root's children: their creation and mapping reach
        // us as the root's substructure events.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        sync();
        drain();
        return true;
    }

    int screenW() const { return screenW_; }
    int screenH() const { return screenH_; }
    std::size_t mark() const { return seen_.size(); }
    const std::vector<Seen>& seen() const { return seen_; }

    // Reads whatever events have arrived, stamping each as it is read.
    void drain()
    {
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c_)) {
            record(ev);
            std::free(ev);
        }
    }

    // Sleeps until the X connection or fd has something to read, or until deadline.
    void await(Ns deadline, int fd)
    {
        drain();
        const Ns left = deadline - now();
        if (left <= 0)
            return;
        pollfd fds[2] = {{xcb_get_file_descriptor(c_), POLLIN, 0}, {fd, POLLIN, 0}};
        timespec ts {time_t(left / Second), long(left % Second)};
        ppoll(fds, fd >= 0 ? 2 : 1, &ts, nullptr);
        drain();
    }

    void sync()
    {
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }

    std::string name(xcb_window_t window)
    {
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

    // The window's place on the screen and its size, or nullopt once it is gone.
    std::optional<Rect> geometry(xcb_window_t window)
    {
        auto g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr);
        auto t = xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr);
        std::optional<Rect> r;
        if (g && t)
            r = Rect {t->dst_x, t->dst_y, g->width, g->height};
        std::free(g);
        std::free(t);
        return r;
    }

    // Pointer to the point, press and release of button 1, sent in one go. Returns
    // the time the three requests left for the server.
    Ns click(Point p)
    {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, std::int16_t(p.x), std::int16_t(p.y), 0);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        const Ns at = now();
        xcb_flush(c_);
        return at;
    }

    // The pixels (0xRRGGBB) of a rectangle of the window, as the screen shows them;
    // empty if the window cannot be read (not viewable, gone).
    std::vector<std::uint32_t> grab(xcb_window_t window, Rect r)
    {
        auto cookie = xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(r.x), std::int16_t(r.y),
                                    std::uint16_t(r.w), std::uint16_t(r.h), ~0u);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(c_, cookie, nullptr);
        std::vector<std::uint32_t> pixels;
        // 24-bit depth comes as 32 bits a pixel on every server we run on.
        if (reply && xcb_get_image_data_length(reply) == r.w * r.h * 4) {
            const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply));
            pixels.reserve(std::size_t(r.w * r.h));
            for (int i = 0; i < r.w * r.h; ++i)
                pixels.push_back(data[i] & 0xFFFFFF);
        }
        std::free(reply);
        return pixels;
    }

private:
    xcb_atom_t atom(const char* text)
    {
        auto reply = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::uint16_t(std::strlen(text)), text), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    void record(xcb_generic_event_t* ev)
    {
        const Ns at = now();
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

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    int screenW_ = 0;
    int screenH_ = 0;
    xcb_atom_t netWmName_ = 0;
    std::vector<Seen> seen_;
};

// ---------------------------------------------------------------------------------------
// The program under test

struct Ended {
    Ns at = 0;
    int status = -1;
    long maxRssKiB = 0;
};

class Child {
public:
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child() = default;

    // Spawns path with no arguments, its output going to log. Returns the launch time
    // (taken just before the spawn) or 0 on failure.
    //
    // posix_spawn starts the program from this process's memory; ru_maxrss is a peak,
    // so that shared start only matters if the probe were bigger than the program,
    // which it never is (its own peak is printed with the results).
    Ns spawn(const std::string& path, int log)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, log, 1);
        posix_spawn_file_actions_adddup2(&actions, log, 2);
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        const Ns at = now();
        const int error = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            std::fprintf(stderr, "zk_probe: cannot start %s: %s\n", path.c_str(), std::strerror(error));
            pid_ = -1;
            return 0;
        }
        pidfd_ = int(syscall(SYS_pidfd_open, pid_, 0));
        return at;
    }

    // Readable once the process has ended; -1 where the kernel has no pidfd.
    int fd() const { return pidfd_; }

    bool hasEnded() const
    {
        if (pid_ < 0 || ended_)
            return true;
        siginfo_t info {};
        return waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_;
    }

    // Waits for the end (up to deadline) and collects status and rusage.
    std::optional<Ended> wait(Ns deadline)
    {
        if (pid_ < 0)
            return std::nullopt;
        while (!hasEnded()) {
            const Ns left = deadline - now();
            if (left <= 0)
                return std::nullopt;
            if (pidfd_ >= 0) {
                pollfd fds {pidfd_, POLLIN, 0};
                timespec ts {time_t(left / Second), long(left % Second)};
                ppoll(&fds, 1, &ts, nullptr);
            } else {
                pause(100'000);
            }
        }
        Ended end;
        end.at = now();
        rusage usage {};
        int status = 0;
        if (wait4(pid_, &status, 0, &usage) != pid_)
            return std::nullopt;
        ended_ = true;
        end.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        end.maxRssKiB = usage.ru_maxrss;
        return end;
    }

    ~Child()
    {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (pidfd_ >= 0)
            close(pidfd_);
    }

private:
    pid_t pid_ = -1;
    int pidfd_ = -1;
    bool ended_ = false;
};

// The first top-level window mapped since mark whose name is name (any window when
// name is empty), or nullopt if the program ended or the deadline passed first.
std::optional<Seen> waitMapped(Display& d, Child& child, std::size_t mark, const std::string& name, Ns deadline)
{
    std::size_t i = mark;
    for (;;) {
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

std::optional<Ns> first(const Display& d, std::size_t mark, std::uint8_t type, xcb_window_t window = 0)
{
    for (std::size_t i = mark; i < d.seen().size(); ++i)
        if (d.seen()[i].type == type && (!window || d.seen()[i].window == window))
            return d.seen()[i].at;
    return std::nullopt;
}

// Waits for the program's end while stamping the X events that come meanwhile.
std::optional<Ended> waitEnd(Display& d, Child& child, Ns deadline)
{
    while (!child.hasEnded() && now() < deadline)
        d.await(deadline, child.fd());
    return child.wait(deadline);
}

using Test = std::function<bool(const std::vector<std::uint32_t>&)>;

// Reads the rectangle again and again until test holds; returns when the reply that
// passed arrived, so a figure is never shorter than the truth.
std::optional<Ns> waitPixels(Display& d, xcb_window_t window, Rect r, const Test& test, Ns deadline)
{
    for (;;) {
        const std::vector<std::uint32_t> pixels = d.grab(window, r);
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

bool anyLit(const std::vector<std::uint32_t>& px)
{
    return std::any_of(px.begin(), px.end(), [](std::uint32_t p) { return p != 0; });
}

int darkCount(const std::vector<std::uint32_t>& px)
{
    return int(std::count_if(px.begin(), px.end(), [](std::uint32_t p) {
        return ((p >> 16) & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
    }));
}

// ---------------------------------------------------------------------------------------
// Where to click, in window pixels

const Point YesCentre {490, 236};
const Point NoCentre {630, 236};
const Point VictoryCentre {646, 35};
const Point EndCentre {713, 512};
// Inside "Да!", clear of its border and caption: lit once the intro is painted. The
// server is started with a black root and Qt maps its windows with no background,
// so before the first paint this reads black.
const Rect YesFace {440, 160, 10, 10};
// Inside "Вы выиграли!!!" left of its caption: lit once the board is painted.
const Rect VictoryFace {382, 18, 10, 10};
// Across the spy's name under the full picture. Before the reveal the name is hidden
// and the strip is the plain #C0C0C0 panel (no piece or tile reaches below y 486);
// the reveal paints the name's dark italic text into it. The picture and the name
// are shown by one handler and Qt paints them in one flush, so dark text here means
// the whole reveal is on the screen.
const Rect NameStrip {40, 500, 290, 20};
constexpr int RevealDarkPixels = 40;

Point tileCentre(int k) { return {8 + 88 * ((k - 1) % 4) + 45, 8 + 120 * ((k - 1) / 4) + 60}; }

// A patch near the tile's top-left corner, where the tile is plain red (its caption
// is in the middle) and the piece below it is picture: it changes when the tile goes.
Rect tileCorner(int k)
{
    return {8 + 88 * ((k - 1) % 4) + 5, 8 + 120 * ((k - 1) / 4) + 5, 8, 8};
}

// Plain tiles first, then the two locked ones, which open once twelve are open.
const int TileOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 13, 16};

Point operator+(const Rect& window, Point p) { return {window.x + p.x, window.y + p.y}; }

Point placed(int screenW, int screenH, int w, int h)
{
    return {int(std::lround((screenW - w) / 2.0)), int(std::lround((screenH - h) / 3.0))};
}

// ---------------------------------------------------------------------------------------
// Results

using Sample = std::map<std::string, double>;

struct Runs {
    std::vector<Sample> samples;
    std::vector<std::string> failures;

    std::vector<double> values(const std::string& key) const
    {
        std::vector<double> v;
        for (const Sample& s : samples)
            if (auto it = s.find(key); it != s.end())
                v.push_back(it->second);
        return v;
    }
};

struct Stats {
    double median = NAN;
    double min = NAN;
    double max = NAN;
    std::size_t n = 0;
};

Stats stats(std::vector<double> v)
{
    Stats s;
    s.n = v.size();
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    s.median = v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    s.min = v.front();
    s.max = v.back();
    return s;
}

std::set<std::string> warnings;

void checkPlace(const std::string& what, const Rect& got, Point expected, int w, int h)
{
    if (got.x != expected.x || got.y != expected.y || got.w != w || got.h != h) {
        char line[200];
        std::snprintf(line, sizeof line, "%s at (%d, %d) %dx%d, expected (%d, %d) %dx%d", what.c_str(), got.x,
                      got.y, got.w, got.h, expected.x, expected.y, w, h);
        warnings.insert(line);
    }
}

struct Options {
    std::string game;
    std::string baseline;
    int runs = 15;
    int warmup = 1;
    std::string logs;
    std::string csv;
    bool games = true;
};

int openLog(const Options& o, const std::string& tag)
{
    if (o.logs.empty())
        return open("/dev/null", O_WRONLY);
    const std::string path = o.logs + "/" + tag + ".log";
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

struct LogFd {
    int fd;
    ~LogFd()
    {
        if (fd >= 0)
            close(fd);
    }
};

// (a) and (d): launch, first window mapped, click "Да!", process ended.
bool runExit(Display& d, const Options& o, const std::string& program, const std::string& windowName,
             const std::string& tag, Sample& out, std::string& why)
{
    auto fail = [&](std::string text) { why = std::move(text); return false; };
    LogFd log {openLog(o, tag)};
    d.drain();
    const std::size_t mark = d.mark();
    Child child;
    const Ns launched = child.spawn(program, log.fd);
    if (!launched)
        return fail("could not start");
    const auto mapped = waitMapped(d, child, mark, windowName, launched + Patience);
    if (!mapped)
        return fail("no window was mapped");
    const auto place = d.geometry(mapped->window);
    if (!place)
        return fail("the window vanished");
    checkPlace(tag.substr(0, tag.find('-')) + " window", *place, placed(d.screenW(), d.screenH(), 737, 520), 737,
               520);
    const Ns clicked = d.click(*place + YesCentre);
    const auto end = waitEnd(d, child, clicked + Patience);
    if (!end)
        return fail("did not end after the click");
    if (end->status != 0)
        return fail("ended with status " + std::to_string(end->status));
    d.drain();
    if (auto created = first(d, mark, XCB_CREATE_NOTIFY))
        out["launch_to_created"] = toMs(*created - launched);
    // How much of the click's interval the program spends before its window goes
    // and how much after (tearing down, the kernel reclaiming the process).
    if (auto unmapped = first(d, mark, XCB_UNMAP_NOTIFY, mapped->window))
        out["click_to_unmapped"] = toMs(*unmapped - clicked);
    out["launch_to_mapped"] = toMs(mapped->at - launched);
    out["click_to_exit"] = toMs(end->at - clicked);
    out["launch_to_exit"] = out["launch_to_mapped"] + out["click_to_exit"];
    out["maxrss_mib"] = end->maxRssKiB / 1024.0;
    return true;
}

// (b) and (c): the intro answered "Нет!", the whole game, the reveal, END.
bool runGame(Display& d, const Options& o, const std::string& tag, Sample& out, std::string& why)
{
    auto fail = [&](std::string text) { why = std::move(text); return false; };
    LogFd log {openLog(o, tag)};
    d.drain();
    std::size_t mark = d.mark();
    Child child;
    const Ns launched = child.spawn(o.game, log.fd);
    if (!launched)
        return fail("could not start");
    const auto intro = waitMapped(d, child, mark, "Form1", launched + Patience);
    if (!intro)
        return fail("Form1 was not mapped");
    const auto introPlace = d.geometry(intro->window);
    if (!introPlace)
        return fail("Form1 vanished");
    const auto introPainted = waitPixels(d, intro->window, YesFace, anyLit, launched + Patience);
    if (!introPainted)
        return fail("Form1 was not painted");
    out["launch_to_intro_mapped"] = toMs(intro->at - launched);
    out["launch_to_intro_painted"] = toMs(*introPainted - launched);

    d.drain();
    mark = d.mark();
    const Ns no = d.click(*introPlace + NoCentre);
    const auto board = waitMapped(d, child, mark, "Form2", no + Patience);
    if (!board)
        return fail("Form2 was not mapped after \"Нет!\"");
    const auto boardPlace = d.geometry(board->window);
    if (!boardPlace)
        return fail("Form2 vanished");
    checkPlace("game board", *boardPlace, placed(d.screenW(), d.screenH(), 938, 544), 938, 544);
    const auto boardPainted = waitPixels(d, board->window, VictoryFace, anyLit, no + Patience);
    if (!boardPainted)
        return fail("Form2 was not painted");
    out["no_to_board_mapped"] = toMs(board->at - no);
    out["no_to_board_painted"] = toMs(*boardPainted - no);

    Ns firstClick = 0;
    double worst = 0;
    std::vector<double> responses;
    for (int k : TileOrder) {
        const Rect patch = tileCorner(k);
        const std::vector<std::uint32_t> before = d.grab(board->window, patch);
        if (before.empty())
            return fail("cannot read tile " + std::to_string(k));
        const Ns clicked = d.click(*boardPlace + tileCentre(k));
        if (!firstClick)
            firstClick = clicked;
        // The server has taken the click once this round trip returns.
        d.sync();
        out["tile" + std::to_string(k) + "_x_sync"] = toMs(now() - clicked);
        const auto gone = waitPixels(
            d, board->window, patch, [&](const std::vector<std::uint32_t>& px) { return px != before; },
            clicked + Patience);
        if (!gone)
            return fail("tile " + std::to_string(k) + " did not open");
        const double ms = toMs(*gone - clicked);
        out["tile" + std::to_string(k) + "_response"] = ms;
        responses.push_back(ms);
        worst = std::max(worst, ms);
    }
    out["tile_response_median"] = stats(responses).median;
    out["tile_response_max"] = worst;

    const std::vector<std::uint32_t> plain = d.grab(board->window, NameStrip);
    if (plain.empty() || darkCount(plain) != 0)
        warnings.insert("the name strip was not plain before the reveal; reveal figures may be early");
    const Ns victory = d.click(*boardPlace + VictoryCentre);
    const auto revealed = waitPixels(
        d, board->window, NameStrip,
        [](const std::vector<std::uint32_t>& px) { return darkCount(px) >= RevealDarkPixels; }, victory + Patience);
    if (!revealed)
        return fail("the reveal was not painted");
    out["victory_to_reveal"] = toMs(*revealed - victory);
    out["game_first_click_to_reveal"] = toMs(*revealed - firstClick);

    const Ns endClick = d.click(*boardPlace + EndCentre);
    const auto end = waitEnd(d, child, endClick + Patience);
    if (!end)
        return fail("did not end after END");
    if (end->status != 0)
        return fail("ended with status " + std::to_string(end->status));
    out["end_to_exit"] = toMs(end->at - endClick);
    out["maxrss_mib"] = end->maxRssKiB / 1024.0;
    return true;
}

// ---------------------------------------------------------------------------------------
// The table

std::string cell(const Stats& s, const char* unit)
{
    if (!s.n)
        return "-";
    char text[96];
    const int digits = s.median < 10 ? 2 : 1;
    std::snprintf(text, sizeof text, "%.*f %s [%.*f–%.*f]", digits, s.median, unit, digits, s.min, digits, s.max);
    return text;
}

// printf's width counts bytes; the table has a few multi-byte characters.
void pad(const std::string& text, int width)
{
    int chars = 0;
    for (unsigned char ch : text)
        chars += (ch & 0xC0) != 0x80;
    std::fputs(text.c_str(), stdout);
    for (int i = chars; i < width; ++i)
        std::fputc(' ', stdout);
}

void row(const std::string& what, const std::string& game, const std::string& baseline, const std::string& ratio)
{
    pad(what, 44);
    pad(game, 30);
    pad(baseline, 30);
    std::printf("%s\n", ratio.c_str());
}

double ratioOf(const Stats& a, const Stats& b) { return a.median / b.median; }

std::string ratioText(double r)
{
    if (std::isnan(r))
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f×", r);
    return text;
}

void writeCsv(const std::string& path, const std::string& program, const Runs& runs)
{
    FILE* f = std::fopen(path.c_str(), "a");
    if (!f)
        return;
    for (std::size_t i = 0; i < runs.samples.size(); ++i)
        for (const auto& [key, value] : runs.samples[i])
            std::fprintf(f, "%s,%zu,%s,%.4f\n", program.c_str(), i + 1, key.c_str(), value);
    std::fclose(f);
}

int usage()
{
    std::fprintf(stderr, "usage: zk_probe --game PATH --baseline PATH [--runs N] [--warmup K] [--logs DIR] [--csv FILE] [--no-games]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--game")
            o.game = value();
        else if (a == "--baseline")
            o.baseline = value();
        else if (a == "--runs")
            o.runs = std::atoi(value().c_str());
        else if (a == "--warmup")
            o.warmup = std::atoi(value().c_str());
        else if (a == "--logs")
            o.logs = value();
        else if (a == "--csv")
            o.csv = value();
        else if (a == "--no-games")
            o.games = false; // start-up only, e.g. under a profiler
        else
            return usage();
    }
    if (o.game.empty() || o.baseline.empty() || o.runs < 1 || o.warmup < 0)
        return usage();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    Display d;
    if (!d.open())
        return 1;

    Runs gameExit, baselineExit, game;
    auto note = [](Runs& runs, bool ok, Sample& s, const std::string& tag, const std::string& why) {
        if (ok)
            runs.samples.push_back(s);
        else
            runs.failures.push_back(tag + ": " + why);
    };

    // The first start of each fills caches (fonts, pages, Qt's own); it is not counted.
    for (int i = 1; i <= o.warmup; ++i) {
        Sample s;
        std::string why;
        runExit(d, o, o.game, "Form1", "game-warmup" + std::to_string(i), s, why);
        runExit(d, o, o.baseline, "", "baseline-warmup" + std::to_string(i), s, why);
    }
    std::fprintf(stderr, "zk_probe: %d runs of (a) for each program, alternating", o.runs);
    for (int i = 1; i <= o.runs; ++i) {
        Sample s;
        std::string why;
        std::string tag = "game-exit" + std::to_string(i);
        note(gameExit, runExit(d, o, o.game, "Form1", tag, s, why), s, tag, why);
        s.clear();
        tag = "baseline-exit" + std::to_string(i);
        note(baselineExit, runExit(d, o, o.baseline, "", tag, s, why), s, tag, why);
        std::fputc('.', stderr);
    }
    std::fprintf(stderr, "\nzk_probe: %d whole games", o.games ? o.runs : 0);
    for (int i = 1; o.games && i <= o.runs; ++i) {
        Sample s;
        std::string why;
        const std::string tag = "game-play" + std::to_string(i);
        note(game, runGame(d, o, tag, s, why), s, tag, why);
        std::fputc('.', stderr);
    }
    std::fputc('\n', stderr);

    if (!o.csv.empty()) {
        std::fclose(std::fopen(o.csv.c_str(), "w"));
        writeCsv(o.csv, "game-exit", gameExit);
        writeCsv(o.csv, "baseline-exit", baselineExit);
        writeCsv(o.csv, "game-play", game);
    }

    auto g = [&](const char* key) { return stats(gameExit.values(key)); };
    auto b = [&](const char* key) { return stats(baselineExit.values(key)); };
    auto p = [&](const char* key) { return stats(game.values(key)); };

    std::printf("\nMedian [min–max] of %zu game and %zu baseline runs\n\n", gameExit.samples.size(),
                baselineExit.samples.size());
    row("", "game", "baseline", "game/baseline");
    const char* keysA[][2] = {
        {"launch_to_created", "(a) launch → first window created"},
        {"launch_to_mapped", "(a) launch → first window mapped"},
        {"click_to_unmapped", "    click \"Да!\" → window unmapped"},
        {"click_to_exit", "(a) click \"Да!\" → process ended"},
        {"launch_to_exit", "(a) launch-to-exit (sum of the two)"},
    };
    for (auto& [key, label] : keysA)
        row(label, cell(g(key), "ms"), cell(b(key), "ms"), ratioText(ratioOf(g(key), b(key))));
    row("(d) peak resident memory (ru_maxrss)", cell(g("maxrss_mib"), "MiB"), cell(b("maxrss_mib"), "MiB"),
        ratioText(ratioOf(g("maxrss_mib"), b("maxrss_mib"))));

    std::printf("\nThe game, median [min–max] of %zu whole games\n\n", game.samples.size());
    const char* keysG[][3] = {
        {"launch_to_intro_mapped", "launch → Form1 mapped", "ms"},
        {"launch_to_intro_painted", "launch → Form1 painted", "ms"},
        {"no_to_board_mapped", "(b) click \"Нет!\" → Form2 mapped", "ms"},
        {"no_to_board_painted", "(b) click \"Нет!\" → Form2 painted", "ms"},
        {"tile_response_median", "(c) tile click → tile gone, median of 16", "ms"},
        {"tile_response_max", "(c) tile click → tile gone, worst of 16", "ms"},
        {"tile1_x_sync", "    XTest click → server done (tile 1)", "ms"},
        {"victory_to_reveal", "(c) \"Вы выиграли!!!\" → reveal painted", "ms"},
        {"game_first_click_to_reveal", "(c) first tile click → reveal painted", "ms"},
        {"end_to_exit", "    click \"END\" → process ended", "ms"},
        {"maxrss_mib", "(d) peak resident memory, whole game", "MiB"},
    };
    for (auto& [key, label, unit] : keysG)
        row(label, cell(p(key), unit), "", "");

    rusage self {};
    getrusage(RUSAGE_SELF, &self);
    std::printf("\n(The probe's own peak is %.1f MiB; no figure above can be below it.)\n", self.ru_maxrss / 1024.0);

    std::printf("\nGoals\n");
    auto verdict = [](const std::string& what, const std::string& value, const std::string& limit, bool met) {
        std::printf("  ");
        pad(what, 38);
        pad(value, 10);
        pad("(goal " + limit + ")", 20);
        std::printf("%s\n", met ? "met" : value == "-" ? "NOT met (no figure)" : "NOT met");
    };
    auto number = [](double v, const char* unit) {
        if (std::isnan(v))
            return std::string("-");
        char text[32];
        std::snprintf(text, sizeof text, "%.2f%s", v, unit);
        return std::string(text);
    };
    // "Within" counts the limit itself as met.
    auto within = [&](const std::string& what, double value, double limit) {
        verdict(what, number(value, "×"), "≤ " + number(limit, "×"), !std::isnan(value) && value <= limit);
    };
    auto under = [&](const std::string& what, double value, double limit, const char* unit) {
        verdict(what, number(value, unit), "< " + number(limit, unit), !std::isnan(value) && value < limit);
    };
    within("launch-to-exit, game/baseline", ratioOf(g("launch_to_exit"), b("launch_to_exit")), 1.15);
    within("peak memory, game/baseline", ratioOf(g("maxrss_mib"), b("maxrss_mib")), 1.20);
    under("\"Нет!\" → Form2 mapped, median", p("no_to_board_mapped").median, 16, " ms");

    for (const std::string& w : warnings)
        std::printf("warning: %s\n", w.c_str());
    for (const Runs* r : {&gameExit, &baselineExit, &game})
        for (const std::string& f : r->failures)
            std::printf("failed run: %s\n", f.c_str());
    return 0;
}
