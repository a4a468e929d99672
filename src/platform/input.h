#pragma once
// The input state of the current frame, filled by the backend. Positions are screen pixels from
// the lower-left corner, y up.
#include <string>
#include <vector>

#include "platform/vec.h"

namespace sf {

class SceneObject;

struct Touch {
  int id = 0;
  Vec2 position;
  Vec2 delta; // movement since the previous frame
};

// The editing keys of a desktop keyboard in one frame: typed characters and shortcuts.
struct KeyPresses {
  // Characters typed (UTF-8) and the editing keys among them, in the order they came: Backspace
  // as '\b', Enter as '\n'. One frame may hold several of each.
  std::string text;
  bool deleteKey = false;
  bool undo = false; // Ctrl+Z
  bool redo = false; // Ctrl+Y or Ctrl+Shift+Z
  bool save = false; // Ctrl+S
};

struct InputState {
  bool pointerPressed = false;  // went down in this frame
  bool pointerHeld = false;     // is down
  bool pointerReleased = false; // went up in this frame
  Vec2 pointerPosition;
  std::vector<Touch> touches;
  float wheel = 0.0f; // scroll steps in this frame, positive away from the player
  float dotsPerInch = 160.0f;
  int screenWidth = 1280;
  int screenHeight = 720;
  // Desktop keys the game answers.
  bool confirmPressed = false; // Space or Enter
  bool backPressed = false;    // Escape
  KeyPresses keys;
};

class Input {
public:
  static const InputState &State();
  static InputState &Mutable();
  // A press that moved this far (in inches) before its release is a drag, not a tap.
  static constexpr float TapSlopInch = 0.2f;
  // Whether the current press started over a UI element that takes touches.
  static bool PressStartedOverUI();
  // Whether a UI element that takes touches lies at this screen point.
  static bool IsOverUI(Vec2 screenPoint);
  // Whether the press under way has moved 0.2 inch or more from where it started.
  static bool PressIsDrag();
  static Vec2 PressStart();
  // Whether this frame's wheel scrolled a list under the pointer, so it is not the map's.
  static bool WheelTakenByList();
  // True from the moment a second touch appears until the next release.
  static bool MultiTouch();
  // The object whose touch area got a tap in this frame, or nullptr.
  static SceneObject *TappedObject();
};

} // namespace sf
