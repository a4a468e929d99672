#pragma once
// The debug log: plain lines to stderr and to an in-memory sink that tests read.
#include <string>
#include <string_view>
#include <vector>

namespace sf {

class Log {
public:
  enum class Level { Normal, Error };
  struct Line {
    Level level;
    std::string text;
  };

  static void Info(std::string_view text);
  static void Error(std::string_view text);
  // A line on the game's inner workings, such as the alien's plans: kept like any line, but
  // echoed only in debug builds or when asked for, so a player's console does not give them away.
  static void Detail(std::string_view text);

  static const std::vector<Line> &Lines();
  static bool Contains(std::string_view text);
  static void Clear();
  // Whether lines also go to stderr; tools and tests turn it off.
  static void SetEcho(bool echo);
  // Whether detail lines are echoed too (when lines are); the tools' --log turns it on.
  static void SetDetailEcho(bool echo);

private:
  static void Write(Level level, std::string_view text, bool echo);
};

} // namespace sf
