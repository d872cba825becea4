#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace game {

// A solved flag: empty until its tile opens, then the 16-bit integer 1.
using SolvedFlag = std::optional<std::int16_t>;

inline constexpr int TaskCount = 16;
inline constexpr std::uint8_t UnlockThreshold = 12;

// The whole of a game's progress that is not held by the board's elements.
struct GameState {
    SolvedFlag solved1;
    SolvedFlag solved2;
    SolvedFlag solved3;
    SolvedFlag solved4;
    SolvedFlag solved5;
    SolvedFlag solved6;
    SolvedFlag solved7;
    SolvedFlag solved8;
    SolvedFlag solved9;
    SolvedFlag solved10;
    SolvedFlag solved11;
    SolvedFlag solved12;
    SolvedFlag solved13;
    SolvedFlag solved14;
    SolvedFlag solved15;
    SolvedFlag solved16;
    std::uint8_t solvedCount {0};

    // The sum of the sixteen flags in task order, an empty flag counting 0.
    void recountSolved();

    // The flag of `task`, 1 to 16.
    SolvedFlag& solved(int task);
    const SolvedFlag& solved(int task) const;

    bool lockOpen() const { return solvedCount >= UnlockThreshold; }
    bool allSolved() const { return solvedCount == TaskCount; }
};

} // namespace game
