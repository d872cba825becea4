/*
 * Turns the arguments into Options in one pass and checks the result as a whole after the last
 * one, so flags may come in any order and a repeated flag overrides the earlier one.
 */
#include "options.h"

#include <cstdio>
#include <cstdlib>

namespace probe {

namespace {

std::nullopt_t usage()
{
    std::fprintf(stderr, "usage: zk_probe --game PATH --baseline PATH --places FILE [--runs N] [--warmup K] "
                         "[--logs DIR] [--csv FILE] [--no-games]\n");
    return std::nullopt;
}

} // namespace

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Steps i past the value so the loop does not read it as a flag. A flag at the very end
        // gets an empty string.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--game")
            o.game = value();
        else if (a == "--baseline")
            o.baseline = value();
        else if (a == "--places")
            o.places = value();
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
    // atoi gives 0 for text that is not a number, so `--runs abc` is refused here.
    if (o.game.empty() || o.baseline.empty() || o.places.empty() || o.runs < 1 || o.warmup < 0)
        return usage();
    return o;
}

} // namespace probe
