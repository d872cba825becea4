#pragma once

// The figures of each run, and the median and range over runs.

#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace probe {

// One run's figures by name (milliseconds or MiB).
using Sample = std::map<std::string, double>;

struct Runs {
    std::vector<Sample> samples;
    std::vector<std::string> failures;

    // Keeps the sample of a run that went through, or why it did not.
    void note(bool ok, const Sample& s, const std::string& tag, const std::string& why);
    // One figure over every run that has it.
    std::vector<double> values(const std::string& key) const;
};

struct Stats {
    double median = NAN;
    double min = NAN;
    double max = NAN;
    std::size_t n = 0;
};

Stats stats(std::vector<double> v);

// Everything one probe run found: three sets of runs and what looked wrong on the way.
struct Results {
    Runs gameExit;
    Runs baselineExit;
    Runs game;
    std::set<std::string> warnings;
};

} // namespace probe
