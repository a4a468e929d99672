#pragma once
// The author's hands on the editor screen: the palette, tap to select, drag to move, delete,
// duplicate, undo and redo, open, save and save as, the checker's problems, the test play, and
// the questions before changes would be lost or a file replaced. Every edit goes through Commit,
// which records it for undo.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/edit_history.h"
#include "persistence/galaxy_checker.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/types.h"

class EditorSaveAndLoad;
class EditorSheet;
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
  // The window of the lists: galaxies to open, problems, the name to save under.
  sf::Ref<EditorSheet> sheet;
  // The question asked before changes are thrown away: text and the two buttons' actions.
  std::function<void(const std::string &question, std::function<void()> confirm)> ask;
  // The question's shade; while it shows, keys wait for the answer.
  sf::ObjectRef question;

  static EditorController *Find();

  // Opens the named galaxy (the author's file or the shipped one) as the screen starts. A name
  // that is no galaxy yet starts a new galaxy of that name; a file that does not read is not
  // opened: its error shows over a new galaxy of another name, so it is never replaced unasked.
  void Open(const std::string &name);
  // Opens another galaxy in place of this one, asking first when there are unsaved changes; a
  // galaxy that does not read leaves this one as it is.
  void OpenAnother(const std::string &name);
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

  // Saves under the galaxy's name, asking first when that name is another galaxy of the author's
  // or a shipped one's; then checks it and lists its problems. True when written at once.
  bool Save();
  // The question to ask before saving under the galaxy's name; empty when there is none.
  std::string SaveQuestion() const;
  // The window asking for the name to save under.
  void SaveAs();
  // The window of the galaxies to open or copy, with "New galaxy" and "Save as" on top.
  void ShowGalaxies();
  // Deletes a galaxy of the author's, after asking.
  void DeleteGalaxy(const std::string &name);
  void NewGalaxy();
  // Plays what is on screen, unless the game could not load it; the problems are listed then.
  void TestPlay();
  void Leave();

  // What the checker found at the last save or test play.
  const std::vector<GalaxyProblem> &Problems() const { return problems; }
  void ShowProblems();
  // Selects the planet, belt or black hole that a problem names, and brings it into view.
  void SelectProblem(const GalaxyProblem &problem);

  const std::string &Message() const { return message; }
  void SetMessage(std::string text) { message = std::move(text); }

  // The object under a world point, planets first; none when the point is on empty space.
  sf::SceneObject *ObjectAt(sf::Vec2 world) const;
  std::string UniquePlanetName(const std::string &base) const;
  sf::SceneObject *PlanetNamed(const std::string &name) const;

private:
  bool TryOpen(const std::string &name);
  void StartNew(const std::string &name);
  bool Write();
  void Check();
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
  // The author's galaxy that the screen holds, once opened or saved: saving under its name asks
  // nothing.
  std::string savedName;
  std::vector<GalaxyProblem> problems;
};
