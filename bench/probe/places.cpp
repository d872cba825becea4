/*
 * Reads the places file in two steps: each line goes into a map keyed by window and element, then
 * the rectangles the probe needs are picked out by name. The order of lines therefore does not
 * matter, and elements nobody asks for are ignored.
 */
#include "places.h"

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace probe {

bool loadPlaces(const std::string& path, GamePlaces& places, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the places file " + path + "; build the game's places target or pass --places FILE";
        return false;
    }
    std::map<std::pair<std::string, std::string>, Rect> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        std::istringstream fields(line);
        std::string window, element, rest;
        Rect r;
        // The second half tries to read a seventh field, so a line with too many fields is refused
        // like one with too few.
        if (!(fields >> window >> element >> r.x >> r.y >> r.w >> r.h) || (fields >> rest)) {
            error = path + ":" + std::to_string(number) + ": expected `window element left top width height`, got \""
                + line + "\"";
            return false;
        }
        // A repeated element replaces the earlier one.
        rows[{window, element}] = r;
    }

    auto take = [&](const char* window, const std::string& element, Rect& into) {
        const auto it = rows.find({window, element});
        if (it == rows.end()) {
            // Keeps the first missing element. An empty error also means success at the end, so
            // the caller must pass it in empty.
            if (error.empty())
                error = path + " has no line for " + window + " " + element + "; rebuild the game's places target";
            return;
        }
        into = it->second;
    };
    take("Form1", "Form1", places.intro);
    take("Form1", "Command1", places.yes);
    take("Form1", "Command2", places.no);
    take("Form2", "Form2", places.board);
    take("Form2", "Command18", places.victory);
    take("Form2", "Command1", places.end);
    take("Form2", "L0", places.spyName);
    // Label1 lands in tiles[0], matching GamePlaces::tile(1).
    for (int k = 1; k <= 16; ++k)
        take("Form2", "Label" + std::to_string(k), places.tiles[k - 1]);
    return error.empty();
}

} // namespace probe
