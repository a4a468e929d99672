// The options panel: what it shows when opened, what each control stores and plays, and the
// interface size it applies.
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/audio_manager.h"
#include "presentation/volume_controller.h"

namespace {

// Operates the options panel as a player would and checks the stored preferences, the audio
// channels and the canvas scale. Every test starts without a preferences file; it may store values
// first, then calls Open, which builds the screen and leaves the panel showing. Controls are
// changed either through their sliders or by pointer input at their on-screen place. A restart is
// played out by constructing a second backend and reading the preferences again from disk, so only
// what reached the file survives.
class OptionsPanel : public testing::Test {
protected:
  // The file goes first and the reload second; the other way round, values of an earlier test
  // would stay in memory.
  void SetUp() override {
    std::filesystem::remove(sf::Files::DataPath(sf::Preferences::FileName));
    sf::Preferences::Reload();
  }

  // A screen with the audio manager and the panel on its canvas, the panel opened.
  void Open() {
    // The audio manager comes before the panel, because opening already plays a click on its
    // interface channel.
    AudioManager::AddToScreen();
    auto &canvas = sf::Scene::CreateRoot("Canvas");
    canvas.Add<sf::Canvas>();
    canvas.Add<sf::RectTransform>();
    panel = &VolumeController::BuildPanel(canvas);
    backend.RunFrames(1);
    // A newly built panel must be hidden after its first frame, until it is opened.
    EXPECT_FALSE(panel->Object().ActiveSelf());
    panel->Open();
    backend.RunFrames(1);
  }

  // Dereferences without a check, so the name must belong to a control of the panel.
  sf::SceneObject &Control(const char *name) const { return *panel->Object().Find(name); }

  // Measured anew on each call, since the interface size moves and resizes the controls. The
  // result is passed to the backend directly as a pixel position.
  sf::Vec2 CentreOf(const char *name) const {
    const sf::Rect r = Control(name).Get<sf::RectTransform>()->WorldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }

  // Valid only after Open, which puts the audio manager on the screen.
  const sf::SoundChannel &UI() const { return *AudioManager::Instance()->soundUI; }

  sf::HeadlessBackend backend;
  VolumeController *panel = nullptr;
};

TEST_F(OptionsPanel, OpensWithTheStoredValuesWithoutASound) {
  sf::Preferences::SetFloat(VolumeController::MusicVolPrefName, 0.25f);
  sf::Preferences::SetInt(VolumeController::ProvidingToSendFoodPrefName, 1);
  sf::Preferences::SetFloat(VolumeController::UIScalePrefName, 1.5f);
  Open();
  EXPECT_FLOAT_EQ(panel->musicVolSlider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(panel->soundFXVolSlider->Value(), 1.0f);
  // The stored 1.5 lies above the largest size, 1.2, so the slider rests at its end. The effects
  // volume and the attack switch were not stored and show their defaults, full volume and on.
  EXPECT_FLOAT_EQ(panel->uiScaleSlider->Value(), 1.0f);
  EXPECT_TRUE(panel->attackCancelsMoveToggle->IsOn());
  EXPECT_TRUE(panel->providingToSendFoodToggle->IsOn());
  EXPECT_EQ(Control(VolumeController::CloseButtonName).Find("Text")->Get<sf::Label>()->text, "Close");
  // Only the opening control's click: setting the stored values makes no sound of its own.
  EXPECT_EQ(UI().History(), std::vector<std::string>{AudioManager::Instance()->buttonClickLong});
  EXPECT_EQ(AudioManager::Instance()->volumeController, panel);
}

TEST_F(OptionsPanel, MusicAtZeroIsSilentAtOnceAndAfterARestart) {
  Open();
  panel->musicVolSlider->SetValue(0.0f);
  // No frame has run since the slider changed, so the volume must be set within the change itself.
  EXPECT_FLOAT_EQ(AudioManager::Instance()->backgroundMusic->volume, 0.0f);

  // A restart: a fresh engine and a store read again from its file.
  sf::HeadlessBackend restarted;
  // Drops the values held in memory, so the zero can only come from the file. No panel is built
  // this time: the audio manager has to apply the stored volume by itself.
  sf::Preferences::Reload();
  AudioManager::AddToScreen();
  restarted.RunFrames(1);
  EXPECT_FLOAT_EQ(AudioManager::Instance()->backgroundMusic->volume, 0.0f);
  // Zero volume mutes the music but does not stop it.
  EXPECT_TRUE(AudioManager::Instance()->backgroundMusic->IsPlaying());
}

TEST_F(OptionsPanel, DraggingTheEffectsSliderSetsBothEffectChannels) {
  Open();
  const sf::Rect track = Control(VolumeController::SoundFXVolSliderName).Get<sf::RectTransform>()->WorldRect();
  const float y = track.y + track.height * 0.5f;
  // Pressed at 0.9 and dragged to 0.3, so the final value matches neither the default of 1 nor the
  // place of the press. A frame after each step lets the slider see it separately.
  backend.Press({track.x + track.width * 0.9f, y});
  backend.RunFrames(1);
  backend.MoveTo({track.x + track.width * 0.3f, y});
  backend.RunFrames(1);
  backend.Release();
  backend.RunFrames(1);
  EXPECT_NEAR(panel->soundFXVolSlider->Value(), 0.3f, 0.01f);
  EXPECT_NEAR(AudioManager::Instance()->soundUI->volume, 0.3f, 0.01f);
  EXPECT_NEAR(AudioManager::Instance()->soundBattle->volume, 0.3f, 0.01f);
  EXPECT_NEAR(sf::Preferences::GetFloat(VolumeController::SoundFXVolPrefName, 1.0f), 0.3f, 0.01f);
  // The other sliders stay where they were.
  EXPECT_FLOAT_EQ(panel->musicVolSlider->Value(), 0.7f);
}

TEST_F(OptionsPanel, SwitchesClickThenStoreAndCloseClicksThenHides) {
  struct Case {
    const char *control;
    const char *pref;
    int stored;
  };
  // The attack switch starts on and the food switch off, so one tap stores 0 for the first and 1
  // for the second.
  const Case cases[] = {
      {VolumeController::AttackCancelsMoveToggleName, VolumeController::AttackCancelsMovePrefName, 0},
      {VolumeController::ProvidingToSendFoodToggleName, VolumeController::ProvidingToSendFoodPrefName, 1},
  };
  Open();
  for (const Case &c : cases) {
    // Counted just before the tap, so the click from opening the panel or from the previous case
    // is left out.
    const auto clicks = UI().PlayCount();
    backend.Tap(CentreOf(c.control));
    EXPECT_EQ(UI().PlayCount(), clicks + 1) << c.control;
    EXPECT_EQ(UI().History().back(), AudioManager::Instance()->buttonClickShort);
    // The fallback of -1 matches neither state, so a value that was never stored fails the check.
    EXPECT_EQ(sf::Preferences::GetInt(c.pref, -1), c.stored) << c.control;
    EXPECT_EQ(Control(c.control).Find("Text")->Get<sf::Label>()->text, c.stored != 0 ? "On" : "Off");
  }
  EXPECT_FALSE(VolumeController::GetAttackCancelsMove());
  EXPECT_TRUE(VolumeController::GetProvidingToSendFood());

  const auto clicks = UI().PlayCount();
  backend.Tap(CentreOf(VolumeController::CloseButtonName));
  EXPECT_EQ(UI().PlayCount(), clicks + 1);
  EXPECT_FALSE(panel->Object().ActiveSelf());
}

TEST_F(OptionsPanel, InterfaceSizeScalesTheCanvasAndIsAppliedAtStart) {
  Open();
  // Taken at scale 1, to compare with the same button after the change.
  const float before = Control(VolumeController::CloseButtonName).Get<sf::RectTransform>()->WorldRect().width;
  panel->uiScaleSlider->SetValue(1.0f);
  EXPECT_FLOAT_EQ(sf::Canvas::UIScale(), VolumeController::MaxUIScale);
  EXPECT_FLOAT_EQ(sf::Preferences::GetFloat(VolumeController::UIScalePrefName, 0.0f), 1.2f);
  const float after = Control(VolumeController::CloseButtonName).Get<sf::RectTransform>()->WorldRect().width;
  // 1080 pixels leave room for a canvas no smaller than 900 units: the largest size is that 1.2.
  EXPECT_NEAR(after / before, 1.2f, 1e-3f);
  // Back to the smallest size before the track is measured, so the rectangle fits the scale at
  // which the press lands.
  panel->uiScaleSlider->SetValue(0.0f);
  EXPECT_FLOAT_EQ(sf::Canvas::UIScale(), VolumeController::MinUIScale);

  // Held on the size slider while the interface grows under the finger, the value stays put.
  const sf::Rect track = Control(VolumeController::UIScaleSliderName).Get<sf::RectTransform>()->WorldRect();
  backend.Press({track.x + track.width * 2.0f / 3.0f, track.y + track.height * 0.5f});
  // The slider runs from 1.0 to 1.2, so two thirds give 1.0 + 0.2 * 2 / 3 = 1.1333. The track
  // grows with that scale, and the same pixel then lies at another fraction of it; reading the
  // value again from the new track would make it drift over these frames.
  backend.RunFrames(5);
  EXPECT_NEAR(panel->uiScaleSlider->Value(), 2.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(sf::Canvas::UIScale(), 1.1333f, 1e-3f);
  backend.Release();
  backend.RunFrames(1);

  sf::HeadlessBackend restarted;
  sf::Preferences::Reload();
  // Reading the preferences does not touch the canvas; the stored size returns only once the audio
  // manager has started.
  EXPECT_FLOAT_EQ(sf::Canvas::UIScale(), 1.0f);
  AudioManager::AddToScreen();
  restarted.RunFrames(1);
  EXPECT_NEAR(sf::Canvas::UIScale(), 1.1333f, 1e-3f);
}

} // namespace
