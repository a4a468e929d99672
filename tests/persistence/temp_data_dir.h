/*
 * Constructing the guard makes a randomly named folder under the system's temporary directory and
 * points the data folder setting at it; destroying it deletes the folder and clears the setting.
 * The setting goes through static calls, so two live guards would overwrite each other's.
 */
#pragma once
// A fresh, empty data folder for one test, removed afterwards.
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"

class TempDataDir {
public:
  TempDataDir() {
    std::random_device seed;
    path = std::filesystem::temp_directory_path() / ("starfold_test_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path);
    sf::Files::SetDataDir(path.string());
  }
  ~TempDataDir() {
    std::error_code error;
    // The error_code overload reports failure without throwing, which inside a destructor would
    // end the program.
    std::filesystem::remove_all(path, error);
    sf::Files::SetDataDir("");
  }
  TempDataDir(const TempDataDir &) = delete;
  TempDataDir &operator=(const TempDataDir &) = delete;

  std::string Path() const { return path.string(); }
  std::string File(const std::string &name) const { return (path / name).string(); }
  // The names of the files in the folder.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(path)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

private:
  std::filesystem::path path;
};
