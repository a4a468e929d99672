#include "bot/turn_driver.h"

#include "galaxy/galaxy_manager.h"
#include "galaxy/galaxy_ui_manager.h"
#include "platform/ui.h"

namespace {

// Answers the finish-turn question with Confirm, as a player who wants the turn over would.
void ConfirmFinishTurn() {
  const GalaxyUIManager *hud = GalaxyManager::HUD();
  if (hud == nullptr || hud->dialog == nullptr || !hud->dialog->ActiveSelf()) {
    return;
  }
  if (sf::SceneObject *confirm = hud->dialog->Find("Confirm")) {
    if (const sf::Button *button = confirm->Get<sf::Button>()) {
      button->Press();
    }
  }
}

} // namespace

TurnDriver::TurnEnd TurnDriver::EndOneTurn(sf::HeadlessBackend &backend, GalaxyManager &galaxy) {
  return EndOneTurn(galaxy, [&backend](const float seconds) { backend.Advance(seconds); });
}

TurnDriver::TurnEnd TurnDriver::EndOneTurn(GalaxyManager &galaxy, const FrameRunner &runFrame) {
  const int turn = galaxy.TurnCount();
  GalaxyUIManager *hud = GalaxyManager::HUD();
  if (hud == nullptr) {
    return TurnEnd::Stuck;
  }
  hud->NextTurn();
  constexpr float frame = sf::HeadlessBackend::FrameSeconds;
  const int maxFrames = static_cast<int>(MaxTurnSeconds / frame);
  for (int i = 0; i < maxFrames; ++i) {
    ConfirmFinishTurn();
    if (galaxy.IsDecided()) {
      return TurnEnd::Decided;
    }
    if (galaxy.TurnCount() != turn && !galaxy.IsUIBlocked()) {
      for (float left = SettleSeconds; left > 1e-6f; left -= frame) {
        runFrame(left < frame ? left : frame);
      }
      return galaxy.IsDecided() ? TurnEnd::Decided : TurnEnd::Ended;
    }
    runFrame(frame);
  }
  return TurnEnd::Stuck;
}
