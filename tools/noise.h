#pragma once

#include <QtGlobal>

namespace zkdraw {

// Everything "random" in the pictures comes from here and depends only on the
// arguments, so every run produces the same bytes.
quint32 hash32(quint32 x, quint32 y, quint32 seed);
double hashUnit(int x, int y, quint32 seed); // [0, 1)
double valueNoise(double x, double y, quint32 seed); // smooth, [0, 1)
double fractalNoise(double x, double y, quint32 seed, int octaves);

// A tiny fixed-seed generator for scattering details (dust, stars, grain lines).
class Dice {
public:
    explicit Dice(quint32 seed)
        : state_(seed ? seed : 1u)
    {
    }
    double unit();
    double range(double low, double high) { return low + (high - low) * unit(); }

private:
    quint32 state_;
};

} // namespace zkdraw
