// Measures the game and the baseline from outside, as a user on an X display sees
// them: it starts each program, waits for its windows to be mapped, clicks with XTest,
// watches the screen for the answers and collects the exit status and the peak
// resident memory with wait4. No Qt here, so the probe costs the programs nothing.
//
//   zk_probe --game PATH --baseline PATH --places FILE [--runs N] [--warmup K]
//            [--logs DIR] [--csv FILE] [--no-games]
//
// FILE is the places file the game's build writes. DISPLAY must name the display to
// use; nothing else should be drawing on it.

#include "display.h"
#include "options.h"
#include "places.h"
#include "report.h"
#include "scenarios.h"

#include <cstdio>
#include <memory>

using namespace probe;

int main(int argc, char** argv)
{
    const auto options = parseOptions(argc, argv);
    if (!options)
        return 2;
    const Options& o = *options;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    GamePlaces places;
    std::string error;
    if (!loadPlaces(o.places, places, error))
        die(error);
    std::unique_ptr<CsvFile> csv;
    if (!o.csv.empty())
        csv = std::make_unique<CsvFile>(o.csv);

    Display d;
    if (!d.open())
        return 1;
    Results results;
    Bench bench {d, o, places, results};
    const Program game = gameProgram(bench);
    const Program baseline = baselineProgram(bench);

    // The first start of each fills caches (fonts, pages, Qt's own); it is not counted.
    for (int i = 1; i <= o.warmup; ++i) {
        Sample s;
        std::string why;
        runExit(bench, game, "game-warmup" + std::to_string(i), s, why);
        runExit(bench, baseline, "baseline-warmup" + std::to_string(i), s, why);
    }
    std::fprintf(stderr, "zk_probe: %d runs of (a) for each program, alternating", o.runs);
    for (int i = 1; i <= o.runs; ++i) {
        for (const auto& [program, runs] : {std::pair {&game, &results.gameExit}, {&baseline, &results.baselineExit}}) {
            Sample s;
            std::string why;
            const std::string tag = program->what + "-exit" + std::to_string(i);
            runs->note(runExit(bench, *program, tag, s, why), s, tag, why);
        }
        std::fputc('.', stderr);
    }
    std::fprintf(stderr, "\nzk_probe: %d whole games", o.games ? o.runs : 0);
    for (int i = 1; o.games && i <= o.runs; ++i) {
        Sample s;
        std::string why;
        const std::string tag = "game-play" + std::to_string(i);
        results.game.note(runGame(bench, tag, s, why), s, tag, why);
        std::fputc('.', stderr);
    }
    std::fputc('\n', stderr);

    if (csv) {
        csv->write("game-exit", results.gameExit);
        csv->write("baseline-exit", results.baselineExit);
        csv->write("game-play", results.game);
        csv->close();
    }
    printTable(results);
    return 0;
}
