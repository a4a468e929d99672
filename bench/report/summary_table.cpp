// Prints the figures the benchmarks recorded as one table: measure, figure, goal, pass or miss,
// and the ratio to the figure of the code before the speed work, where one was measured.
//   summary_table FIGURES BEFORE
// Both files hold tab-separated lines: measure, milliseconds (and the goal, in FIGURES).
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Figure {
  double milliseconds = 0.0;
  double goal = 0.0;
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
    if (fields.size() != 3) {
      continue;
    }
    if (figures.count(fields[0]) == 0) {
      order.push_back(fields[0]);
    }
    // A benchmark run several times keeps its last figure.
    figures[fields[0]] = {std::stod(fields[1]), std::stod(fields[2])};
  }
  std::map<std::string, double> before;
  std::ifstream earlier(argv[2]);
  for (std::string line; std::getline(earlier, line);) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() == 2 && !fields[0].empty() && fields[0][0] != '#') {
      before[fields[0]] = std::stod(fields[1]);
    }
  }
  std::printf("\n%-44s %12s %10s  %-4s  %s\n", "measure", "figure", "goal", "", "against before");
  int misses = 0;
  for (const std::string &measure : order) {
    const Figure &figure = figures[measure];
    const bool pass = figure.milliseconds <= figure.goal;
    misses += pass ? 0 : 1;
    std::string ratio = "-";
    if (const auto it = before.find(measure); it != before.end() && figure.milliseconds > 0.0) {
      char text[64];
      std::snprintf(text, sizeof text, "%.1fx faster (%.1f ms)", it->second / figure.milliseconds, it->second);
      ratio = text;
    }
    std::printf("%-44s %9.2f ms %7.1f ms  %-4s  %s\n", measure.c_str(), figure.milliseconds, figure.goal,
                pass ? "pass" : "miss", ratio.c_str());
  }
  std::printf("%d of %zu goals missed\n", misses, order.size());
  return 0;
}
