/*
 * Turns pointer, key and button input on the editor screen into changes to the objects that editor
 * holds. An edit changes those objects first and then calls Commit, which puts a snapshot of the
 * screen into history; Undo and Redo bring a snapshot back through RestoreState. The selection,
 * the armed palette item and the grabbed object live on between frames. Saving passes from Save
 * through SaveQuestion to Write, with ask in between when there is a question. Opening another
 * galaxy, starting a new one and leaving go through AskIfUnsaved, and message holds the outcome.
 */
#include "editor/editor_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "editor/editor_save_and_load.h"
#include "editor/editor_session.h"
#include "editor/editor_sheet.h"
#include "editor/editor_visualizer.h"
#include "editor/planet_parameters.h"
#include "editor/planet_parameters_visualizer.h"
#include "editor/text_field.h"
#include "persistence/authored_galaxy.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_name.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "presentation/camera_controller.h"
#include "presentation/ui_helper.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/picture_names.h"

namespace {

// How far from a black hole's centre, in world units, a press still takes hold of it. The spacing
// of a duplicate uses BlackHole::Range instead.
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
  // Kept edits win over the name passed in. They are moved out and cleared here, so a later Open
  // goes by its name again.
  if (EditorSession::KeptEdits) {
    EditorSession::Kept kept = std::move(*EditorSession::KeptEdits);
    EditorSession::KeptEdits.reset();
    history = std::move(kept.history);
    savedName = kept.savedName;
    RestoreState(history.Current());
    // States in the history have an empty Pivot, so the view is kept apart from them and put back
    // here. Only x and y change; the camera keeps its z.
    if (sf::Camera *main = sf::Camera::Main()) {
      main->Object().SetPosition({kept.view.x, kept.view.y, main->Object().Position().z});
    }
    return;
  }
  if (name.empty() || TryOpen(name)) {
    if (name.empty()) {
      StartNew("");
    }
    return;
  }
  const AuthoredGalaxy::Found found = AuthoredGalaxy::FindDefinition(name);
  // TryOpen left its error in message and StartNew is about to overwrite it, so it is copied
  // first.
  const std::string failure = message;
  // A name that is nothing yet is the author's to take; a file that is there stays untouched.
  StartNew(found.definition || !found.failure.empty() ? "" : name);
  message = found.definition || !found.failure.empty() ? failure : failure + "; starting a new galaxy of that name";
}

// Load takes no name, so the new one is set on the editor beforehand and put back if loading
// fails. Until Load succeeds nothing else here is touched: the selection, problems, savedName and
// history still belong to the galaxy that was open.
bool EditorController::TryOpen(const std::string &name) {
  const std::string current = editor->GalaxyName;
  editor->GalaxyName = name;
  if (!editor->Load()) {
    editor->GalaxyName = current;
    message = editor->Message();
    return false;
  }
  // Stays empty for a galaxy that is not the author's own, so SaveQuestion does not take the first
  // save for a repeat of an earlier one.
  savedName = AuthoredGalaxy::FindOwn(name).definition ? editor->GalaxyName : std::string();
  armed.reset();
  Select(nullptr);
  problems.clear();
  history.Reset(CurrentState(), true);
  message = editor->Message();
  return true;
}

void EditorController::StartNew(const std::string &name) {
  editor->Clear();
  if (sf::Camera *main = sf::Camera::Main()) {
    main->Object().SetPosition({0.0f, 0.0f, main->Object().Position().z});
  }
  editor->minimapCamera->orthographicSize = NewGalaxyHalfHeight;
  editor->GalaxyName = name;
  if (name.empty()) {
    // The first free name, so a new galaxy never takes an earlier one's.
    for (int i = 1; editor->GalaxyName.empty(); ++i) {
      // With Galaxy1 and Galaxy2 taken, i reaches 3, the name becomes Galaxy3, and the loop ends
      // because GalaxyName is no longer empty.
      const std::string candidate = "Galaxy" + std::to_string(i);
      if (!AuthoredGalaxy::OwnNameLike(candidate) && !AuthoredGalaxy::IsShipped(candidate)) {
        editor->GalaxyName = candidate;
      }
    }
  }
  message = "New galaxy " + editor->GalaxyName;
  savedName.clear();
  armed.reset();
  Select(nullptr);
  problems.clear();
  // Comes last, so that the first history entry already holds the new name and the cleared screen.
  // It counts as unsaved from the start; AskIfUnsaved tells an untouched galaxy apart by its lack
  // of undo and redo steps.
  history.Reset(CurrentState(), false);
}

void EditorController::OpenAnother(const std::string &name) {
  AskIfUnsaved("Discard the unsaved changes and open " + name + "?", [this, name] { TryOpen(name); });
}

EditorState EditorController::CurrentState() const { return {editor->BuildDocument(), editor->ListEntry}; }

void EditorController::RestoreState(const EditorState &state) {
  // The selection is noted as a container and an index before Restore and looked up again
  // afterwards, so no object pointer has to stay valid across it.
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

// Gives the container's number and the index within it: the third asteroid is {1, 2}. The order
// planets, asteroids, black holes must match the array in RestoreState, or undo would select an
// object of another kind. Nothing selected, or an object outside the three containers, gives no
// slot.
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

// Takes the whole screen rather than a difference, so callers must finish their change before
// calling it. A change that ends in an equal state adds no undo step.
void EditorController::Commit() { history.Record(CurrentState()); }

void EditorController::Undo() {
  // With nothing left to undo the result is empty, and both the screen and the message stay as
  // they were.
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

// Looks for the nearest centre whose reach covers the point, in two passes. A planet that covers
// the point wins even if a black hole or an asteroid lies closer; those two kinds compete with
// each other in the second pass. Plain distance decides, not its share of the reach: 50 from a
// small planet beats 60 from a large one.
sf::SceneObject *EditorController::ObjectAt(const sf::Vec2 world) const {
  sf::SceneObject *best = nullptr;
  float bestDistance = 0.0f;
  const auto consider = [&](sf::SceneObject &object, const float reach) {
    const float distance = Distance(object, world);
    // The null test lets the first candidate in, since bestDistance starts at 0 and nothing could
    // be below it. On a tie the earlier object stays.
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

sf::SceneObject *EditorController::PlanetNamed(const std::string &name) const {
  // By name, not by path: a planet's name may hold a "/".
  for (sf::SceneObject *planet : editor->planetsObject->Children()) {
    if (planet->Name() == name) {
      return planet;
    }
  }
  return nullptr;
}

// Appends a number even when the base is free, so "Planet" gives "Planet 1", and duplicating
// "Planet 1" gives "Planet 1 1". The loop ends because only finitely many names are in use.
std::string EditorController::UniquePlanetName(const std::string &base) const {
  for (int i = 1;; ++i) {
    const std::string name = base + " " + std::to_string(i);
    if (PlanetNamed(name) == nullptr) {
      return name;
    }
  }
}

void EditorController::PressPalette(const PaletteItem item) {
  // Both kind and index must match, so pressing a different item arms that one instead. With
  // nothing armed the comparison is false.
  if (armed == item) {
    armed.reset();
    Select(&Add(item, ViewCenter()));
    Commit();
    message = "Added";
    return;
  }
  armed = item;
  message = "Tap the map to place it, or press it again to place it at the centre";
}

// Creates the object and puts it into its container, but neither selects nor commits; the callers
// do both, so that placing an object is one undo step.
sf::SceneObject &EditorController::Add(const PaletteItem item, const sf::Vec2 position) {
  if (item.kind == PaletteItem::Kind::Planet) {
    SaveData::Planet planet;
    planet.Name = UniquePlanetName("Planet");
    planet.Type = item.index;
    planet.Position = position;
    planet.Radius = Planet::DefaultRadius;
    // Counted before the new planet joins the container: the first planet gets picture 0, the next
    // 1, and after the last picture it starts again at 0.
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
  // Deselects before destroying, so neither selected nor visuals is left pointing at the object.
  // It has to be gone before Commit, or the snapshot would still contain it.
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
  // The copy is made from the document's data, not from the scene object. A planet is found there
  // by its name, which Add and RenameSelected keep unique; an asteroid is found by its sibling
  // index, which relies on the document listing asteroids in the container's order.
  const SaveData::Galaxy document = editor->BuildDocument();
  const sf::Vec2 at = object->Position().XY();
  sf::SceneObject *copy = nullptr;
  if (const PlanetParameters *parameters = object->Get<PlanetParameters>()) {
    for (const SaveData::Planet &planet : document.Planets) {
      if (planet.Name == object->Name()) {
        SaveData::Planet twin = planet;
        twin.Name = UniquePlanetName(planet.Name);
        // Two equal circles touch when their centres are 2 reaches apart, so at 2.5 the copy
        // leaves a gap of half a reach. With a reach of 100 it lands 250 to the right.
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
  const sf::SceneObject *other = PlanetNamed(name);
  // A planet may be given the name it already has; this returns true, and Commit finds nothing to
  // record.
  if (other != nullptr && other != object) {
    message = "Another planet is already named " + name;
    return false;
  }
  object->SetName(name);
  Commit();
  return true;
}

// The order of the checks matters. The name last opened or saved here asks nothing, so repeated
// saves go straight through. The author's own galaxies come before the shipped ones, so a name
// found in both gets the question about replacing a file.
std::string EditorController::SaveQuestion() const {
  const std::string &name = editor->GalaxyName;
  if (!savedName.empty() && SameFileName(name, savedName)) {
    return {};
  }
  if (const std::optional<std::string> own = AuthoredGalaxy::OwnNameLike(name)) {
    return "You already have a galaxy named " + *own + ". Replace it with this one? Its present version is kept as " +
           AuthoredGalaxy::BackupPath(*own) + ".";
  }
  if (AuthoredGalaxy::IsShipped(name)) {
    return name + " is a galaxy of the game. Saving makes a copy of your own named " + name +
           "; the game's " + name + " stays as it is.";
  }
  return {};
}

// When a question is needed this returns false at once, and the writing happens later, if the
// author confirms. False therefore means "not written yet" as well as "failed"; message tells of a
// failure.
bool EditorController::Save() {
  if (const std::string problem = GalaxyNameProblem(editor->GalaxyName); !problem.empty()) {
    message = "Cannot save the galaxy: " + problem;
    return false;
  }
  const std::string question = SaveQuestion();
  if (question.empty() || !ask) {
    return Write();
  }
  ask(question, [this] { Write(); });
  return false;
}

bool EditorController::Write() {
  const bool saved = editor->Save();
  message = editor->Message();
  if (!saved) {
    return false;
  }
  // Reached only after a successful write, so a failed save leaves both the remembered name and
  // the saved mark alone.
  savedName = editor->GalaxyName;
  // Commit goes before MarkSaved so that the mark lands on the state as it stands after writing.
  // If that equals the current entry, no undo step is added.
  Commit();
  history.MarkSaved();
  // The check follows the save and does not prevent it: a galaxy with problems is still written,
  // and its problems are then listed.
  Check();
  if (!problems.empty()) {
    message += "; " + std::to_string(problems.size()) + (problems.size() == 1 ? " problem" : " problems");
    ShowProblems();
  }
  return true;
}

void EditorController::Check() {
  // Checks the text that WriteGalaxy produces, not the scene objects, so the reported fields carry
  // the document's list indices, which SelectProblem turns back into objects.
  problems = CheckGalaxyDocument(WriteGalaxy(editor->BuildDocument(), JsonLayout::Indented), EditedFilePath(editor->GalaxyName));
}

void EditorController::SaveAs() {
  // Shared by the field and the button, whose callbacks run after this method has returned. The
  // galaxy keeps its old name until Save is pressed.
  const auto name = std::make_shared<std::string>(editor->GalaxyName);
  sheet->Show("Save as", [this, name](EditorRows &rows) {
    rows.Text("Name", [name] { return *name; },
              [name](const std::string &typed) {
                *name = typed;
                return true;
              });
    rows.Button("Save", [this, name] {
      // Hidden before saving, because Write may open the list of problems in this same sheet, and
      // hiding afterwards would close it.
      sheet->Hide();
      editor->GalaxyName = *name;
      Commit();
      Save();
    });
  });
}

void EditorController::ShowGalaxies() {
  sheet->Show("Galaxies", [this](EditorRows &rows) {
    rows.Button("New galaxy", [this] {
      sheet->Hide();
      NewGalaxy();
    });
    rows.Button("Save as", [this] { SaveAs(); });
    rows.Heading("Your galaxies");
    const std::vector<GalaxyList::Galaxy> own = AuthoredGalaxy::List();
    if (own.empty()) {
      rows.Heading("None yet: Save puts the galaxy here");
    }
    for (const GalaxyList::Galaxy &entry : own) {
      // Copied for the callbacks, which run when the list that entry refers to is gone.
      const std::string name = entry.Name;
      rows.Entry(
          name,
          [this, name] {
            sheet->Hide();
            OpenAnother(name);
          },
          "Delete", [this, name] { DeleteGalaxy(name); });
    }
    rows.Heading("The game's galaxies, to open as a copy");
    for (const GalaxyList::Galaxy &entry : AuthoredGalaxy::Shipped()) {
      const std::string name = entry.Name;
      rows.Button(name, [this, name] {
        sheet->Hide();
        OpenAnother(name);
      });
    }
  });
}

void EditorController::DeleteGalaxy(const std::string &name) {
  const auto remove = [this, name] {
    const std::string failure = AuthoredGalaxy::Remove(name);
    message = failure.empty() ? "Deleted the galaxy " + name : failure;
    // The deleted galaxy may still be on screen. Forgetting its name stops SaveQuestion from
    // treating it as already saved under that name.
    if (failure.empty() && SameFileName(name, savedName)) {
      savedName.clear();
    }
    // Shows the list again, built from the files as they now are, also after a failure.
    ShowGalaxies();
  };
  if (!ask) {
    remove();
    return;
  }
  ask("Delete your galaxy " + name + "? Its file and its progress are removed for good.", remove);
}

void EditorController::ShowProblems() {
  sheet->Show(std::to_string(problems.size()) + (problems.size() == 1 ? " problem" : " problems") + " in " + editor->GalaxyName,
              [this](EditorRows &rows) {
                for (const GalaxyProblem &problem : problems) {
                  rows.Button((problem.field.empty() ? "" : problem.field + ": ") + problem.reason,
                              [this, problem] { SelectProblem(problem); });
                }
              });
}

// Finds the object from the start of the problem's field. "Asteroids[4]" matches the second
// prefix, strtoul reads 4 and stops at the bracket, and the fifth asteroid is selected and
// centred. An index past the end clears the selection but still shows the reason, and so does a
// field outside the three lists.
void EditorController::SelectProblem(const GalaxyProblem &problem) {
  sheet->Hide();
  const std::pair<const char *, sf::SceneObject *> lists[] = {
      {"Planets[", editor->planetsObject}, {"Asteroids[", editor->asteroidsObject}, {"BlackHoles[", editor->blackHolesObject}};
  for (const auto &[prefix, container] : lists) {
    const std::string_view start(prefix);
    if (problem.field.rfind(start, 0) != 0) {
      continue;
    }
    const size_t index = std::strtoul(problem.field.c_str() + start.size(), nullptr, 10);
    sf::SceneObject *object = index < container->ChildCount() ? container->Child(index) : nullptr;
    Select(object);
    if (sf::Camera *main = sf::Camera::Main(); main != nullptr && object != nullptr) {
      main->Object().SetPosition({object->Position().x, object->Position().y, main->Object().Position().z});
    }
    message = problem.reason;
    return;
  }
  Select(nullptr);
  message = problem.field + ": " + problem.reason;
}

void EditorController::AskIfUnsaved(const std::string &question, std::function<void()> action) {
  // A new galaxy nobody has touched yet has nothing to lose.
  const bool edited = history.CanUndo() || history.CanRedo();
  // Right after StartNew the galaxy is unsaved but has no steps, so the action runs without
  // asking. One edit that was then undone leaves a redo step, so the question does appear.
  if (!history.IsUnsaved() || !edited || !ask) {
    action();
    return;
  }
  ask(question, std::move(action));
}

void EditorController::NewGalaxy() {
  AskIfUnsaved("Discard the unsaved changes and start a new galaxy?", [this] { StartNew(""); });
}

void EditorController::TestPlay() {
  const SaveData::Galaxy document = editor->BuildDocument();
  const std::string text = WriteGalaxy(document, JsonLayout::Indented);
  // Run before the tests below, so that ShowProblems lists the findings for this state. The
  // findings alone do not stop the play; only a failed read or a missing home does.
  Check();
  const GalaxySaveAndLoad reader;
  const ReadResult<SaveData::Galaxy> read = reader.Read(text, EditedFilePath(editor->GalaxyName));
  // Without a planet of the player's the galaxy screen would open on nothing.
  const bool hasHome = std::any_of(document.Planets.begin(), document.Planets.end(), [](const SaveData::Planet &planet) {
    return planet.Owner == static_cast<int>(Owner::Player);
  });
  if (!read.Ok() || !hasHome) {
    message = "Cannot test play: " + (read.Ok() ? std::string("no planet is owned by the player") : read.error);
    ShowProblems();
    return;
  }
  const sf::Camera *main = sf::Camera::Main();
  // Takes along the same three things that Open puts back from KeptEdits: the history with its
  // saved mark, the saved name and the view.
  EditorSession::StartTestPlay(editor->GalaxyName, text,
                               {history, savedName, main != nullptr ? main->Object().Position().XY() : sf::Vec2{}});
}

void EditorController::Leave() {
  AskIfUnsaved("Leave the editor without saving?", [] {
    if (!EditorSession::ExitScreen.empty() && sf::Screens::IsRegistered(EditorSession::ExitScreen)) {
      sf::Screens::Load(EditorSession::ExitScreen);
    } else {
      sf::Engine::RequestQuit();
    }
  });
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
  // The handler captures this controller, so OnDestroy has to take it away again. It returns true
  // once Leave has taken over the closing.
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
  // Keys belong to a focused text field, an open question or the sheet first. Otherwise Delete
  // pressed while typing a name would remove the selected planet.
  if (TextField::Focused() != nullptr || (shade != nullptr && shade->ActiveSelf()) || (sheet && sheet->Shown())) {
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

// Follows one press through its frames: the press notes what lies under it, holding moves that
// object, and the release decides between a finished drag, a placement and a selection.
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
        // Keeps the grabbed spot under the pointer. For an object at (100, 50) pressed at (90, 45)
        // the offset is (10, 5), so moving the pointer to (200, 45) puts it at (210, 50) instead
        // of jumping its centre to the pointer.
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
  // Committed on release and not on each frame, so a whole drag is a single undo step.
  if (moved) {
    Commit();
    message = "Moved " + object->Name();
  } else if (tap && armed) {
    const PaletteItem item = *armed;
    // Only a tap uses up the armed item; panning the map in between leaves it armed.
    armed.reset();
    Select(&Add(item, PointerWorld()));
    Commit();
    message = "Added";
  } else if (tap) {
    Select(ObjectAt(PointerWorld()));
  }
  grabbed = nullptr;
  moved = false;
  // A press on an object or on the UI had switched panning off, so each release switches it on
  // again.
  SetMapPanning(true);
}
