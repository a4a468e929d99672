// Quiet pauses of the end of turn played in one step give the very progress files of playing
// every frame: every shipped galaxy and a progress file full of fighting, turn after turn, from
// one seed, compared byte for byte after every turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bot/turn_driver.h"
#include "galaxy/galaxy_manager.h"
#include "persistence/fixture_text.h"
#include "persistence/galaxy_list_document.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/temp_data_dir.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/screens.h"
#include "presentation/galaxy_screen.h"

namespace {

enum class Frames { Every, QuietInOneStep };

// The progress file after each turn; fewer when the galaxy is decided or a turn sticks.
std::vector<std::string> PlayTurns(const std::string &text, const std::string &source, const int turns,
                                   const Frames frames) {
  sf::HeadlessBackend backend;
  sf::Log::SetEcho(false);
  const TempDataDir dir;
  sf::Random::SetFixedSeed(11);
  GalaxyLoadInfo::LoadFileString = text;
  GalaxyLoadInfo::LoadFileSource = source;
  sf::Screens::Register("Galaxy", BuildGalaxyScreen);
  sf::Screens::Load("Galaxy");
  backend.RunFrames(2);
  GalaxyManager *galaxy = GalaxyManager::Instance();
  std::vector<std::string> progress;
  if (galaxy == nullptr) {
    ADD_FAILURE() << source << " did not load";
    return progress;
  }
  const std::string file = dir.File(galaxy->Name() + "_save.json");
  for (int turn = 0; turn < turns; ++turn) {
    const TurnDriver::TurnEnd end =
        frames == Frames::Every
            ? TurnDriver::EndOneTurn(*galaxy, [&backend](const float seconds) { backend.Advance(seconds); })
            : TurnDriver::EndOneTurn(backend, *galaxy);
    const sf::ReadOutcome read = sf::Files::Read(file);
    progress.push_back(read.text.value_or("(no progress file)"));
    sf::Log::Clear();
    if (end != TurnDriver::TurnEnd::Ended) {
      break;
    }
  }
  return progress;
}

void ExpectSameProgress(const std::string &text, const std::string &source, const int turns) {
  SCOPED_TRACE(source);
  const std::vector<std::string> every = PlayTurns(text, source, turns, Frames::Every);
  const std::vector<std::string> skipping = PlayTurns(text, source, turns, Frames::QuietInOneStep);
  ASSERT_EQ(every.size(), skipping.size());
  EXPECT_FALSE(every.empty());
  for (size_t turn = 0; turn < every.size(); ++turn) {
    // One message for the first turn that differs, not a page of JSON for each.
    ASSERT_TRUE(every[turn] == skipping[turn]) << "the progress files differ after turn " << turn + 1;
  }
}

void ExpectSameProgressInEveryGalaxy(const int turns) {
  const std::optional<std::string> listText = sf::Assets::LoadText("Galaxy/GalaxyList");
  ASSERT_TRUE(listText.has_value());
  const ReadResult<GalaxyList::GalaxyList> list = ReadGalaxyList(*listText, "Galaxy/GalaxyList");
  ASSERT_TRUE(list.Ok()) << list.error;
  ASSERT_FALSE(list.value->Galaxies.empty());
  for (const GalaxyList::Galaxy &entry : list.value->Galaxies) {
    ExpectSameProgress(GalaxyLoadInfo::LoadFromAsset(entry.Name), "Galaxy/" + entry.Name, turns);
  }
  // Alien ships beside the player's fleet and planets: shots, sparks, explosions and conquests.
  ExpectSameProgress(FixtureText("progress_turn5.json"), "Fixture_save.json", turns);
}

TEST(QuietPauses, PlayedInOneStepTheyLeaveTheProgressFilesOfEveryFrame) { ExpectSameProgressInEveryGalaxy(8); }

} // namespace
