#pragma once
// Screens registered by name; loading one takes effect at the end of the frame: every root not
// kept across screens is destroyed, then the builder runs.
#include <functional>
#include <string>

namespace sf {

class Screens {
public:
  using Builder = std::function<void()>;
  static void Register(const std::string &name, Builder builder);
  static void Load(const std::string &name);
  static const std::string &Current();
  static bool IsRegistered(const std::string &name);
};

} // namespace sf
