#pragma once
// What a backend does for the main loop: open, fill the input state, present a frame of the
// scene, play sound and tell time. What it lacks it reports once in the log.
namespace sf {

class Backend {
public:
  virtual ~Backend() = default;
  virtual bool Open() = 0;
  // Seconds since the backend opened.
  virtual double Clock() = 0;
  // Fills the input state for the coming frame.
  virtual void PollInput() = 0;
  // Draws the scene and plays what the sound channels ask for.
  virtual void Present() = 0;
  virtual bool ShouldClose() = 0;
};

} // namespace sf
