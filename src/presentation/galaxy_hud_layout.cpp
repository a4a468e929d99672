#include "presentation/galaxy_hud_layout.h"

#include "art/picture_names.h"
#include "front_end/volume_controller.h"
#include "galaxy/galaxy_ui_manager.h"
#include "presentation/galaxy_popup_layout.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "presentation/minimap_controller.h"
#include "presentation/minimap_viewport.h"
#include "presentation/objective_ui_controller.h"
#include "presentation/ui_factory.h"

namespace {
constexpr sf::Vec2 TopLeft{0.0f, 1.0f};
constexpr sf::Vec2 TopRight{1.0f, 1.0f};
constexpr sf::Vec2 Top{0.5f, 1.0f};
constexpr sf::Vec2 BottomLeft{0.0f, 0.0f};
constexpr sf::Vec2 BottomRight{1.0f, 0.0f};
constexpr sf::Vec2 Center{0.5f, 0.5f};
constexpr sf::Vec2 Left{0.0f, 0.5f};
constexpr float Margin = 20.0f;
constexpr float ButtonSize = 110.0f;
constexpr float BarButtonSize = 100.0f;
constexpr sf::Color MinimapFogTint{0.62f, 0.68f, 1.0f, 1.0f};

void BuildTopBar(sf::SceneObject &canvas) {
  sf::SceneObject &bar = canvas.CreateChild("TopBar");
  auto &rect = bar.Add<sf::RectTransform>();
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.pivot = Top;
  rect.size = {0.0f, GalaxyHudLayout::TopBarHeight};
  UIFactory::AddImage(bar, PictureNames::Panel, {1.0f, 1.0f, 1.0f, 0.85f}, true);

  const sf::Vec2 buttonSize{BarButtonSize, BarButtonSize};
  sf::SceneObject &home = UIFactory::CreateIconButton(bar, "Home", {Left, {Margin, 0.0f}, buttonSize}, PictureNames::IconMenu);
  home.Get<sf::Button>()->AddAction([&canvas] {
    if (auto *hud = canvas.Get<GalaxyUIManager>()) {
      hud->ShowGoHome();
    }
  });
  sf::SceneObject &over = UIFactory::CreateIconButton(bar, "StartOver", {Left, {Margin * 2 + BarButtonSize, 0.0f}, buttonSize},
                                                      PictureNames::IconClose);
  over.Get<sf::Button>()->AddAction([&canvas] {
    if (auto *hud = canvas.Get<GalaxyUIManager>()) {
      hud->ShowStartOver();
    }
  });
  UIFactory::CreateIconButton(bar, "Settings", {Left, {Margin * 3 + BarButtonSize * 2, 0.0f}, buttonSize},
                              PictureNames::IconSettings);
}

// The texts the heads-up display fills sit on the canvas itself, over the bar: the turn and
// the supply right of the three buttons, then the message line, which takes the room left
// before the arrow button and wraps and shrinks long messages into it.
void BuildTopTexts(sf::SceneObject &canvas) {
  const float middle = -GalaxyHudLayout::TopBarHeight / 2.0f;
  const float turnX = Margin * 4 + BarButtonSize * 3 + 10.0f;
  UIFactory::CreateLabel(canvas, "TurnCaption", {TopLeft, {turnX, middle + 46.0f}, {110.0f, 34.0f}}, "TURN", 26.0f)
      .Get<sf::Label>()
      ->color = UIFactory::DimTextColor;
  sf::Label &turn = *UIFactory::CreateLabel(canvas, "TurnCount", {TopLeft, {turnX, middle + 14.0f}, {110.0f, 62.0f}}, "1",
                                            50.0f)
                         .Get<sf::Label>();
  turn.bold = true;
  const float supplyX = turnX + 130.0f;
  UIFactory::AddImage(UIFactory::CreateElement(canvas, "SupplyIcon", {TopLeft, {supplyX, middle + 28.0f}, {56.0f, 56.0f}}),
                      PictureNames::IconSupply);
  UIFactory::CreateLabel(canvas, "Supply", {TopLeft, {supplyX + 66.0f, middle + 30.0f}, {170.0f, 60.0f}}, "0/0", 42.0f,
                         sf::TextAlign::Left);
  const float messageX = supplyX + 66.0f + 170.0f + 30.0f;
  UIFactory::AddImage(UIFactory::CreateElement(canvas, "Alert", {TopLeft, {messageX, middle + 28.0f}, {56.0f, 56.0f}}),
                      PictureNames::IconAlert, {1.0f, 0.76f, 0.29f, 1.0f});
  sf::SceneObject &message = UIFactory::CreateLabel(canvas, "Message", {TopLeft, {messageX + 70.0f, middle + 50.0f}, {0.0f, 100.0f}},
                                                    "", 38.0f, sf::TextAlign::Left);
  message.Get<sf::Label>()->overflow = sf::TextOverflow::Fit;
  auto &rect = *message.Get<sf::RectTransform>();
  rect.anchorMax = {1.0f, 1.0f};
  rect.size.x = -(messageX + 70.0f + ButtonSize + Margin * 2);
}

void BuildObjective(sf::SceneObject &canvas) {
  sf::SceneObject &star = UIFactory::CreateElement(
      canvas, "ObjectiveStars", {TopLeft, {Margin, -(GalaxyHudLayout::TopBarHeight + Margin)}, {100.0f, 100.0f}});
  UIFactory::AddImage(star, PictureNames::StarEmpty);

  sf::SceneObject &progress =
      UIFactory::CreatePanel(star, ObjectiveUIController::ProgressName, {{0.0f, 1.0f}, {110.0f, 0.0f}, {760.0f, 300.0f}},
                             PictureNames::Window);
  UIFactory::CreateLabel(progress, "GalaxyName", {Top, {0.0f, -20.0f}, {700.0f, 60.0f}}, "", 44.0f);
  UIFactory::CreateLabel(progress, "Message", {Center, {0.0f, 0.0f}, {700.0f, 110.0f}}, "", 36.0f)
      .Get<sf::Label>()
      ->overflow = sf::TextOverflow::Wrap;
  UIFactory::CreateLabel(progress, "Guide", {{0.5f, 0.0f}, {0.0f, 20.0f}, {700.0f, 50.0f}},
                         "Touch the star to close this panel", 30.0f)
      .Get<sf::Label>()
      ->color = UIFactory::DimTextColor;
  // Added once the panel exists, so that its set-up finds the panel to hide.
  auto &controller = star.Add<ObjectiveUIController>();
  star.Add<sf::Button>().AddAction([&controller] { controller.ToggleProgress(); });
}

// The minimap camera draws the map into this corner; over its picture lie the fog (the
// explored map, veiling what was never seen), the frame and the outline of the main view.
void BuildMinimap(sf::SceneObject &canvas, CameraController *mainCamera) {
  const float size = GalaxyHudLayout::MinimapSize;
  sf::SceneObject &minimap = UIFactory::CreateElement(canvas, "Minimap", {BottomLeft, {Margin, Margin}, {size, size}});
  minimap.Add<MinimapViewport>();
  sf::SceneObject &explored = UIFactory::CreateFill(minimap, "Explored");
  // A cool tint keeps the veil in the display's colours rather than a grey wash.
  UIFactory::AddImage(explored, PictureNames::White, MinimapFogTint);
  sf::SceneObject &frame = UIFactory::CreateFill(minimap, "Frame");
  UIFactory::AddImage(frame, PictureNames::MinimapFrame, sf::Color::White(), true);
  sf::SceneObject &view = UIFactory::CreateElement(minimap, "CameraRect", {Center, {}, {size, size}});
  UIFactory::AddImage(view, PictureNames::White);
  view.Add<MinimapController>(mainCamera);
}

void BuildWarshipInfo(sf::SceneObject &canvas) {
  sf::SceneObject &panel =
      UIFactory::CreatePanel(canvas, "WarshipInfo", {BottomRight, {-Margin, Margin}, {560.0f, 300.0f}}, PictureNames::Panel);
  UIFactory::CreateLabel(panel, "Name", {TopLeft, {30.0f, -20.0f}, {500.0f, 60.0f}}, "", 44.0f, sf::TextAlign::Left);
  UIFactory::CreateElement(panel, "HealthIcon", {TopLeft, {30.0f, -100.0f}, {150.0f, 30.0f}}).Add<sf::Image>();
  UIFactory::CreateLabel(panel, "Health", {TopLeft, {200.0f, -88.0f}, {120.0f, 56.0f}}, "", 38.0f, sf::TextAlign::Left);
  UIFactory::CreateLabel(panel, "AttackCaption", {TopLeft, {30.0f, -160.0f}, {160.0f, 56.0f}}, "Attack", 36.0f,
                         sf::TextAlign::Left)
      .Get<sf::Label>()
      ->color = UIFactory::DimTextColor;
  UIFactory::CreateLabel(panel, "Attack", {TopLeft, {200.0f, -160.0f}, {90.0f, 56.0f}}, "", 38.0f, sf::TextAlign::Left);
  UIFactory::CreateLabel(panel, "LevelBonus", {TopLeft, {290.0f, -160.0f}, {90.0f, 56.0f}}, "", 38.0f,
                         sf::TextAlign::Left)
      .Get<sf::Label>()
      ->color = {0.55f, 1.0f, 0.6f, 1.0f};
  UIFactory::CreateLabel(panel, "UpgradeBonus", {TopLeft, {380.0f, -160.0f}, {110.0f, 56.0f}}, "", 38.0f,
                         sf::TextAlign::Left)
      .Get<sf::Label>()
      ->color = {1.0f, 0.85f, 0.4f, 1.0f};
  UIFactory::CreateLabel(panel, "PlanetBonus", {TopLeft, {30.0f, -225.0f}, {330.0f, 50.0f}}, "Strong against planets",
                         32.0f, sf::TextAlign::Left)
      .Get<sf::Label>()
      ->color = {1.0f, 0.7f, 0.5f, 1.0f};
  UIFactory::CreateButton(panel, "Defense", {BottomRight, {-20.0f, 20.0f}, {200.0f, ButtonSize}}, "Defense");
}

void BuildBlinkPanel(sf::SceneObject &canvas) {
  sf::SceneObject &blink = UIFactory::CreateFill(canvas, "BlinkPanel");
  UIFactory::AddImage(blink, PictureNames::White, {0.0f, 0.0f, 0.0f, 0.15f});
  UIFactory::CreateLabel(blink, "Text", {Center, {0.0f, -300.0f}, {900.0f, 70.0f}}, "Saving the galaxy...", 40.0f);
}

void BuildDialog(sf::SceneObject &canvas) {
  sf::SceneObject &dialog = UIFactory::CreatePanel(canvas, "Dialog", {Center, {}, {900.0f, 460.0f}}, PictureNames::Window);
  auto &question = dialog.Add<sf::Label>();
  question.fontSize = 50.0f;
  question.color = UIFactory::TextColor;
  question.verticalAlign = sf::TextVerticalAlign::Top;
  UIFactory::CreateLabel(dialog, "Text", {Center, {0.0f, 20.0f}, {800.0f, 80.0f}}, "", 36.0f)
      .Get<sf::Label>()
      ->color = UIFactory::DimTextColor;
  UIFactory::CreateButton(dialog, "Confirm", {{0.5f, 0.0f}, {-190.0f, 40.0f}, {320.0f, ButtonSize}}, "Confirm");
  UIFactory::CreateButton(dialog, "Cancel", {{0.5f, 0.0f}, {190.0f, 40.0f}, {320.0f, ButtonSize}}, "Cancel");
}

void BuildVictory(sf::SceneObject &canvas) {
  sf::SceneObject &victory = UIFactory::CreatePanel(canvas, "Victory", {Center, {}, {800.0f, 420.0f}}, PictureNames::Window);
  auto &title = victory.Add<sf::Label>();
  title.fontSize = 90.0f;
  title.bold = true;
  title.outline = true;
  title.color = {1.0f, 0.9f, 0.55f, 1.0f};
  UIFactory::CreateButton(victory, "Button", {{0.5f, 0.0f}, {0.0f, 40.0f}, {320.0f, ButtonSize}}, "Close");
}
} // namespace

sf::SceneObject &GalaxyHudLayout::Build(CameraController *mainCamera) {
  sf::SceneObject &canvas = UIFactory::CreateCanvas("Canvas", 0);
  BuildTopBar(canvas);
  BuildTopTexts(canvas);
  UIFactory::CreateIconButton(canvas, GalaxyUIManager::NextTurnName, {TopRight, {-Margin, -5.0f}, {ButtonSize, ButtonSize}},
                              PictureNames::IconNextTurn);
  BuildObjective(canvas);
  BuildMinimap(canvas, mainCamera);
  BuildWarshipInfo(canvas);
  // Under the dimming panel, the dialog and the result panel, which cover it and take its touches.
  GalaxyPopupLayout::BuildShippingWindow(canvas);
  BuildBlinkPanel(canvas);
  BuildDialog(canvas);
  BuildVictory(canvas);
  // Last, so the options panel lies over everything when open.
  VolumeController &options = VolumeController::BuildPanel(canvas);
  if (sf::SceneObject *settings = canvas.Find("TopBar/Settings")) {
    settings->Get<sf::Button>()->AddAction([&options] { options.Open(); });
  }
  canvas.Add<GalaxyUIManager>();
  return canvas;
}
