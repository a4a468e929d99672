#pragma once
// The hand-over between screens: which galaxy text the galaxy screen loads when it starts, and
// the camera state to restore on the way back from the planet screen.
#include <optional>
#include <string>

#include "platform/vec.h"

class GalaxyLoadInfo {
public:
  // Alien objects are always shown, whatever the player sees; nothing in the game sets it.
  static inline bool AIDebugMode = false;
  // The galaxy document to load; none means: resume the galaxy in memory. An empty text is a
  // document like any other (an empty file) and is refused.
  static inline std::optional<std::string> LoadFileString;
  // Where LoadFileString came from ("Galaxy/Cradle" or a progress file's path), for messages and
  // so that the loader can fall back on the backup of a progress file.
  static inline std::string LoadFileSource;
  static inline sf::Vec2 Pivot;
  static inline float MainCameraSize = 0.0f;
  static inline float HalfHeight = 0.0f;
  static inline int TutorialIndex = 0;
  // The screen that leaving the galaxy opens: the menu, or the editor after a test play.
  static inline std::string ExitScreen = "Start";

  // The text of the galaxy's definition: the asset "Galaxy/" + name, or the author's own file
  // while an authored galaxy is played; empty, with an error line, when the name is unusable or
  // there is no such definition.
  static std::string LoadFromAsset(const std::string &name);
  // The same text, or none without a line.
  static std::optional<std::string> DefinitionText(const std::string &name);
  // Where that definition is: "Galaxy/" + name, or the author's file.
  static std::string DefinitionSource(const std::string &name);

  // Hands over the definition of a galaxy (a new game, or starting over).
  static void SetFromAsset(const std::string &name);
  // Hands over the galaxy's progress file when there is one, else its definition; false, with
  // nothing handed over, when neither can be read.
  static bool SetFromProgressOrAsset(const std::string &name);
  // Keeps the main camera's position and size and the minimap's size, for the way back from the
  // planet screen.
  static void StoreCamera();
  // Resumes the galaxy in memory next time the galaxy screen starts.
  static void SetResume();
};
