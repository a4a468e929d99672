#pragma once
// The options panel: music and effect volumes, the interface size and two gameplay switches,
// all kept in the preferences store. Its class-level getters are read by the audio manager
// without any panel on screen.
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "platform/vec.h"

class VolumeController : public sf::Behaviour {
public:
  static constexpr const char *MusicVolPrefName = "MusicVol";
  static constexpr const char *SoundFXVolPrefName = "SoundFXVol";
  static constexpr const char *AttackCancelsMovePrefName = "AttackCancelsMove";
  static constexpr const char *ProvidingToSendFoodPrefName = "ProvidingToSendFood";
  static constexpr const char *UIScalePrefName = "UIScale";

  static constexpr float DefaultMusicVol = 0.7f;
  static constexpr float DefaultSoundFXVol = 1.0f;
  static constexpr int DefaultAttackCancelsMove = 1;
  static constexpr int DefaultProvidingToSendFood = 0;
  // The smallest size keeps text and touch targets at their least on a phone; the largest is
  // as far as the screens' layouts have room for, beyond which a size would change nothing.
  static constexpr float DefaultUIScale = 1.0f;
  static constexpr float MinUIScale = 1.0f;
  static constexpr float MaxUIScale = sf::Canvas::ReferenceHeight / sf::Canvas::MinShortSide;

  // Names of the panel's objects, for the screens that place it and for tests.
  static constexpr const char *PanelName = "OptionsPanel";
  static constexpr const char *MusicVolSliderName = "MusicVolSlider";
  static constexpr const char *SoundFXVolSliderName = "SoundFXVolSlider";
  static constexpr const char *UIScaleSliderName = "UIScaleSlider";
  static constexpr const char *AttackCancelsMoveToggleName = "AttackCancelsMoveToggle";
  static constexpr const char *ProvidingToSendFoodToggleName = "ProvidingToSendFoodToggle";
  static constexpr const char *CloseButtonName = "CloseButton";

  // Values out of range in the store (an edited file) are brought back into range.
  static float GetMusicVol();
  static float GetSoundFXVol();
  static bool GetAttackCancelsMove();
  static bool GetProvidingToSendFood();
  static float GetUIScale();
  // Scales "/Canvas" by the stored interface size.
  static void ApplyUIScale();

  // Lays the panel out under a parent on a screen canvas, hidden until a control shows it.
  static VolumeController &BuildPanel(sf::SceneObject &parent);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void AdjustMusicVolSlider(float sliderValue);
  void AdjustSoundFXVolSlider(float sliderValue);
  // The slider runs 0..1 over MinUIScale..MaxUIScale.
  void AdjustUIScaleSlider(float sliderValue);
  void SetAttackCancelsMove(bool on);
  void SetProvidingToSendFood(bool on);
  // The control that opens the panel (a settings button): a long click, then the panel shows.
  void Open();
  // The close control: a short click, then the panel hides.
  void Close();

  sf::Slider *musicVolSlider = nullptr;
  sf::Slider *soundFXVolSlider = nullptr;
  sf::Slider *uiScaleSlider = nullptr;
  sf::Switch *attackCancelsMoveToggle = nullptr;
  sf::Switch *providingToSendFoodToggle = nullptr;
  sf::Button *closeButton = nullptr;

private:
  void RegisterWithAudio();
  // A press on a slider drags it; its rectangle is taken at the press, so resizing the interface
  // while dragging the size slider does not move the ground under the finger.
  void DragSliders();

  sf::Slider *dragged = nullptr;
  sf::Rect dragArea;
};
