#include "platform/pointer_sequence.h"

#include "platform/engine_state.h"

namespace sf {

namespace {
// The edges this poll reported, in the order they happened: a held pointer with both means the
// earlier touch ended and a new one began.
void QueueEdges(const InputState &in, std::deque<PointerEdge> &waiting) {
  const PointerEdge down{true, in.pointerPosition};
  const PointerEdge up{false, in.pointerPosition};
  if (in.pointerPressed && in.pointerReleased) {
    waiting.push_back(in.pointerHeld ? up : down);
    waiting.push_back(in.pointerHeld ? down : up);
  } else if (in.pointerPressed) {
    waiting.push_back(down);
  } else if (in.pointerReleased) {
    waiting.push_back(up);
  }
}

void Play(const PointerEdge &edge, InputState &in) {
  in.pointerPressed = edge.down;
  in.pointerReleased = !edge.down;
  in.pointerHeld = edge.down;
  in.pointerPosition = edge.at;
  if (!edge.down) {
    in.touches.clear();
  } else if (in.touches.empty()) {
    in.touches.push_back(Touch{0, edge.at, {}});
  }
}

void Hide(InputState &in) {
  in.pointerPressed = false;
  in.pointerReleased = false;
  in.pointerHeld = false;
  in.touches.clear();
}
} // namespace

void SequencePointer() {
  PointerSequence &sequence = State().pointer;
  InputState &in = State().input;
  QueueEdges(in, sequence.waiting);
  if (!sequence.waiting.empty()) {
    Play(sequence.waiting.front(), in);
    sequence.waiting.pop_front();
  }
  if (!sequence.withheld) {
    return;
  }
  // A fresh press belongs to this screen; the end of the old touch is the last thing withheld.
  if (in.pointerPressed) {
    sequence.withheld = false;
    return;
  }
  sequence.withheld = !in.pointerReleased;
  Hide(in);
}

void WithholdTouchUnderWay() {
  const InputState &in = State().input;
  PointerSequence &sequence = State().pointer;
  sequence.withheld = sequence.withheld || (in.pointerHeld && !in.pointerReleased);
}

bool PointerEdgesWaiting() { return !State().pointer.waiting.empty(); }

} // namespace sf
