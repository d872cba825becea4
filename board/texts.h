#pragma once

#include <array>
#include <string_view>

// Every text the board shows, in UTF-8, exactly as it is shown.
namespace game::texts {

extern const std::string_view opening;
extern const std::string_view spyName;
extern const std::array<std::string_view, 16> clues;
extern const std::string_view firstLockedNote;
extern const std::string_view secondLockedNote;
extern const std::string_view congratulation;
extern const std::string_view helpTitle;
extern const std::string_view helpText;

// Clue `task`, 1 to 16.
std::string_view clue(int task);

} // namespace game::texts
