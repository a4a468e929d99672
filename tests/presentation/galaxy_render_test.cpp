// The galaxy screen of the shipped galaxy Kepler drawn by the real GL backend: at the start, after
// turns of play, with the planet and shipping windows open, and zoomed out. Each case writes its
// screenshot next to the test (galaxy_*.png) and checks what a player must see in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "galaxy/galaxy_manager.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_load_info.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/gl/gl_backend.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/camera_controller.h"
#include "presentation/galaxy_screen.h"
#include "presentation/galaxy_ui_manager.h"
#include "presentation/guidance_controller.h"
#include "presentation/minimap_controller.h"
#include "support/gl_fixture.h"
#include "world/explored_texture.h"
#include "world/planet.h"
#include "world/warship.h"

namespace {
const char *const Home = "Kepler 452";

// Kepler some turns in: three settled planets, a supply route, a cargo under way, a probe in
// flight, a defence station, the player's ships and one alien ship in sight of a colony.
std::string PlayedKepler() {
  // Edits the shipped galaxy's save data and writes it back as text, so the tests open it through
  // the same loading path as any other galaxy.
  const std::optional<std::string> text = sf::Assets::LoadText("Galaxy/Kepler");
  EXPECT_TRUE(text.has_value());
  SaveData::Galaxy galaxy = *ReadGalaxy(text.value_or(""), "Galaxy/Kepler").value;
  // Counts finished turns from zero; the display shows one more.
  galaxy.TurnCount = 6;
  galaxy.Pivot = {-3000.0f, -3000.0f};
  // Returns a reference into galaxy.Planets, so edits reach the saved data directly. The name has
  // to exist, since the search result is dereferenced at once, and the list must not grow while a
  // reference is in use.
  const auto planet = [&galaxy](const std::string &name) -> SaveData::Planet & {
    return *std::find_if(galaxy.Planets.begin(), galaxy.Planets.end(),
                         [&name](const SaveData::Planet &p) { return p.Name == name; });
  };
  SaveData::Planet &home = planet(Home);
  // One flag for each building, in the order given by ToIndex(BuildingType), as the colonies below
  // use it.
  home.Buildings = {true, true, true, true, true, false};
  home.Inventory = {140, 90, 30, 60, 120};
  home.ProvidingTo = "Kepler 186";
  for (const char *name : {"Kepler 186", "Gliese 581"}) {
    SaveData::Planet &colony = planet(name);
    colony.Owner = static_cast<int>(Owner::Player);
    colony.Active = true;
    colony.Buildings[ToIndex(BuildingType::CommandCenter)] = true;
    colony.Inventory = {20, 10, 0, 5, 30};
  }
  planet("Kepler 186").Buildings[ToIndex(BuildingType::Mine)] = true;
  planet("Proxima").Active = true;
  // Needs a galaxy with at least one asteroid.
  galaxy.Asteroids.front().Active = true;
  galaxy.SpaceProbes.push_back({{-3000.0f, -2600.0f}, static_cast<int>(Owner::Player), {-1400.0f, -600.0f}, false, Home});
  galaxy.Cargos.push_back({{-3100.0f, -2900.0f}, Home, "Gliese 581", {20, 0, 0, 10, 0}});
  // Appends a warship to the save. Attack values are derived from type and level, so a ship cannot
  // carry figures that contradict them.
  const auto ship = [&galaxy](const WarshipType type, const Owner owner, const sf::Vec2 at, const sf::Vec2 target,
                              const int health, const int level, const bool station) {
    SaveData::Warship w;
    // The counter is raised before use, so names stay distinct and the saved counter ends at the
    // last number handed out.
    w.Name = Warship::MakeName(type, owner, ++galaxy.NewWarshipNumber);
    w.Position = at;
    w.Owner = static_cast<int>(owner);
    w.TargetPosition = target;
    // A ship whose target is its own position counts as arrived. Of the five below, only the
    // destroyer is under way.
    w.IsArrived = at == target;
    w.Type = static_cast<int>(type);
    w.Health = health;
    w.Level = level;
    w.AttackWarship = Warship::DefaultAttackWarship[static_cast<size_t>(type)] + level;
    w.AttackPlanet = Warship::DefaultAttackPlanet[static_cast<size_t>(type)] + level;
    w.IsDefenseStation = station;
    galaxy.Warships.push_back(w);
  };
  ship(WarshipType::Fighter, Owner::Player, {-3250.0f, -3050.0f}, {-3250.0f, -3050.0f}, 100, 0, false);
  ship(WarshipType::Destroyer, Owner::Player, {-3000.0f, -3500.0f}, {-2700.0f, -3300.0f}, 80, 2, false);
  ship(WarshipType::Bomber, Owner::Player, {-3500.0f, -2700.0f}, {-3500.0f, -2700.0f}, 100, 1, false);
  ship(WarshipType::Fighter, Owner::Player, {-3950.0f, -2950.0f}, {-3950.0f, -2950.0f}, 100, 0, true);
  ship(WarshipType::AssaultShip, Owner::Alien, {-2200.0f, -2150.0f}, {-2200.0f, -2150.0f}, 70, 0, false);
  return WriteGalaxy(galaxy, JsonLayout::Indented);
}

class GalaxyRender : public GLFixture {
protected:
  void SetUp() override {
    GLFixture::SetUp();
    dataDir = std::filesystem::temp_directory_path() / "starfold_galaxy_render";
    // Clears what an interrupted earlier run may have left, so each test starts with an empty data
    // folder.
    std::filesystem::remove_all(dataDir);
    sf::Files::SetDataDir(dataDir.string());
    // Fixes the random sequence, so that the turns played and the pictures checked are repeatable.
    sf::Random::SetFixedSeed(9);
  }
  void TearDown() override {
    // The fixture goes down first and the folder last, so anything written during the shutdown is
    // removed too.
    GLFixture::TearDown();
    std::filesystem::remove_all(dataDir);
  }

  bool Open(const int width, const int height) { return OpenWindow(width, height, "Starfold galaxy screen"); }

  void OpenGalaxy(const std::string &loadText) {
    // The load info is static state that the screen is built from, so it has to be filled in
    // before BuildGalaxyScreen.
    GalaxyLoadInfo::LoadFileString = loadText;
    GalaxyLoadInfo::LoadFileSource = "Galaxy/Kepler";
    BuildGalaxyScreen();
    Frames(3);
  }

  // Frames with drawing; a tap queued with Tap() is fed in as a press and a release.
  void Frames(const int count) {
    // Each pass polls the window, overlays a queued tap, steps the engine and presents. Only the
    // last pass is captured, so the pixel checks see the picture as it stands when this returns.
    for (int i = 0; i < count; ++i) {
      backend->PollInput();
      auto &in = sf::Input::Mutable();
      // The tap is written after PollInput so that the window's real pointer state cannot
      // overwrite it, and before Step so that the game sees it in this frame.
      if (tapPhase > 0) {
        in.pointerPosition = tapAt;
        in.pointerPressed = tapPhase == 2;
        in.pointerHeld = tapPhase == 2;
        in.pointerReleased = tapPhase == 1;
        // The touch list has to agree with the pointer: one touch in the press frame, none in the
        // release frame.
        in.touches.clear();
        if (tapPhase == 2) {
          in.touches.push_back(sf::Touch{0, tapAt, {}});
        }
        --tapPhase;
      }
      sf::Engine::Step(FrameSeconds);
      if (i == count - 1) {
        backend->CaptureNextFrame();
      }
      backend->Present();
    }
  }

  // The world point becomes a pixel once, with the camera as it is now. The three frames are the
  // press, the release and one more in which the result is drawn.
  void Tap(const sf::Vec2 world) {
    tapAt = sf::Camera::Main()->WorldToScreen(world);
    tapPhase = 2;
    Frames(3);
  }

  // Ends turns through the arrow button, answering the finish-turn question when it comes; the
  // waits of the end of turn pass without drawing.
  void EndTurns(const int turns) {
    GalaxyManager *galaxy = GalaxyManager::Instance();
    for (int turn = 0; turn < turns; ++turn) {
      const int before = galaxy->TurnCount();
      sf::Scene::Find("/Canvas/NextTurn")->Get<sf::Button>()->Press();
      // Gives up after 3600 steps, so a turn that never ends fails the check below instead of
      // hanging the test.
      for (int frame = 0; frame < 60 * 60 && galaxy->TurnCount() == before; ++frame) {
        // Looked up afresh on each step, because the question may appear at any time during the
        // turn, or not at all.
        if (sf::SceneObject *dialog = sf::Scene::Find("/Canvas/Dialog"); dialog != nullptr && dialog->ActiveSelf()) {
          dialog->Find("Confirm")->Get<sf::Button>()->Press();
        }
        sf::Engine::Step(FrameSeconds);
      }
      // ASSERT_EQ returns from the function it stands in, which is why this helper returns void.
      ASSERT_EQ(galaxy->TurnCount(), before + 1);
    }
    // The steps above drew nothing, so these frames bring the captured picture up to date with the
    // new turn.
    Frames(40);
  }

  // Writes the last captured frame to the working directory, so Frames has to run first. An
  // existing picture of the same name stands for an earlier run.
  void Save(const std::string &name) const {
    sf::GLBackend::WritePng("galaxy_" + name + ".png", backend->FramebufferWidth(), backend->FramebufferHeight(),
                            backend->LastFrame());
  }


  // Edges are truncated to whole pixels and the upper ones are left out: a span from 10.7 to 14.2
  // covers pixels 10 to 13.
  int CountIn(const sf::Rect &r, const std::function<bool(Pixel)> &test) const {
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x) {
        count += test(At(x, y)) ? 1 : 0;
      }
    }
    return count;
  }

  // Takes the world rectangle as pixels, which holds for elements of the screen canvas. Elements
  // under PopupCanvas lie in the world and need WorldToScreen first.
  static sf::Rect ScreenRect(const char *path) { return sf::Scene::Find(path)->Get<sf::RectTransform>()->WorldRect(); }

  // Coloured pixels in a square around a world point: a planet's picture (the stars behind are
  // white, the space dark).
  int PlanetPixels(const sf::Vec2 world, const float halfSide, const int brightness = 200) const {
    // The centre is a world point but halfSide is in pixels, so the sampled area stays the same
    // size at any zoom.
    const sf::Vec2 p = sf::Camera::Main()->WorldToScreen(world);
    return CountIn({p.x - halfSide, p.y - halfSide, halfSide * 2, halfSide * 2}, [brightness](const Pixel px) {
      // A gap of more than 25 between the strongest and the weakest channel rules out white and
      // grey: a star of (250, 250, 250) is bright but has a gap of 0.
      return px.Brightness() > brightness && std::max({px.r, px.g, px.b}) - std::min({px.r, px.g, px.b}) > 25;
    });
  }

  // Share of the minimap's pixels along the top edge of the main view's outline that are lit.
  double OutlineTopEdgeLit() const {
    const MinimapController &controller = *sf::Scene::Find("/Canvas/Minimap/CameraRect")->Get<MinimapController>();
    const sf::Rect outline = controller.ComputeMinimapCameraRect();
    const sf::Rect minimap = ScreenRect("/Canvas/Minimap/CameraRect");
    // Screen pixels per texture pixel; the outline is measured in texture pixels, while At reads
    // the screen.
    const float scale = minimap.width / static_cast<float>(controller.Texture()->Width());
    // Aims at the middle of the outline's topmost row. A top at 40.3 is floored to 40, and 39.5 is
    // the middle of row 39.
    const int y = static_cast<int>(minimap.y + (std::floor(outline.YMax()) - 0.5f) * scale);
    int lit = 0;
    int total = 0;
    // The ends are left out so that the corners and the side edges do not count as part of the top
    // edge.
    for (float x = std::floor(outline.x) + 2.0f; x < std::floor(outline.XMax()) - 1.0f; x += 1.0f) {
      const Pixel px = At(static_cast<int>(minimap.x + x * scale), y);
      lit += std::min({px.r, px.g, px.b}) > 70 ? 1 : 0;
      ++total;
    }
    // An outline too narrow to leave a sample counts as unlit rather than dividing by zero.
    return total > 0 ? static_cast<double>(lit) / total : 0.0;
  }

  // Light pixels of text inside a display element.
  int TextPixels(const char *path) const {
    return CountIn(ScreenRect(path), [](const Pixel px) { return px.Brightness() > 540; });
  }

  // Median brightness of minimap pixels over explored and over unexplored ground.
  std::pair<int, int> MinimapFogMedians() const {
    // Maps every second minimap pixel back to the world through the minimap's camera, then sorts
    // it by what the explored texture says of that point. The result is explored first, unexplored
    // second.
    const sf::Rect minimap = ScreenRect("/Canvas/Minimap");
    const sf::Camera *camera = sf::Camera::FindByName("MinimapCamera");
    const ExploredTexture &explored = GalaxyManager::Instance()->ExploredTexture();
    std::vector<int> seen;
    std::vector<int> veiled;
    // Inset by the frame's width.
    for (int y = static_cast<int>(minimap.y) + 8; y < static_cast<int>(minimap.YMax()) - 8; y += 2) {
      for (int x = static_cast<int>(minimap.x) + 8; x < static_cast<int>(minimap.XMax()) - 8; x += 2) {
        const sf::Vec2 world = camera->ScreenToWorld({static_cast<float>(x), static_cast<float>(y)});
        (explored.IsExplored(world) ? seen : veiled).push_back(At(x, y).Brightness());
      }
    }
    const auto median = [](std::vector<int> &v) {
      if (v.empty()) {
        return -1;
      }
      // Only the middle element has to be in place, so a full sort is not needed. With an even
      // count this is the upper middle: 10, 20, 30, 40 gives 30. The list is reordered in the
      // process.
      std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
      return v[v.size() / 2];
    };
    return {median(seen), median(veiled)};
  }

  // Mean brightness of a ring around a world point, in pixels of the main view.
  double RingBrightness(const sf::Vec2 world, const float inner, const float outer) const {
    const sf::Camera &camera = *sf::Camera::Main();
    const sf::Vec2 c = camera.WorldToScreen(world);
    const float pixelsPerUnit = camera.PixelRect().height / (2.0f * camera.orthographicSize);
    double sum = 0.0;
    int count = 0;
    // The lower half only: the message line and the objective panel lie over the upper one.
    for (int angle = 180; angle < 360; angle += 3) {
      for (float r = inner; r <= outer; r += 8.0f) {
        const float a = static_cast<float>(angle) * 0.0174533f;
        const Pixel px = At(static_cast<int>(c.x + std::cos(a) * r * pixelsPerUnit), static_cast<int>(c.y + std::sin(a) * r * pixelsPerUnit));
        sum += px.Brightness();
        ++count;
      }
    }
    return sum / count;
  }

  // The name has to exist in the open galaxy, as the result is dereferenced unchecked.
  Planet &FindPlanet(const std::string &name) const { return *GalaxyManager::Instance()->FindPlanet(name); }

  std::filesystem::path dataDir;
  sf::Vec2 tapAt;
  // Frames left of a queued tap: 2 is the press, 1 the release, 0 no tap. While it is 0, tapAt is
  // not read.
  int tapPhase = 0;
};

// A macro rather than a helper, because GTEST_SKIP returns from the function it stands in and must
// leave the test body itself.
#define OPEN_OR_SKIP(w, h)                                                                                             \
  if (!Open(w, h)) {                                                                                                   \
    GTEST_SKIP() << "no display (run under xvfb-run)";                                                                 \
  }

// A phone held sideways (20:9).
TEST_F(GalaxyRender, StartShowsTheHomePlanetTheMinimapAndTheTurnUnderAVeil) {
  OPEN_OR_SKIP(1280, 576);
  OpenGalaxy(GalaxyLoadInfo::LoadFromAsset("Kepler"));
  Frames(30);
  Save("start");
  const Planet &home = FindPlanet(Home);
  const sf::Vec2 at = home.Object().Position().XY();
  EXPECT_TRUE(sf::Camera::Main()->WorldRect().Contains(at));
  // Out of a square of 40 x 40 pixels, 1600 in all.
  EXPECT_GT(PlanetPixels(at, 20.0f), 300);
  EXPECT_GT(OutlineTopEdgeLit(), 0.7);
  EXPECT_EQ(sf::Scene::Find("/Canvas/TurnCount")->Get<sf::Label>()->text, "1");
  EXPECT_GT(TextPixels("/Canvas/TurnCount"), 20);
  EXPECT_GT(TextPixels("/Canvas/Message"), 200);
  // Outside the home planet's sight the map is dimmed.
  const float sight = home.GlobalObserveRadius();
  // The rings stop 5% short of the border of sight on either side, so neither straddles it. With a
  // sight of 800 units they cover 600 to 760 and 840 to 1000.
  EXPECT_GT(RingBrightness(at, sight * 0.75f, sight * 0.95f), 1.4 * RingBrightness(at, sight * 1.05f, sight * 1.25f));
  const auto [seen, veiled] = MinimapFogMedians();
  // The minimap works the other way round from the main view: its veil makes unexplored ground
  // lighter than explored ground.
  EXPECT_GT(veiled, seen + 20);
}

TEST_F(GalaxyRender, AfterTurnsOfPlayShipsProbesCargoAndCoursesAreOnTheMap) {
  OPEN_OR_SKIP(1280, 720);
  OpenGalaxy(PlayedKepler());
  EndTurns(2);
  GalaxyManager &galaxy = *GalaxyManager::Instance();
  // Select the destroyer and point it somewhere: its course line and the move target show.
  Warship *destroyer = nullptr;
  for (Warship *w : galaxy.Warships()) {
    // The alien may have made destroyers of its own by now.
    if (w->Type() == WarshipType::Destroyer && w->Owner() == Owner::Player) {
      destroyer = w;
    }
  }
  ASSERT_NE(destroyer, nullptr);
  Tap(destroyer->Object().Position().XY());
  EXPECT_EQ(galaxy.ActiveWarship(), destroyer);
  Tap(destroyer->Object().Position().XY() + sf::Vec2{500.0f, 350.0f});
  Frames(20);
  Save("played");

  EXPECT_EQ(sf::Scene::Find("/Canvas/TurnCount")->Get<sf::Label>()->text, "9");
  EXPECT_GT(TextPixels("/Canvas/TurnCount"), 20);
  EXPECT_GT(TextPixels("/Canvas/Supply"), 20);
  EXPECT_GT(PlanetPixels(FindPlanet(Home).Object().Position().XY(), 20.0f), 300);
  EXPECT_GT(PlanetPixels(FindPlanet("Kepler 186").Object().Position().XY(), 15.0f), 150);
  const sf::SceneObject *course = sf::Scene::Find("/Galaxy")->Find(std::string(GalaxyManager::GuidanceName) + "/Warship");
  ASSERT_NE(course, nullptr) << "the course line of the selected warship";
  EXPECT_TRUE(course->ActiveInHierarchy());
  EXPECT_FALSE(galaxy.SpaceProbes().empty());
  EXPECT_FALSE(galaxy.Cargos().empty());
  EXPECT_GT(OutlineTopEdgeLit(), 0.7);
  const auto [seen, veiled] = MinimapFogMedians();
  EXPECT_GT(veiled, seen + 20);
}

// From 4:3 to 21:9 and in portrait the two windows open side by side, clear of each other and
// of the planet they describe, with their texts drawn.
TEST_F(GalaxyRender, PlanetWindowAndShippingWindowOpenOnAColony) {
  const struct {
    const char *name;
    int width;
    int height;
  } shapes[] = {{"windows", 1280, 720},         {"windows_19_5x9", 1170, 540}, {"windows_portrait", 468, 1014},
                {"windows_844x390", 844, 390}, {"windows_21x9", 2520, 1080}, {"windows_4x3", 1024, 768}};
  for (const auto &shape : shapes) {
    SCOPED_TRACE(shape.name);
    sf::Engine::Reset();
    OPEN_OR_SKIP(shape.width, shape.height);
    OpenGalaxy(PlayedKepler());
    Frames(10);
    const Planet &home = FindPlanet(Home);
    // From the saved pivot a narrow view may not reach the planet, or shows it under the minimap;
    // the player would pan to it.
    sf::SceneObject &camera = sf::Camera::Main()->Object();
    camera.SetPosition({home.Object().Position().x, home.Object().Position().y, camera.Position().z});
    Frames(2);
    Tap(home.Object().Position().XY());
    Frames(20);
    Save(shape.name);
    const sf::SceneObject *window = sf::Scene::Find("/PopupCanvas/PopupWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ActiveInHierarchy());
    const sf::SceneObject *shipping = sf::Scene::Find("/Canvas/ShippingWindow");
    ASSERT_NE(shipping, nullptr);
    EXPECT_TRUE(shipping->ActiveInHierarchy());
    EXPECT_EQ(sf::Scene::Find("/PopupCanvas/PopupWindow/PlanetInfo/PlanetName")->Get<sf::Label>()->text, Home);
    // The planet's name is written in the window, over the map.
    const sf::Rect nameRect = sf::Scene::Find("/PopupCanvas/PopupWindow/PlanetInfo/PlanetName")->Get<sf::RectTransform>()->WorldRect();
    const sf::Vec2 a = sf::Camera::Main()->WorldToScreen({nameRect.x, nameRect.y});
    const sf::Vec2 b = sf::Camera::Main()->WorldToScreen({nameRect.XMax(), nameRect.YMax()});
    EXPECT_GT(CountIn({a.x, a.y, b.x - a.x, b.y - a.y}, [](const Pixel px) { return px.Brightness() > 540; }), 100);
    EXPECT_GT(TextPixels("/Canvas/ShippingWindow/Title"), 200);
    EXPECT_GT(TextPixels("/Canvas/ShippingWindow/List/Content/Aluminum/Count"), 20);
    // Neither window lies over the other.
    const sf::SceneObject &frame = *sf::Scene::Find("/PopupCanvas/PopupWindow/FrameL");
    const sf::Rect w = frame.Get<sf::RectTransform>()->WorldRect();
    const sf::Vec2 w0 = sf::Camera::Main()->WorldToScreen({w.x, w.y});
    const sf::Vec2 w1 = sf::Camera::Main()->WorldToScreen({w.XMax(), w.YMax()});
    const sf::Rect ship = shipping->Get<sf::RectTransform>()->WorldRect();
    const bool apart = w1.x <= ship.x + 1.0f || w0.x >= ship.XMax() - 1.0f || w1.y <= ship.y + 1.0f || w0.y >= ship.YMax() - 1.0f;
    EXPECT_TRUE(apart);
    // The planet's picture shows whole beside the window.
    const sf::Vec2 at = home.Object().Position().XY();
    const float radius = home.Object().WorldScale().x * 0.5f;
    EXPECT_FALSE(w.x < at.x + radius && w.XMax() > at.x - radius && w.y < at.y + radius && w.YMax() > at.y - radius)
        << "the window covers its planet";
    EXPECT_GT(PlanetPixels(at, radius * sf::Camera::Main()->PixelRect().height / (2.0f * sf::Camera::Main()->orthographicSize)),
              100);
  }
}

// On a phone held sideways the exit question stands clear of the dialog's top border.
TEST_F(GalaxyRender, TheDialogsQuestionKeepsOffItsFrame) {
  OPEN_OR_SKIP(844, 390);
  OpenGalaxy(PlayedKepler());
  Frames(5);
  sf::Scene::Find("/Canvas/TopBar/Home")->Get<sf::Button>()->Press();
  Frames(5);
  Save("exit_question");
  const sf::Rect dialog = ScreenRect("/Canvas/Dialog");
  const float unit = sf::Canvas::ScaleFactor();
  const auto text = [](const Pixel px) { return px.Brightness() > 600; };
  // A band under the frame's border, inside the panel, holds no letters; the one under it does.
  const sf::Rect clear{dialog.x + 40.0f * unit, dialog.YMax() - 22.0f * unit, dialog.width - 80.0f * unit, 12.0f * unit};
  const sf::Rect question{dialog.x + 40.0f * unit, dialog.YMax() - 90.0f * unit, dialog.width - 80.0f * unit, 60.0f * unit};
  EXPECT_EQ(CountIn(clear, text), 0);
  EXPECT_GT(CountIn(question, text), 50);
}

// A proposed launch draws the probe's course on the minimap as a line, not a band across it.
TEST_F(GalaxyRender, TheProbeCourseOnTheMinimapIsALine) {
  OPEN_OR_SKIP(844, 390);
  OpenGalaxy(PlayedKepler());
  Frames(5);
  const sf::Vec2 home = FindPlanet(Home).Object().Position().XY();
  // Straight up from the home planet, so a row of the minimap crosses the course.
  sf::Scene::Find(std::string("/Galaxy/") + GalaxyManager::GuidanceName)
      ->Get<GuidanceController>()
      ->DrawSpaceProbeGuidance(home, home + sf::Vec2{0.0f, 1000.0f});
  Frames(3);
  Save("probe_course");
  const sf::Camera &minimapCamera = *sf::Camera::FindByName("MinimapCamera");
  const sf::Vec2 at = minimapCamera.WorldToScreen(home + sf::Vec2{0.0f, 1500.0f});
  const sf::Rect minimap = ScreenRect("/Canvas/Minimap");
  const int yellow = CountIn({minimap.x, at.y, minimap.width, 1.0f},
                             [](const Pixel px) { return px.r > 120 && px.g > 110 && px.b < px.r - 50; });
  EXPECT_GE(yellow, 1) << "the course crosses the row";
  EXPECT_LE(yellow, static_cast<int>(minimap.width * 0.05f)) << "as a line a few pixels wide";
}

// "Touch purple planet" names the player's planets by their colour: each stands in a purple
// halo, and a planet nobody owns has none.
TEST_F(GalaxyRender, ThePlayersPlanetsStandInAPurpleHalo) {
  OPEN_OR_SKIP(1280, 720);
  OpenGalaxy(PlayedKepler());
  const auto purpleAround = [this](const std::string &name) {
    const sf::Vec2 at = FindPlanet(name).Object().Position().XY();
    sf::SceneObject &camera = sf::Camera::Main()->Object();
    camera.SetPosition({at.x, at.y, camera.Position().z});
    Frames(3);
    const sf::Camera &main = *sf::Camera::Main();
    const sf::Vec2 c = main.WorldToScreen(at);
    const float pixelsPerUnit = main.PixelRect().height / (2.0f * main.orthographicSize);
    const float outer = 75.0f * pixelsPerUnit;
    return CountIn({c.x - outer, c.y - outer, 2.0f * outer, 2.0f * outer},
                   [](const Pixel px) { return px.r > 130 && px.b > 190 && px.g < px.r - 40; });
  };
  const int home = purpleAround(Home);
  Save("purple_home");
  EXPECT_GT(home, 150) << "the home planet's halo";
  EXPECT_LT(purpleAround("Proxima"), home / 10) << "a planet nobody owns";
}

TEST_F(GalaxyRender, ZoomedOutTheViewShowsMorePlanetsAndAWiderOutline) {
  OPEN_OR_SKIP(1280, 720);
  OpenGalaxy(PlayedKepler());
  Frames(5);
  const MinimapController &outline = *sf::Scene::Find("/Canvas/Minimap/CameraRect")->Get<MinimapController>();
  const float before = outline.ComputeMinimapCameraRect().height;
  // Subtracting the whole maximum overshoots from any positive half-height, so the clamp lands
  // exactly on ZoomOutMax.
  sf::Camera::Main()->Object().Get<CameraController>()->Zoom(-CameraController::ZoomOutMax);
  Frames(20);
  Save("zoomed_out");
  EXPECT_FLOAT_EQ(sf::Camera::Main()->orthographicSize, CameraController::ZoomOutMax);
  EXPECT_GT(outline.ComputeMinimapCameraRect().height, 2.0f * before);
  int shown = 0;
  for (Planet *planet : GalaxyManager::Instance()->Planets()) {
    const sf::Vec2 at = planet->Object().Position().XY();
    if (planet->Object().ActiveInHierarchy() && sf::Camera::Main()->WorldRect().Contains(at)) {
      // Planets are small at this zoom, so the square is only 12 x 12 pixels and the brightness
      // limit is lowered from 200 to 120.
      shown += PlanetPixels(at, 6.0f, 120) > 20 ? 1 : 0;
    }
  }
  // Four is more than the three settled planets, so at least one other has to be visible as well.
  EXPECT_GE(shown, 4);
  EXPECT_GT(OutlineTopEdgeLit(), 0.7);
}

} // namespace
