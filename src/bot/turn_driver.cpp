#include "bot/turn_driver.h"

#include "galaxy/galaxy_manager.h"
#include "platform/ui.h"
#include "presentation/galaxy_ui_manager.h"

namespace {

// Answers the finish-turn question with Confirm, as a player who wants the turn over would.
void ConfirmFinishTurn() {
  const GalaxyUIManager *hud = GalaxyUIManager::Find();
  if (hud == nullptr || hud->dialog == nullptr || !hud->dialog->ActiveSelf()) {
    return;
  }
  if (sf::SceneObject *confirm = hud->dialog->Find("Confirm")) {
    if (const sf::Button *button = confirm->Get<sf::Button>()) {
      button->Press();
    }
  }
}

// Plays at least one and at most maxFrames whole frames; returns how many.
using FramesPlayer = std::function<int(int maxFrames)>;

TurnDriver::TurnEnd EndOneTurnPlaying(GalaxyManager &galaxy, const FramesPlayer &playFrames,
                                      const TurnDriver::FrameRunner &runFrame) {
  const int turn = galaxy.TurnCount();
  GalaxyUIManager *hud = GalaxyUIManager::Find();
  if (hud == nullptr) {
    return TurnDriver::TurnEnd::Stuck;
  }
  hud->NextTurn();
  constexpr float frame = sf::HeadlessBackend::FrameSeconds;
  const int maxFrames = static_cast<int>(TurnDriver::MaxTurnSeconds / frame);
  for (int i = 0; i < maxFrames;) {
    ConfirmFinishTurn();
    if (galaxy.IsDecided()) {
      return TurnDriver::TurnEnd::Decided;
    }
    if (galaxy.TurnCount() != turn && !galaxy.IsUIBlocked()) {
      // Whole frames, then what is left of the time in one shorter frame.
      float left = TurnDriver::SettleSeconds;
      while (left > 1e-6f && !(left < frame)) {
        int whole = 0;
        for (float rest = left; rest > 1e-6f && !(rest < frame); rest -= frame) {
          ++whole;
        }
        for (int played = playFrames(whole); played > 0; --played) {
          left -= frame;
        }
      }
      if (left > 1e-6f) {
        runFrame(left);
      }
      return galaxy.IsDecided() ? TurnDriver::TurnEnd::Decided : TurnDriver::TurnEnd::Ended;
    }
    i += playFrames(maxFrames - i);
  }
  return TurnDriver::TurnEnd::Stuck;
}

} // namespace

TurnDriver::TurnEnd TurnDriver::EndOneTurn(sf::HeadlessBackend &backend, GalaxyManager &galaxy,
                                           const std::function<void()> &watch) {
  const FrameRunner runFrame = [&backend](const float seconds) { backend.Advance(seconds); };
  // Quiet pauses (nothing moves, no animation heads for an end) are played in one step.
  const FramesPlayer playFrames = [&backend, &watch](const int maxFrames) {
    int played = backend.SkipQuietFrames(maxFrames);
    if (played == 0) {
      backend.RunFrames(1);
      played = 1;
    }
    if (watch) {
      watch();
    }
    return played;
  };
  return EndOneTurnPlaying(galaxy, playFrames, runFrame);
}

TurnDriver::TurnEnd TurnDriver::EndOneTurn(GalaxyManager &galaxy, const FrameRunner &runFrame) {
  const FramesPlayer playFrames = [&runFrame](int) {
    runFrame(sf::HeadlessBackend::FrameSeconds);
    return 1;
  };
  return EndOneTurnPlaying(galaxy, playFrames, runFrame);
}
