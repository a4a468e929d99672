#pragma once
// One line per measure for the table `make bench` prints at the end: the benchmark programs
// append what they measured to the file named by STARFOLD_BENCH_SUMMARY (nothing when it is
// unset), and summary_table prints them beside their goals and today's figures.
#include <cstdio>
#include <cstdlib>
#include <string>

// A figure in milliseconds, within its goal when at most goalMilliseconds.
inline void RecordFigure(const std::string &measure, const double milliseconds, const double goalMilliseconds) {
  const char *path = std::getenv("STARFOLD_BENCH_SUMMARY");
  if (path == nullptr || *path == '\0') {
    return;
  }
  if (std::FILE *file = std::fopen(path, "a")) {
    std::fprintf(file, "%s\t%.3f\t%.3f\n", measure.c_str(), milliseconds, goalMilliseconds);
    std::fclose(file);
  }
}
