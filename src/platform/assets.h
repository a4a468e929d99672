#pragma once
// Text assets by path: "Galaxy/GalaxyList" is content/Galaxy/GalaxyList.json, found next to the
// executable or in the source tree.
#include <optional>
#include <string>

namespace sf {

class Assets {
public:
  static std::optional<std::string> LoadText(const std::string &path);
  // Where the content folder is looked for first (the executable's folder); set by the app.
  static void SetExecutableDir(const std::string &dir);
  static std::string ContentDir();
};

} // namespace sf
