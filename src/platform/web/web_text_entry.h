#pragma once
// The page's own input element over the game's text fields, for the phone's keyboard.

namespace sf {

class WebTextEntry {
public:
  // Makes it the platform's text box.
  static void Install();
};

} // namespace sf
