#include "scenarios.h"

#include "report.h"
#include "watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

namespace probe {

namespace {

// The baseline is not built from the game's tables: its window and its one button are
// its own, written in its source (bench/baseline/main.cpp) with these numbers.
const Rect BaselineSize {0, 0, 737, 520};
const Rect BaselineQuit {424, 144, 137, 185};

// Inside "Да!", clear of its border and caption: lit once the intro is painted. The
// server is started with a black root and Qt maps its windows with no background,
// so before the first paint this reads black.
Rect yesFace(const GamePlaces& p) { return p.yes.patch(16, 16, 10, 10); }
// Inside "Вы выиграли!!!" left of its caption: lit once the board is painted.
Rect victoryFace(const GamePlaces& p) { return p.victory.patch(6, 7, 10, 10); }
// Across the spy's name under the full picture. Before the reveal the name is hidden
// and the strip is the plain #C0C0C0 panel (no piece or tile reaches below it); the
// reveal paints the name's dark italic text into it. The picture and the name are
// shown by one handler and Qt paints them in one flush, so dark text here means the
// whole reveal is on the screen.
Rect nameStrip(const GamePlaces& p) { return p.spyName.patch(32, 11, 290, 20); }
constexpr int RevealDarkPixels = 40;
// A patch near the tile's top-left corner, where the tile is plain red (its caption
// is in the middle) and the piece below it is picture: it changes when the tile goes.
Rect tileCorner(const GamePlaces& p, int k) { return p.tile(k).patch(5, 5, 8, 8); }

// Plain tiles first, then the two locked ones, which open once twelve are open.
const int TileOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 13, 16};

// Where a window of this size should stand: centred across, a third of the way down.
Point placed(const Display& d, const Rect& size)
{
    return {int(std::lround((d.screenW() - size.w) / 2.0)), int(std::lround((d.screenH() - size.h) / 3.0))};
}

void checkPlace(Bench& bench, const std::string& what, const Rect& got, const Rect& size)
{
    const Point expected = placed(bench.display, size);
    if (got.x != expected.x || got.y != expected.y || got.w != size.w || got.h != size.h) {
        char line[200];
        std::snprintf(line, sizeof line, "%s at (%d, %d) %dx%d, expected (%d, %d) %dx%d", what.c_str(), got.x,
                      got.y, got.w, got.h, expected.x, expected.y, size.w, size.h);
        bench.results.warnings.insert(line);
    }
}

// The output of one program start, to a file of its own in the logs folder.
class Log {
public:
    Log(const Options& o, const std::string& tag)
    {
        const std::string path = o.logs.empty() ? "/dev/null" : o.logs + "/" + tag + ".log";
        fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd_ < 0)
            die("cannot write " + path + ": " + std::strerror(errno) + "; pass --logs an existing, writable folder");
    }
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log() { close(fd_); }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// The end of a program after the click that ends it: it must end, and end well.
std::optional<Ended> endAfter(Display& d, Child& child, Ns clicked, const char* click, std::string& why)
{
    const auto end = waitEnd(d, child, clicked + Patience);
    if (!end) {
        why = std::string("did not end after ") + click;
        return std::nullopt;
    }
    if (end->status != 0) {
        why = "ended with status " + std::to_string(end->status);
        return std::nullopt;
    }
    return end;
}

} // namespace

Program gameProgram(const Bench& bench)
{
    return {bench.options.game, "game", "Form1", bench.places.intro, bench.places.yes};
}

Program baselineProgram(const Bench& bench)
{
    return {bench.options.baseline, "baseline", "", BaselineSize, BaselineQuit};
}

bool runExit(Bench& bench, const Program& program, const std::string& tag, Sample& out, std::string& why)
{
    auto fail = [&](std::string text) { why = std::move(text); return false; };
    Display& d = bench.display;
    const Log log(bench.options, tag);
    d.drain();
    const std::size_t mark = d.mark();
    Child child;
    const Ns launched = child.spawn(program.path, log.fd());
    if (!launched)
        return fail("could not start");
    const auto mapped = waitMapped(d, child, mark, program.window, launched + Patience);
    if (!mapped)
        return fail("no window was mapped");
    const auto place = d.geometry(mapped->window);
    if (!place)
        return fail("the window vanished");
    checkPlace(bench, program.what + " window", *place, program.size);
    const Ns clicked = d.click(*place + program.quit.centre());
    const auto end = endAfter(d, child, clicked, "the click", why);
    if (!end)
        return false;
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

bool runGame(Bench& bench, const std::string& tag, Sample& out, std::string& why)
{
    auto fail = [&](std::string text) { why = std::move(text); return false; };
    Display& d = bench.display;
    const GamePlaces& places = bench.places;
    const Log log(bench.options, tag);
    d.drain();
    std::size_t mark = d.mark();
    Child child;
    const Ns launched = child.spawn(bench.options.game, log.fd());
    if (!launched)
        return fail("could not start");
    const auto intro = waitMapped(d, child, mark, "Form1", launched + Patience);
    if (!intro)
        return fail("Form1 was not mapped");
    const auto introPlace = d.geometry(intro->window);
    if (!introPlace)
        return fail("Form1 vanished");
    const auto introPainted = waitPixels(d, intro->window, yesFace(places), anyLit, launched + Patience);
    if (!introPainted)
        return fail("Form1 was not painted");
    out["launch_to_intro_mapped"] = toMs(intro->at - launched);
    out["launch_to_intro_painted"] = toMs(*introPainted - launched);

    d.drain();
    mark = d.mark();
    const Ns no = d.click(*introPlace + places.no.centre());
    const auto board = waitMapped(d, child, mark, "Form2", no + Patience);
    if (!board)
        return fail("Form2 was not mapped after \"Нет!\"");
    const auto boardPlace = d.geometry(board->window);
    if (!boardPlace)
        return fail("Form2 vanished");
    checkPlace(bench, "game board", *boardPlace, places.board);
    const auto boardPainted = waitPixels(d, board->window, victoryFace(places), anyLit, no + Patience);
    if (!boardPainted)
        return fail("Form2 was not painted");
    out["no_to_board_mapped"] = toMs(board->at - no);
    out["no_to_board_painted"] = toMs(*boardPainted - no);

    Ns firstClick = 0;
    double worst = 0;
    std::vector<double> responses;
    for (int k : TileOrder) {
        const Rect patch = tileCorner(places, k);
        const Pixels before = d.grab(board->window, patch);
        if (before.empty())
            return fail("cannot read tile " + std::to_string(k));
        const Ns clicked = d.click(*boardPlace + places.tile(k).centre());
        if (!firstClick)
            firstClick = clicked;
        // The server has taken the click once this round trip returns.
        d.sync();
        out["tile" + std::to_string(k) + "_x_sync"] = toMs(now() - clicked);
        const auto gone = waitPixels(
            d, board->window, patch, [&](const Pixels& px) { return px != before; }, clicked + Patience);
        if (!gone)
            return fail("tile " + std::to_string(k) + " did not open");
        const double ms = toMs(*gone - clicked);
        out["tile" + std::to_string(k) + "_response"] = ms;
        responses.push_back(ms);
        worst = std::max(worst, ms);
    }
    out["tile_response_median"] = stats(responses).median;
    out["tile_response_max"] = worst;

    const Pixels plain = d.grab(board->window, nameStrip(places));
    if (plain.empty() || darkCount(plain) != 0)
        bench.results.warnings.insert("the name strip was not plain before the reveal; reveal figures may be early");
    const Ns victory = d.click(*boardPlace + places.victory.centre());
    const auto revealed = waitPixels(
        d, board->window, nameStrip(places),
        [](const Pixels& px) { return darkCount(px) >= RevealDarkPixels; }, victory + Patience);
    if (!revealed)
        return fail("the reveal was not painted");
    out["victory_to_reveal"] = toMs(*revealed - victory);
    out["game_first_click_to_reveal"] = toMs(*revealed - firstClick);

    const Ns endClick = d.click(*boardPlace + places.end.centre());
    const auto end = endAfter(d, child, endClick, "END", why);
    if (!end)
        return false;
    out["end_to_exit"] = toMs(end->at - endClick);
    out["maxrss_mib"] = end->maxRssKiB / 1024.0;
    return true;
}

} // namespace probe
