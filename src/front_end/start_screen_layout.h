#pragma once
// The "Start" screen: the galaxy strip with its selection, the play and settings controls, the
// feature legend that slides in, the options panel and the tip line.
void BuildStartScreen();

// Names of the screen's objects, for tests and for the screen's own lookups.
struct StartScreenNames {
  static constexpr const char *Strip = "/Canvas/Galaxies";
  static constexpr const char *Cleared = "/Canvas/Cleared";
  static constexpr const char *Progress = "/Canvas/Progress";
  static constexpr const char *PlayButton = "/Canvas/PlayButton";
  static constexpr const char *SettingsButton = "/Canvas/SettingsButton";
  static constexpr const char *Indicators = "/Canvas/Indicators";
  static constexpr const char *InfoButton = "/Canvas/Indicators/InfoButton";
  static constexpr const char *Legend = "/Canvas/GalaxySetup";
  static constexpr const char *Tip = "/Canvas/Tip";
};
