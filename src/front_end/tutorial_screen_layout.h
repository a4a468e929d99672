#pragma once
// The "Tutorial" screen: the page picture with its text, the page counter, the paging
// controls, the start control on the last page and a skip control that starts at once.
void BuildTutorialScreen();

struct TutorialScreenNames {
  static constexpr const char *Controller = "/Canvas/Tutorial";
  static constexpr const char *Page = "/Canvas/Tutorial/Page";
  static constexpr const char *Caption = "/Canvas/Tutorial/Caption";
  static constexpr const char *Counter = "/Canvas/Tutorial/PageNumber";
  static constexpr const char *Left = "/Canvas/Tutorial/LeftButton";
  static constexpr const char *Right = "/Canvas/Tutorial/RightButton";
  static constexpr const char *Start = "/Canvas/Tutorial/StartButton";
  static constexpr const char *Skip = "/Canvas/Tutorial/SkipButton";
};
