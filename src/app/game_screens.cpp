#include "app/game_screens.h"

#include <functional>
#include <future>
#include <map>
#include <vector>

#include "art/art.h"
#include "editor/editor_screen.h"
#include "editor/editor_session.h"
#include "front_end/start_screen_layout.h"
#include "front_end/tutorial_screen_layout.h"
#include "planet_screen/planet_screen.h"
#include "platform/component.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "platform/tasks.h"
#include "presentation/galaxy_screen.h"
#include "world/picture_names.h"

namespace {
using Families = std::vector<std::string>;

struct ScreenPictures {
  // Made before the screen is built.
  Families first;
  // What it may show once under way; pictures nobody named here are made when a frame first
  // asks for them (a planet's palette, say).
  Families later;
  // What the screens it leads to show first; made only where there are threads to spare.
  Families ahead;
};

Families TutorialChapters() {
  Families families;
  for (int chapter = 0; chapter < PictureNames::TutorialChapterCount; ++chapter) {
    families.push_back("tutorial/" + std::to_string(chapter));
  }
  return families;
}

// The menu opens on the list's first galaxy with the next one beside it: the shipped list shows
// the first two cards, which are made with the menu; a frame makes any other card it shows.
constexpr int MenuCardsFirstShown = 2;

Families MenuCards(const int from, const int to) {
  Families families;
  for (int index = from; index < to; ++index) {
    families.push_back(PictureNames::MenuGalaxy(index));
  }
  return families;
}

Families Joined(Families a, const Families &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::map<std::string, ScreenPictures> &Schedule() {
  static const Families galaxyFirst = {"backdrop", "markers", "interface", "hud"};
  // Planet palettes, hazards and ships are made as they come into sight (a galaxy shows a few of
  // the twelve palettes, and a new game no ship), or else soon after the first frame.
  static const Families galaxyLater = {"ships", "hazards", "effects", "planet_screen"};
  static const std::map<std::string, ScreenPictures> schedule = {
      {"Start",
       {Joined({"menu", "interface", "backdrop"}, MenuCards(0, MenuCardsFirstShown)),
        MenuCards(MenuCardsFirstShown, PictureNames::MenuGalaxyImageCount), Joined(galaxyFirst, galaxyLater)}},
      {"Tutorial", {Joined({"menu", "interface", "backdrop"}, TutorialChapters()), {}, galaxyFirst}},
      {"Galaxy", {galaxyFirst, galaxyLater, {}}},
      {"Planet", {{"planet_screen", "interface", "backdrop", "hud"}, {}, {}}},
  };
  return schedule;
}

// Lives with its screen: after the screen's first frame it has the later pictures made, on
// threads, or one family a frame where there are none, and registers what the threads finished.
class PictureWarmUp : public sf::Behaviour {
public:
  explicit PictureWarmUp(const ScreenPictures &pictures) : pictures(pictures) {}

  void Update() override {
    Art::RegisterFinished();
    ++frames;
    if (frames == 2 && sf::TaskLaunch == std::launch::async) {
      Art::StartMaking(Joined(pictures.later, pictures.ahead));
    }
    if (frames >= 2 && sf::TaskLaunch != std::launch::async && next < pictures.later.size()) {
      Art::Make({pictures.later[next++]});
    }
  }

private:
  const ScreenPictures &pictures;
  int frames = 0;
  size_t next = 0;
};

void Register(const std::string &name, std::function<void()> build) {
  const ScreenPictures &pictures = Schedule().at(name);
  sf::Screens::Register(name, [&pictures, build = std::move(build)] {
    Art::Make(pictures.first);
    build();
    sf::Scene::CreateRoot("PictureWarmUp").Add<PictureWarmUp>(pictures);
  });
}
} // namespace

void RegisterGameScreens() {
  Art::LoadAnimations();
  sf::Pictures::SetMaker(Art::MakeHolding);
  sf::Pictures::SetReleaseUploaded(true);
  Register("Start", BuildStartScreen);
  Register("Tutorial", BuildTutorialScreen);
  Register("Galaxy", BuildGalaxyScreen);
  Register("Planet", BuildPlanetScreen);
  // Its pictures are the galaxy screen's, made as its first frames ask for them.
  sf::Screens::Register(EditorSession::ScreenName, BuildEditorScreen);
}

void StartMakingPicturesOf(const std::string &screen) {
  if (const auto it = Schedule().find(screen); it != Schedule().end()) {
    Art::StartMaking(it->second.first);
  }
}
