/*
 * Maps task numbers to the sixteen separate flags and adds them up into solvedCount, which
 * lockOpen and allSolved read.
 */
#include "board/gamestate.h"

namespace game {

namespace {

// Entry order is what ties a number to its flag: index 0 is task 1.
constexpr std::array<SolvedFlag GameState::*, TaskCount> flags {
    &GameState::solved1,  &GameState::solved2,  &GameState::solved3,  &GameState::solved4,
    &GameState::solved5,  &GameState::solved6,  &GameState::solved7,  &GameState::solved8,
    &GameState::solved9,  &GameState::solved10, &GameState::solved11, &GameState::solved12,
    &GameState::solved13, &GameState::solved14, &GameState::solved15, &GameState::solved16,
};

} // namespace

SolvedFlag& GameState::solved(int task)
{
    // at() throws std::out_of_range for a task outside 1 to 16.
    return this->*flags.at(task - 1);
}

const SolvedFlag& GameState::solved(int task) const
{
    return this->*flags.at(task - 1);
}

void GameState::recountSolved()
{
    int sum = solved1.value_or(0);
    for (int task = 2; task <= TaskCount; ++task)
        sum += solved(task).value_or(0);
    // With flags of 0 or 1 the sum is at most 16, so it fits the byte.
    solvedCount = static_cast<std::uint8_t>(sum);
}

} // namespace game
