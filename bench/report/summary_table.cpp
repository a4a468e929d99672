// Prints the figures the benchmarks recorded as one table: measure, figure, goal, pass or miss,
// and the ratio to the figure of the code before the speed work, where one was measured.
//   summary_table FIGURES BEFORE
// Both files hold tab-separated lines: measure, figure (and in FIGURES the goal and the unit,
// milliseconds or MiB; a goal of 0 is a figure shown with no goal).
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Figure {
  double value = 0.0;
  double goal = 0.0;
  std::string unit = "ms";
};

std::vector<std::string> Fields(const std::string &line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) {
    fields.push_back(field);
  }
  return fields;
}

} // namespace

int main(const int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: summary_table FIGURES BEFORE\n");
    return 2;
  }
  std::vector<std::string> order;
  std::map<std::string, Figure> figures;
  std::ifstream measured(argv[1]);
  for (std::string line; std::getline(measured, line);) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() != 3 && fields.size() != 4) {
      continue;
    }
    if (figures.count(fields[0]) == 0) {
      order.push_back(fields[0]);
    }
    // A benchmark run several times keeps its last figure.
    figures[fields[0]] = {std::stod(fields[1]), std::stod(fields[2]), fields.size() == 4 ? fields[3] : "ms"};
  }
  std::map<std::string, double> before;
  std::ifstream earlier(argv[2]);
  for (std::string line; std::getline(earlier, line);) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() == 2 && !fields[0].empty() && fields[0][0] != '#') {
      before[fields[0]] = std::stod(fields[1]);
    }
  }
  std::printf("\n%-44s %13s %10s  %-4s  %s\n", "measure", "figure", "goal", "", "against before");
  int misses = 0;
  size_t goals = 0;
  for (const std::string &measure : order) {
    const Figure &figure = figures[measure];
    const bool hasGoal = figure.goal > 0.0;
    const bool pass = figure.value <= figure.goal;
    goals += hasGoal ? 1 : 0;
    misses += hasGoal && !pass ? 1 : 0;
    std::string ratio = "-";
    if (const auto it = before.find(measure); it != before.end() && figure.value > 0.0) {
      char text[64];
      std::snprintf(text, sizeof text, "%.1fx %s (%.1f %s)", it->second / figure.value,
                    figure.unit == "ms" ? "faster" : "smaller", it->second, figure.unit.c_str());
      ratio = text;
    }
    char goal[32] = "-";
    if (hasGoal) {
      std::snprintf(goal, sizeof goal, "%.1f %s", figure.goal, figure.unit.c_str());
    }
    std::printf("%-44s %9.2f %-3s %10s  %-4s  %s\n", measure.c_str(), figure.value, figure.unit.c_str(), goal,
                hasGoal ? (pass ? "pass" : "miss") : "", ratio.c_str());
  }
  std::printf("%d of %zu goals missed\n", misses, goals);
  return 0;
}
