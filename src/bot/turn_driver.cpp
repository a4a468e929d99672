#include "bot/turn_driver.h"

#include "galaxy/galaxy_manager.h"
#include "galaxy/galaxy_ui_manager.h"
#include "platform/headless/headless_backend.h"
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

TurnDriver::TurnEnd TurnDriver::EndOneTurn(sf::HeadlessBackend &backend, const GalaxyManager &galaxy) {
  const int turn = galaxy.TurnCount();
  GalaxyUIManager *hud = GalaxyManager::HUD();
  if (hud == nullptr) {
    return TurnEnd::Stuck;
  }
  hud->NextTurn();
  const int maxFrames = static_cast<int>(MaxTurnSeconds / sf::HeadlessBackend::FrameSeconds);
  for (int frame = 0; frame < maxFrames; ++frame) {
    ConfirmFinishTurn();
    if (galaxy.IsDecided()) {
      return TurnEnd::Decided;
    }
    if (galaxy.TurnCount() != turn && !galaxy.IsUIBlocked()) {
      backend.Advance(SettleSeconds);
      return galaxy.IsDecided() ? TurnEnd::Decided : TurnEnd::Ended;
    }
    backend.RunFrames(1);
  }
  return TurnEnd::Stuck;
}
