/*
 * Builds the editor's scene in code: two cameras, three containers for the authored objects, the
 * components that save, draw and control, and one canvas of controls. The builders of the minimap,
 * tool bar, palette, side panel and status hand their objects to one shared EditorLayout, and the
 * buttons call back into the EditorController. BuildEditorScreen fixes the order: the pointers
 * between components are set first, then the controls are built, and the galaxy is opened only
 * when both are ready. The components keep plain pointers and references to each other, so they
 * rely on living in the same scene.
 */
#include "editor/editor_screen.h"

#include <algorithm>
#include <vector>

#include "editor/editor_controller.h"
#include "editor/editor_layout.h"
#include "editor/editor_panel.h"
#include "editor/editor_rows.h"
#include "editor/editor_save_and_load.h"
#include "editor/editor_session.h"
#include "editor/editor_sheet.h"
#include "editor/editor_visualizer.h"
#include "editor/galaxy_parameter_visualizer.h"
#include "editor/planet_parameters_visualizer.h"
#include "persistence/authored_galaxy.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_controller.h"
#include "presentation/minimap_controller.h"
#include "presentation/minimap_viewport.h"
#include "presentation/star_field.h"
#include "presentation/ui_factory.h"
#include "presentation/ui_helper.h"
#include "world/picture_names.h"

namespace {

constexpr sf::Vec2 TopLeft{0.0f, 1.0f};
constexpr sf::Vec2 BottomLeft{0.0f, 0.0f};
constexpr sf::Vec2 Center{0.5f, 0.5f};
constexpr float TouchSize = UIFactory::TouchSize;
constexpr float PanelWidth = EditorLayout::PanelWidth;
constexpr float PanelHeadHeight = EditorLayout::PanelHeadHeight;
constexpr float MinimapSize = EditorLayout::MinimapSize;
constexpr float FontSize = UIFactory::BodyFontSize;
constexpr float MainCameraZ = -10.0f;
constexpr float StartingZoom = 1000.0f;
constexpr sf::Color SpaceColor{0.02f, 0.024f, 0.06f, 1.0f};
constexpr sf::Color ArmedTint{1.0f, 0.85f, 0.35f, 1.0f};
constexpr sf::Color PanelColor{0.05f, 0.06f, 0.13f, 1.0f};
constexpr sf::Color UnsavedColor{1.0f, 0.7f, 0.3f, 1.0f};

// Lights the palette button whose item is armed.
class PaletteButton : public sf::Behaviour {
public:
  explicit PaletteButton(const PaletteItem item) : item(item) {}
  void Update() override {
    const EditorController *controller = EditorController::Find();
    // The tint goes on the Image of this component's own object and is worked out anew at each
    // Update, so it follows the controller however the armed item came to change. White leaves the
    // picture's colours as they are.
    if (sf::Image *image = Object().Get<sf::Image>(); image != nullptr && controller != nullptr) {
      image->color = controller->Armed() == item ? ArmedTint : sf::Color::White();
    }
  }

private:
  PaletteItem item;
};

// The status lines: the unsaved mark and the controller's last message.
class EditorStatus : public sf::Behaviour {
public:
  // BuildStatus must set both labels before the first Update, which uses them unchecked once a
  // controller is found.
  sf::Label *unsaved = nullptr;
  sf::Label *message = nullptr;
  void Update() override {
    if (const EditorController *controller = EditorController::Find()) {
      unsaved->text = controller->IsUnsaved() ? "* unsaved changes" : "";
      message->text = controller->Message();
    }
  }
};

// Wraps the action in the click sound, so callers pass only what the button does. The sound starts
// before the action runs, and the action is moved into the button's own callback, which therefore
// owns whatever it captured.
sf::SceneObject &Button(sf::SceneObject &parent, const std::string &name, const UIPlacement &placement,
                        const std::string &text, std::function<void()> action) {
  sf::SceneObject &button = UIFactory::CreateButton(parent, name, placement, text, [action = std::move(action)] {
    AudioManager::Play(&AudioManager::PlayButtonClickShort);
    action();
  });
  button.Find("Text")->Get<sf::Label>()->fontSize = FontSize;
  // The pivot is the anchor point itself, so a button anchored at {0, 0} grows up and to the right
  // from that corner. BuildQuestion replaces this pivot on its two buttons after the call.
  button.Get<sf::RectTransform>()->pivot = placement.anchor;
  return button;
}

// Returns the minimap camera because its orthographicSize doubles as the galaxy's extent, which
// the save and drawing components need. The main camera is reached through
// CameraController::Main() instead.
sf::Camera &CreateCameras() {
  sf::SceneObject &object = sf::Scene::CreateRoot("Main Camera");
  object.SetPosition({0.0f, 0.0f, MainCameraZ});
  auto &camera = object.Add<sf::Camera>();
  camera.isMain = true;
  camera.orthographicSize = StartingZoom;
  camera.background = SpaceColor;
  object.Add<CameraController>();

  sf::SceneObject &minimap = sf::Scene::CreateRoot(UIHelper::MinimapCameraName);
  minimap.SetPosition({0.0f, 0.0f, MainCameraZ});
  auto &minimapCamera = minimap.Add<sf::Camera>();
  // The view is square to match the square minimap element, so one half height describes the whole
  // extent: a half height of 500 covers 1000 by 1000 world units.
  minimapCamera.fixedAspect = 1.0f;
  // Only objects on the Minimap layer appear here, which is why the visualizer moves its second
  // extent frame to that layer.
  minimapCamera.layers = {sf::Layer::Minimap};
  minimapCamera.depth = 1;
  minimapCamera.background = {0.01f, 0.012f, 0.03f, 1.0f};
  minimapCamera.orthographicSize = EditorController::NewGalaxyHalfHeight;
  return minimapCamera;
}

void BuildToolBar(sf::SceneObject &canvas, EditorController &controller, EditorLayout &layout) {
  sf::SceneObject &bar = canvas.CreateChild("ToolBar");
  bar.Add<sf::RectTransform>();
  layout.toolBar = &bar;
  UIFactory::AddImage(bar, PictureNames::White, PanelColor);
  // The frame covers the whole bar but is only decoration, so it must not take touches.
  UIFactory::AddImage(UIFactory::CreateFill(bar, "Frame"), PictureNames::Panel, sf::Color::White(), true).blocksTouches = false;
  // The callbacks hold the controller by reference. It sits on a root object of the same scene, so
  // it has to stay there as long as the buttons do.
  const std::pair<const char *, std::function<void()>> tools[] = {
      {"Undo", [&controller] { controller.Undo(); }},
      {"Redo", [&controller] { controller.Redo(); }},
      {"Delete", [&controller] { controller.DeleteSelected(); }},
      {"Duplicate", [&controller] { controller.DuplicateSelected(); }},
      {"Galaxies", [&controller] { controller.ShowGalaxies(); }},
      {"Save", [&controller] { controller.Save(); }},
      {"Test play", [&controller] { controller.TestPlay(); }},
      {"Exit", [&controller] { controller.Leave(); }},
  };
  for (const auto &[name, action] : tools) {
    // Every button starts at the bar's lower left corner with the same size, so they would lie on
    // top of each other until the layout places them. The order of this table is the order the
    // layout receives.
    layout.tools.push_back(&Button(bar, name, {{0.0f, 0.0f}, {}, {TouchSize, TouchSize}}, name, action));
  }
}

// Lists the three planet types, then the asteroid pictures, then the black hole. With five
// asteroid pictures, Palette0 to Palette2 are planets, Palette3 to Palette7 asteroids and Palette8
// the black hole. The editor's sprite names must be filled in before this runs.
void BuildPalette(sf::SceneObject &canvas, EditorController &controller, const EditorSaveAndLoad &editor,
                  EditorLayout &layout) {
  std::vector<std::pair<PaletteItem, std::string>> items;
  for (int type = 0; type < 3; ++type) {
    // One picture stands for each type: types 0, 1 and 2 ask for sprite indexes 0, 4 and 8.
    items.push_back({{PaletteItem::Kind::Planet, type}, EditorSaveAndLoad::PlanetSprite(type * 4, static_cast<PlanetType>(type))});
  }
  for (int i = 0; i < static_cast<int>(editor.asteroidSprites.size()); ++i) {
    items.push_back({{PaletteItem::Kind::Asteroid, i}, editor.asteroidSprites[static_cast<size_t>(i)]});
  }
  items.push_back({{PaletteItem::Kind::BlackHole, 0}, editor.blackHoleSprite});
  for (size_t i = 0; i < items.size(); ++i) {
    // Copied so that the callback can capture it by value; the items vector is gone when this
    // function returns.
    const PaletteItem item = items[i].first;
    sf::SceneObject &button = UIFactory::CreateIconButton(canvas, "Palette" + std::to_string(i), {TopLeft, {}, {TouchSize, TouchSize}},
                                                          items[i].second, [&controller, item] {
                                                            AudioManager::Play(&AudioManager::PlayButtonClickShort);
                                                            controller.PressPalette(item);
                                                          });
    button.Find("Icon")->SetLocalScale(1.4f);
    button.Add<PaletteButton>(item);
    layout.palette.push_back(&button);
  }
}

void BuildMinimap(sf::SceneObject &canvas, EditorLayout &layout) {
  sf::SceneObject &minimap = UIFactory::CreateElement(canvas, "Minimap", {BottomLeft, {}, {MinimapSize, MinimapSize}});
  layout.minimap = &minimap;
  minimap.Add<MinimapViewport>();
  sf::SceneObject &frame = UIFactory::CreateFill(minimap, "Frame");
  UIFactory::AddImage(frame, PictureNames::MinimapFrame, sf::Color::White(), true);
  sf::SceneObject &view = UIFactory::CreateElement(minimap, "CameraRect", {Center, {}, {MinimapSize, MinimapSize}});
  UIFactory::AddImage(view, PictureNames::White);
  // The rectangle follows the main camera, so CreateCameras must have run before the minimap is
  // built.
  view.Add<MinimapController>(CameraController::Main());
}

void BuildSidePanel(sf::SceneObject &canvas, EditorController &controller, EditorLayout &layout) {
  const float height = sf::Canvas::ReferenceHeight;
  sf::SceneObject &panel = UIFactory::CreateElement(canvas, "SidePanel", {BottomLeft, {}, {PanelWidth, height}});
  // Opaque, so the map's labels never show through the rows.
  UIFactory::AddImage(panel, PictureNames::White, PanelColor);
  UIFactory::AddImage(UIFactory::CreateFill(panel, "Frame"), PictureNames::Panel, sf::Color::White(), true).blocksTouches = false;
  sf::SceneObject &title = UIFactory::CreateLabel(panel, "Title", {{0.5f, 1.0f}, {0.0f, -10.0f}, {PanelWidth - 40.0f, 70.0f}}, "", 48.0f);
  title.Get<sf::RectTransform>()->pivot = {0.5f, 1.0f};
  // The list starts PanelHeadHeight below the panel's top, so taking off 10 more leaves a gap of
  // 10 units under it.
  const float listHeight = height - PanelHeadHeight - 10.0f;
  sf::SceneObject &list =
      UIFactory::CreateElement(panel, "List", {{0.5f, 1.0f}, {0.0f, -PanelHeadHeight}, {EditorRows::Width, listHeight}});
  list.Get<sf::RectTransform>()->pivot = {0.5f, 1.0f};
  auto &scroll = list.Add<sf::ScrollView>();
  // The rows' parent takes the name that ScrollView declares for its content. It hangs from the
  // top middle of the list, so rows run downwards from the top edge.
  sf::SceneObject &content =
      UIFactory::CreateElement(list, sf::ScrollView::ContentName, {{0.5f, 1.0f}, {}, {EditorRows::Width, listHeight}});
  content.Get<sf::RectTransform>()->pivot = {0.5f, 1.0f};
  auto &inspector = panel.Add<EditorPanel>();
  inspector.controller = &controller;
  inspector.content = &content;
  inspector.scrollView = &scroll;
  inspector.title = title.Get<sf::Label>();
  layout.panel = &panel;
  layout.list = &list;
}

// The status lines, from the top: the galaxy's name, its goal and size, the unsaved mark, and
// three lines of the last message. The layout gives them their room.
void BuildStatus(sf::SceneObject &canvas, EditorSaveAndLoad &editor, EditorLayout &layout) {
  sf::SceneObject &status = canvas.CreateChild("Status");
  status.Add<sf::RectTransform>();
  layout.status = &status;
  // Makes a label that fills a share of the status area, given by its lower left and upper right
  // corners from 0 to 1. The anchors alone set its extent, so the zero size adds nothing and the
  // labels follow when the layout resizes the area.
  const auto label = [&status](const std::string &name, const sf::Vec2 from, const sf::Vec2 to, const std::string &text) {
    sf::SceneObject &object = status.CreateChild(name);
    auto &area = object.Add<sf::RectTransform>();
    area.anchorMin = from;
    area.anchorMax = to;
    area.pivot = {0.0f, 0.0f};
    area.size = {0.0f, 0.0f};
    auto &shown = object.Add<sf::Label>();
    shown.text = text;
    shown.fontSize = FontSize;
    shown.align = sf::TextAlign::Left;
    shown.color = UIFactory::TextColor;
    // One line each, smaller in a narrow window rather than broken inside a word.
    shown.overflow = sf::TextOverflow::Shrink;
    shown.outline = true;
    return &shown;
  };
  auto &galaxy = canvas.Add<GalaxyParameterVisualizer>();
  galaxy.editorSaveAndLoad = &editor;
  // Six equal lines, counted from the bottom: the title spans 5/6 to 1, goal and size share 4/6 to
  // 5/6, the unsaved mark has 3/6 to 4/6, and the message the lower half.
  constexpr float line = 1.0f / 6.0f;
  galaxy.title = label("GalaxyTitle", {0.0f, 5.0f * line}, {1.0f, 1.0f}, "");
  label("GoalCaption", {0.0f, 4.0f * line}, {0.2f, 5.0f * line}, "Goal");
  galaxy.goal = label("GalaxyGoal", {0.2f, 4.0f * line}, {0.42f, 5.0f * line}, "");
  label("SizeCaption", {0.46f, 4.0f * line}, {0.66f, 5.0f * line}, "Size");
  galaxy.size = label("GalaxySize", {0.66f, 4.0f * line}, {1.0f, 5.0f * line}, "");
  auto &lines = canvas.Add<EditorStatus>();
  lines.unsaved = label("Unsaved", {0.0f, 3.0f * line}, {1.0f, 4.0f * line}, "");
  lines.unsaved->color = UnsavedColor;
  lines.message = label("Message", {0.0f, 0.0f}, {1.0f, 3.0f * line}, "");
  // The message may run over three lines, so it gives up the one-line shrinking set by the helper
  // and starts at the top, directly under the unsaved mark.
  lines.message->overflow = sf::TextOverflow::Fit;
  lines.message->verticalAlign = sf::TextVerticalAlign::Top;
}

// The question before unsaved changes are thrown away, over a shade that takes every touch.
void BuildQuestion(sf::SceneObject &canvas, EditorController &controller) {
  // The dialog is built once and reused: the controller's ask function sets the text and the
  // action, then shows it. Both answers hide it, and only Yes runs the action.
  sf::SceneObject &dialog = UIFactory::CreateFill(canvas, "Question");
  UIFactory::AddImage(dialog, PictureNames::White, {0.0f, 0.0f, 0.0f, 0.6f});
  sf::SceneObject &window = UIFactory::CreatePanel(dialog, "Window", {Center, {}, {860.0f, 400.0f}}, PictureNames::Window);
  sf::SceneObject &text = UIFactory::CreateLabel(window, "Text", {{0.5f, 1.0f}, {0.0f, -40.0f}, {780.0f, 180.0f}}, "", FontSize);
  text.Get<sf::RectTransform>()->pivot = {0.5f, 1.0f};
  text.Get<sf::Label>()->overflow = sf::TextOverflow::Fit;
  dialog.SetActive(false);
  sf::SceneObject *shade = &dialog;
  // Shared by the Yes button and the ask function, both of which outlive this call. Answering No
  // leaves the old action stored, but it cannot run, since the dialog is shown again only after
  // ask has replaced it.
  std::shared_ptr<std::function<void()>> pending = std::make_shared<std::function<void()>>();
  // In the window of 860 units the two buttons are centred at 215 and 645. At 340 wide they span
  // 45 to 385 and 475 to 815, which needs the pivot in their middle rather than at the anchor's
  // share.
  Button(window, "Confirm", {{0.25f, 0.0f}, {0.0f, 40.0f}, {340.0f, TouchSize}}, "Yes", [shade, pending] {
    shade->SetActive(false);
    // Calling an empty std::function throws, so a question asked without an action just closes.
    if (*pending) {
      (*pending)();
    }
  }).Get<sf::RectTransform>()->pivot = {0.5f, 0.0f};
  Button(window, "Cancel", {{0.75f, 0.0f}, {0.0f, 40.0f}, {340.0f, TouchSize}}, "No", [shade] { shade->SetActive(false); })
      .Get<sf::RectTransform>()
      ->pivot = {0.5f, 0.0f};
  sf::Label *question = text.Get<sf::Label>();
  controller.question = shade;
  controller.ask = [shade, pending, question](const std::string &text, std::function<void()> confirm) {
    question->text = text;
    *pending = std::move(confirm);
    shade->SetActive(true);
  };
}

} // namespace

void BuildEditorScreen() {
  AudioManager::AddToScreen();
  // This must come before anything reads or writes galaxies, because it puts the player's data
  // folder back. It also clears the mark of a test play, so the answer is kept for the message at
  // the end.
  const bool fromTestPlay = EditorSession::EndTestPlay();
  sf::Camera &minimapCamera = CreateCameras();

  sf::SceneObject &planets = sf::Scene::CreateRoot("Planets");
  planets.Add<PlanetParametersVisualizer>();
  sf::SceneObject &asteroids = sf::Scene::CreateRoot("Asteroids");
  sf::SceneObject &blackHoles = sf::Scene::CreateRoot("BlackHoles");

  // The name matters: EditorVisualizer::Find looks for a root object called exactly this and takes
  // its visualizer from it.
  sf::SceneObject &editorObject = sf::Scene::CreateRoot(EditorSaveAndLoad::ObjectName);
  auto &editor = editorObject.Add<EditorSaveAndLoad>();
  editor.planetsObject = &planets;
  editor.asteroidsObject = &asteroids;
  editor.blackHolesObject = &blackHoles;
  editor.minimapCamera = &minimapCamera;
  auto &visuals = editorObject.Add<EditorVisualizer>();
  visuals.editor = &editor;

  auto &controller = sf::Scene::CreateRoot(EditorController::ObjectName).Add<EditorController>();
  controller.editor = &editor;
  controller.visuals = &visuals;

  sf::SceneObject &canvas = UIFactory::CreateCanvas("EditorCanvas", 0);
  auto &layout = canvas.Add<EditorLayout>();
  BuildMinimap(canvas, layout);
  BuildToolBar(canvas, controller, layout);
  BuildPalette(canvas, controller, editor, layout);
  BuildSidePanel(canvas, controller, layout);
  BuildStatus(canvas, editor, layout);
  // The sheet and the question each fill the whole canvas and start hidden, so they are created
  // after the controls they cover.
  controller.sheet = &EditorSheet::Build(canvas);
  BuildQuestion(canvas, controller);
  // Runs the layout once by hand, after the builders have given it their objects, so the controls
  // have their places before the galaxy is opened.
  layout.Update();

  AuthoredGalaxy::MoveFromOldPlace();
  // Opening needs the editor, visuals, sheet and question set above. It also comes before the test
  // play message, so that its own message cannot replace that one, and before the star field,
  // which is measured from the minimap camera's view.
  controller.Open(EditorSession::OpenName);
  if (fromTestPlay) {
    controller.SetMessage("Back from the test play of " + editor.GalaxyName);
  }
  // The backdrop reaches well past any extent the author is likely to give.
  StarField::Build(UIHelper::MinimapCameraRect());
}
