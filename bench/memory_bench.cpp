// The game's own memory in a galaxy: the peak of the live heap, counted by a hook on the
// allocator, plus the bytes of every texture the renderer would upload (atlas pages with their
// smaller levels, and the written textures). The game runs its screens as a player opens them,
// on the headless backend with the renderer's GL-free half: the menu, then the largest shipped
// galaxy through two turn ends. No GL driver runs, so its own copies are not counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <vector>

#include "app/game_screens.h"
#include "bot/turn_driver.h"
#include "galaxy/galaxy_manager.h"
#include "persistence/galaxy_load_info.h"
#include "platform/files.h"
#include "platform/gl/atlas_feed.h"
#include "platform/gl/draw_list.h"
#include "platform/gl/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/screens.h"
#include "summary.h"

// Every allocation of the process goes through these: glibc's own allocator, with the live bytes
// counted on the way.
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *pointer);
}

namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void Count(const long long change) {
  const long long now = liveBytes.fetch_add(change) + change;
  long long peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
}

void *Counted(void *pointer) {
  if (pointer != nullptr) {
    Count(static_cast<long long>(malloc_usable_size(pointer)));
  }
  return pointer;
}
} // namespace

extern "C" {
void *malloc(size_t size) noexcept { return Counted(__libc_malloc(size)); }
void *calloc(size_t count, size_t size) noexcept { return Counted(__libc_calloc(count, size)); }
void *memalign(size_t alignment, size_t size) noexcept { return Counted(__libc_memalign(alignment, size)); }
void *aligned_alloc(size_t alignment, size_t size) noexcept { return Counted(__libc_memalign(alignment, size)); }
int posix_memalign(void **out, size_t alignment, size_t size) noexcept {
  *out = Counted(__libc_memalign(alignment, size));
  return *out != nullptr || size == 0 ? 0 : ENOMEM;
}
void free(void *pointer) noexcept {
  if (pointer != nullptr) {
    Count(-static_cast<long long>(malloc_usable_size(pointer)));
    __libc_free(pointer);
  }
}
void *realloc(void *pointer, size_t size) noexcept {
  const long long before = pointer != nullptr ? static_cast<long long>(malloc_usable_size(pointer)) : 0;
  void *moved = __libc_realloc(pointer, size);
  // A failed resize leaves the old block; a resize to nothing frees it.
  if (moved != nullptr || size == 0) {
    Count(-before);
    Counted(moved);
  }
  return moved;
}
}

namespace {
constexpr double MiB = 1024.0 * 1024.0;
constexpr const char *LargestGalaxy = "Sovereign";

// What the renderer holds on the card: the atlas pages uploaded so far and this frame's
// written textures.
struct Textures {
  double atlasBytes = 0.0;
  double peakBytes = 0.0;

  void Uploaded(const sf::AtlasPage &page, const sf::AtlasFeed::MipChain &levels) {
    atlasBytes += static_cast<double>(page.width) * page.height * 4.0;
    for (const auto &level : levels) {
      atlasBytes += static_cast<double>(level.size());
    }
  }
  void Drawn(const sf::FrameList &frame) {
    double written = 0.0;
    for (const sf::TexturePtr &texture : frame.textures) {
      written += static_cast<double>(texture->Width()) * texture->Height() * 4.0;
    }
    peakBytes = std::max(peakBytes, atlasBytes + written);
  }
};

void GameMemory(benchmark::State &state) {
  double heap = 0.0;
  double textures = 0.0;
  for (auto _ : state) {
    sf::HeadlessBackend backend(1280, 720);
    sf::Log::SetEcho(false);
    sf::Random::SetFixedSeed(7);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starfold-bench-memory";
    std::filesystem::remove_all(dir);
    sf::Files::SetDataDir(dir.string());
    RegisterGameScreens();
    sf::Font regular;
    sf::Font bold;
    regular.Load(sf::Font::SystemPath(sf::Font::RegularFile), "\x01" "font/regular/");
    bold.Load(sf::Font::SystemPath(sf::Font::BoldFile), "\x01" "font/bold/");
    sf::Atlas atlas;
    sf::AtlasFeed feed(atlas, regular, bold);
    sf::DrawListBuilder builder(atlas, regular, bold);
    sf::FrameList frame;
    Textures uploaded;
    const auto upload = [&uploaded](const sf::AtlasPage &page, const sf::AtlasFeed::MipChain &levels) {
      uploaded.Uploaded(page, levels);
    };
    // Each frame drawn as the renderer draws it: pack, build, make what the frame missed.
    const auto runFrame = [&](const float seconds) {
      backend.Advance(seconds);
      feed.Update(upload);
      builder.Build(frame);
      sf::Pictures::MakeMissing(builder.Missing());
      if (feed.Update(upload)) {
        builder.Build(frame);
      }
      uploaded.Drawn(frame);
    };
    const auto runSeconds = [&](const float seconds) {
      for (float t = 0.0f; t < seconds; t += sf::HeadlessBackend::FrameSeconds) {
        runFrame(sf::HeadlessBackend::FrameSeconds);
      }
    };
    sf::Screens::Load("Start");
    runSeconds(3.0f);
    if (!GalaxyLoadInfo::SetFromProgressOrAsset(LargestGalaxy)) {
      state.SkipWithError("the largest galaxy is not shipped");
      return;
    }
    sf::Screens::Load("Galaxy");
    runSeconds(3.0f);
    for (int turn = 0; turn < 2; ++turn) {
      if (TurnDriver::EndOneTurn(*GalaxyManager::Instance(), runFrame) != TurnDriver::TurnEnd::Ended) {
        state.SkipWithError("the turn did not end");
        return;
      }
    }
    heap = static_cast<double>(peakBytes.load()) / MiB;
    textures = uploaded.peakBytes / MiB;
  }
  state.counters["heap_MiB"] = heap;
  state.counters["textures_MiB"] = textures;
  RecordFigure("game's own memory in a galaxy", heap + textures, 96.0, "MiB");
  RecordFigure("  of it: peak live heap", heap, 0.0, "MiB");
  RecordFigure("  of it: textures uploaded", textures, 0.0, "MiB");
}
} // namespace

BENCHMARK(GameMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
