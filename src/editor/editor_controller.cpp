#include "editor/editor_controller.h"

#include <cmath>
#include "editor/planet_parameters_visualizer.h"
#include "world/picture_names.h"

#include "editor/editor_save_and_load.h"
#include "editor/editor_session.h"
#include "editor/editor_visualizer.h"
#include "editor/planet_parameters.h"
#include "editor/text_field.h"
#include "persistence/authored_galaxy.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "presentation/camera_controller.h"
#include "presentation/ui_helper.h"
#include "world/asteroid.h"
#include "world/black_hole.h"

namespace {

constexpr float BlackHoleGrabRadius = 120.0f;
// A duplicate lands beside its original, clear of it.
constexpr float DuplicateSpacing = 2.5f;

float Distance(const sf::SceneObject &object, const sf::Vec2 world) {
  return sf::Vec2::Distance(object.Position().XY(), world);
}

} // namespace

EditorController *EditorController::Find() {
  sf::SceneObject *object = sf::Scene::Find(std::string("/") + ObjectName);
  return object != nullptr ? object->Get<EditorController>() : nullptr;
}

void EditorController::Open(const std::string &name) {
  editor->GalaxyName = name;
  if (!name.empty() && editor->Load()) {
    message = editor->Message();
    history.Reset(CurrentState(), true);
    return;
  }
  const std::string missing = editor->Message();
  editor->Clear();
  if (sf::Camera *main = sf::Camera::Main()) {
    main->Object().SetPosition({0.0f, 0.0f, main->Object().Position().z});
  }
  editor->minimapCamera->orthographicSize = NewGalaxyHalfHeight;
  if (name.empty()) {
    // The first free name, so a new galaxy never overwrites an earlier one.
    for (int i = 1;; ++i) {
      const std::string candidate = "Galaxy" + std::to_string(i);
      if (!AuthoredGalaxy::FindDefinition(candidate)) {
        editor->GalaxyName = candidate;
        break;
      }
    }
    message = "New galaxy " + editor->GalaxyName;
  } else {
    editor->GalaxyName = name;
    message = missing + "; starting a new galaxy of that name";
  }
  selected = nullptr;
  history.Reset(CurrentState(), false);
}

EditorState EditorController::CurrentState() const { return {editor->BuildDocument(), editor->ListEntry}; }

void EditorController::RestoreState(const EditorState &state) {
  const std::optional<std::pair<int, size_t>> slot = SelectionSlot();
  editor->Restore(state.galaxy);
  editor->ListEntry = state.listEntry;
  selected = nullptr;
  if (slot) {
    sf::SceneObject *containers[] = {editor->planetsObject, editor->asteroidsObject, editor->blackHolesObject};
    selected = containers[slot->first]->Child(slot->second);
  }
  if (visuals) {
    visuals->selected = selected;
  }
}

std::optional<std::pair<int, size_t>> EditorController::SelectionSlot() const {
  const sf::SceneObject *object = selected.Get();
  if (object == nullptr) {
    return std::nullopt;
  }
  const sf::SceneObject *containers[] = {editor->planetsObject, editor->asteroidsObject, editor->blackHolesObject};
  for (int i = 0; i < 3; ++i) {
    if (object->Parent() == containers[i]) {
      return std::pair{i, object->SiblingIndex()};
    }
  }
  return std::nullopt;
}

void EditorController::Commit() { history.Record(CurrentState()); }

void EditorController::Undo() {
  if (const std::optional<EditorState> state = history.Undo()) {
    RestoreState(*state);
    message = "Undone";
  }
}

void EditorController::Redo() {
  if (const std::optional<EditorState> state = history.Redo()) {
    RestoreState(*state);
    message = "Redone";
  }
}

void EditorController::Select(sf::SceneObject *object) {
  selected = object;
  if (visuals) {
    visuals->selected = object;
  }
}

sf::SceneObject *EditorController::ObjectAt(const sf::Vec2 world) const {
  sf::SceneObject *best = nullptr;
  float bestDistance = 0.0f;
  const auto consider = [&](sf::SceneObject &object, const float reach) {
    const float distance = Distance(object, world);
    if (distance <= reach && (best == nullptr || distance < bestDistance)) {
      best = &object;
      bestDistance = distance;
    }
  };
  for (sf::SceneObject *planet : editor->planetsObject->Children()) {
    if (const PlanetParameters *parameters = planet->Get<PlanetParameters>()) {
      consider(*planet, parameters->Radius * Planet::Size);
    }
  }
  if (best != nullptr) {
    return best;
  }
  for (sf::SceneObject *blackHole : editor->blackHolesObject->Children()) {
    consider(*blackHole, BlackHoleGrabRadius);
  }
  for (sf::SceneObject *asteroid : editor->asteroidsObject->Children()) {
    consider(*asteroid, Asteroid::Range);
  }
  return best;
}

std::string EditorController::UniquePlanetName(const std::string &base) const {
  for (int i = 1;; ++i) {
    const std::string name = base + " " + std::to_string(i);
    if (editor->planetsObject->Find(name) == nullptr) {
      return name;
    }
  }
}

void EditorController::PressPalette(const PaletteItem item) {
  if (armed == item) {
    armed.reset();
    Select(&Add(item, ViewCenter()));
    Commit();
    return;
  }
  armed = item;
  message = "Tap the map to place it, or press it again to place it at the centre";
}

sf::SceneObject &EditorController::Add(const PaletteItem item, const sf::Vec2 position) {
  if (item.kind == PaletteItem::Kind::Planet) {
    SaveData::Planet planet;
    planet.Name = UniquePlanetName("Planet");
    planet.Type = item.index;
    planet.Position = position;
    planet.Radius = Planet::DefaultRadius;
    planet.SpriteIndex = static_cast<int>(editor->planetsObject->ChildCount()) % PictureNames::PlanetSpriteCount;
    sf::SceneObject &object = editor->LoadPlanet(planet);
    object.SetParent(editor->planetsObject, true);
    if (auto *labels = editor->planetsObject->Get<PlanetParametersVisualizer>()) {
      labels->AddUIElements();
    }
    return object;
  }
  if (item.kind == PaletteItem::Kind::Asteroid) {
    sf::SceneObject &object = editor->LoadAsteroid({false, position, item.index, 0.0f});
    object.SetParent(editor->asteroidsObject, true);
    return object;
  }
  sf::SceneObject &object = editor->LoadBlackHole({false, position});
  object.SetParent(editor->blackHolesObject, true);
  return object;
}

void EditorController::DeleteSelected() {
  sf::SceneObject *object = selected.Get();
  if (object == nullptr) {
    return;
  }
  Select(nullptr);
  sf::Scene::DestroyImmediate(object);
  Commit();
  message = "Deleted";
}

void EditorController::DuplicateSelected() {
  const sf::SceneObject *object = selected.Get();
  if (object == nullptr) {
    return;
  }
  const SaveData::Galaxy document = editor->BuildDocument();
  const sf::Vec2 at = object->Position().XY();
  sf::SceneObject *copy = nullptr;
  if (const PlanetParameters *parameters = object->Get<PlanetParameters>()) {
    for (const SaveData::Planet &planet : document.Planets) {
      if (planet.Name == object->Name()) {
        SaveData::Planet twin = planet;
        twin.Name = UniquePlanetName(planet.Name);
        twin.Position = {at.x + DuplicateSpacing * parameters->Radius * Planet::Size, at.y};
        copy = &editor->LoadPlanet(twin);
        copy->SetParent(editor->planetsObject, true);
        editor->planetsObject->Get<PlanetParametersVisualizer>()->AddUIElements();
        break;
      }
    }
  } else if (object->Parent() == editor->asteroidsObject) {
    const SaveData::Asteroid &asteroid = document.Asteroids[object->SiblingIndex()];
    copy = &editor->LoadAsteroid({false, {at.x + DuplicateSpacing * Asteroid::Range, at.y}, asteroid.SpriteIndex,
                                  asteroid.Rotation});
    copy->SetParent(editor->asteroidsObject, true);
  } else {
    copy = &editor->LoadBlackHole({false, {at.x + DuplicateSpacing * BlackHole::Range, at.y}});
    copy->SetParent(editor->blackHolesObject, true);
  }
  Select(copy);
  Commit();
  message = "Duplicated";
}

bool EditorController::RenameSelected(const std::string &name) {
  sf::SceneObject *object = selected.Get();
  if (object == nullptr || object->Get<PlanetParameters>() == nullptr) {
    return false;
  }
  if (name.empty()) {
    message = "A planet needs a name";
    return false;
  }
  const sf::SceneObject *other = editor->planetsObject->Find(name);
  if (other != nullptr && other != object) {
    message = "Another planet is already named " + name;
    return false;
  }
  object->SetName(name);
  Commit();
  return true;
}

bool EditorController::Save() {
  const bool saved = editor->Save();
  message = editor->Message();
  if (saved) {
    Commit();
    history.MarkSaved();
  }
  return saved;
}

void EditorController::AskIfUnsaved(const std::string &question, std::function<void()> action) {
  if (!history.IsUnsaved() || !ask) {
    action();
    return;
  }
  ask(question, std::move(action));
}

void EditorController::Load() {
  const std::string name = editor->GalaxyName;
  AskIfUnsaved("Discard the unsaved changes and load " + name + "?", [this, name] {
    editor->GalaxyName = name;
    if (editor->Load()) {
      Select(nullptr);
      history.Reset(CurrentState(), true);
    }
    message = editor->Message();
  });
}

void EditorController::NewGalaxy() {
  AskIfUnsaved("Discard the unsaved changes and start a new galaxy?", [this] { Open(""); });
}

void EditorController::TestPlay() {
  if (Save()) {
    EditorSession::StartTestPlay(editor->GalaxyName, UIHelper::GetEditorFilePath(editor->GalaxyName));
  }
}

void EditorController::Leave() {
  AskIfUnsaved("Leave the editor without saving?", [] { sf::Engine::RequestQuit(); });
}

sf::Vec2 EditorController::ViewCenter() const {
  const sf::Camera *main = sf::Camera::Main();
  return main != nullptr ? main->Object().Position().XY() : sf::Vec2{};
}

sf::Vec2 EditorController::PointerWorld() const {
  const sf::Camera *main = sf::Camera::Main();
  return main != nullptr ? main->ScreenToWorld(sf::Input::State().pointerPosition) : sf::Vec2{};
}

void EditorController::SetMapPanning(const bool enabled) const {
  if (CameraController *camera = CameraController::Main()) {
    camera->SetEnabled(enabled);
  }
}

void EditorController::Update() {
  if (!editor) {
    return;
  }
  HandleKeys();
  HandlePointer();
}

void EditorController::Start() {
  sf::Engine::SetCloseHandler([this] {
    if (!history.IsUnsaved()) {
      return false;
    }
    Leave();
    return true;
  });
}

void EditorController::OnDestroy() { sf::Engine::SetCloseHandler({}); }

void EditorController::HandleKeys() {
  const sf::InputState &input = sf::Input::State();
  const sf::SceneObject *shade = question.Get();
  if (TextField::Focused() != nullptr || (shade != nullptr && shade->ActiveSelf())) {
    return;
  }
  const sf::KeyPresses &keys = input.keys;
  if (keys.deleteKey) {
    DeleteSelected();
  }
  if (keys.undo) {
    Undo();
  }
  if (keys.redo) {
    Redo();
  }
  if (keys.save) {
    Save();
  }
  if (input.backPressed) {
    Leave();
  }
}

void EditorController::HandlePointer() {
  const sf::InputState &input = sf::Input::State();
  if (input.pointerPressed) {
    moved = false;
    grabbed = nullptr;
    if (!sf::Input::PressStartedOverUI()) {
      const sf::Vec2 world = PointerWorld();
      sf::SceneObject *object = ObjectAt(world);
      grabbed = object;
      if (object != nullptr) {
        grabOffset = object->Position().XY() - world;
      }
    }
    // The map pans only under a press on empty space.
    SetMapPanning(!sf::Input::PressStartedOverUI() && grabbed.Get() == nullptr);
  }
  sf::SceneObject *object = grabbed.Get();
  if (input.pointerHeld && object != nullptr && !sf::Input::MultiTouch() && sf::Input::PressIsDrag()) {
    const sf::Vec2 at = PointerWorld() + grabOffset;
    object->SetPosition({at.x, at.y, object->Position().z});
    if (!moved) {
      Select(object);
    }
    moved = true;
  }
  if (!input.pointerReleased) {
    return;
  }
  const bool tap = !sf::Input::PressIsDrag() && !sf::Input::MultiTouch() && !sf::Input::PressStartedOverUI();
  if (moved) {
    Commit();
    message = "Moved " + object->Name();
  } else if (tap && armed) {
    const PaletteItem item = *armed;
    armed.reset();
    Select(&Add(item, PointerWorld()));
    Commit();
    message = "Added";
  } else if (tap) {
    Select(ObjectAt(PointerWorld()));
  }
  grabbed = nullptr;
  moved = false;
  SetMapPanning(true);
}
