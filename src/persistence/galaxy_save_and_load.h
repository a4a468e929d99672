#pragma once
// Moves a galaxy between its document and the live objects of the galaxy screen: loads or resumes
// it when the screen starts, writes the progress file at every turn end, and tells the menu how
// far a progress file has got. Sits on the screen's object "GalaxySaveAndLoad".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "galaxy/progress_saver.h"
#include "persistence/read_result.h"
#include "persistence/save_data.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/vec.h"

class GalaxyManager;

class GalaxySaveAndLoad : public sf::Behaviour, public IProgressSaver {
public:
  static constexpr std::string_view OldestCompatibleVersion = "1.0.6";
  static constexpr const char *ObjectName = "GalaxySaveAndLoad";
  // The loader of the galaxy screen shown now, if any.
  static GalaxySaveAndLoad *OnScreen();

  GalaxySaveAndLoad();

  // The version documents are compared with and written as; the application's own.
  std::string applicationVersion;

  // The start of the galaxy screen: added after the galaxy controller's set-up and before its
  // start step, it loads the handed-over text or resumes the galaxy in memory.
  void Awake() override;

  // The running galaxy, compact, into its progress file at once; the turn end spreads the same
  // save over frames (below). The previous progress file is kept as NAME_save.bak.json when it
  // reads back as a document, and as NAME_save.new.json when it is of a newer version. Empty when
  // the progress is saved, else why not, in the player's words ("disk full"); where the store
  // answers later (a browser), only a write that failed at once is known here.
  std::string Save();
  // The same save spread over the next three frames, so that no frame of the turn end carries all
  // of it: the document is taken at once, its text made in the next frame, the backup kept in the
  // one after and the file written in the third, then onDone hears what Save would have returned,
  // once the store has kept the file. A save still under way is finished at once by the next
  // save, by RemoveProgress, when the page must flush and when the saver goes (then without
  // telling).
  void SaveOverFrames(OnSaved onDone) override;
  void OnDestroy() override;
  // How the last save went, and why it failed (empty after one that went through).
  const SaveOutcome &LastSave() const { return lastSave; }
  const std::string &SaveError() const { return lastSave.failure; }
  // Builds the galaxy on the empty controller. False, with an error line, when the document is
  // refused; nothing of it is built then.
  bool Load(std::string_view json);
  bool Load(std::string_view json, const std::string &fileName);
  // The TurnCount of a document, without any version check; 0 when it cannot be read.
  static int LoadProgress(std::string_view json);
  // Reads a document as Load would, refusing what Load refuses (a newer version, unreadable
  // fields, pictures that do not exist) with the one error line; nothing is built.
  ReadResult<SaveData::Galaxy> Read(std::string_view json, const std::string &fileName) const;

  // The document of the running galaxy, as Save writes it.
  SaveData::Galaxy BuildSaveData() const;

  static std::string BackupPath(const std::string &galaxyName);
  // A won galaxy has nothing to resume: its progress file and backup go, so the menu starts it over.
  static void RemoveProgress(const std::string &galaxyName);
  // Why the last load was refused; empty after a load that went through.
  const std::string &LoadError() const { return loadError; }

private:
  void Resume(GalaxyManager &galaxy) const;
  // A progress file of an older build may hold a galaxy already decided, which is never saved
  // now: it opens with its result panel. A won one is cleared and starts over from the menu; a lost
  // one gives way to the turn before (its backup) while the player still held a planet there, else
  // it starts over too.
  void ShowDecidedProgress(GalaxyManager &galaxy);
  // Loads the hand-over; a broken progress file gives way to its backup.
  void LoadHandOver();
  // The progress file loaded is the turn before: the store of the last one had not finished
  // when the game closed.
  sf::Routine SayLastTurnNotSaved();
  // The refusals that only the loader can judge, such as pictures that do not exist.
  std::string CheckBuildable(const SaveData::Galaxy &document, const std::string &fileName) const;
  void Build(GalaxyManager &galaxy, const SaveData::Galaxy &document);

  // What this run knows of a galaxy's progress file, learnt when it was loaded or written (and
  // kept for good by the store: the backup is always a copy the store confirmed), so
  // that a save keeps the previous file without reading it back. Class-level: the galaxy screen,
  // and its saver with it, is built again after every visit to a planet.
  struct ProgressOnDisk {
    enum class State {
      // No file, or one that cannot be read: it never replaces a good backup.
      Nothing,
      Readable,
      // A newer version's, which this one cannot read: never overwritten.
      Newer
    };
    std::string path;
    State state = State::Nothing;
    // The document in the file, when it is readable.
    std::string text;
  };
  static ProgressOnDisk &OnDisk();
  // What is known of the file at path; a file this run has not loaded or written is judged now.
  const ProgressOnDisk &KnownProgress(const std::string &path) const;
  // Reads and judges the file at path, as a galaxy opens.
  ProgressOnDisk JudgeFile(const std::string &path) const;
  // Readable when Load would take the document, Newer when only its version stops it.
  ProgressOnDisk::State Judge(std::string_view json, const std::string &fileName) const;
  // A version newer than the application's, which therefore cannot read the document.
  bool IsNewer(const ReadResult<std::string> &version) const;

  // A save taken and not yet on disk, and how far it has got.
  struct PendingSave {
    // The text, the previous file kept, the file.
    static constexpr int StepCount = 3;
    SaveData::Galaxy document;
    std::string text;
    std::string path;
    std::string backupPath;
    // Where a newer version's progress goes, in the data folder.
    std::string asideName;
    int stepsDone = 0;
    OnSaved onDone;
    SaveOutcome outcome;
  };
  // Keeps the file the pending save is about to replace: a readable one as the backup, a newer
  // version's under a name of its own.
  void KeepPrevious(PendingSave &save) const;
  // Takes the document of the running galaxy as the pending save, after finishing the one before;
  // false, with onDone told at once, when no save can be taken.
  bool TakeSave(OnSaved onDone);
  void StepPendingSave();
  void FinishPendingSave(bool tell);
  void FinishNow();
  // Logs how the save into path went, remembers it, and tells onDone.
  void TellSaved(const std::string &path, const SaveOutcome &outcome, const OnSaved &onDone);
  sf::Routine StepPendingSaveEachFrame(int number);
  std::optional<PendingSave> pending;
  int pendingNumber = 0;

  std::string loadError;
  SaveOutcome lastSave;
  // Answers of the store that come after the saver has gone find it expired.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  // The galaxy's extent and camera pivot as loaded, for a screen without cameras.
  sf::Vec2 center;
  float halfHeight = 0.0f;
  sf::Vec2 pivot;
};
