// The end-of-turn sequence and the pieces only it uses: movement steps, automatic shipping, cargo
// creation, repairs and the reset of the per-turn flags.
#include "galaxy/galaxy_manager.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "galaxy/alien_player.h"
#include "galaxy/attack_targets.h"
#include "galaxy/galaxy_sounds.h"
#include "galaxy/galaxy_view.h"
#include "galaxy/progress_saver.h"
#include "galaxy/turn_display.h"
#include "platform/time.h"
#include "world/building.h"
#include "world/observer.h"
#include "world/planet.h"
#include "world/resources.h"
#include "world/sorted_by_x.h"
#include "world/space_probe.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {
constexpr float RefusalSeconds = 10.0f;
// Weak handles to a list's objects, for loops that span a pause.
template <typename List> auto Handles(const List &objects) {
  using T = std::remove_pointer_t<typename List::value_type>;
  return std::vector<sf::Ref<T>>(objects.begin(), objects.end());
}

// What the sequence may still act on after a pause: it exists and is still in play.
template <typename T> T *Alive(const GalaxyManager &galaxy, const sf::Ref<T> &handle) {
  T *object = handle.Get();
  return object != nullptr && galaxy.IsInPlay(object->Object()) ? object : nullptr;
}

// Repairers, each reaching as far as its own range, asked whether any of an owner reaches a point;
// only those within the longest reach of it are measured.
class Reaches {
public:
  void Add(const sf::Vec2 at, const float range, const Owner owner) {
    reaches.Add(at.x, {at, range, owner});
    longest = std::max(longest, range);
  }
  void Sort() { reaches.Sort(); }
  bool AnyReaches(const sf::Vec2 point, const Owner owner) const {
    return reaches.Any(point.x, longest, [point, owner](const Reach &reach) {
      return reach.owner == owner && sf::Vec2::Distance(point, reach.at) <= reach.range;
    });
  }

private:
  struct Reach {
    sf::Vec2 at;
    float range;
    Owner owner;
  };
  SortedByX<Reach> reaches;
  float longest = 0.0f;
};

// What the turn end has heard of its save; one heard after the turn end has played on is shown as
// it comes.
struct SaveHeard {
  bool heard = false;
  bool late = false;
  SaveOutcome outcome;
};

// Said until the next turn end, which tries again; over the guidance the turn end leaves. The
// line holds one: a turn not saved matters most, then what happened to the files before.
void ShowSaveOutcome(ITurnDisplay *display, const SaveOutcome &saved) {
  if (display == nullptr) {
    return;
  }
  if (!saved.failure.empty()) {
    display->DisplayMessage(MessageID::ProgressNotSaved, 0.0f, saved.failure);
  } else if (!saved.keptAside.empty()) {
    display->DisplayMessage(MessageID::NewerProgressKept, 0.0f, saved.keptAside);
  } else if (!saved.backupFailure.empty()) {
    display->DisplayMessage(MessageID::BackupNotKept, 0.0f, saved.backupFailure);
  }
}

void SetHealthMarkerAtOnce(GalaxyManager &galaxy, sf::SceneObject &object, const int health) {
  galaxy.RunUpdateHealthMarker(object.Find("HealthMarker"), health, 0.0f);
}
} // namespace

MessageID GalaxyManager::TurnEndRefusal() const {
  if (ProbeLaunchingPlanet() != nullptr) {
    return MessageID::TurnWaitsForProbeLaunch;
  }
  if (WarpStationPlanet() != nullptr) {
    return MessageID::TurnWaitsForWarpSetup;
  }
  if (ProvidingPlanet() != nullptr) {
    return MessageID::TurnWaitsForShipping;
  }
  // A move left unconfirmed is let go with the turn; any other button is a command half given.
  if (view->IsPopupButtonOn() && !view->IsMovePopupButton()) {
    return MessageID::TurnWaitsForPopupButton;
  }
  return MessageID::Empty;
}

sf::Routine GalaxyManager::ProcessTurnEnd() {
  // The turn is already ending, or its question is up over the arrow.
  if (isUIBlocked) {
    co_return;
  }
  // A refusal always says why, or the arrow would look broken. The pending commands' reasons
  // stand until the command goes on, as their own prompts do.
  if (const MessageID why = TurnEndRefusal(); why != MessageID::Empty) {
    GalaxySounds::Play(GalaxySound::Refuse);
    DisplayMessage(why, why == MessageID::TurnWaitsForPopupButton ? RefusalSeconds : 0.0f);
    co_return;
  }
  isUIBlocked = true;
  ITurnDisplay *const display = view->TurnDisplay();
  const sf::ObjectRef displayObject(display != nullptr ? &display->DisplayObject() : nullptr);
  const auto hud = [display, displayObject] { return displayObject.Get() != nullptr ? display : nullptr; };
  if (CanAttack()) {
    // The dialog's Confirm or Cancel unblocks; without a display to ask on, nothing happens.
    if (ITurnDisplay *dialogHud = hud()) {
      dialogHud->ShowConfirmNextTurn();
    } else {
      isUIBlocked = false;
    }
    co_return;
  }
  GalaxySounds::Play(GalaxySound::NextTurn);
  if (ActiveWarship() != nullptr) {
    DeactivateWarship();
  }
  // A planet chosen to attack and left waiting is let go with the turn.
  if (ActivePlanet() != nullptr) {
    SetActivePlanet(nullptr);
    selected->SetActive(false);
  }
  if (ITurnDisplay *panelHud = hud()) {
    panelHud->ShowBlinkPanel(0.15f, true);
  }

  // The routine runs on the heads-up display's object; the controller may go first when the
  // galaxy is left, so it is looked up again after every pause. A galaxy decided meanwhile is
  // left as the result panel shows it: dimmed, blocked, unsaved and on the same turn.
  GalaxyManager *const self = this;
  const auto goOn = [self] { return Instance() == self && !self->IsDecided(); };

  // Phase A: defence stations of either owner.
  for (const sf::Ref<Warship> &handle : Handles(Warships())) {
    Warship *station = Alive(*this, handle);
    if (station == nullptr || !station->IsDefenseStation()) {
      continue;
    }
    Warship *target = AttackTargets::FindWarshipTarget(station->CurrentPosition(), station->Owner(), station->Range(),
                                                       warshipsManager->Object());
    if (target == nullptr) {
      continue;
    }
    Attack(station->AttackWarship(), *station, *target, station->Object(), target->Object(), false);
    co_await sf::Wait(AIAttackDelay);
    if (!goOn()) {
      co_return;
    }
  }

  // Phase B: alien warships, in the alien player's order.
  // Held as handles: a ship whose explosion ends during a pause leaves the alien's list meanwhile.
  for (const sf::Ref<Warship> &handle : Handles(alienPlayer->Warships())) {
    Warship *warship = Alive(*this, handle);
    if (warship == nullptr || warship->Owner() != Owner::Alien) {
      continue;
    }
    const auto target = AttackTargets::AlienAttackTurn(*warship, warship->CurrentPosition(), warship->Range(),
                                                       warshipsManager->Object(), *planets);
    if (target.target == nullptr || target.targetObject == nullptr) {
      continue;
    }
    const int value = target.isPlanetAttack ? warship->AttackPlanet() : warship->AttackWarship();
    Attack(value, *warship, *target.target, warship->Object(), *target.targetObject, false);
    co_await sf::Wait(AIAttackDelay);
    if (!goOn()) {
      co_return;
    }
  }

  // Phase C: alien planets with a military base.
  // A planet conquered during a pause has left the alien's list and no longer attacks.
  for (const sf::Ref<Planet> &handle : Handles(alienPlayer->Planets())) {
    Planet *planet = Alive(*this, handle);
    if (planet == nullptr || planet->Owner() != Owner::Alien || !planet->GetIsBuilt(BuildingType::MilitaryBase)) {
      continue;
    }
    const auto target = AttackTargets::AlienAttackTurn(*planet, planet->Object().Position().XY(),
                                                       planet->GlobalRadius(), warshipsManager->Object(), *planets);
    if (target.target == nullptr || target.targetObject == nullptr) {
      continue;
    }
    const int value = planet->Attack() + (planet->GetMilitaryBase().Upgraded() ? Planet::UpgradeBonus : 0);
    Attack(value, *planet, *target.target, planet->Object(), *target.targetObject, true);
    co_await sf::Wait(AIAttackDelay);
    if (!goOn()) {
      co_return;
    }
  }

  // Phase D: economy and movement.
  for (Planet *planet : Planets()) {
    if (planet->Owner() == Owner::Player) {
      planet->MineResources();
      planet->Cultivate();
    }
  }
  alienPlayer->TakeTurn();
  MoveCargos();
  MoveSpaceProbes();
  MoveWarships();
  ProcessProvidingPlanets();
  ResetTurnEndPlanets();
  // Every step is at most one second long, so the glides and their arrival handlers are done.
  co_await sf::Wait(MoveDelay);
  if (!goOn()) {
    co_return;
  }

  // Phase E.
  Observer::RevealAliens(*this);
  RepairWarshipsFromSupportShip();
  RepairWarshipsFromPlanet();
  RepairDefenseStations();
  RepairPlanets();
  history.Record(TakeTurnSample());
  // Saved before the counter advances: a reloaded game resumes at the turn that follows. The
  // document is taken now; its text and the file follow in the next frames, each in its own, and
  // the next turn shows only once the file is kept for good, so a tab closed then loses nothing.
  const auto save = std::make_shared<SaveHeard>();
  if (progressSaver != nullptr) {
    progressSaver->SaveOverFrames([hud, save](const SaveOutcome &saved) {
      save->heard = true;
      save->outcome = saved;
      if (save->late) {
        ShowSaveOutcome(hud(), saved);
      }
    });
    for (const double until = sf::Time::Now() + SaveWaitLimit; !save->heard && sf::Time::Now() < until;) {
      co_await sf::Wait(0.0f);
      if (!goOn()) {
        co_return;
      }
    }
    save->late = true;
  }
  RefreshAttackReady();
  ++turnCount;
  onTurnCountChange.Raise();
  UpdateSupply();
  ClearMessage(MessageID::Empty, true);
  if (const SpaceProbe *probe = PlayerProbeThatCanSettle()) {
    DisplayMessage(MessageID::SpaceProbeSettle, 20.0f);
    view->KeepInSight(probe->Object().Position().XY());
  }
  if (IsMessageEmpty() && turnCount >= 2) {
    if (turnCount <= 4 && SpaceProbes().empty() && PlayerPlanetCount() == 1) {
      DisplayMessage(MessageID::GuideSpaceProbe, 20.0f);
    } else if (turnCount <= 6 && !IsMineBuilt()) {
      DisplayMessage(MessageID::GuideMine, 20.0f);
    }
  }
  ShowSaveOutcome(hud(), save->outcome);
  if (ITurnDisplay *panelHud = hud()) {
    panelHud->HideBlinkPanel();
  }
  isUIBlocked = false;
}

void GalaxyManager::ForceTurnEnd() {
  for (Planet *planet : Planets()) {
    if (planet->Owner() == Owner::Player && planet->GetIsBuilt(BuildingType::MilitaryBase)) {
      planet->SetTurnEnded(true);
    }
  }
  for (Warship *warship : Warships()) {
    if (warship->Owner() == Owner::Player) {
      warship->SetTurnEnded(true);
    }
  }
}

void GalaxyManager::AttachHazardChecks(Movable &mover, const bool isSpaceProbe) {
  mover.onArrive.SubscribeOnce(this, &GalaxyManager::BlackHoleAttack);
  if (isSpaceProbe) {
    mover.onArrive.SubscribeOnce(this, &GalaxyManager::AsteroidAttackSpaceProbe);
  } else {
    mover.onArrive.SubscribeOnce(this, &GalaxyManager::AsteroidAttackWarship);
  }
}

void GalaxyManager::MoveWarships() {
  const auto all = Warships();
  for (Warship *warship : all) {
    if (warship->MoveOneStep()) {
      AttachHazardChecks(*warship, false);
    }
  }
  for (Warship *warship : all) {
    warship->SetTurnEnded(false);
  }
}

void GalaxyManager::ProcessProvidingPlanets() {
  for (Planet *planet : Planets()) {
    if (Planet *to = planet->ProvidingTo()) {
      SendAllResources(*planet, *to);
    }
  }
}

void GalaxyManager::SendAllResources(Planet &fromPlanet, Planet &toPlanet) {
  ResourceMap load;
  int total = 0;
  for (int kind = 0; kind < ResourceTypeCount; ++kind) {
    const auto type = static_cast<ResourceType>(kind);
    if (type == ResourceType::Food && !providingToSendFood) {
      continue;
    }
    const int amount = fromPlanet.Resources().Inventory()[static_cast<size_t>(kind)];
    if (amount != 0) {
      load.Add(type, amount);
      total += amount;
    }
  }
  if (total == 0) {
    return;
  }
  fromPlanet.Resources().Use(load);
  // A load that no carrier takes stays on the planet rather than vanish.
  if (CreateCargo(fromPlanet, toPlanet, load) == nullptr) {
    fromPlanet.Resources().Add(load);
  }
}

void GalaxyManager::ResetTurnEndPlanets() {
  for (Planet *planet : Planets()) {
    planet->SetTurnEnded(false);
  }
}

void GalaxyManager::RepairWarshipsFromSupportShip() {
  const auto all = Warships();
  Reaches supports;
  for (const Warship *warship : all) {
    if (warship->Type() == WarshipType::SupportShip) {
      supports.Add(warship->CurrentPosition(), warship->Range(), warship->Owner());
    }
  }
  supports.Sort();
  for (Warship *warship : all) {
    if (supports.AnyReaches(warship->CurrentPosition(), warship->Owner())) {
      warship->Repaired(Warship::SupportShipHealAmount);
      SetHealthMarkerAtOnce(*this, warship->Object(), warship->Health());
    }
  }
}

void GalaxyManager::RepairWarshipsFromPlanet() {
  Reaches bases;
  for (const Planet *planet : Planets()) {
    if (planet->GetIsBuilt(BuildingType::MilitaryBase)) {
      bases.Add(planet->Object().Position().XY(), planet->GlobalRadius(), planet->Owner());
    }
  }
  bases.Sort();
  for (Warship *warship : Warships()) {
    if (bases.AnyReaches(warship->CurrentPosition(), warship->Owner())) {
      warship->Repaired(MilitaryBase::HealAmount);
      SetHealthMarkerAtOnce(*this, warship->Object(), warship->Health());
    }
  }
}

void GalaxyManager::RepairDefenseStations() {
  for (Warship *warship : Warships()) {
    if (warship->IsDefenseStation()) {
      warship->Repaired(Warship::DefenseStationHealAmount);
      SetHealthMarkerAtOnce(*this, warship->Object(), warship->Health());
    }
  }
}

void GalaxyManager::RepairPlanets() {
  for (Planet *planet : Planets()) {
    planet->Repaired();
    SetHealthMarkerAtOnce(*this, planet->Object(), planet->Health());
  }
}
