/*
 * Turns integer grid points and seeds into repeatable pseudo-random numbers. The hash feeds smooth
 * noise, which is summed over octaves; Dice instead keeps a running state, so its results depend
 * on call order.
 */
#include "noise.h"

#include <cmath>

namespace zkdraw {

quint32 hash32(quint32 x, quint32 y, quint32 seed)
{
    quint32 h = seed * 0x9E3779B9u;
    h ^= x * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= y * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double hashUnit(int x, int y, quint32 seed)
{
    // Keeping 24 of the 32 bits makes the largest result 16777215/16777216, which stays below 1.
    return double(hash32(quint32(x), quint32(y), seed) >> 8) / double(1u << 24);
}

double valueNoise(double x, double y, quint32 seed)
{
    // floor, not a plain cast, keeps the cells even below zero: x = -0.25 gives cell -1 and tx
    // 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    double tx = x - fx;
    double ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = hashUnit(ix, iy, seed);
    const double b = hashUnit(ix + 1, iy, seed);
    const double c = hashUnit(ix, iy + 1, seed);
    const double d = hashUnit(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double fractalNoise(double x, double y, quint32 seed, int octaves)
{
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    double frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x * frequency, y * frequency, seed + quint32(i) * 101u);
        weight += amplitude;
        amplitude *= 0.5;
        frequency *= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; octaves must be at least 1, or this divides zero
    // by zero.
    return sum / weight;
}

double Dice::unit()
{
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_ >> 8) / double(1u << 24);
}

} // namespace zkdraw
