#pragma once
// Ends turns the way a player does, through the arrow button and the finish-turn question, and
// runs simulated time until the end-of-turn sequence and what it started are over, or until the
// galaxy is decided: nothing after the result is played.
namespace sf {
class HeadlessBackend;
}
class GalaxyManager;

class TurnDriver {
public:
  // Far longer than any end of turn: every attack of a large battle takes 1.5 s.
  static constexpr float MaxTurnSeconds = 3600.0f;
  // After a turn ends: explosions, delayed level-ups and sounds started by it play out.
  static constexpr float SettleSeconds = 2.0f;

  enum class TurnEnd { Ended, Decided, Stuck };

  static TurnEnd EndOneTurn(sf::HeadlessBackend &backend, const GalaxyManager &galaxy);
};
