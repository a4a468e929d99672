// The audio manager: volumes from the store, effects on their channels, the music loop and the
// single instance that outlives screens.
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "art/sound_effects.h"
#include "galaxy/galaxy_sounds.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "platform/ui.h"
#include "presentation/audio_manager.h"
#include "presentation/volume_controller.h"
#include "support/audio_recorder.h"

namespace {

// Follows the audio manager from the stored volumes to the clips that its three channels play. The
// fixture empties the preference store and owns a fresh headless backend, whose frames start the
// manager and whose Advance lets clips run out. The checks read the channels' history and play
// counts, or an AudioRecorder that reports the clips played since its mark. The last tests load
// screens that each bring a manager of their own and check that the first one keeps serving and
// that destroying it silences the galaxy's sounds.
class Audio : public testing::Test {
protected:
  void SetUp() override {
    // The file has to go before Reload, or the values of an earlier test would be read straight
    // back in.
    std::filesystem::remove(sf::Files::DataPath(sf::Preferences::FileName));
    sf::Preferences::Reload();
    sf::Log::Clear();
  }

  // A screen's audio manager, started.
  AudioManager &Started() {
    AudioManager::AddToScreen();
    // The frame lets the new manager start before Instance is dereferenced.
    backend.RunFrames(1);
    return *AudioManager::Instance();
  }

  sf::HeadlessBackend backend;
};

TEST_F(Audio, EmptyStoreGivesTheDefaultsAndTheFirstTrackPlays) {
  EXPECT_FLOAT_EQ(VolumeController::GetMusicVol(), 0.7f);
  EXPECT_FLOAT_EQ(VolumeController::GetSoundFXVol(), 1.0f);
  EXPECT_TRUE(VolumeController::GetAttackCancelsMove());
  EXPECT_FALSE(VolumeController::GetProvidingToSendFood());
  EXPECT_FLOAT_EQ(VolumeController::GetUIScale(), 1.0f);

  AudioManager &audio = Started();
  EXPECT_FLOAT_EQ(audio.backgroundMusic->volume, 0.7f);
  EXPECT_FLOAT_EQ(audio.soundUI->volume, 1.0f);
  EXPECT_FLOAT_EQ(audio.soundBattle->volume, 1.0f);
  EXPECT_TRUE(audio.backgroundMusic->IsPlaying());
  // Exactly one entry means that the first track was started once and not restarted within the
  // frame.
  EXPECT_EQ(audio.backgroundMusic->History(), std::vector<std::string>{audio.backgroundAudioClips.front()});
  EXPECT_GE(audio.backgroundAudioClips.size(), 3u);
}

TEST_F(Audio, StoredValuesOutOfRangeAreBroughtBackIntoRange) {
  // The store takes these values as they are; it is the getters of VolumeController that bring
  // them into range. So 4 reads as 1, -1 as 0, 9 as the largest scale, and the integer 7 as true.
  sf::Preferences::SetFloat(VolumeController::MusicVolPrefName, 4.0f);
  sf::Preferences::SetFloat(VolumeController::SoundFXVolPrefName, -1.0f);
  sf::Preferences::SetFloat(VolumeController::UIScalePrefName, 9.0f);
  sf::Preferences::SetInt(VolumeController::ProvidingToSendFoodPrefName, 7);
  EXPECT_FLOAT_EQ(VolumeController::GetMusicVol(), 1.0f);
  EXPECT_FLOAT_EQ(VolumeController::GetSoundFXVol(), 0.0f);
  EXPECT_FLOAT_EQ(VolumeController::GetUIScale(), VolumeController::MaxUIScale);
  EXPECT_TRUE(VolumeController::GetProvidingToSendFood());
  // A size below the smallest offered, kept from an older version, reads as the smallest.
  sf::Preferences::SetFloat(VolumeController::UIScalePrefName, 0.75f);
  EXPECT_FLOAT_EQ(VolumeController::GetUIScale(), VolumeController::MinUIScale);
}

TEST_F(Audio, EveryEffectPlaysItsClipOnItsChannel) {
  using Play = void (AudioManager::*)();
  // The battle flag picks the channel expected to play the clip; the other channel must stay
  // untouched.
  struct Case {
    Play play;
    SoundEffect effect;
    bool battle;
  };
  const Case cases[] = {
      {&AudioManager::PlayBuild, SoundEffect::Build, false},
      {&AudioManager::PlayButtonClickLong, SoundEffect::ButtonClickLong, false},
      {&AudioManager::PlayButtonClickShort, SoundEffect::ButtonClickShort, false},
      {&AudioManager::PlayButtonSpace, SoundEffect::ButtonSpace, false},
      {&AudioManager::PlayLaunchSpacecraft, SoundEffect::LaunchSpacecraft, false},
      {&AudioManager::PlayMakeWarship, SoundEffect::MakeWarship, false},
      {&AudioManager::PlayNextTurn, SoundEffect::NextTurn, false},
      {&AudioManager::PlayOpenPlanetScene, SoundEffect::OpenPlanetScene, false},
      {&AudioManager::PlayPlayGame, SoundEffect::PlayGame, false},
      {&AudioManager::PlayTerraforming, SoundEffect::Terraforming, false},
      {&AudioManager::PlayUpgrade, SoundEffect::Upgrade, false},
      {&AudioManager::PlaySwipe, SoundEffect::Swipe, false},
      {&AudioManager::PlayShip, SoundEffect::Ship, false},
      {&AudioManager::PlayDefeated, SoundEffect::Defeated, false},
      {&AudioManager::PlayVictory, SoundEffect::Victory, false},
      {&AudioManager::PlayWarp, SoundEffect::Warp, false},
      {&AudioManager::PlayWarpSetup, SoundEffect::WarpSetup, false},
      {&AudioManager::PlayAttackLaser, SoundEffect::AttackLaser, true},
      {&AudioManager::PlayAttack, SoundEffect::Attack, true},
      {&AudioManager::PlayExplosionPlanet, SoundEffect::ExplosionPlanet, true},
      {&AudioManager::PlayExplosion, SoundEffect::Explosion, true},
      {&AudioManager::PlaySpark, SoundEffect::Spark, true},
      {&AudioManager::PlayDefenseStation, SoundEffect::DefenseStation, true},
      {&AudioManager::PlayRefuse, SoundEffect::Refuse, false},
  };
  // A new effect without a row fails here. Together with the count of distinct clip names after
  // the loop, this keeps one row from standing in for another.
  ASSERT_EQ(std::size(cases), static_cast<size_t>(SoundEffects::Count));
  AudioManager &audio = Started();
  std::set<std::string> names;
  for (const Case &c : cases) {
    const std::string clip = SoundEffects::ClipName(c.effect);
    names.insert(clip);
    sf::SoundChannel *used = c.battle ? audio.soundBattle : audio.soundUI;
    sf::SoundChannel *other = c.battle ? audio.soundUI : audio.soundBattle;
    // Taken afresh in each pass, because earlier rows may have played on this channel.
    const auto otherCount = other->PlayCount();
    (audio.*c.play)();
    EXPECT_EQ(used->History().back(), clip);
    // History shows only that a clip was started, so the channel is also asked whether it is still
    // sounding.
    EXPECT_TRUE(used->IsPlaying()) << clip;
    EXPECT_EQ(other->PlayCount(), otherCount) << clip;
    // A name without a clip of real length behind it would pass the checks above and still be
    // silent.
    EXPECT_GT(sf::SoundClips::Length(clip), 0.0) << clip;
  }
  EXPECT_EQ(names.size(), std::size(cases));
}

TEST_F(Audio, ASecondEffectOnAChannelCutsTheFirstAndTheChannelsPlayTogether) {
  AudioManager &audio = Started();
  const AudioRecorder recorder;
  audio.PlayVictory();
  backend.Advance(0.1f);
  audio.PlayButtonClickShort();
  EXPECT_EQ(audio.soundUI->clip, audio.buttonClickShort);
  // The short click ends on its own length, not the long sting's.
  backend.Advance(static_cast<float>(sf::SoundClips::Length(audio.buttonClickShort)) + 0.05f);
  EXPECT_FALSE(audio.soundUI->IsPlaying());

  audio.PlayExplosion();
  audio.PlayNextTurn();
  backend.Advance(0.1f);
  EXPECT_TRUE(audio.soundBattle->IsPlaying());
  EXPECT_TRUE(audio.soundUI->IsPlaying());
  EXPECT_EQ(audio.soundBattle->clip, audio.explosion);
  EXPECT_EQ(audio.soundUI->clip, audio.nextTurn);
  // A clip is listed when it starts, so the victory sound appears although it was cut off.
  EXPECT_EQ(recorder.UI(), (std::vector<std::string>{audio.victory, audio.buttonClickShort, audio.nextTurn}));
  EXPECT_EQ(recorder.Battle(), std::vector<std::string>{audio.explosion});
}

TEST_F(Audio, TheRecorderSeesOnlyClipsSinceItsMarkEvenPastTheHistoryCap) {
  AudioManager &audio = Started();
  AudioRecorder recorder;
  // All these plays fall before the mark, so not one spark may turn up in the lists read below.
  for (int i = 0; i < 300; ++i) {
    audio.PlaySpark();
  }
  recorder.Mark();
  audio.PlayAttack();
  audio.PlayShip();
  EXPECT_EQ(recorder.Battle(), std::vector<std::string>{audio.attack});
  EXPECT_EQ(recorder.UI(), std::vector<std::string>{audio.ship});
}

TEST_F(Audio, FirstTrackFirstThenEveryTrackCanFollow) {
  sf::SoundClips::Register("test/trackA", 0.2, {});
  sf::SoundClips::Register("test/trackB", 0.2, {});
  sf::SoundClips::Register("test/trackC", 0.2, {});
  // A fixed seed makes the order of the tracks the same on each run.
  sf::Random::Seed(7);
  auto &root = sf::Scene::CreateRoot(AudioManager::ObjectName);
  auto &audio = root.Add<AudioManager>();
  // The list is replaced before the first frame runs, so the manager starts with the test's tracks
  // instead of its own.
  audio.backgroundAudioClips = {"test/trackA", "test/trackB", "test/trackC"};
  // Thirty seconds hold at most 150 tracks of 0.2 seconds. Asking for more than 60 leaves room for
  // changes that have to wait for the next frame.
  backend.Advance(30.0f);

  const auto &played = audio.backgroundMusic->History();
  ASSERT_GT(played.size(), 60u);
  EXPECT_EQ(played.front(), "test/trackA");
  // The opening track is left out, so trackA must be picked again later for the sets to match.
  const std::set<std::string> following(played.begin() + 1, played.end());
  EXPECT_EQ(following, (std::set<std::string>{"test/trackA", "test/trackB", "test/trackC"}));
  // The index in the message counts from zero: 2/3 is the last of three tracks, just as a single
  // track is logged as 0/1.
  EXPECT_TRUE(sf::Log::Contains("Play background music 2/3"));
  // One track after another without a pause: no frame passes with the music stopped.
  EXPECT_TRUE(audio.backgroundMusic->IsPlaying());
}

TEST_F(Audio, ASingleTrackRepeats) {
  sf::SoundClips::Register("test/only", 0.2, {});
  auto &audio = sf::Scene::CreateRoot(AudioManager::ObjectName).Add<AudioManager>();
  audio.backgroundAudioClips = {"test/only"};
  backend.Advance(1.0f);
  // Five tracks of 0.2 seconds fit into one second; four are asked for because a new start may lag
  // by part of a frame.
  EXPECT_GE(audio.backgroundMusic->History().size(), 4u);
  EXPECT_TRUE(sf::Log::Contains("Play background music 0/1"));
}

TEST_F(Audio, TheFirstManagerServesAcrossScreensAndLaterCopiesRemoveThemselves) {
  sf::Screens::Register("Start", [] { AudioManager::AddToScreen(); });
  sf::Screens::Register("Galaxy", [] {
    AudioManager::AddToScreen();
    sf::Scene::CreateRoot("Canvas");
  });
  sf::Screens::Load("Start");
  backend.RunFrames(2);
  AudioManager *first = AudioManager::Instance();
  ASSERT_NE(first, nullptr);
  // Noted before the screens change, so any later start of the music shows up as a difference.
  const auto musicStarts = first->backgroundMusic->PlayCount();

  sf::Screens::Load("Galaxy");
  backend.RunFrames(3);
  // Both loads bring another manager, so two copies have to remove themselves, one of them on a
  // return to the first screen.
  sf::Screens::Load("Start");
  backend.RunFrames(3);
  EXPECT_EQ(AudioManager::Instance(), first);
  int managers = 0;
  for (auto *root : sf::Scene::Roots()) {
    managers += root->Get<AudioManager>() != nullptr ? 1 : 0;
  }
  EXPECT_EQ(managers, 1);
  // The music was not restarted by the screen changes.
  EXPECT_EQ(first->backgroundMusic->PlayCount(), musicStarts);

  sf::Scene::Destroy(&first->Object());
  // Destruction is carried out by the frame, and only then may Instance be expected to be null.
  backend.RunFrames(1);
  EXPECT_EQ(AudioManager::Instance(), nullptr);
}

TEST_F(Audio, TheGalaxysSoundsPlayOnTheManagerThatHoldsInstanceAndStopWithIt) {
  struct Case {
    GalaxySound sound;
    SoundEffect effect;
    bool battle;
  };
  const Case cases[] = {
      {GalaxySound::ButtonClickLong, SoundEffect::ButtonClickLong, false},
      {GalaxySound::ButtonClickShort, SoundEffect::ButtonClickShort, false},
      {GalaxySound::ButtonSpace, SoundEffect::ButtonSpace, false},
      {GalaxySound::LaunchSpacecraft, SoundEffect::LaunchSpacecraft, false},
      {GalaxySound::NextTurn, SoundEffect::NextTurn, false},
      {GalaxySound::OpenPlanetScene, SoundEffect::OpenPlanetScene, false},
      {GalaxySound::Ship, SoundEffect::Ship, false},
      {GalaxySound::Warp, SoundEffect::Warp, false},
      {GalaxySound::WarpSetup, SoundEffect::WarpSetup, false},
      {GalaxySound::Attack, SoundEffect::Attack, true},
      {GalaxySound::AttackLaser, SoundEffect::AttackLaser, true},
      {GalaxySound::Explosion, SoundEffect::Explosion, true},
      {GalaxySound::ExplosionPlanet, SoundEffect::ExplosionPlanet, true},
      {GalaxySound::Spark, SoundEffect::Spark, true},
      {GalaxySound::DefenseStation, SoundEffect::DefenseStation, true},
  };
  AudioManager &audio = Started();
  // A later copy removes itself and must not play the sounds a second time.
  AudioManager::AddToScreen();
  // This frame lets the copy start, find Instance taken and go, before any sound is played.
  backend.RunFrames(1);
  for (const Case &c : cases) {
    // A new recorder for each pass limits the lists to this one sound. Two subscribed managers
    // would show up as the clip listed twice.
    const AudioRecorder recorder;
    GalaxySounds::Play(c.sound);
    const std::vector<std::string> expected{SoundEffects::ClipName(c.effect)};
    EXPECT_EQ(c.battle ? recorder.Battle() : recorder.UI(), expected) << expected.front();
    EXPECT_TRUE((c.battle ? recorder.UI() : recorder.Battle()).empty()) << expected.front();
  }

  sf::Scene::Destroy(&audio.Object());
  backend.RunFrames(1);
  ASSERT_EQ(AudioManager::Instance(), nullptr);
  EXPECT_TRUE(GalaxySounds::OnSound().Empty());
  // Nobody listens any more, so this call has no result to check; it only has to return without
  // touching the destroyed manager.
  GalaxySounds::Play(GalaxySound::Explosion);
}

} // namespace
