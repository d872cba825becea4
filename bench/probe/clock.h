#pragma once

// Monotonic time in nanoseconds: every figure is a difference of two of these.

#include <cstdint>
#include <ctime>

namespace probe {

using Ns = std::int64_t;
inline constexpr Ns Millisecond = 1'000'000;
inline constexpr Ns Second = 1000 * Millisecond;
// A hang guard only: nothing is expected to come near it.
inline constexpr Ns Patience = 15 * Second;

inline Ns now()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return Ns(ts.tv_sec) * Second + ts.tv_nsec;
}

inline timespec toTimespec(Ns d) { return {time_t(d / Second), long(d % Second)}; }

inline double toMs(Ns d) { return double(d) / double(Millisecond); }

inline void pause(Ns d)
{
    const timespec ts = toTimespec(d);
    nanosleep(&ts, nullptr);
}

} // namespace probe
