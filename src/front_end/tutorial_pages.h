#pragma once
// What the tutorial teaches: the pages of its five chapters, each a picture and its text. A
// chapter belongs to the package level at which its features first appear.
#include <string>
#include <vector>

struct TutorialPage {
  std::string picture;
  std::string text;
};

class TutorialPages {
public:
  // The pages of a chapter from 0 to 4; none for any other number.
  static std::vector<TutorialPage> Chapter(int chapter);
};
