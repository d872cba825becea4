#pragma once

// The two scenarios: (a) and (d), a start clicked away with "Да!", for the game and
// the baseline alike; (b) and (c), the game played from "Нет!" to END.

#include "display.h"
#include "options.h"
#include "places.h"
#include "stats.h"

#include <string>

namespace probe {

struct Bench {
    Display& display;
    const Options& options;
    const GamePlaces& places;
    Results& results;
};

// A program as the first scenario starts it.
struct Program {
    std::string path;
    std::string what;   // for messages: "game", "baseline"
    std::string window; // the name of its window; empty: the first window mapped
    Rect size;          // the window's expected size
    Rect quit;          // the button that ends it, in window pixels
};

Program gameProgram(const Bench& bench);
Program baselineProgram(const Bench& bench);

// Each fills the sample and returns true, or returns false with why set.
bool runExit(Bench& bench, const Program& program, const std::string& tag, Sample& out, std::string& why);
bool runGame(Bench& bench, const std::string& tag, Sample& out, std::string& why);

} // namespace probe
