#pragma once
// The author's hands on the editor screen: the palette, tap to select, drag to move, delete,
// duplicate, undo and redo, save and load, the test play, and the question before changes
// would be lost. Every edit goes through Commit, which records it for undo.
#include <functional>
#include <optional>
#include <string>

#include "editor/edit_history.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/types.h"

class EditorSaveAndLoad;
class EditorVisualizer;

// What the palette adds.
struct PaletteItem {
  enum class Kind { Planet, Asteroid, BlackHole };
  Kind kind = Kind::Planet;
  // The planet type, or the belt's picture index.
  int index = 0;

  bool operator==(const PaletteItem &) const = default;
};

class EditorController : public sf::Behaviour {
public:
  static constexpr const char *ObjectName = "EditorController";
  static constexpr float NewGalaxyHalfHeight = 2400.0f;

  sf::Ref<EditorSaveAndLoad> editor;
  sf::Ref<EditorVisualizer> visuals;
  // The question asked before changes are thrown away: text and the two buttons' actions.
  std::function<void(const std::string &question, std::function<void()> confirm)> ask;
  // The question's shade; while it shows, keys wait for the answer.
  sf::ObjectRef question;

  static EditorController *Find();

  // Opens the named galaxy (the author's file or the shipped one), or a new one when the name is
  // empty or there is no such galaxy yet.
  void Open(const std::string &name);
  void Update() override;
  // Closing the window asks first too, while this editor is on screen.
  void Start() override;
  void OnDestroy() override;

  // A palette button: the first press arms the item and the next tap on the map places it there;
  // pressing the armed item again places it at the view's centre.
  void PressPalette(PaletteItem item);
  const std::optional<PaletteItem> &Armed() const { return armed; }
  sf::SceneObject &Add(PaletteItem item, sf::Vec2 position);

  void Select(sf::SceneObject *object);
  sf::SceneObject *Selected() const { return selected.Get(); }
  void DeleteSelected();
  void DuplicateSelected();
  // Gives the selected planet a new name; false when the name is empty or taken.
  bool RenameSelected(const std::string &name);

  // Records the screen's state after an edit.
  void Commit();
  void Undo();
  void Redo();
  bool IsUnsaved() const { return history.IsUnsaved(); }

  bool Save();
  // Reads the galaxy named in the settings again, asking first when there are unsaved changes.
  void Load();
  void NewGalaxy();
  void TestPlay();
  void Leave();

  const std::string &Message() const { return message; }
  void SetMessage(std::string text) { message = std::move(text); }

  // The object under a world point, planets first; none when the point is on empty space.
  sf::SceneObject *ObjectAt(sf::Vec2 world) const;
  std::string UniquePlanetName(const std::string &base) const;

private:
  EditorState CurrentState() const;
  void RestoreState(const EditorState &state);
  void AskIfUnsaved(const std::string &question, std::function<void()> action);
  void HandleKeys();
  void HandlePointer();
  void SetMapPanning(bool enabled) const;
  sf::Vec2 ViewCenter() const;
  sf::Vec2 PointerWorld() const;
  // Where the selection sits among the authored objects, to find it again after undo.
  std::optional<std::pair<int, size_t>> SelectionSlot() const;

  EditHistory history;
  sf::ObjectRef selected;
  std::optional<PaletteItem> armed;
  sf::ObjectRef grabbed;
  sf::Vec2 grabOffset;
  bool moved = false;
  std::string message;
};
