#pragma once

// The probe's output: the table, the file of every run's figures, and its own
// messages when it cannot go on.

#include "stats.h"

#include <cstdio>
#include <string>

namespace probe {

// Prints one line to stderr and ends the probe with status 1.
[[noreturn]] void die(const std::string& line);

// Every run's every figure as `program,run,figure,value` lines. Opened before the
// runs, so that a path that cannot be written stops the probe at once, not after them.
class CsvFile {
public:
    explicit CsvFile(const std::string& path);
    CsvFile(const CsvFile&) = delete;
    CsvFile& operator=(const CsvFile&) = delete;
    ~CsvFile();

    void write(const std::string& program, const Runs& runs);
    // Flushes and closes, ending the probe if the file could not be written.
    void close();

private:
    std::string path_;
    FILE* file_ = nullptr;
};

// The table of medians and ranges, the goals, the warnings and the failed runs.
void printTable(const Results& results);

} // namespace probe
