// Building one frame's draw list (scene walk, culling, batching; no GL) for a large galaxy on the
// galaxy screen: 100 planets, 300 warships, 50 probes, 100 cargos, 40 belts and 10 black holes,
// the same galaxy as the save benchmark. Reports the median and the draw calls per frame.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "art/art.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_load_info.h"
#include "platform/camera.h"
#include "platform/gl/atlas.h"
#include "platform/gl/draw_list.h"
#include "platform/gl/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/picture.h"
#include "presentation/camera_controller.h"
#include "presentation/galaxy_screen.h"

namespace {

SaveData::Galaxy LargeGalaxy() {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> coordinate(-8000.0f, 8000.0f);
  const auto position = [&] { return sf::Vec2{coordinate(random), coordinate(random)}; };
  SaveData::Galaxy galaxy;
  galaxy.Version = "1.1.0";
  galaxy.Package = 4;
  galaxy.TurnCount = 120;
  galaxy.Name = "Large";
  galaxy.Pivot = {0.0f, 0.0f};
  galaxy.Center = {0.0f, 0.0f};
  galaxy.HalfHeight = 8000.0f;
  galaxy.NewWarshipNumber = 640;
  galaxy.ExploredTexture.resize(SaveData::ExploredTextureLength);
  for (size_t i = 0; i < galaxy.ExploredTexture.size(); ++i) {
    galaxy.ExploredTexture[i] = static_cast<int16_t>(((i / 37) + (i / 400 / 23)) % 3 == 0 ? 1 : 0);
  }
  for (int i = 0; i < 100; ++i) {
    SaveData::Planet planet;
    planet.Name = "Planet" + std::to_string(i);
    planet.Active = i % 2 == 0;
    planet.Type = i % 3;
    planet.Position = position();
    planet.Owner = i % 3;
    planet.SpriteIndex = i % 12;
    planet.Radius = 1.5f + static_cast<float>(i % 10) * 0.1f;
    planet.Attack = 22;
    planet.Health = 40 + i % 61;
    planet.ProvidingTo = i % 7 == 0 ? "Planet" + std::to_string((i + 1) % 100) : "";
    planet.DefaultYields = {i % 4, i % 3, i % 2, i % 5, i % 4};
    planet.Yields = planet.DefaultYields;
    planet.Inventory = {i * 7 % 999, i * 3 % 999, i % 50, i * 11 % 999, i * 5 % 999};
    planet.Buildings = {true, i % 2 == 0, i % 3 == 0, i % 4 == 0, i % 5 == 0, false};
    galaxy.Planets.push_back(planet);
  }
  for (int i = 0; i < 50; ++i) {
    galaxy.SpaceProbes.push_back({position(), 1 + i % 2, position(), i % 3 == 0, "Planet" + std::to_string(i)});
  }
  for (int i = 0; i < 300; ++i) {
    galaxy.Warships.push_back({"Fighter_" + std::to_string(i), position(), static_cast<float>(i % 360) + 0.5f, 1 + i % 2,
                               position(), i % 2 == 0, 1 + i % 5, 30 + i % 71, i % 6, 10 + i % 20, 10 + i % 30,
                               i % 25 == 0});
  }
  for (int i = 0; i < 100; ++i) {
    galaxy.Cargos.push_back({position(), "Planet" + std::to_string(i), "Planet" + std::to_string((i + 3) % 100),
                             {i % 30, i % 20, 0, i % 10, 0}});
  }
  for (int i = 0; i < 40; ++i) {
    galaxy.Asteroids.push_back({i % 2 == 0, position(), i % 4, static_cast<float>(i * 9)});
  }
  for (int i = 0; i < 10; ++i) {
    galaxy.BlackHoles.push_back({i % 2 == 0, position()});
  }
  galaxy.AI = SaveData::AI::Defaults();
  return galaxy;
}

// The galaxy screen with the large galaxy loaded, and an atlas of every picture and glyph.
struct Screen {
  sf::HeadlessBackend backend;
  sf::Font regular;
  sf::Font bold;
  sf::Atlas atlas;

  Screen() {
    sf::Log::SetEcho(false);
    Art::Load();
    regular.Load(std::string(STARFOLD_FONT_DIR) + "/DejaVuSans.ttf", "\x01" "font/regular/");
    bold.Load(std::string(STARFOLD_FONT_DIR) + "/DejaVuSans-Bold.ttf", "\x01" "font/bold/");
    std::vector<std::pair<std::string, const sf::Picture *>> all;
    for (const std::string &name : sf::Pictures::Names()) {
      all.emplace_back(name, sf::Pictures::Find(name));
    }
    for (const sf::Font *font : {&regular, &bold}) {
      for (const auto &[name, picture] : font->Pictures()) {
        all.emplace_back(name, &picture);
      }
    }
    atlas.Build(all);
    GalaxyLoadInfo::LoadFileString = WriteGalaxy(LargeGalaxy(), JsonLayout::Compact);
    BuildGalaxyScreen();
    backend.RunFrames(3);
  }
};

void BuildFrame(benchmark::State &state, const float halfHeight) {
  static Screen screen;
  sf::Camera::Main()->Object().Get<CameraController>()->Zoom(sf::Camera::Main()->orthographicSize - halfHeight);
  screen.backend.RunFrames(2);
  sf::DrawListBuilder builder(screen.atlas, screen.regular, screen.bold);
  sf::FrameList frame;
  for (auto _ : state) {
    builder.Build(frame);
    benchmark::DoNotOptimize(frame.indices.data());
  }
  state.counters["draw_calls"] = static_cast<double>(frame.DrawCalls());
  state.counters["triangles"] = static_cast<double>(frame.indices.size() / 3);
}

// The view the game starts with, and the farthest zoom, which shows the most of the map.
void StartingView(benchmark::State &state) { BuildFrame(state, 700.0f); }
void FarthestView(benchmark::State &state) { BuildFrame(state, CameraController::ZoomOutMax); }

} // namespace

BENCHMARK(StartingView)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(FarthestView)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
