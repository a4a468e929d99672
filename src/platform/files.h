#pragma once
// The persistent data folder and whole-file access.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/event.h"

namespace sf {

// What a write gives: the file in place, or why not in the player's words ("disk full").
struct WriteOutcome {
  std::string failure;

  bool Ok() const { return failure.empty(); }
  explicit operator bool() const { return Ok(); }
};

// What a read gives: the whole text, or why there is none ("is a folder").
struct ReadOutcome {
  std::optional<std::string> text;
  std::string failure;
};

class Files {
public:
  // Larger files are refused unread: no document of the game comes near it, and a device or a
  // runaway file must not fill the memory.
  static constexpr size_t MaxReadBytes = 48u * 1024u * 1024u;
  // Temporary files are the target's name followed by this and six random characters.
  static constexpr std::string_view TemporaryMark = ".tmp-";
  // The longest ending a temporary file adds to the name of the file it replaces.
  static constexpr size_t TemporarySuffixLength = TemporaryMark.size() + 6;

  // $XDG_DATA_HOME/starfold (or ~/.local/share/starfold) unless overridden by
  // STARFOLD_DATA_DIR or --data-dir; created on first use.
  static std::string DataDir();
  static void SetDataDir(const std::string &dir);
  // Path of a file directly inside the data folder.
  static std::string DataPath(const std::string &fileName);

  static bool Exists(const std::string &path);
  // Only regular files up to MaxReadBytes; a folder, a device or a pipe is refused.
  static ReadOutcome Read(const std::string &path);
  static std::optional<std::string> ReadAll(const std::string &path) { return Read(path).text; }
  // Why a text of this many bytes is never written, empty when it can be: what could not be read
  // back must not replace what can.
  static std::string SizeProblem(size_t bytes);
  // Writes a new temporary file beside the target (made exclusively under a unique name, so a
  // link planted there is never followed), flushes it and renames it over the target: a failure
  // at any step leaves the previous file as it was and no temporary file behind. A text over
  // MaxReadBytes is refused before anything is touched.
  static WriteOutcome WriteAtomic(const std::string &path, const std::string &text);
  // Hears why a written file is not kept for good, empty once it is.
  using OnKept = std::function<void(const std::string &failure)>;
  // The same write; when it went through, onKept hears once the file is kept for good: at once
  // where the data folder is the disk, when the browser's store answers where it lives there.
  static WriteOutcome WriteAtomic(const std::string &path, const std::string &text, OnKept onKept);
  // Deletes a file; a file that is not there counts as removed. False, with an error line, otherwise.
  static bool Remove(const std::string &path);
  // Removes temporary files left in the data folder by a write that was cut short (a crash, a
  // kill); the files they were to replace are untouched. Returns how many were removed.
  static int RemoveStaleTemporaries();
  // A backend that keeps the data folder elsewhere (a browser's IndexedDB) is told of every file
  // written or removed, and tells onKept once its store has the change, or why not.
  using Keeper = std::function<void(const std::string &path, OnKept onKept)>;
  static void SetKeeper(Keeper keeper);
  // Told by the keeper at start: the store of this file had not finished when the program
  // ended (a tab closed mid-store), so the folder holds the copy before. True once per file.
  static void MarkUnfinished(const std::string &path);
  static bool TakeUnfinished(const std::string &path);
  // Raised when whatever is still to be written must be written now: a page about to be hidden
  // or closed may never run another frame.
  static Event<> &onFlushNeeded();

  // Test hook: every write fails as the system would with this errno (ENOSPC, EROFS, EACCES);
  // 0 turns it off. Tests run as root, where permissions stop nothing. A program started with
  // STARFOLD_FAIL_WRITES=ENOSPC (EROFS, EACCES) starts with it on.
  static void FailWritesWith(int error);
};

} // namespace sf
