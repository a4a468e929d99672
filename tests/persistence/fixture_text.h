#pragma once
// Reading the small galaxy documents of tests/fixtures and the shipped content.
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadTextFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string FixtureText(const std::string &name) { return ReadTextFile(std::string(STARFOLD_FIXTURE_DIR) + "/" + name); }
