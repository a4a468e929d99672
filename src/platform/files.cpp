#include "platform/files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/log.h"

namespace sf {

namespace fs = std::filesystem;

namespace {
std::string &OverrideDir() {
  static std::string dir;
  return dir;
}

std::string DefaultDataDir() {
  if (const char *env = std::getenv("STARFOLD_DATA_DIR"); env != nullptr && *env != '\0') {
    return env;
  }
  if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::string(xdg) + "/starfold";
  }
  const char *home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.local/share/starfold";
}
} // namespace

std::string Files::DataDir() {
  const std::string dir = OverrideDir().empty() ? DefaultDataDir() : OverrideDir();
  std::error_code error;
  fs::create_directories(dir, error);
  return dir;
}

void Files::SetDataDir(const std::string &dir) { OverrideDir() = dir; }

std::string Files::DataPath(const std::string &fileName) { return DataDir() + "/" + fileName; }

bool Files::Exists(const std::string &path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<std::string> Files::ReadAll(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    return std::nullopt;
  }
  return text.str();
}

bool Files::WriteAtomic(const std::string &path, const std::string &text) {
  const std::string temporary = path + ".tmp";
  FILE *file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    Log::Error("cannot write " + temporary);
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    Log::Error("cannot write " + temporary);
    std::remove(temporary.c_str());
    return false;
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) {
    Log::Error("cannot replace " + path + ": " + error.message());
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool Files::Remove(const std::string &path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) {
    Log::Error("cannot remove " + path + ": " + error.message());
    return false;
  }
  return true;
}

} // namespace sf
