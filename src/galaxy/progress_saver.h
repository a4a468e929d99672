#pragma once
// The end-of-turn autosave as the turn sees it. The galaxy's loader implements it and hands
// itself to the controller while it is on the screen.
#include <functional>
#include <string>

class IProgressSaver {
public:
  // Hears why a save failed, empty when it went through.
  using OnSaved = std::function<void(const std::string &failure)>;

  // Takes the document now and writes it over the next frames; onDone hears how it went.
  virtual void SaveOverFrames(OnSaved onDone) = 0;

protected:
  ~IProgressSaver() = default;
};
