/*
 * Builds the galaxy screen's interface as children of one new canvas and returns that canvas. Each
 * helper adds one part, and the order of calls in Build is the stacking order, later parts lying
 * over earlier ones. Parts are placed by an anchor on the parent, an offset from it and a size.
 * Some buttons need an object that is made after them: Home and StartOver look up their manager
 * when pressed, and Settings is wired in Build once the options panel is there. Child names
 * matter, since Build finds the Settings button by its path.
 */
#include "presentation/galaxy_hud_layout.h"

#include "platform/scene_object.h"
#include "platform/ui.h"
#include "presentation/galaxy_popup_layout.h"
#include "presentation/galaxy_ui_manager.h"
#include "presentation/minimap_controller.h"
#include "presentation/minimap_viewport.h"
#include "presentation/objective_ui_controller.h"
#include "presentation/ui_factory.h"
#include "presentation/volume_controller.h"
#include "world/picture_names.h"

namespace {
// Anchors are fractions of the parent, x from left to right and y from bottom to top, so an offset
// down from a top anchor is negative.
constexpr sf::Vec2 TopLeft{0.0f, 1.0f};
constexpr sf::Vec2 TopRight{1.0f, 1.0f};
constexpr sf::Vec2 Top{0.5f, 1.0f};
constexpr sf::Vec2 BottomLeft{0.0f, 0.0f};
constexpr sf::Vec2 BottomRight{1.0f, 0.0f};
constexpr sf::Vec2 Center{0.5f, 0.5f};
constexpr sf::Vec2 Left{0.0f, 0.5f};
constexpr float Margin = 16.0f;
// A panel's own text (a dialog's question, the result's title) keeps this far off its frame.
constexpr float PanelTextPadding = 28.0f;
// Touch targets of at least 7 mm and text of at least 2.5 mm on a 6-inch phone.
constexpr float ButtonSize = UIFactory::TouchSize;
constexpr float BarButtonSize = UIFactory::TouchSize;
constexpr float TextSize = UIFactory::BodyFontSize;
constexpr float MessageHeight = GalaxyHudLayout::MessageHeight;
constexpr sf::Color MinimapFogTint{0.62f, 0.68f, 1.0f, 0.15f};

void BuildTopBar(sf::SceneObject &canvas) {
  sf::SceneObject &bar = canvas.CreateChild("TopBar");
  auto &rect = bar.Add<sf::RectTransform>();
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.pivot = Top;
  // With the anchors spread from 0 to 1 the width is a difference from the canvas width, so 0
  // makes the bar span it.
  rect.size = {0.0f, GalaxyHudLayout::TopBarHeight};
  UIFactory::AddImage(bar, PictureNames::Panel, sf::Color::White(), true);

  const sf::Vec2 buttonSize{BarButtonSize, BarButtonSize};
  const float step = Margin + BarButtonSize;
  sf::SceneObject &home = UIFactory::CreateIconButton(bar, "Home", {Left, {Margin, 0.0f}, buttonSize}, PictureNames::IconMenu);
  // The manager is added to the canvas after this bar, so the action looks it up on each press.
  // The captured canvas is the button's ancestor and must outlive it.
  home.Get<sf::Button>()->AddAction([&canvas] {
    if (auto *hud = canvas.Get<GalaxyUIManager>()) {
      hud->ShowGoHome();
    }
  });
  sf::SceneObject &over = UIFactory::CreateIconButton(bar, "StartOver", {Left, {Margin + step, 0.0f}, buttonSize},
                                                      PictureNames::IconClose);
  over.Get<sf::Button>()->AddAction([&canvas] {
    if (auto *hud = canvas.Get<GalaxyUIManager>()) {
      hud->ShowStartOver();
    }
  });
  // Gets its action in Build, because the options panel it opens is made later.
  UIFactory::CreateIconButton(bar, "Settings", {Left, {Margin + step * 2.0f, 0.0f}, buttonSize}, PictureNames::IconSettings);
}

// The turn and the supply sit on the bar right of its three buttons; the message line runs
// under the bar, right of the objective star, and wraps long messages onto a second line.
void BuildTopTexts(sf::SceneObject &canvas) {
  // Half the bar's height down from the canvas top; the offsets below are taken from this line, so
  // the caption (54 up, 52 high) ends at 2, where the count begins.
  const float middle = -GalaxyHudLayout::TopBarHeight / 2.0f;
  // The third button ends at 48 plus three button widths, so the text starts 26 to its right: 4 *
  // 16 + 10 = 74.
  const float turnX = Margin * 4 + BarButtonSize * 3 + 10.0f;
  UIFactory::CreateLabel(canvas, "TurnCaption", {TopLeft, {turnX, middle + 54.0f}, {130.0f, 52.0f}}, "TURN", TextSize)
      .Get<sf::Label>()
      ->color = UIFactory::DimTextColor;
  sf::Label &turn = *UIFactory::CreateLabel(canvas, "TurnCount", {TopLeft, {turnX, middle + 2.0f}, {130.0f, 66.0f}}, "1",
                                            56.0f)
                         .Get<sf::Label>();
  turn.bold = true;
  const float supplyX = turnX + 150.0f;
  UIFactory::AddImage(UIFactory::CreateElement(canvas, "SupplyIcon", {TopLeft, {supplyX, middle + 32.0f}, {64.0f, 64.0f}}),
                      PictureNames::IconSupply);
  UIFactory::CreateLabel(canvas, "Supply", {TopLeft, {supplyX + 74.0f, middle + 32.0f}, {200.0f, 64.0f}}, "0/0", 46.0f,
                         sf::TextAlign::Left);
  const float messageX = Margin * 2 + ButtonSize;
  const float messageTop = -(GalaxyHudLayout::TopBarHeight + 8.0f);
  UIFactory::AddImage(UIFactory::CreateElement(canvas, "Alert", {TopLeft, {messageX, messageTop - 24.0f}, {60.0f, 60.0f}}),
                      PictureNames::IconAlert, {1.0f, 0.76f, 0.29f, 1.0f});
  sf::SceneObject &message = UIFactory::CreateLabel(canvas, "Message", {TopLeft, {messageX + 72.0f, messageTop}, {0.0f, MessageHeight}},
                                                    "", TextSize, sf::TextAlign::Left);
  sf::Label &label = *message.Get<sf::Label>();
  label.overflow = sf::TextOverflow::Fit;
  label.verticalAlign = sf::TextVerticalAlign::Top;
  label.outline = true;
  auto &rect = *message.Get<sf::RectTransform>();
  // Stretched to the canvas's right edge: the negative width takes off the left offset and one
  // margin, so the line keeps 16 free on the right at whatever canvas width.
  rect.anchorMax = {1.0f, 1.0f};
  rect.size.x = -(messageX + 72.0f + Margin);
}

void BuildObjective(sf::SceneObject &canvas) {
  // The progress panel hangs off this star, so its offset is counted from here: the star is 16
  // under the bar, and MessageHeight - 8 more gives MessageHeight + 8, the lower edge of the
  // message line.
  sf::SceneObject &star = UIFactory::CreateElement(
      canvas, "ObjectiveStars", {TopLeft, {Margin, -(GalaxyHudLayout::TopBarHeight + Margin)}, {ButtonSize, ButtonSize}});
  UIFactory::AddImage(star, PictureNames::StarEmpty);

  // Under the message line, so the two never cover each other.
  sf::SceneObject &progress =
      UIFactory::CreatePanel(star, ObjectiveUIController::ProgressName, {{0.0f, 1.0f}, {ButtonSize + Margin, -(MessageHeight - 8.0f)}, {740.0f, 346.0f}},
                             PictureNames::Window);
  // The panel is 346 high: name from 12 to 68, objective from 72 to 228, guide from 230 to 334, so
  // a change to one height must be matched by the others.
  UIFactory::CreateLabel(progress, "GalaxyName", {Top, {0.0f, -12.0f}, {690.0f, 56.0f}}, "", 48.0f);
  // Three lines of the objective, then two of the guide.
  sf::Label &objective = *UIFactory::CreateLabel(progress, "Message", {Top, {0.0f, -72.0f}, {690.0f, 156.0f}}, "", TextSize)
                              .Get<sf::Label>();
  objective.overflow = sf::TextOverflow::Wrap;
  objective.verticalAlign = sf::TextVerticalAlign::Top;
  sf::Label &guide = *UIFactory::CreateLabel(progress, "Guide", {{0.5f, 0.0f}, {0.0f, 12.0f}, {690.0f, 104.0f}},
                                             "Touch the star to close this panel", TextSize)
                          .Get<sf::Label>();
  guide.color = UIFactory::DimTextColor;
  guide.overflow = sf::TextOverflow::Wrap;
  guide.verticalAlign = sf::TextVerticalAlign::Bottom;
  // Added once the panel exists, so that its set-up finds the panel to hide.
  auto &controller = star.Add<ObjectiveUIController>();
  // The controller and the button sit on the same star, so the captured reference lasts as long as
  // the button.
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
  // The frame lies over the whole minimap, so it must let touches through to what is beneath.
  UIFactory::AddImage(frame, PictureNames::MinimapFrame, sf::Color::White(), true).blocksTouches = false;
  sf::SceneObject &view = UIFactory::CreateElement(minimap, "CameraRect", {Center, {}, {size, size}});
  UIFactory::AddImage(view, PictureNames::White);
  view.Add<MinimapController>(mainCamera);
}

// Figures on the left, the Defense button on the right below the name.
void BuildWarshipInfo(sf::SceneObject &canvas) {
  sf::SceneObject &panel =
      UIFactory::CreatePanel(canvas, "WarshipInfo", {BottomRight, {-Margin, Margin}, {580.0f, 320.0f}}, PictureNames::Panel);
  // Rows measured from the top of the 320 high panel: name 14 to 74, health 84 to 140, attack 150
  // to 206, planet bonus 208 to 308.
  UIFactory::CreateLabel(panel, "Name", {TopLeft, {24.0f, -14.0f}, {550.0f, 60.0f}}, "", 48.0f, sf::TextAlign::Left);
  UIFactory::CreateElement(panel, "HealthIcon", {TopLeft, {24.0f, -98.0f}, {150.0f, 30.0f}}).Add<sf::Image>();
  UIFactory::CreateLabel(panel, "Health", {TopLeft, {190.0f, -84.0f}, {120.0f, 56.0f}}, "", TextSize, sf::TextAlign::Left);
  UIFactory::CreateLabel(panel, "AttackCaption", {TopLeft, {24.0f, -150.0f}, {160.0f, 56.0f}}, "Attack", TextSize,
                         sf::TextAlign::Left)
      .Get<sf::Label>()
      ->color = UIFactory::DimTextColor;
  // Attack, level bonus and upgrade bonus stand edge to edge at 190, 270 and 350; colour tells the
  // two bonuses from the base figure.
  UIFactory::CreateLabel(panel, "Attack", {TopLeft, {190.0f, -150.0f}, {80.0f, 56.0f}}, "", TextSize, sf::TextAlign::Left);
  UIFactory::CreateLabel(panel, "LevelBonus", {TopLeft, {270.0f, -150.0f}, {80.0f, 56.0f}}, "", TextSize,
                         sf::TextAlign::Left)
      .Get<sf::Label>()
      ->color = {0.55f, 1.0f, 0.6f, 1.0f};
  UIFactory::CreateLabel(panel, "UpgradeBonus", {TopLeft, {350.0f, -150.0f}, {100.0f, 56.0f}}, "", TextSize,
                         sf::TextAlign::Left)
      .Get<sf::Label>()
      ->color = {1.0f, 0.85f, 0.4f, 1.0f};
  // Ends at 24 + 310 = 334, leaving 16 before the Defense button, which covers 350 to 560 of the
  // 580 width; hence the wrapped text.
  sf::Label &bonus = *UIFactory::CreateLabel(panel, "PlanetBonus", {TopLeft, {24.0f, -208.0f}, {310.0f, 100.0f}},
                                             "Strong against planets", TextSize, sf::TextAlign::Left)
                          .Get<sf::Label>();
  bonus.color = {1.0f, 0.7f, 0.5f, 1.0f};
  bonus.overflow = sf::TextOverflow::Wrap;
  bonus.verticalAlign = sf::TextVerticalAlign::Top;
  UIFactory::CreateButton(panel, "Defense", {BottomRight, {-20.0f, 20.0f}, {210.0f, ButtonSize}}, "Defense");
}

void BuildBlinkPanel(sf::SceneObject &canvas) {
  sf::SceneObject &blink = UIFactory::CreateFill(canvas, "BlinkPanel");
  // At 15 percent black the map stays visible behind the panel.
  UIFactory::AddImage(blink, PictureNames::White, {0.0f, 0.0f, 0.0f, 0.15f});
  UIFactory::CreateLabel(blink, "Text", {Center, {0.0f, -300.0f}, {900.0f, 70.0f}}, "Saving the galaxy...", TextSize)
      .Get<sf::Label>()
      ->outline = true;
}

void BuildDialog(sf::SceneObject &canvas) {
  sf::SceneObject &dialog = UIFactory::CreatePanel(canvas, "Dialog", {Center, {}, {900.0f, 460.0f}}, PictureNames::Window);
  // The question is a label on the dialog itself, so it spans the panel and needs the padding,
  // while the explanation is a child with its own box.
  auto &question = dialog.Add<sf::Label>();
  question.fontSize = 50.0f;
  question.color = UIFactory::TextColor;
  question.verticalAlign = sf::TextVerticalAlign::Top;
  question.padding = PanelTextPadding;
  sf::Label &explanation = *UIFactory::CreateLabel(dialog, "Text", {Center, {0.0f, 30.0f}, {820.0f, 120.0f}}, "", TextSize)
                                .Get<sf::Label>();
  explanation.color = UIFactory::DimTextColor;
  explanation.overflow = sf::TextOverflow::Wrap;
  // The buttons are centred 190 either side of the middle and 320 wide, so they run from 30 to 350
  // on each side with 60 between them.
  UIFactory::CreateButton(dialog, "Confirm", {{0.5f, 0.0f}, {-190.0f, 40.0f}, {320.0f, ButtonSize}}, "Confirm");
  UIFactory::CreateButton(dialog, "Cancel", {{0.5f, 0.0f}, {190.0f, 40.0f}, {320.0f, ButtonSize}}, "Cancel");
}

void BuildVictory(sf::SceneObject &canvas) {
  sf::SceneObject &victory = UIFactory::CreatePanel(canvas, "Victory", {Center, {}, {800.0f, 420.0f}}, PictureNames::Window);
  auto &title = victory.Add<sf::Label>();
  title.fontSize = 90.0f;
  title.bold = true;
  title.verticalAlign = sf::TextVerticalAlign::Top;
  title.padding = PanelTextPadding;
  title.outline = true;
  title.color = {1.0f, 0.9f, 0.55f, 1.0f};
  UIFactory::CreateButton(victory, "Button", {{0.5f, 0.0f}, {0.0f, 40.0f}, {320.0f, ButtonSize}}, "Close");
}
} // namespace

sf::SceneObject &GalaxyHudLayout::Build(CameraController *mainCamera) {
  sf::SceneObject &canvas = UIFactory::CreateCanvas("Canvas", 0);
  BuildTopBar(canvas);
  BuildTopTexts(canvas);
  // Centred in the bar's height by leaving half the spare height above. The name comes from
  // GalaxyUIManager, so both use the same one.
  UIFactory::CreateIconButton(canvas, GalaxyUIManager::NextTurnName, {TopRight, {-Margin, -(GalaxyHudLayout::TopBarHeight - ButtonSize) / 2.0f}, {ButtonSize, ButtonSize}},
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
  // Only now is there a panel to open. The panel must outlive the button's action, which keeps a
  // reference to it.
  if (sf::SceneObject *settings = canvas.Find("TopBar/Settings")) {
    settings->Get<sf::Button>()->AddAction([&options] { options.Open(); });
  }
  // Comes last so that the parts are already in place when the manager starts; until then the
  // bar's actions find no manager and do nothing.
  canvas.Add<GalaxyUIManager>();
  return canvas;
}
