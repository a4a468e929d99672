#pragma once
// A text box of the platform's own laid over a text field of the game's, where the platform has
// one: in a browser a real input element, which raises the phone's keyboard and keeps its
// composition, autocorrection and pasting. Without one (the desktop) fields read key events.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/vec.h"

namespace sf {

class TextEntry {
public:
  // What a backend that has such a box does to show it over screen pixels (y up) with a text,
  // and to take it away.
  struct Box {
    std::function<void(Rect screenPixels, const std::string &text)> show;
    std::function<void()> hide;
  };
  static void SetBox(Box box);

  // Shows the box over a field; false where the platform has none.
  static bool Begin(Rect screenPixels, const std::string &text);
  static void End();
  static bool IsOpen();
  // What the box holds when it changed since the last call.
  static std::optional<std::string> TakeText();
  // True once after Enter or after the box lost the focus.
  static bool TakeFinished();

  // Called by the backend.
  static void Changed(std::string text);
  static void Finished();
};

} // namespace sf
