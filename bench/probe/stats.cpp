/*
 * Sorts runs into samples and failures, gathers one figure across the samples that have it, and
 * reduces it to median, range and count.
 */
#include "stats.h"

#include <algorithm>

namespace probe {

void Runs::note(bool ok, const Sample& s, const std::string& tag, const std::string& why)
{
    if (ok)
        samples.push_back(s);
    else
        failures.push_back(tag + ": " + why);
}

std::vector<double> Runs::values(const std::string& key) const
{
    std::vector<double> v;
    for (const Sample& s : samples)
        if (auto it = s.find(key); it != s.end())
            v.push_back(it->second);
    return v;
}

Stats stats(std::vector<double> v)
{
    Stats s;
    s.n = v.size();
    // With no values, n stays 0 and the other three figures stay NaN.
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    // An even count averages the middle pair: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
    s.median = v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    s.min = v.front();
    s.max = v.back();
    return s;
}

} // namespace probe
