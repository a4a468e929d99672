#pragma once
// The tutorial screen: one chapter of illustrated pages, paged with left and right controls,
// shown before a galaxy whose package level the player has not met yet. The galaxy's text is
// already in the load hand-over, so the end of the chapter only opens the galaxy screen.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ui.h"

class TutorialController : public sf::Behaviour {
public:
  static constexpr int ChapterCount = 5;

  void Start() override;

  void Previous();
  void Next();
  void LoadGalaxy();
  void SetPageText();
  void SetEnabled();

  int Index() const { return index; }
  int PageCount() const { return static_cast<int>(tutorialImages.size()); }
  // The chapter shown, or -1 when none was due.
  int Chapter() const { return chapter; }

  // --- Supplied by the layout.
  sf::Image *image = nullptr;
  sf::Label *page = nullptr;
  // The page's caption under the picture; the layout gives each page picture its text.
  sf::Label *caption = nullptr;
  std::vector<std::string> captions0, captions1, captions2, captions3, captions4;
  sf::SceneObject *buttonLeft = nullptr;
  sf::SceneObject *buttonRight = nullptr;
  sf::SceneObject *buttonStart = nullptr;
  sf::SceneObject *buttonSkip = nullptr;
  std::vector<std::string> tutorialImages0, tutorialImages1, tutorialImages2, tutorialImages3, tutorialImages4;

  std::vector<std::string> tutorialImages;
  std::vector<std::string> captions;

private:
  void Refresh();

  int index = 0;
  int chapter = -1;
};
