#pragma once

// The command line.

#include <optional>
#include <string>

namespace probe {

struct Options {
    std::string game;
    std::string baseline;
    std::string places;
    int runs = 15;
    int warmup = 1;
    std::string logs; // empty: the programs' output is thrown away
    std::string csv;  // empty: no file of every run's figures
    bool games = true;
};

// The options, or nullopt after printing the usage line.
std::optional<Options> parseOptions(int argc, char** argv);

} // namespace probe
