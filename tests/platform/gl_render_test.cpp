// The real GL backend draws small scenes built here; the checks read the framebuffer back and
// look for what a player would see, not exact pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/gl/gl_backend.h"
#include "platform/input.h"
#include "platform/picture.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "support/gl_fixture.h"
#include "world/picture_names.h"

namespace {
// The window's size in pixels. The sample points and areas below are worked out for it.
constexpr int Width = 640;
constexpr int Height = 360;

// Gives each test a window and small helpers to build a scene and read it back. A test places its
// objects, draws one or more frames and then samples pixels; what it adds after a frame shows only
// in the next one.
class RenderTest : public GLFixture {
protected:
  void SetUp() override {
    GLFixture::SetUp();
    // Skipping here also keeps the test's body from running, so the tests can use the backend
    // without checking that it opened.
    if (!OpenWindow(Width, Height, "Starfold render test")) {
      GTEST_SKIP() << "no display (run under xvfb-run)";
    }
  }

  // A main camera where one world unit is one pixel, centred on the origin.
  sf::Camera &MainCamera() {
    auto &object = sf::Scene::CreateRoot("MainCamera");
    auto &camera = object.Add<sf::Camera>();
    camera.isMain = true;
    // This is half the visible height: 180 units above and 180 below the centre fill the 360
    // pixels.
    camera.orthographicSize = Height / 2.0f;
    camera.background = sf::Color{0.0f, 0.0f, 0.0f, 1.0f};
    return camera;
  }

  // For the plain white picture the scale is the side of the square in world units, so scale 100
  // at x -100 covers -150 to -50. The sprite is returned so that a test can go on to set its mask
  // or texture.
  sf::Sprite &AddSprite(const std::string &name, const sf::Vec3 position, const float scale, const sf::Color tint,
                        const std::string &picture = PictureNames::White) {
    auto &object = sf::Scene::CreateRoot(name);
    object.SetPosition(position);
    object.SetLocalScale({scale, scale, 1.0f});
    auto &sprite = object.Add<sf::Sprite>();
    sprite.picture = picture;
    sprite.tint = tint;
    return sprite;
  }

  void DrawFrame() { DrawFrames(1); }

  // World point of the main camera to framebuffer pixel (one unit per pixel, origin centred).
  Pixel AtWorld(const float x, const float y) const {
    // World (-130, 0) is pixel (190, 180) in a 640 x 360 framebuffer. Rows count from the bottom,
    // so y is added and not flipped. The casts drop fractions, which is why the tests sample at
    // whole units.
    return At(backend->FramebufferWidth() / 2 + static_cast<int>(x), backend->FramebufferHeight() / 2 + static_cast<int>(y));
  }

  // Counts the pixels brighter than the threshold; x1 and y1 are left out, so areas that share an
  // edge do not count it twice.
  int CountBright(const int x0, const int y0, const int x1, const int y1, const int threshold) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        count += At(x, y).Brightness() > threshold ? 1 : 0;
      }
    }
    return count;
  }
};

// The squares overlap in a row: red covers x -150 to -50, blue -110 to -10 and green -70 to 30.
// Green is added after blue but lies deeper, so drawing in order of creation would put it on top
// and fail the check at -20.
TEST_F(RenderTest, SpritesAreTintedAndSmallerDepthDrawsInFront) {
  MainCamera();
  AddSprite("Red", {-100.0f, 0.0f, 0.0f}, 100.0f, {1.0f, 0.0f, 0.0f, 1.0f});
  AddSprite("Blue", {-60.0f, 0.0f, -1.0f}, 100.0f, {0.0f, 0.0f, 1.0f, 1.0f});
  AddSprite("Behind", {-20.0f, 0.0f, 5.0f}, 100.0f, {0.0f, 1.0f, 0.0f, 1.0f});
  AddSprite("Planet", {170.0f, 0.0f, 0.0f}, 100.0f, sf::Color::White(), PictureNames::Planet(0, PlanetType::Habitable));
  DrawFrame();

  const Pixel red = AtWorld(-130.0f, 0.0f);
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.b, 40);
  const Pixel overlap = AtWorld(-80.0f, 0.0f);
  EXPECT_GT(overlap.b, 200) << "the nearer sprite covers the farther one";
  EXPECT_LT(overlap.r, 40);
  const Pixel behind = AtWorld(-20.0f, 0.0f);
  EXPECT_GT(behind.b, 200) << "a sprite behind stays hidden where a nearer one is";
  // Beyond blue's edge at -10 the green square is visible, so it was covered at -20 and not
  // missing.
  EXPECT_GT(AtWorld(20.0f, 0.0f).g, 200);

  // The planet's body fills its centre with light and colour; beyond its halo space is dark.
  EXPECT_GT(AtWorld(150.0f, 20.0f).Brightness(), 120);
  EXPECT_LT(AtWorld(170.0f, 150.0f).Brightness(), 30);
}

TEST_F(RenderTest, MinimapCameraDrawsOnlyItsLayerInItsCorner) {
  MainCamera();
  auto &minimapObject = sf::Scene::CreateRoot("MinimapCamera");
  auto &minimap = minimapObject.Add<sf::Camera>();
  constexpr float side = 120.0f;
  // The viewport is in fractions of the window: 120 of 640 pixels wide from 0.8125, and a third of
  // the height. That makes the square from pixel 520 to 640 along the bottom.
  minimap.viewport = {1.0f - side / Width, 0.0f, side / Width, side / Height};
  minimap.fixedAspect = 1.0f;
  // 2000 units fit into 120 pixels, so the icon of 400 units comes out 24 pixels wide around the
  // centre of the square.
  minimap.orthographicSize = 1000.0f;
  minimap.layers = {sf::Layer::Minimap};
  minimap.depth = 1;
  minimap.background = {0.0f, 0.0f, 0.3f, 1.0f};

  AddSprite("Icon", {0.0f, 0.0f, 0.0f}, 400.0f, {1.0f, 1.0f, 0.0f, 1.0f});
  sf::Scene::Find("/Icon")->SetLayer(sf::Layer::Minimap);
  AddSprite("MapOnly", {40.0f, 40.0f, 0.0f}, 60.0f, {1.0f, 0.0f, 0.0f, 1.0f});
  DrawFrame();

  const int cx = Width - static_cast<int>(side) / 2;
  const int cy = static_cast<int>(side) / 2;
  const Pixel icon = At(cx, cy);
  EXPECT_GT(icon.r, 200);
  EXPECT_GT(icon.g, 200) << "the minimap shows its layer";
  // The icon ends far from this corner, so only the background is here: 0.3 of full blue is about
  // 76, above the limit of 60.
  const Pixel corner = At(Width - 5, 5);
  EXPECT_GT(corner.b, 60) << "the minimap clears its own square";
  // The icon would cover the origin in yellow if the main camera drew it. The red sprite starts at
  // 10, so it does not disturb this sample.
  EXPECT_LT(AtWorld(0.0f, 0.0f).Brightness(), 30) << "the main view does not show the minimap layer";
  EXPECT_GT(AtWorld(40.0f, 40.0f).r, 200);
  EXPECT_LT(At(cx + 3, cy + 3).b, 60) << "nothing of the default layer reaches the minimap";
}

// Fog and green square both fill the whole view, with green in front. Where the mask lies only
// green may show and elsewhere only fog, so a mask that was ignored or reversed would change the
// colour at both sample points.
TEST_F(RenderTest, SightMasksLimitMaskedSprites) {
  MainCamera();
  auto &fog = AddSprite("Fog", {0.0f, 0.0f, 1.0f}, 1000.0f, {0.5f, 0.5f, 0.5f, 1.0f});
  fog.mask = sf::MaskInteraction::VisibleOutsideMask;
  auto &seen = AddSprite("Seen", {0.0f, 0.0f, 0.0f}, 1000.0f, {0.0f, 1.0f, 0.0f, 1.0f});
  seen.mask = sf::MaskInteraction::VisibleInsideMask;
  auto &sight = sf::Scene::CreateRoot("Sight");
  sight.SetPosition({-150.0f, 0.0f, 0.0f});
  sight.SetLocalScale({120.0f, 120.0f, 1.0f});
  sight.Add<sf::SpriteMask>().picture = PictureNames::SightMask;
  DrawFrame();

  const Pixel inside = AtWorld(-150.0f, 0.0f);
  EXPECT_GT(inside.g, 200);
  EXPECT_LT(inside.r, 40);
  const Pixel outside = AtWorld(150.0f, 0.0f);
  EXPECT_GT(outside.r, 100);
  EXPECT_LT(outside.g, 160);
  // Equal red and green mean grey; any of the green square showing through would pull them apart.
  EXPECT_NEAR(outside.r, outside.g, 10) << "outside sight only the fog shows";
  // The mask is 120 across, so its radius is 60, and this point 70 above its centre is already
  // outside.
  EXPECT_GT(AtWorld(-150.0f, 70.0f).r, 100) << "the mask ends at its circle";
}

// Width and colour run evenly from one end to the other. Ten units into the 400 unit line it is
// 4.9 wide, so a point 8 off its middle is dark; ten units before the end it is 39.1 wide, so a
// point 12 off is still inside and almost pure blue.
TEST_F(RenderTest, LinesHaveTheirWidthsAndColours) {
  MainCamera();
  auto &object = sf::Scene::CreateRoot("Course");
  auto &line = object.Add<sf::Line>();
  line.points = {{-200.0f, -100.0f, 0.0f}, {200.0f, -100.0f, 0.0f}};
  line.startWidth = 4.0f;
  line.endWidth = 40.0f;
  line.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
  line.endColor = {0.0f, 0.0f, 1.0f, 1.0f};
  // A circle drawn in the object's own units, scaled by the object.
  auto &ringObject = sf::Scene::CreateRoot("Ring");
  ringObject.SetPosition({0.0f, 60.0f, 0.0f});
  ringObject.SetLocalScale({100.0f, 100.0f, 1.0f});
  auto &ring = ringObject.Add<sf::Line>();
  // The points are now in the object's own units: 0.8 times the scale of 100 is a radius of 80
  // around (0, 60), which puts the top at (0, 140) and the right side at (80, 60).
  ring.worldSpace = false;
  ring.loop = true;
  for (int i = 0; i < 90; ++i) {
    // Ninety steps of 4 degrees, turned into radians, go once round. The last point stands at 356
    // degrees, and the loop flag closes the gap back to the first.
    const float a = static_cast<float>(i) * 4.0f * 0.0174533f;
    ring.points.push_back({std::sin(a) * 0.8f, std::cos(a) * 0.8f, 0.0f});
  }
  ring.startWidth = ring.endWidth = 6.0f;
  DrawFrame();

  EXPECT_GT(AtWorld(-190.0f, -100.0f).r, 200);
  EXPECT_LT(AtWorld(-190.0f, -92.0f).Brightness(), 30) << "thin at the start";
  const Pixel end = AtWorld(190.0f, -88.0f);
  EXPECT_GT(end.b, 150) << "wide and blue at the end";
  EXPECT_LT(end.r, 60);
  EXPECT_GT(AtWorld(0.0f, 140.0f).Brightness(), 600) << "the circle passes through its top";
  EXPECT_GT(AtWorld(80.0f, 60.0f).Brightness(), 600) << "and its right side";
  EXPECT_LT(AtWorld(0.0f, 60.0f).Brightness(), 30) << "and is hollow";
}

// A line the rules hide (an unowned planet's range, a deselected warship's) keeps its points
// but must leave the screen untouched until it is shown again.
TEST_F(RenderTest, HiddenLinesAreNotDrawnUntilShownAgain) {
  MainCamera();
  auto &line = sf::Scene::CreateRoot("Range").Add<sf::Line>();
  line.points = {{-200.0f, 0.0f, 0.0f}, {200.0f, 0.0f, 0.0f}};
  line.startWidth = line.endWidth = 20.0f;
  line.enabled = false;
  DrawFrame();
  EXPECT_LT(AtWorld(0.0f, 0.0f).Brightness(), 30);
  line.enabled = true;
  // The points are not set again, so this frame also shows that the hidden line kept them.
  DrawFrame();
  EXPECT_GT(AtWorld(0.0f, 0.0f).Brightness(), 600);
}

TEST_F(RenderTest, LabelsShowTheirTextInsideTheirRectangle) {
  MainCamera();
  auto &canvasObject = sf::Scene::CreateRoot("Canvas");
  canvasObject.Add<sf::Canvas>();
  canvasObject.Add<sf::RectTransform>();
  auto &title = canvasObject.CreateChild("Title");
  auto &rect = title.Add<sf::RectTransform>();
  rect.size = {900.0f, 240.0f};
  auto &label = title.Add<sf::Label>();
  label.text = "Kepler 452";
  label.fontSize = 120.0f;
  label.align = sf::TextAlign::Left;
  label.outline = true;
  DrawFrame();

  const sf::Rect r = rect.WorldRect();
  const int x0 = static_cast<int>(r.x);
  const int x1 = static_cast<int>(r.XMax());
  const int y0 = static_cast<int>(r.y);
  const int y1 = static_cast<int>(r.YMax());
  const int inside = CountBright(x0, y0, x1, y1, 600);
  EXPECT_GT(inside, 400) << "glyphs are drawn";
  // Looks at the full width of the window below and above the label, leaving 2 pixels at each edge
  // for rounding and soft glyph edges.
  EXPECT_EQ(CountBright(0, 0, Width, y0 - 2, 600) + CountBright(0, y1 + 2, Width, Height, 600), 0);
  // Left aligned: the first third of the rectangle holds more ink than the last.
  const int third = (x1 - x0) / 3;
  EXPECT_GT(CountBright(x0, y0, x0 + third, y1, 600), CountBright(x1 - third, y0, x1, y1, 600));
}

// Pictures and rare glyphs are made when a frame first asks for them, and that frame shows them.
TEST_F(RenderTest, WhatAFrameAsksForFirstIsMadeAndDrawnInThatFrame) {
  std::vector<std::string> asked;
  // The maker writes to a local list through a reference, so it has to be taken out again before
  // this test ends. It registers the picture under the name that was asked for and returns true.
  sf::Pictures::SetMaker([&asked](const std::vector<std::string> &names) {
    asked.insert(asked.end(), names.begin(), names.end());
    sf::Picture red;
    red.width = red.height = 8;
    // 64 opaque red pixels of four bytes each fill the 8 x 8 picture.
    for (int i = 0; i < 64; ++i) {
      red.pixels.insert(red.pixels.end(), {255, 0, 0, 255});
    }
    sf::Pictures::Register("test/made on demand", std::move(red));
    return true;
  });
  MainCamera();
  AddSprite("Asked", {-150.0f, 0.0f, 0.0f}, 60.0f, sf::Color::White(), "test/made on demand");
  auto &canvasObject = sf::Scene::CreateRoot("Canvas");
  canvasObject.Add<sf::Canvas>();
  canvasObject.Add<sf::RectTransform>();
  auto &accents = canvasObject.CreateChild("Accents");
  auto &rect = accents.Add<sf::RectTransform>();
  // Anchors and pivot together hold the label's right edge to the right edge of the canvas,
  // halfway up, away from the red sprite on the left.
  rect.anchorMin = rect.anchorMax = rect.pivot = {1.0f, 0.5f};
  rect.size = {700.0f, 300.0f};
  auto &label = accents.Add<sf::Label>();
  label.text = "\xc3\x89\xc3\x89\xc3\x89"; // ÉÉÉ, made only when first shown
  label.fontSize = 200.0f;
  DrawFrame();
  sf::Pictures::SetMaker(nullptr);

  // Exactly one request: the maker was asked for the missing picture only, and not a second time.
  EXPECT_EQ(asked, std::vector<std::string>{"test/made on demand"});
  EXPECT_GT(AtWorld(-150.0f, 0.0f).r, 200);
  EXPECT_LT(AtWorld(-150.0f, 0.0f).g, 40);
  const sf::Rect r = rect.WorldRect();
  EXPECT_GT(CountBright(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.XMax()),
                        static_cast<int>(r.YMax()), 600),
            400)
      << "the accented letters are drawn";
}

TEST_F(RenderTest, WrittenTexturesShowTheirLatestPublishedPixels) {
  MainCamera();
  auto texture = std::make_shared<sf::Texture>(4, 4, sf::Color{1.0f, 0.0f, 0.0f, 1.0f});
  auto &sprite = AddSprite("Explored", {0.0f, 0.0f, 0.0f}, 200.0f, sf::Color::White(), "");
  // The sprite and the test share the texture, so the test can write to it after it has been
  // drawn.
  sprite.texture = texture;
  DrawFrame();
  EXPECT_GT(AtWorld(0.0f, 0.0f).r, 200);

  // Fill changes the texture's own pixels, and only Apply hands them to the renderer. The frame
  // drawn between the two must therefore still be red.
  texture->Fill({0.0f, 1.0f, 0.0f, 1.0f});
  DrawFrame();
  EXPECT_GT(AtWorld(0.0f, 0.0f).r, 200) << "unpublished writes are not shown";
  texture->Apply();
  DrawFrame();
  EXPECT_GT(AtWorld(0.0f, 0.0f).g, 200);
  EXPECT_LT(AtWorld(0.0f, 0.0f).r, 40);
}

// The panel's size differs from its picture's, so the middle has to stretch while the border keeps
// its thickness. Samples are taken along the row through the centre, clear of the corners.
TEST_F(RenderTest, SlicedFramesKeepTheirEdgesAndFillTheRectangle) {
  MainCamera();
  auto &canvasObject = sf::Scene::CreateRoot("Canvas");
  canvasObject.Add<sf::Canvas>();
  canvasObject.Add<sf::RectTransform>();
  auto &panel = canvasObject.CreateChild("Panel");
  auto &rect = panel.Add<sf::RectTransform>();
  rect.size = {1500.0f, 600.0f};
  auto &image = panel.Add<sf::Image>();
  image.picture = PictureNames::Window;
  image.sliced = true;
  DrawFrame();

  const sf::Rect r = rect.WorldRect();
  const int cy = static_cast<int>(r.Center().y);
  const Pixel centre = At(static_cast<int>(r.Center().x), cy);
  EXPECT_GT(centre.b, centre.r) << "the dark blue glass of the window";
  EXPECT_GT(centre.Brightness(), 20);
  // The glowing edge runs along the left side, a few pixels in.
  int brightestEdge = 0;
  // Takes the brightest of the first 8 pixels, since the glow's exact column is not fixed by the
  // test; it must then beat the centre by a clear margin.
  for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x) + 8; ++x) {
    brightestEdge = std::max(brightestEdge, At(x, cy).Brightness());
  }
  EXPECT_GT(brightestEdge, centre.Brightness() + 100);
  // Twelve pixels outside the panel the window is dark again, so the frame does not spill past its
  // rectangle.
  EXPECT_LT(At(static_cast<int>(r.x) - 12, cy).Brightness(), 40);
}

TEST_F(RenderTest, ScreenshotRunWritesAPngAndCloses) {
  // Lets go of the fixture's backend before another one opens a window of its own. The scene is
  // built only after that.
  backend.reset();
  const std::string path = sf::Files::DataPath("shot.png");
  sf::GLBackend shooter(sf::WindowOptions{Width, Height, "Starfold", path, 2});
  ASSERT_TRUE(shooter.Open());
  MainCamera();
  AddSprite("Planet", {0.0f, 0.0f, 0.0f}, 100.0f, sf::Color::White(), PictureNames::Planet(3, PlanetType::Terraformable));
  // Run returns because the backend asks to close once the screenshot is done; a run that never
  // closed would hang the test here.
  sf::Engine::Run(shooter);
  ASSERT_TRUE(std::filesystem::exists(path));
  std::ifstream file(path, std::ios::binary);
  char signature[8] = {};
  file.read(signature, 8);
  // A PNG file starts with one non-text byte followed by these three letters, so the comparison
  // starts at the second byte.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  // A lower bound to tell a real picture from a file that holds little more than its header.
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}
} // namespace
