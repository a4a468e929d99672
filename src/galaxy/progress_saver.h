#pragma once
// The end-of-turn autosave as the turn sees it. The galaxy's loader implements it and hands
// itself to the controller while it is on the screen.
#include <functional>
#include <string>

class IProgressSaver {
public:
  // Takes the document now and writes it over the next frames; onDone hears why the save failed,
  // empty when it went through.
  virtual void SaveOverFrames(std::function<void(const std::string &failure)> onDone) = 0;

protected:
  ~IProgressSaver() = default;
};
