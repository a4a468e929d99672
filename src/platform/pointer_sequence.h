#pragma once
// Internal to the seam: how the backend's pointer reaches a frame. A press and its release that
// came in between the same two frames play over two, as a slower tap does, so that every screen
// sees the press before the release; and a touch under way when the screen changed stays with
// the screen it began on: the new one sees nothing of it.
namespace sf {

// Before the frame's input is delivered.
void SequencePointer();
// After a screen switch at the end of a frame.
void WithholdTouchUnderWay();
// Whether input is still due to later frames, so none may be left out.
bool PointerEdgesWaiting();

} // namespace sf
