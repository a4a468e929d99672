#pragma once
// Ends turns of the galaxy screen on the headless backend through the real end-of-turn sequence,
// as a player who wants each turn over would: press the arrow, confirm the question, wait.
// Shared by starfold-sim, the player bot and the benchmarks.
#include <functional>

#include "platform/headless/headless_backend.h"

class GalaxyManager;

namespace TurnDriver {
// Far longer than any end of turn: every attack of a large battle takes 1.5 s.
constexpr float MaxTurnSeconds = 3600.0f;
// After a turn ends: explosions, delayed level-ups and sounds started by it play out.
constexpr float SettleSeconds = 2.0f;

// Runs one frame of the given length (at most a headless frame).
using FrameRunner = std::function<void(float seconds)>;

enum class TurnEnd { Ended, Decided, Stuck };

// Ends the current turn and waits until the sequence and what it started are over, or until the
// galaxy is decided: nothing after the result is played. Stuck when the turn did not end within
// MaxTurnSeconds. Quiet pauses are played in one step each; the progress files are those of
// playing every frame.
// watch, when given, runs between the frames, to see what the end of turn does as it happens.
TurnEnd EndOneTurn(sf::HeadlessBackend &backend, GalaxyManager &galaxy, const std::function<void()> &watch = {});
// The same, every frame run by the caller (to time or draw it).
TurnEnd EndOneTurn(GalaxyManager &galaxy, const FrameRunner &runFrame);
} // namespace TurnDriver
