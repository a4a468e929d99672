#pragma once
// One line per measure for the table `make bench` prints at the end: the benchmark programs
// append what they measured to the file named by STARFOLD_BENCH_SUMMARY (nothing when it is
// unset), and summary_table prints them beside their goals and today's figures.
#include <cstdio>
#include <cstdlib>
#include <string>

// A figure in the given unit ("ms" or "MiB"), within its goal when at most goal; a goal of 0
// marks a figure shown beside the others with no goal of its own.
inline void RecordFigure(const std::string &measure, const double figure, const double goal, const char *unit = "ms") {
  const char *path = std::getenv("STARFOLD_BENCH_SUMMARY");
  if (path == nullptr || *path == '\0') {
    return;
  }
  if (std::FILE *file = std::fopen(path, "a")) {
    std::fprintf(file, "%s\t%.3f\t%.3f\t%s\n", measure.c_str(), figure, goal, unit);
    std::fclose(file);
  }
}
