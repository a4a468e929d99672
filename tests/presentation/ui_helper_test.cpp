// Camera rectangles, world-to-minimap pixels, picture names, save paths and minimap icons.
#include <gtest/gtest.h>

#include <string>

#include "platform/camera.h"
#include "platform/drawing.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/ui_helper.h"

namespace {

// Checks the stateless helpers of UIHelper one by one: camera rectangles, world-to-texture
// mapping, names turned into types and paths, and the minimap circle. Expected values are worked
// out by hand from the inputs. Tests that need scene objects first construct a local backend and
// then create their own cameras or objects, while the purely arithmetic ones run without it.
void ExpectRect(const sf::Rect &actual, const sf::Rect &expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The position becomes the centre of the view, and its z plays no part in the expected rectangles.
// The camera belongs to its scene object; the caller gets only a reference and can still set the
// aspect, viewport or main flag.
sf::Camera &MakeCamera(const std::string &name, const sf::Vec3 position, const float halfHeight) {
  auto &object = sf::Scene::CreateRoot(name);
  object.SetPosition(position);
  auto &camera = object.Add<sf::Camera>();
  camera.orthographicSize = halfHeight;
  return camera;
}

TEST(UIHelperCameras, OrthographicRectSpansHalfHeightTimesAspect) {
  sf::HeadlessBackend backend(1920, 1080);
  auto &wide = MakeCamera("Wide", {100, 200, -10}, 500);
  wide.fixedAspect = 2.0f;
  // Height is 2 * 500 = 1000 and width 1000 * 2 = 2000; the corner is the centre less half of
  // each, 100 - 1000 = -900 and 200 - 500 = -300.
  ExpectRect(UIHelper::ComputeOrthographicCameraRect(wide), {-900, -300, 2000, 1000});
  // Without a fixed aspect the view follows the screen's shape.
  auto &screen = MakeCamera("Screen", {0, 0, -10}, 540);
  ExpectRect(UIHelper::ComputeOrthographicCameraRect(screen), {-960, -540, 1920, 1080});
}

TEST(UIHelperCameras, MainCameraRectIsTheMainViewAndEmptyWithoutOne) {
  sf::HeadlessBackend backend(1920, 1080);
  // Asked before there is a camera, the helper gives an empty rectangle instead of failing.
  ExpectRect(UIHelper::MainCameraRect(), {});
  auto &main = MakeCamera("Main Camera", {300, -100, -10}, 600);
  main.isMain = true;
  main.fixedAspect = 1.5f;
  // The height of 1200 times 1.5 gives 1800, and the corner is 300 - 900 = -600 and -100 - 600 =
  // -700.
  ExpectRect(UIHelper::MainCameraRect(), {-600, -700, 1800, 1200});
}

TEST(UIHelperCameras, MinimapCameraRectIsSquareWhateverTheScreenShape) {
  sf::HeadlessBackend backend(1920, 1080);
  ExpectRect(UIHelper::MinimapCameraRect(), {});
  // A corner viewport of a wide screen, no fixed aspect: the galaxy is still Center +- HalfHeight.
  auto &minimap = MakeCamera("MinimapCamera", {500, -250, -10}, 2000);
  minimap.viewport = {0.75f, 0.0f, 0.25f, 0.25f};
  // Both sides are 2 * 2000 whatever the viewport, with the corner at 500 - 2000 and -250 - 2000.
  ExpectRect(UIHelper::MinimapCameraRect(), {-1500, -2250, 4000, 4000});
}

TEST(UIHelperCameras, GetMinimapCameraTakesTheFirstCameraOfThatName) {
  sf::HeadlessBackend backend;
  MakeCamera("Main Camera", {}, 500);
  // A camera of another name does not count, so the result is null until one with the minimap's
  // name exists.
  EXPECT_EQ(UIHelper::GetMinimapCamera(), nullptr);
  sf::Camera &first = MakeCamera("MinimapCamera", {}, 1000);
  MakeCamera("MinimapCamera", {}, 3000);
  // Compares addresses, so a later camera with the same name must not replace the first.
  EXPECT_EQ(UIHelper::GetMinimapCamera(), &first);
}

TEST(UIHelperTexture, RectToTexturePointScalesAndClampsToTheTexture) {
  const sf::Rect galaxy{-4000, -2000, 8000, 4000};
  const sf::Texture texture(400, 200);
  struct Case {
    sf::Vec2 world;
    sf::Vec2 pixel;
  };
  // Both axes scale by 0.05 pixels per unit (400 / 8000 and 200 / 4000). For (-3990, 1990) that
  // gives x = 10 * 0.05 = 0.5, kept as a fraction, and y = 3990 * 0.05 = 199.5, cut to the last
  // row, 199.
  const Case cases[] = {
      {{-4000, -2000}, {0, 0}},     // lower-left corner
      {{0, 0}, {200, 100}},         // centre
      {{-3990, 1990}, {0.5f, 199}}, // inside, near the top row
      {{-5000, 0}, {0, 100}},       // left of the rectangle
      {{0, -9000}, {200, 0}},       // below it
      {{4000, 2000}, {399, 199}},   // exactly on the far corner: the last pixel
      {{7000, 3000}, {399, 199}},   // beyond the right and top edges
  };
  for (const auto &c : cases) {
    const sf::Vec2 pixel = UIHelper::RectToTexturePoint(galaxy, texture, c.world.x, c.world.y);
    EXPECT_NEAR(pixel.x, c.pixel.x, 1e-3f) << "world (" << c.world.x << ", " << c.world.y << ")";
    EXPECT_NEAR(pixel.y, c.pixel.y, 1e-3f) << "world (" << c.world.x << ", " << c.world.y << ")";
  }
  // A rectangle without extent (no minimap camera yet) maps to the first pixel, not to NaN.
  EXPECT_EQ(UIHelper::RectToTexturePoint(sf::Rect{}, texture, 50, 50), sf::Vec2(0, 0));
}

TEST(UIHelperTexture, RectToTextureLengthUsesTheWidthForBothAxes) {
  const sf::Texture texture(400, 400);
  // 400 * 400 / 8000 = 20; scaling by the height of 2000 would give 80 instead.
  EXPECT_FLOAT_EQ(UIHelper::RectToTextureLength({0, 0, 8000, 2000}, texture, 400), 20.0f);
  EXPECT_FLOAT_EQ(UIHelper::RectToTextureLength({0, 0, 4000, 4000}, texture, 100), 10.0f);
}

TEST(UIHelper, DepthHelpersMoveOnlyZ) {
  // Closer means a smaller z, by one unit; farther is the same step the other way.
  EXPECT_EQ(UIHelper::CloserPosition({3, 4, 0}), sf::Vec3(3, 4, -1));
  EXPECT_EQ(UIHelper::FartherPosition({3, 4, -2}), sf::Vec3(3, 4, -1));
}

TEST(UIHelper, PictureNamesEndInTheirNumber) {
  // The final digit chooses the type, 0 to 2 running from uninhabitable to habitable, so picture
  // names and the enumeration must keep the same order.
  EXPECT_EQ(UIHelper::PlanetSpriteNameToPlanetType("planet/glow_2"), PlanetType::Habitable);
  EXPECT_EQ(UIHelper::PlanetSpriteNameToPlanetType("planet/glow_1"), PlanetType::Terraformable);
  EXPECT_EQ(UIHelper::PlanetSpriteNameToPlanetType("planet/glow_0"), PlanetType::Uninhabitable);
  EXPECT_EQ(UIHelper::AsteroidSpriteNameToIndex("asteroid/belt3"), 3);
  // Names without a final digit, or planet digits past the last type, stay inside the enumeration.
  EXPECT_EQ(UIHelper::AsteroidSpriteNameToIndex(""), 0);
  EXPECT_EQ(UIHelper::PlanetSpriteNameToPlanetType("planet"), PlanetType::Uninhabitable);
  EXPECT_EQ(UIHelper::PlanetSpriteNameToPlanetType("planet_7"), PlanetType::Habitable);
}

TEST(UIHelper, FilePathsLieInTheDataFolder) {
  EXPECT_EQ(UIHelper::GetSaveFilePath("Andromeda"), sf::Files::DataDir() + "/Andromeda_save.json");
  EXPECT_EQ(UIHelper::GetSaveFilePath("Achievement"), sf::Files::DataDir() + "/Achievement_save.json");
  // Editor maps sit in a subfolder and carry no suffix, so a map and a save of the same name are
  // different files.
  EXPECT_EQ(UIHelper::GetEditorFilePath("Andromeda"), sf::Files::DataDir() + "/galaxies/Andromeda.json");
}

TEST(UIHelper, MinimapIconSizeScalesWithTheGalaxy) {
  struct Case {
    float mapSize;
    MinimapScaleID id;
    float scale;
  };
  // Each icon has its own share of the map size: 0.003 for planets, 0.002 for warp destinations,
  // 0.0015 for asteroids and targets. 1000 * 0.003 = 3, for instance. The Size id has no icon and
  // yields 0.
  const Case cases[] = {
      {2000, MinimapScaleID::PlanetIcon, 6},        {1000, MinimapScaleID::PlanetIcon, 3},
      {1000, MinimapScaleID::AsteroidIcon, 1.5f},   {4000, MinimapScaleID::WarpDestinationIcon, 8},
      {3000, MinimapScaleID::TargetIcon, 4.5f},     {2000, MinimapScaleID::Size, 0},
  };
  for (const auto &c : cases) {
    EXPECT_FLOAT_EQ(UIHelper::GetMinimapIconSize(c.mapSize, c.id), c.scale)
        << "size " << c.mapSize << ", id " << static_cast<int>(c.id);
  }
}

TEST(UIHelper, SetMinimapCircleReusesTheCircleChild) {
  sf::HeadlessBackend backend;
  auto &planets = sf::Scene::CreateRoot("Planets");
  planets.SetPosition({1000, 0, 0});
  auto &planet = planets.CreateChild("Earth");
  planet.SetLocalPosition({200, 300, 0});
  // The planet's scale differs from 1 on purpose: the circle's local scale must still be exactly
  // the size passed in, not divided by its parent's scale.
  planet.SetLocalScale(100.0f);

  sf::SceneObject &circle = UIHelper::SetMinimapCircle(planet, 6.0f, "minimap/planet_player");
  EXPECT_EQ(planet.Find("Circle"), &circle);
  EXPECT_EQ(circle.GetLayer(), sf::Layer::Minimap);
  // The circle sits on the planet's own world position: the parent's 1000 plus the local 200, and
  // 300 up.
  EXPECT_EQ(circle.Position(), sf::Vec3(1200, 300, 0));
  EXPECT_EQ(circle.LocalScale(), sf::Vec3(6, 6, 1));
  ASSERT_NE(circle.Get<sf::Sprite>(), nullptr);
  EXPECT_EQ(circle.Get<sf::Sprite>()->picture, "minimap/planet_player");

  planet.SetLocalPosition({-50, 20, 0});
  sf::SceneObject &again = UIHelper::SetMinimapCircle(planet, 3.0f, "minimap/planet_alien");
  // The second call must find the existing child and only change its scale and picture. Were a new
  // circle made on each update, old ones would pile up under the planet, which the child count
  // would show.
  EXPECT_EQ(&again, &circle);
  EXPECT_EQ(planet.ChildCount(), 1u);
  EXPECT_EQ(circle.Position(), sf::Vec3(950, 20, 0));
  EXPECT_EQ(circle.LocalScale(), sf::Vec3(3, 3, 1));
  EXPECT_EQ(circle.Get<sf::Sprite>()->picture, "minimap/planet_alien");
}

TEST(UIHelper, GetWorldRectOfAWorldSpaceFrame) {
  sf::HeadlessBackend backend;
  auto &popup = sf::Scene::CreateRoot("PopupCanvas");
  popup.Add<sf::Canvas>().mode = sf::Canvas::Mode::WorldSpace;
  popup.SetPosition({10, 20, -5});
  popup.Add<sf::RectTransform>().size = {200, 100};
  // The frame is centred on the object: 10 - 200 / 2 = -90 and 20 - 100 / 2 = -30.
  ExpectRect(UIHelper::GetWorldRect(popup), {-90, -30, 200, 100});
  EXPECT_EQ(UIHelper::GetWorldRect(sf::Scene::CreateRoot("Plain")), sf::Rect{});
}

} // namespace
