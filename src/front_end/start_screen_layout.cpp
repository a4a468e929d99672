/*
 * Builds the start screen in code and hands pointers to its parts to StartControl, which runs the
 * screen from then on. BuildStartScreen puts the parts on one canvas, and the helpers add the
 * strip, the cleared mark, the legend and the feature icons. Creation order is also stacking
 * order, so later children lie over earlier ones. The legend has to exist before the icon row,
 * because the info button opens it and the strip has to know its rectangles.
 */
#include "front_end/start_screen_layout.h"

#include <string>

#include "front_end/galaxy_setup_controller.h"
#include "front_end/start_control.h"
#include "planet_screen/planet_sprite_loader.h"
#include "platform/animation.h"
#include "platform/screens.h"
#include "presentation/audio_manager.h"
#include "presentation/ui_factory.h"
#include "presentation/volume_controller.h"
#include "world/picture_names.h"

namespace {
// --- Layout in canvas units from the screen's centre, stacked to fit the 900 units of height the
// largest interface size leaves: title, tip, the strip with its card's name, the feature icons,
// the saved progress and the play button with the cleared mark beside it.
constexpr float TitleY = 405.0f;
constexpr float TipY = 282.0f;
constexpr float StripY = -40.0f;
// The row covers -267 to -183, which fits between the card's lower edge at -160 and the top of the
// progress line at -270. Moving one of these heights means checking its neighbours again.
constexpr float IndicatorY = -225.0f;
constexpr float ProgressY = -300.0f;
constexpr float PlayY = -388.0f;
constexpr float IndicatorSize = 84.0f;
// Leaves 8 units between icons 84 wide.
constexpr float IndicatorStep = 92.0f;
constexpr float LegendWidth = 600.0f;
constexpr float LegendRow = 100.0f;
constexpr sf::Color Shade{0.0f, 0.0f, 0.02f, 0.6f};
constexpr sf::Color NameColor{0.95f, 0.96f, 1.0f, 1.0f};
constexpr sf::Color SizeColor{0.62f, 0.8f, 1.0f, 1.0f};
constexpr sf::Color ClearedColor{1.0f, 0.86f, 0.4f, 1.0f};

// What each feature icon stands for, lit from the package level that brings it.
constexpr const char *FeatureNames[StartControl::ToggleCount] = {"Military base", "Supply routes", "Bomber",
                                                                 "Support ship", "Warp station", "Defense station"};

StartControl &AddStrip(sf::SceneObject &canvas) {
  // The strip object is only one card in size and centred on the screen, so its own rectangle does
  // not cover the cards to either side.
  sf::SceneObject &strip = UIFactory::CreateElement(canvas, "Galaxies", {{0.5f, 0.5f}, {0.0f, StripY}, {StartControl::CardSize, StartControl::CardSize}});
  auto &control = strip.Add<StartControl>();
  for (int i = 0; i < PictureNames::MenuGalaxyImageCount; ++i) {
    control.galaxyImages.push_back(PictureNames::MenuGalaxy(i));
  }
  control.nameColor = NameColor;
  control.sizeColor = SizeColor;
  return control;
}

// In the gap right of the selected card, clear of its neighbour, with its word under it.
sf::SceneObject &AddClearedMark(sf::SceneObject &canvas) {
  // With cards 500 apart this is 250. The name boxes of the two cards end at 150 and begin at 350,
  // so the 196 units of the word, from 152 to 348, just fit between them.
  const float gapMiddle = StartControl::scrollStep * 0.5f;
  sf::SceneObject &mark = UIFactory::CreatePicture(canvas, "Cleared", {{0.5f, 0.5f}, {gapMiddle, StripY + 50.0f}, {100.0f, 100.0f}},
                                                   PictureNames::MenuCleared);
  // A child of the mark, so it is shown and hidden with it. At 60 high and 82 below the centre it
  // starts at -52, just under the picture's edge at -50.
  sf::SceneObject &label = UIFactory::CreateLabel(mark, "Text", {{0.5f, 0.5f}, {0.0f, -82.0f}, {196.0f, 60.0f}}, "Cleared",
                                                  UIFactory::BodyFontSize);
  label.Get<sf::Label>()->color = ClearedColor;
  label.Get<sf::Label>()->bold = true;
  return mark;
}

// The feature legend that slides in from the right edge over a shade; a touch anywhere sends it
// back.
GalaxySetupController &AddLegend(sf::SceneObject &canvas) {
  // The shade is a sibling of the panel, not its parent, so it does not slide with it and has to
  // be shown and hidden separately.
  sf::SceneObject &shade = UIFactory::CreateFill(canvas, "SetupShade");
  UIFactory::AddImage(shade, PictureNames::White, Shade);
  // Seven rows, the title and six features, and 40 units of margin: 740, within the 900 available.
  // A further feature adds 100.
  const float height = LegendRow * (StartControl::ToggleCount + 1) + 40.0f;
  sf::SceneObject &panel = UIFactory::CreatePanel(canvas, "GalaxySetup", {{1.0f, 0.5f}, {}, {LegendWidth, height}}, PictureNames::Panel);
  UIFactory::CreateLabel(panel, "Title", {{0.5f, 1.0f}, {0.0f, -30.0f}, {LegendWidth - 60.0f, LegendRow}}, "Features",
                         UIFactory::TitleFontSize);
  for (int i = 0; i < StartControl::ToggleCount; ++i) {
    // The title takes the first row at -30, so feature 0 goes at -130 and feature 5 at -630.
    const float y = -30.0f - LegendRow * static_cast<float>(i + 1);
    sf::SceneObject &row = UIFactory::CreateElement(panel, "Feature" + std::to_string(i), {{0.5f, 1.0f}, {0.0f, y}, {LegendWidth - 60.0f, LegendRow}});
    UIFactory::CreatePicture(row, "Icon", {{0.0f, 0.5f}, {10.0f, 0.0f}, {IndicatorSize, IndicatorSize}}, PictureNames::MenuIndicator(i, true));
    UIFactory::CreateLabel(row, "Text", {{0.0f, 0.5f}, {120.0f, 0.0f}, {LegendWidth - 190.0f, LegendRow}}, FeatureNames[i],
                           UIFactory::BodyFontSize, sf::TextAlign::Left);
  }
  auto &setup = panel.Add<GalaxySetupController>();
  setup.animator = &panel.Add<sf::Animator>();
  setup.shade = &shade;
  // The action holds a reference to the controller on the panel, so the panel must live as long as
  // the shade.
  shade.Add<sf::Button>().AddAction([&setup] { setup.HideNow(); });
  // Starts inactive to match the hidden panel. Left active, it would darken the menu and take the
  // touches meant for it.
  shade.SetActive(false);
  setup.shownPosition = {-30.0f, 0.0f, 0.0f};
  // From -30 to 660 is a slide of 690, more than the panel's width of 600, so no part of it stays
  // in view. A wider legend moves this position along with it.
  setup.hiddenPosition = {LegendWidth + 60.0f, 0.0f, 0.0f};
  panel.SetLocalPosition(setup.hiddenPosition);
  return setup;
}

void AddIndicators(sf::SceneObject &canvas, StartControl &control, GalaxySetupController &legend) {
  // Six steps of 92 and 140 more for the info button: 692.
  const float width = IndicatorStep * StartControl::ToggleCount + 140.0f;
  sf::SceneObject &row = UIFactory::CreateElement(canvas, "Indicators", {{0.5f, 0.5f}, {0.0f, IndicatorY}, {width, IndicatorSize}});
  for (int i = 0; i < StartControl::ToggleCount; ++i) {
    // Centres the six icons, then shifts them 50 to the left to make room for the info button.
    // Icon 0 lands at -280 and icon 5 at 180, with the button at 286.
    const float x = IndicatorStep * (static_cast<float>(i) - (StartControl::ToggleCount - 1) * 0.5f) - 50.0f;
    sf::SceneObject &icon = UIFactory::CreatePicture(row, "Indicator" + std::to_string(i), {{0.5f, 0.5f}, {x, 0.0f}, {IndicatorSize, IndicatorSize}},
                                       PictureNames::MenuIndicator(i, false));
    // One index ties the icon to its lit and unlit pictures here and to its name in the legend, so
    // a change of order has to be made in all of them.
    control.toggleIcons[static_cast<size_t>(i)] = icon.Get<sf::Image>();
    control.toggleActives[static_cast<size_t>(i)] = PictureNames::MenuIndicator(i, true);
    control.toggleInactives[static_cast<size_t>(i)] = PictureNames::MenuIndicator(i, false);
  }
  sf::SceneObject &info = UIFactory::CreateIconButton(
      row, "InfoButton", {{0.5f, 0.5f}, {width * 0.5f - 60.0f, 0.0f}, {UIFactory::TouchSize, UIFactory::TouchSize}},
      PictureNames::IconInfo, [&legend]() { legend.ShowSetup(); });
  control.otherControls.push_back(info.Get<sf::RectTransform>());
  control.otherControls.push_back(legend.Object().Get<sf::RectTransform>());
  // Reads the shade through the controller, so AddLegend must have set it before this runs.
  control.otherControls.push_back(legend.shade->Get<sf::RectTransform>());
}
} // namespace

void BuildStartScreen() {
  AudioManager::AddToScreen();
  PlanetSpriteLoader::AddToScreen();
  UIFactory::CreateScreenCamera();
  sf::SceneObject &canvas = UIFactory::CreateCanvas("Canvas", 0);
  VolumeController::ApplyUIScale();
  UIFactory::CreateBackground(canvas);
  UIFactory::CreateLabel(canvas, "Title", {{0.5f, 0.5f}, {0.0f, TitleY}, {900.0f, 80.0f}}, "STARFOLD", 64.0f)
      .Get<sf::Label>()
      ->bold = true;

  StartControl &control = AddStrip(canvas);
  control.clearedObject = &AddClearedMark(canvas);

  sf::SceneObject &progress = UIFactory::CreateLabel(canvas, "Progress", {{0.5f, 0.5f}, {0.0f, ProgressY}, {700.0f, 60.0f}}, "");
  progress.Get<sf::Label>()->color = UIFactory::DimTextColor;
  control.progress = progress.Get<sf::Label>();

  // Gets no action here, unlike the button that opens the editor; StartControl::StartGalaxy is the
  // action meant for it.
  control.button = UIFactory::CreateButton(canvas, "PlayButton", {{0.5f, 0.5f}, {0.0f, PlayY}, {380.0f, UIFactory::TouchSize}}, "Play")
                       .Get<sf::Button>();

  // Up to three lines across the screen under the title, between the corner buttons' columns.
  sf::SceneObject &tip = UIFactory::CreateLabel(canvas, "Tip", {{0.5f, 0.5f}, {0.0f, TipY}, {0.0f, 172.0f}}, "");
  auto &tipRect = *tip.Get<sf::RectTransform>();
  // The anchors stretch the label from the left edge of the screen to the right, so its width
  // becomes a difference from the full width. The negative value below takes a button's width and
  // 40 units off each side.
  tipRect.anchorMin = {0.0f, 0.5f};
  tipRect.anchorMax = {1.0f, 0.5f};
  tipRect.size.x = -2.0f * (UIFactory::TouchSize + 40.0f);
  sf::Label &tipLabel = *tip.Get<sf::Label>();
  tipLabel.color = UIFactory::DimTextColor;
  tipLabel.overflow = sf::TextOverflow::Fit;
  control.tip = &tipLabel;

  control.setupButton = UIFactory::CreateIconButton(canvas, "SettingsButton", {{1.0f, 1.0f}, {-20.0f, -20.0f},
                                                    {UIFactory::TouchSize, UIFactory::TouchSize}}, PictureNames::IconSettings)
                            .Get<sf::Button>();

  // The galaxy editor, for the player's own galaxies; they come back here in a section of their own.
  sf::SceneObject &make = UIFactory::CreateButton(canvas, "MakeGalaxyButton", {{0.0f, 0.0f}, {16.0f, 16.0f}, {350.0f, UIFactory::TouchSize}},
                                                  "Make a galaxy", [] {
                                                    AudioManager::Play(&AudioManager::PlayButtonClickLong);
                                                    sf::Screens::Load(StartControl::EditorScreenName);
                                                  });
  // Makes the offset of 16 count from the button's own lower left corner, so the whole button
  // stays inside the screen's corner.
  make.Get<sf::RectTransform>()->pivot = {0.0f, 0.0f};
  // StartControl has no field of its own for this button, so the list is what keeps a press on it
  // from dragging the strip.
  control.otherControls.push_back(make.Get<sf::RectTransform>());

  GalaxySetupController &legend = AddLegend(canvas);
  AddIndicators(canvas, control, legend);
  // The legend and its shade lie over the indicators.
  const size_t last = canvas.Children().size() - 1;
  // The shade moves to the end first and the panel after it, which pushes the shade back to second
  // from last. In the other order the shade would cover the panel and take its touches.
  legend.shade->SetSiblingIndex(last);
  legend.Object().SetSiblingIndex(last);

  // Last, so it lies over everything when open.
  control.options = &VolumeController::BuildPanel(canvas).Object();
}
