#pragma once
// The galaxy selection: a strip of galaxy cards the player drags and that snaps to one card on
// release, with the selected galaxy's cleared mark, feature icons, saved progress, the play
// button and a changing tip. It sits on the strip object itself; the cards are its children.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "persistence/galaxy_list.h"
#include "platform/component.h"
#include "platform/ui.h"
#include "platform/vec.h"

class StartControl : public sf::Behaviour {
public:
  static constexpr const char *TutorialIndexPrefName = "TutorialIndex";
  static constexpr float TipInterval = 20.0f;
  static constexpr float scrollStep = 500.0f;
  static constexpr int ToggleCount = 6;
  // The last tutorial chapter; a stored progress at or past it has nothing left to show.
  static constexpr int LastTutorialChapter = 4;
  // A card's picture, and the width of the boxes of its name and size, in layout units.
  static constexpr float CardSize = 240.0f;
  static constexpr float TextWidth = 300.0f;
  // The mark on the cards of the author's own galaxies, which follow the game's.
  static constexpr const char *AuthoredMarkName = "Authored";
  static constexpr const char *AuthoredMarkText = "Your galaxy";
  // The galaxy editor's screen, which the menu's "Make a galaxy" opens.
  static constexpr const char *EditorScreenName = "Editor";

  static inline const std::array<const char *, 18> Tips = {
      "Assault ship is more expensive than fighter, but it's much faster and slightly stronger",
      "Destroyer is very expensive, but it's much stronger than any other warships",
      "Space probe can be destroyed if it goes through asteroid belt",
      "All spacecrafts will be destroyed if it approaches to black hole",
      "Only habitable planets can have residence and military base",
      "Terraformable planet can be transformed to habitable planet by using resources",
      "Planet can be recovered 20% every turn",
      "Planet can be recovered up to 40% every turn by consuming foods",
      "Planet with military base can attack alien warships",
      "To repair warship, move the warship close to planet with military base",
      "Warships will be damaged if it goes through asteroid belt",
      "Warship will become stronger after it destroys enemy warship",
      "Planet will become stronger with nearby friendly forces",
      "Upgrade mine and farm to produce more resources and foods",
      "Upgrade military base to make attack from planet stronger",
      "Bomber is very effective to battle with planets",
      "Support ship repairs nearby warships every turn",
      "Only one warp station can exist in galaxy",
  };

  // The layout fills the fields after adding the control, so the cards are built when the
  // screen starts rather than in Awake.
  void Start() override;
  void Update() override;

  void loadScenes();
  void RefreshClearedObject();
  void RefreshPackage();
  void RefreshToggles(int package);
  void SetToggle(int index, bool active);
  void UpdateTip();
  // The play button's action: hands the galaxy's text over and opens the tutorial or the galaxy.
  void StartGalaxy();
  // The settings button's action.
  void ShowOptions();

  // Whether a press at this screen point falls on one of the menu's fixed controls, which never
  // start a drag of the strip.
  bool IsOverControl(sf::Vec2 screenPoint) const;

  // --- Supplied by the layout.
  std::vector<std::string> galaxyImages;
  sf::Color nameColor = sf::Color::White();
  sf::Color sizeColor = sf::Color::White();
  sf::SceneObject *clearedObject = nullptr;
  sf::Label *progress = nullptr;
  sf::Button *button = nullptr;
  sf::Label *tip = nullptr;
  sf::Button *setupButton = nullptr;
  sf::SceneObject *options = nullptr;
  std::array<sf::Image *, ToggleCount> toggleIcons{};
  std::array<std::string, ToggleCount> toggleActives;
  std::array<std::string, ToggleCount> toggleInactives;
  // Other controls laid over the strip (the sliding panel's button) that must not start a drag.
  std::vector<sf::RectTransform *> otherControls;

  // --- State.
  std::vector<GalaxyList::Galaxy> galaxyList;
  std::set<std::string> clearedGalaxies;
  // The cleared record of the author's own galaxies, kept in their folder.
  std::set<std::string> clearedAuthored;
  // The game's galaxies come first in galaxyList; the author's follow.
  size_t shippedCount = 0;
  int currentIndex = 0;
  float maxScroll = 0.0f;
  sf::Vec3 previousTouch;
  bool scrollStarted = false;
  double messageStartTime = 0.0;

  // What the selection worked out for the start action.
  bool SaveFileExists() const { return saveFileExists; }
  bool IsTutorialDue() const { return tutorialDue; }

private:
  const GalaxyList::Galaxy *Selected() const;
  void BuildCard(const GalaxyList::Galaxy &galaxy, float x, bool authored);
  bool IsAuthored(int index) const;
  // A card shows only where all of it, picture and captions, lies on the screen.
  void ShowWholeCards();
  // The pointer in the strip's canvas units: the strip lives on the screen canvas, so this is
  // where a card under the finger is, at any screen size and interface scale.
  sf::Vec3 PointerPosition() const;
  void Snap();
  void ShowProgress(bool shown);

  // A file of the selected galaxy that the loader would refuse: the line names the galaxy and
  // the reason, and Play offers the backup when it reads, else starting over.
  void ShowRefused(const GalaxyList::Galaxy &galaxy, const std::string &reason, bool isProgress);

  std::string saveFilePath;
  bool saveFileExists = false;
  // The backup to start from instead of a progress file that cannot be read; empty when none.
  std::string backupToPlay;
  bool startOver = false;
  int storedTutorialIndex = -1;
  bool tutorialDue = false;
};
