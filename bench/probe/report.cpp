/*
 * Turns the collected runs into output: CSV lines for every figure, and a printed table of medians
 * with goals, warnings and failures. printTable reduces each figure to Stats, cell and ratioText
 * turn those into text, and row lines them up; the goals go through verdict. A figure that is
 * missing shows as "-", and a NaN never meets a goal.
 */
#include "report.h"

#include <sys/resource.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace probe {

// std::exit does not unwind the stack, so destructors of live locals do not run; a Child still
// running at this point would not be killed.
void die(const std::string& line)
{
    std::fprintf(stderr, "zk_probe: %s\n", line.c_str());
    std::exit(1);
}

CsvFile::CsvFile(const std::string& path)
    : path_(path)
    , file_(std::fopen(path.c_str(), "w"))
{
    if (!file_)
        die("cannot write " + path + ": " + std::strerror(errno) + "; pass --csv a file in a writable folder");
}

CsvFile::~CsvFile()
{
    if (file_)
        std::fclose(file_);
}

// Has to come before close, which leaves file_ null. The run number is the position in samples
// counted from 1, giving lines such as `game-exit,1,launch_to_mapped,12.3456`.
void CsvFile::write(const std::string& program, const Runs& runs)
{
    for (std::size_t i = 0; i < runs.samples.size(); ++i)
        for (const auto& [key, value] : runs.samples[i])
            std::fprintf(file_, "%s,%zu,%s,%.4f\n", program.c_str(), i + 1, key.c_str(), value);
}

void CsvFile::close()
{
    // The error flag has to be read while the file is still open. fclose writes out what is
    // buffered, so a full disk may show up only there, and both results count.
    const bool failed = std::ferror(file_) != 0;
    const bool closed = std::fclose(file_) == 0;
    // Keeps the destructor from closing the file a second time.
    file_ = nullptr;
    if (failed || !closed)
        die("could not finish writing " + path_ + "; check the free space of its disk");
}

namespace {

std::string cell(const Stats& s, const char* unit)
{
    if (!s.n)
        return "-";
    char text[96];
    // The median picks the precision for all three numbers: 8.25 gives "8.25 ms [7.90–9.10]",
    // while 12.34 gives "12.3 ms" with a range of one decimal too.
    const int digits = s.median < 10 ? 2 : 1;
    std::snprintf(text, sizeof text, "%.*f %s [%.*f–%.*f]", digits, s.median, unit, digits, s.min, digits, s.max);
    return text;
}

// printf's width counts bytes; the table has a few multi-byte characters.
void pad(const std::string& text, int width)
{
    int chars = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the three
    // bytes of "≤" add one column.
    for (unsigned char ch : text)
        chars += (ch & 0xC0) != 0x80;
    std::fputs(text.c_str(), stdout);
    // Text wider than the column is printed whole and pushes the rest of its line to the right.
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

// A ratio of two medians, not a median of paired ratios: 110 ms against 100 ms gives 1.10.
double ratioOf(const Stats& a, const Stats& b) { return a.median / b.median; }

std::string ratioText(double r)
{
    if (std::isnan(r))
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f×", r);
    return text;
}

// The unit follows with no space, so callers that want one pass it in, as " ms".
std::string number(double v, const char* unit)
{
    if (std::isnan(v))
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%s", v, unit);
    return text;
}

void verdict(const std::string& what, const std::string& value, const std::string& limit, bool met)
{
    std::printf("  ");
    pad(what, 38);
    pad(value, 10);
    pad("(goal " + limit + ")", 20);
    // A value of "-" tells a goal without a figure from one that was measured and missed.
    std::printf("%s\n", met ? "met" : value == "-" ? "NOT met (no figure)" : "NOT met");
}

// "Within" counts the limit itself as met.
void within(const std::string& what, double value, double limit)
{
    // The unrounded value is compared, so 1.084 against 1.08 prints as "1.08×" and is still not
    // met.
    verdict(what, number(value, "×"), "≤ " + number(limit, "×"), !std::isnan(value) && value <= limit);
}

void atMost(const std::string& what, double value, double limit, const char* unit)
{
    verdict(what, number(value, unit), "≤ " + number(limit, unit), !std::isnan(value) && value <= limit);
}

// Here the limit itself fails: exactly 16 ms does not meet "< 16".
void under(const std::string& what, double value, double limit, const char* unit)
{
    verdict(what, number(value, unit), "< " + number(limit, unit), !std::isnan(value) && value < limit);
}

} // namespace

void printTable(const Results& r)
{
    auto g = [&](const char* key) { return stats(r.gameExit.values(key)); };
    auto b = [&](const char* key) { return stats(r.baselineExit.values(key)); };
    auto p = [&](const char* key) { return stats(r.game.values(key)); };

    std::printf("\nMedian [min–max] of %zu game and %zu baseline runs\n\n", r.gameExit.samples.size(),
                r.baselineExit.samples.size());
    row("", "game", "baseline", "game/baseline");
    // These keys must match the names runExit stores in its Sample; a new figure needs a line both
    // there and here.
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

    std::printf("\nThe game, median [min–max] of %zu whole games\n\n", r.game.samples.size());
    // The keys are those runGame stores. The baseline has no such runs, so its column and the
    // ratio stay empty.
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
    // Linux gives ru_maxrss in KiB, hence the division: 5120 prints as 5.0 MiB.
    std::printf("\n(The probe's own peak is %.1f MiB; no figure above can be below it.)\n", self.ru_maxrss / 1024.0);

    std::printf("\nGoals\n");
    // The three ratios come from the runExit runs of both programs, the two times in ms below from
    // the whole games; with --no-games those two have no samples behind them.
    within("launch-to-exit, game/baseline", ratioOf(g("launch_to_exit"), b("launch_to_exit")), 1.08);
    within("launch → mapped, game/baseline", ratioOf(g("launch_to_mapped"), b("launch_to_mapped")), 1.04);
    within("peak memory, game/baseline", ratioOf(g("maxrss_mib"), b("maxrss_mib")), 1.07);
    under("\"Нет!\" → Form2 mapped, median", p("no_to_board_mapped").median, 16, " ms");
    atMost("\"Нет!\" → Form2 painted, median", p("no_to_board_painted").median, 8, " ms");

    for (const std::string& w : r.warnings)
        std::printf("warning: %s\n", w.c_str());
    for (const Runs* runs : {&r.gameExit, &r.baselineExit, &r.game})
        for (const std::string& f : runs->failures)
            std::printf("failed run: %s\n", f.c_str());
}

} // namespace probe
