#pragma once
// The end-of-turn autosave as the turn sees it. The galaxy's loader implements it and hands
// itself to the controller while it is on the screen.
#include <functional>
#include <string>

// How one autosave went, in the player's words.
struct SaveOutcome {
  // Why the progress was not saved; empty when it was.
  std::string failure;
  // Why the previous progress could not be kept as the backup; empty when it was or there was none.
  std::string backupFailure;
  // The file in the data folder that now holds progress of a newer version, which this one cannot
  // read and so moved aside rather than overwrite; empty when there was none.
  std::string keptAside;
};

class IProgressSaver {
public:
  using OnSaved = std::function<void(const SaveOutcome &outcome)>;

  // Takes the document now and writes it over the next frames; onDone hears how it went.
  virtual void SaveOverFrames(OnSaved onDone) = 0;

protected:
  ~IProgressSaver() = default;
};
