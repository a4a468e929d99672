#pragma once
// Running the headless simulator as a script would: its exit code and what it printed.
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "fixture_text.h"
#include "temp_data_dir.h"

struct SimRun {
  int status = -1;
  std::string out;
  std::string err;
};

// environment is put before the command ("NAME=value "), for the test hooks the simulator reads.
inline SimRun Sim(const TempDataDir &dir, const std::string &arguments, const std::string &environment = "") {
  const std::string out = dir.File("../sim_out_" + std::to_string(::getpid()));
  const std::string err = out + "_err";
  const std::string command = environment + std::string(STARFOLD_SIM) + " " + arguments + " >" + out + " 2>" + err;
  const int raw = std::system(command.c_str());
  SimRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadTextFile(out), ReadTextFile(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

inline std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

inline std::string Fixture(const std::string &name) { return std::string(STARFOLD_FIXTURE_DIR) + "/" + name; }
