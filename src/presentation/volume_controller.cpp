/*
 * Builds the options panel and ties its controls to the stored preferences, the audio manager and
 * the canvas scale. BuildPanel lays out the rows and hands the controls to the controller; Start
 * loads the stored values and then subscribes the change methods, which store a setting as soon as
 * it changes. Update turns the pointer into slider values and redraws fills, knobs and switch
 * texts from the controls. The getters read the preferences, not the controls, so they give the
 * stored setting.
 */
#include "presentation/volume_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "platform/preferences.h"
#include "presentation/audio_manager.h"
#include "world/picture_names.h"

namespace {
float StoredFloat(const char *name, const float defaultValue, const float low, const float high) {
  const float value = sf::Preferences::GetFloat(name, defaultValue);
  // A NaN would pass through std::clamp unchanged, so a value that is not finite falls back to the
  // default; a finite one is held to the range, as 1.7 becomes 1 for a volume.
  return std::isfinite(value) ? std::clamp(value, low, high) : defaultValue;
}

// The inverse of the mapping in AdjustUIScaleSlider: the smallest scale gives 0, the largest 1 and
// the one midway 0.5.
float UIScaleToSlider(const float scale) {
  return (scale - VolumeController::MinUIScale) / (VolumeController::MaxUIScale - VolumeController::MinUIScale);
}

// --- Panel layout, in canvas units against the 1920 x 1080 reference.
// It fits the smallest canvas a larger interface size leaves (900 units high) and a portrait one.
constexpr float PanelWidth = 880.0f;
// Leaves 20 units above and below on a canvas 900 units high.
constexpr float PanelHeight = 860.0f;
// Also the distance between the rows that BuildPanel places, so neighbouring touch areas meet
// without overlapping; change both together.
constexpr float RowHeight = 120.0f;
// Labels run from -420 to -10 and sliders from 35 to 395, both inside the frame's half width of
// 440.
constexpr float LabelX = -215.0f;
constexpr float LabelWidth = 410.0f;
constexpr float ControlX = 215.0f;
constexpr float SliderWidth = 360.0f;
constexpr float TextSize = 44.0f;
constexpr sf::Color Shade{0.0f, 0.0f, 0.02f, 0.6f};
// The builders name the children with these and the show functions find them again by the same
// names.
constexpr const char *FillName = "Fill";
constexpr const char *HandleName = "Handle";
constexpr const char *TextName = "Text";
constexpr sf::Color Accent{0.45f, 0.55f, 1.0f, 1.0f};
constexpr sf::Color Muted{0.2f, 0.22f, 0.35f, 1.0f};

// Anchors and pivot stay at their defaults; callers that need others, like the shade and the
// slider's fill, set them afterwards.
sf::SceneObject &AddRect(sf::SceneObject &parent, const char *name, const sf::Vec2 at, const sf::Vec2 size) {
  sf::SceneObject &object = parent.CreateChild(name);
  auto &rect = object.Add<sf::RectTransform>();
  rect.size = size;
  object.SetLocalPosition({at.x, at.y, 0.0f});
  return object;
}

sf::Label &AddLabel(sf::SceneObject &parent, const char *name, const sf::Vec2 at, const sf::Vec2 size,
                    const std::string &text, const sf::TextAlign align = sf::TextAlign::Left) {
  auto &label = AddRect(parent, name, at, size).Add<sf::Label>();
  label.text = text;
  label.fontSize = TextSize;
  label.align = align;
  label.overflow = sf::TextOverflow::Shrink;
  return label;
}

sf::Image &AddImage(sf::SceneObject &object, const char *picture, const sf::Color color = sf::Color::White()) {
  auto &image = object.Add<sf::Image>();
  image.picture = picture;
  image.color = color;
  image.sliced = true;
  return image;
}

// A row's caption takes two lines where one is too narrow.
void AddRowLabel(sf::SceneObject &panel, const char *name, const float y, const std::string &text) {
  // The suffix keeps the caption's name apart from the control's, as both are children of the
  // panel.
  AddLabel(panel, (std::string(name) + "Label").c_str(), {LabelX, y}, {LabelWidth, RowHeight}, text).overflow =
      sf::TextOverflow::Fit;
}

// A row label and a slider: the slider's own rectangle is the touch target, its track, fill
// and knob are children drawn inside it.
sf::Slider &AddSliderRow(sf::SceneObject &panel, const char *name, const float y, const std::string &text) {
  AddRowLabel(panel, name, y, text);
  sf::SceneObject &object = AddRect(panel, name, {ControlX, y}, {SliderWidth, RowHeight});
  auto &slider = object.Add<sf::Slider>();
  AddImage(AddRect(object, "Track", {}, {SliderWidth, 22.0f}), PictureNames::SliderTrack);
  sf::SceneObject &fill = AddRect(object, FillName, {}, {0.0f, 22.0f});
  AddImage(fill, PictureNames::White, Accent);
  auto *fillRect = fill.Get<sf::RectTransform>();
  // Anchored and pivoted at the left end, so that widening the fill in ShowSlider grows it to the
  // right only.
  fillRect->anchorMin = {0.0f, 0.5f};
  fillRect->anchorMax = {0.0f, 0.5f};
  fillRect->pivot = {0.0f, 0.5f};
  sf::SceneObject &handle = AddRect(object, HandleName, {}, {84.0f, 84.0f});
  auto &knob = AddImage(handle, PictureNames::SliderKnob);
  knob.sliced = false;
  return slider;
}

sf::Switch &AddSwitchRow(sf::SceneObject &panel, const char *name, const float y, const std::string &text) {
  AddRowLabel(panel, name, y, text);
  // Shifted so that the switch's left edge lines up with the sliders': 215 - 180 + 110 = 145, less
  // half of 220, is 35.
  sf::SceneObject &object = AddRect(panel, name, {ControlX - SliderWidth * 0.5f + 110.0f, y}, {220.0f, RowHeight});
  AddImage(object, PictureNames::Button);
  auto &toggle = object.Add<sf::Switch>();
  // Tapping flips the switch; the switch's change action does the rest.
  object.Add<sf::Button>().AddAction([&toggle]() { toggle.SetOn(!toggle.IsOn()); });
  AddLabel(object, TextName, {}, {200.0f, RowHeight}, "", sf::TextAlign::Center);
  return toggle;
}

void ShowSlider(const sf::Slider *slider) {
  if (slider == nullptr) {
    return;
  }
  sf::SceneObject &object = slider->Object();
  if (auto *fill = object.Find(FillName)) {
    auto *rect = fill->Get<sf::RectTransform>();
    // Fill and knob are computed from the same value so that they meet: at 0.25 the fill is 90
    // wide, from -180 to -90, and the knob's centre lies at -90.
    rect->size.x = SliderWidth * slider->Value();
  }
  if (auto *handle = object.Find(HandleName)) {
    handle->SetLocalPosition({SliderWidth * (slider->Value() - 0.5f), 0.0f, 0.0f});
  }
}

void ShowSwitch(const sf::Switch *toggle) {
  if (toggle == nullptr) {
    return;
  }
  sf::SceneObject &object = toggle->Object();
  // The text starts empty in AddSwitchRow and is written here, so the caption and the colour come
  // from the same state.
  if (auto *text = object.Find(TextName)) {
    text->Get<sf::Label>()->text = toggle->IsOn() ? "On" : "Off";
  }
  if (auto *image = object.Get<sf::Image>()) {
    image->color = toggle->IsOn() ? Accent : Muted;
  }
}

void PlayShortClick() {
  if (auto *audio = AudioManager::Instance()) {
    audio->PlayButtonClickShort();
  }
}
} // namespace

float VolumeController::GetMusicVol() { return StoredFloat(MusicVolPrefName, DefaultMusicVol, 0.0f, 1.0f); }

float VolumeController::GetSoundFXVol() { return StoredFloat(SoundFXVolPrefName, DefaultSoundFXVol, 0.0f, 1.0f); }

bool VolumeController::GetAttackCancelsMove() {
  // Stored as a number; anything but 0 means on.
  return sf::Preferences::GetInt(AttackCancelsMovePrefName, DefaultAttackCancelsMove) != 0;
}

bool VolumeController::GetProvidingToSendFood() {
  return sf::Preferences::GetInt(ProvidingToSendFoodPrefName, DefaultProvidingToSendFood) != 0;
}

float VolumeController::GetUIScale() { return StoredFloat(UIScalePrefName, DefaultUIScale, MinUIScale, MaxUIScale); }

// Applies the stored scale without needing the panel or its slider.
void VolumeController::ApplyUIScale() { sf::Canvas::SetUIScale(GetUIScale()); }

VolumeController &VolumeController::BuildPanel(sf::SceneObject &parent) {
  // A shade over the whole screen keeps touches from what lies under the open panel.
  sf::SceneObject &panel = AddRect(parent, PanelName, {}, {0.0f, 0.0f});
  auto *shadeRect = panel.Get<sf::RectTransform>();
  // Anchors on opposite corners with a zero size stretch the shade over its whole parent.
  shadeRect->anchorMin = {0.0f, 0.0f};
  shadeRect->anchorMax = {1.0f, 1.0f};
  AddImage(panel, PictureNames::White, Shade).sliced = false;
  // The panel starts hidden; Open shows it.
  panel.SetActive(false);
  AddImage(AddRect(panel, "Frame", {}, {PanelWidth, PanelHeight}), PictureNames::Panel);

  auto &title = AddLabel(panel, "Title", {0.0f, 360.0f}, {PanelWidth - 80.0f, 100.0f}, "Options", sf::TextAlign::Center);
  title.fontSize = 60.0f;
  title.bold = true;

  // The controller sits on the panel itself, so Open and Close switch the shade, the frame and the
  // controls together.
  auto &controller = panel.Add<VolumeController>();
  controller.musicVolSlider = &AddSliderRow(panel, MusicVolSliderName, 240.0f, "Music");
  controller.soundFXVolSlider = &AddSliderRow(panel, SoundFXVolSliderName, 120.0f, "Sound effects");
  controller.uiScaleSlider = &AddSliderRow(panel, UIScaleSliderName, 0.0f, "Interface size");
  controller.attackCancelsMoveToggle = &AddSwitchRow(panel, AttackCancelsMoveToggleName, -120.0f, "Attack cancels move");
  controller.providingToSendFoodToggle =
      &AddSwitchRow(panel, ProvidingToSendFoodToggleName, -240.0f, "Providing sends food");

  sf::SceneObject &close = AddRect(panel, CloseButtonName, {0.0f, -360.0f}, {380.0f, RowHeight});
  AddImage(close, PictureNames::Button);
  controller.closeButton = &close.Add<sf::Button>();
  AddLabel(close, TextName, {}, {360.0f, RowHeight}, "", sf::TextAlign::Center);
  return controller;
}

void VolumeController::Awake() { RegisterWithAudio(); }

void VolumeController::RegisterWithAudio() {
  // The audio manager keeps a plain pointer to this controller, which OnDestroy takes back.
  if (auto *audio = AudioManager::Instance()) {
    audio->volumeController = this;
  }
}

void VolumeController::Start() {
  // Again here, for a screen that lays the panel out before its audio manager.
  RegisterWithAudio();
  // Start skips a control that was not set, so a controller with only some of them still works.
  if (closeButton != nullptr) {
    if (auto *text = closeButton->Object().Find(TextName)) {
      text->Get<sf::Label>()->text = "Close";
    }
    closeButton->AddAction([this]() { Close(); });
  }
  // Values first, change actions after, so opening the panel neither clicks nor rewrites the store.
  if (musicVolSlider != nullptr) {
    musicVolSlider->SetValue(GetMusicVol());
    musicVolSlider->onValueChanged.Subscribe(this, &VolumeController::AdjustMusicVolSlider);
  }
  if (soundFXVolSlider != nullptr) {
    soundFXVolSlider->SetValue(GetSoundFXVol());
    soundFXVolSlider->onValueChanged.Subscribe(this, &VolumeController::AdjustSoundFXVolSlider);
  }
  if (uiScaleSlider != nullptr) {
    // The preference holds the scale itself while the slider runs from 0 to 1, hence the
    // conversion.
    uiScaleSlider->SetValue(UIScaleToSlider(GetUIScale()));
    uiScaleSlider->onValueChanged.Subscribe(this, &VolumeController::AdjustUIScaleSlider);
  }
  if (attackCancelsMoveToggle != nullptr) {
    attackCancelsMoveToggle->SetOn(GetAttackCancelsMove());
    attackCancelsMoveToggle->onValueChanged.Subscribe(this, &VolumeController::SetAttackCancelsMove);
  }
  if (providingToSendFoodToggle != nullptr) {
    providingToSendFoodToggle->SetOn(GetProvidingToSendFood());
    providingToSendFoodToggle->onValueChanged.Subscribe(this, &VolumeController::SetProvidingToSendFood);
  }
  // Draws the loaded values at once, without waiting for the next frame's update.
  Update();
}

void VolumeController::Update() {
  // Comes before the drawing, so fills and knobs show this frame's pointer position and not the
  // last one's.
  DragSliders();
  ShowSlider(musicVolSlider);
  ShowSlider(soundFXVolSlider);
  ShowSlider(uiScaleSlider);
  ShowSwitch(attackCancelsMoveToggle);
  ShowSwitch(providingToSendFoodToggle);
}

void VolumeController::OnDestroy() {
  auto *audio = AudioManager::Instance();
  // Another panel may have registered since; its pointer must not be cleared by this one going
  // away.
  if (audio != nullptr && audio->volumeController == this) {
    audio->volumeController = nullptr;
  }
}

void VolumeController::DragSliders() {
  const auto &in = sf::Input::State();
  // Letting go or touching with a second finger ends the drag. It does not resume when that finger
  // lifts: a new press is needed.
  if (!in.pointerHeld || sf::Input::MultiTouch()) {
    dragged = nullptr;
    return;
  }
  // A slider is picked only at the moment of the press, so a finger that slides onto one from
  // elsewhere does not move it, and one that leaves the slider's rectangle keeps hold of it.
  if (in.pointerPressed) {
    dragged = nullptr;
    for (sf::Slider *slider : {musicVolSlider, soundFXVolSlider, uiScaleSlider}) {
      const auto *rect = slider != nullptr ? slider->Object().Get<sf::RectTransform>() : nullptr;
      if (rect != nullptr && rect->ContainsScreenPoint(in.pointerPosition)) {
        dragged = slider;
        // Measured once at the press. Dragging the interface size rescales the canvas and with it
        // the slider, so a rectangle read anew each frame would shift under the finger and make
        // the value jump.
        dragArea = rect->WorldRect();
      }
    }
  }
  if (dragged != nullptr && dragArea.width > 0.0f) {
    // The pointer's share of the width: with the area starting at 600 and 360 wide, a pointer at
    // 690 gives 0.25.
    dragged->SetValue((in.pointerPosition.x - dragArea.x) / dragArea.width);
  }
}

void VolumeController::AdjustMusicVolSlider(const float sliderValue) {
  // Stored even when there is no audio manager to apply it to.
  sf::Preferences::SetFloat(MusicVolPrefName, sliderValue);
  if (auto *audio = AudioManager::Instance()) {
    audio->SetMusicVolume(sliderValue);
  }
}

void VolumeController::AdjustSoundFXVolSlider(const float sliderValue) {
  sf::Preferences::SetFloat(SoundFXVolPrefName, sliderValue);
  if (auto *audio = AudioManager::Instance()) {
    audio->SetSoundFXVolume(sliderValue);
  }
}

void VolumeController::AdjustUIScaleSlider(const float sliderValue) {
  // Spreads the slider's 0 to 1 over the allowed scales; the clamp keeps a value outside that
  // range from storing a scale beyond the limits.
  const float scale = MinUIScale + (MaxUIScale - MinUIScale) * std::clamp(sliderValue, 0.0f, 1.0f);
  sf::Preferences::SetFloat(UIScalePrefName, scale);
  sf::Canvas::SetUIScale(scale);
}

void VolumeController::SetAttackCancelsMove(const bool on) {
  // Reached only through a change of the switch, since Start subscribes after setting the stored
  // value; the click therefore answers a tap.
  PlayShortClick();
  sf::Preferences::SetInt(AttackCancelsMovePrefName, on ? 1 : 0);
}

void VolumeController::SetProvidingToSendFood(const bool on) {
  PlayShortClick();
  sf::Preferences::SetInt(ProvidingToSendFoodPrefName, on ? 1 : 0);
}

void VolumeController::Open() {
  if (auto *audio = AudioManager::Instance()) {
    audio->PlayButtonClickLong();
  }
  Object().SetActive(true);
}

// Only hides the panel: there is nothing to save, as each change was stored when it was made.
void VolumeController::Close() {
  PlayShortClick();
  Object().SetActive(false);
}
