// Building one frame's draw list (scene walk, culling, batching; no GL) for a large galaxy on the
// galaxy screen: 100 planets, 300 warships, 50 probes, 100 cargos, 40 belts and 10 black holes,
// the same galaxy as the save benchmark. Reports the median and the draw calls per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "drawing_kit.h"
#include "large_galaxy.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_load_info.h"
#include "platform/camera.h"
#include "platform/gl/draw_list.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "presentation/camera_controller.h"
#include "presentation/galaxy_screen.h"

namespace {

// The galaxy screen with the large galaxy loaded, and an atlas of every picture and glyph.
struct Screen {
  sf::HeadlessBackend backend;
  DrawingKit kit;

  Screen() {
    sf::Log::SetEcho(false);
    SaveData::Galaxy galaxy = LargeGalaxy();
    // The view opens on the galaxy's centre.
    galaxy.Pivot = {0.0f, 0.0f};
    GalaxyLoadInfo::LoadFileString = WriteGalaxy(galaxy, JsonLayout::Compact);
    BuildGalaxyScreen();
    backend.RunFrames(3);
  }
};

void BuildFrame(benchmark::State &state, const float halfHeight) {
  static Screen screen;
  sf::Camera::Main()->Object().Get<CameraController>()->Zoom(sf::Camera::Main()->orthographicSize - halfHeight);
  screen.backend.RunFrames(2);
  sf::DrawListBuilder builder(screen.kit.atlas, screen.kit.regular, screen.kit.bold);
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
