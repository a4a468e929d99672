// The player's commands on the galaxy map: per-frame input, tap routing, selection and every
// command flow. A tap proposes (marker, guidance line, popup button); the popup commits.
#include <algorithm>

#include "galaxy/galaxy_manager.h"
#include "galaxy/galaxy_sounds.h"
#include "galaxy/galaxy_view.h"
#include "galaxy/messages.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/screens.h"
#include "platform/time.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/cargo_manager.h"
#include "world/explored_texture.h"
#include "world/planet.h"
#include "world/space_probe.h"
#include "world/warp_destination.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {
// In seconds, counted from the start of the first turn and compared in Update.
constexpr float GuideNextTurnDelay = 30.0f;

sf::Vec2 PointerScreen() { return sf::Input::State().pointerPosition; }

// Popup buttons and the planet window are tested in world coordinates, the panels of the heads-up
// display in screen ones, hence the two helpers. Without a main camera a default vector comes
// back.
sf::Vec2 PointerWorld() {
  const sf::Camera *camera = sf::Camera::Main();
  return camera != nullptr ? camera->ScreenToWorld(PointerScreen()) : sf::Vec2{};
}

sf::Vec2 PositionOf(const sf::SceneObject &object) { return object.Position().XY(); }
} // namespace

// True while a launch, a warp setup or a choice of where to ship still lacks its point or planet.
// It holds back selection, the planet window and the next-turn hint, until the popup that commits
// or cancels the command sets its planet back to null.
bool GalaxyManager::IsCommandPending() const {
  return ProbeLaunchingPlanet() != nullptr || WarpStationPlanet() != nullptr || ProvidingPlanet() != nullptr;
}

// --- Per-frame input.

void GalaxyManager::Update() {
  // A decided galaxy takes no more map input and gives no more hints.
  if (IsDecided()) {
    return;
  }
  const sf::InputState &input = sf::Input::State();
  // The press first, then the tap it ends: a press closes the windows that the tap may open.
  if (input.pointerPressed) {
    OnPointerDown();
  }
  // Objects are served before the release. When both come in one frame, a ship just selected here
  // is already active in OnPointerUp, and ShowWarshipMove runs for the same tap; a point close to
  // the ship is not free space, so no move is proposed.
  RouteTap();
  // Remembered until the release, because fewer fingers may be left on the screen by then.
  if (input.touches.size() > 1) {
    multiTouching = true;
  }
  if (input.pointerReleased) {
    OnPointerUp();
  }
  // The hint waits while the line asks for a touch, or the arrow would refuse what it points at.
  if (turnCount == 1 && !nextTurnGuided && sf::Time::Now() - firstTurnStartTime > GuideNextTurnDelay &&
      !IsCommandPending() && !Messages::IsPrompt(view->ShownMessage())) {
    DisplayMessage(MessageID::GuideNextTurn, 0.0f);
    // Set together with the message, so the hint comes once at most.
    nextTurnGuided = true;
  }
}

void GalaxyManager::OnPointerDown() {
  const sf::Vec2 screen = PointerScreen();
  // Kept in screen coordinates: OnPointerUp measures the drag in pixels, whatever the camera has
  // done in between.
  touchStart = sf::Vec3(screen, 0.0f);
  // Three cases follow: a press under the shipping window closes nothing, one on the planet window
  // alone closes the shipping window, and one outside both closes everything.
  const bool onWindow = view->IsOnPlanetWindow(PointerWorld());
  const bool onShipping = view->IsUnderShippingWindow(screen);
  if (!onWindow && !onShipping) {
    // A press on the panel itself keeps it, or its Defense button could never be released on.
    CloseWindows(view->IsOverWarshipInfo(screen));
  } else if (!onShipping) {
    view->CloseShippingWindow();
  }
}

void GalaxyManager::CloseWindows(const bool keepInfoPanel) {
  ClearMessage(MessageID::OpenPlanetWindow, false);
  view->ClosePlanetWindow();
  if (!keepInfoPanel) {
    view->HideWarshipInfo();
  }
  view->CloseShippingWindow();
}

void GalaxyManager::OnPointerUp() {
  // The release that ends a gesture with several fingers is swallowed here and clears the flag, so
  // the next single tap counts again.
  if (multiTouching) {
    multiTouching = false;
    return;
  }
  // The limit is a length on the glass, not a number of pixels: 0.1 inch, for instance, is 16
  // pixels at 160 dots per inch and 40 at 400. A pointer that travelled that far or farther was
  // dragging.
  const float threshold = sf::Input::State().dotsPerInch * NotClickDistanceThresholdInch;
  if (sf::Vec2::Distance(PointerScreen(), touchStart.XY()) >= threshold) {
    return;
  }
  // Taps on the heads-up display's controls are theirs, not the map's.
  if (sf::Input::PressStartedOverUI() && !view->PopupButtonsContains(PointerWorld())) {
    return;
  }
  // A pending launch or warp setup comes before the selected ship: the tap is the answer to that
  // command and must not be taken for a move.
  if (ProbeLaunchingPlanet() != nullptr) {
    ShowLaunchSpaceProbe();
  } else if (WarpStationPlanet() != nullptr) {
    ShowSetupWarpDestination();
  } else if (ActiveWarship() != nullptr) {
    ShowWarshipMove();
  } else if (sf::Input::TappedObject() == nullptr && ProvidingPlanet() == nullptr &&
             !view->PopupButtonsContains(PointerWorld())) {
    // A tap on empty map lets a waiting choice go: a planet chosen to attack, and the buttons of
    // a command half given, which would hold the turn (settling has no cancel of its own).
    if (ActivePlanet() != nullptr) {
      SetActivePlanet(nullptr);
      selected->SetActive(false);
    }
    view->DestroyAllPopupButtons();
  }
}

void GalaxyManager::RouteTap() {
  sf::SceneObject *tapped = sf::Input::TappedObject();
  // A finger of a gesture with several touches may rest on an object; that is no tap on it.
  if (tapped == nullptr || multiTouching) {
    return;
  }
  if (Planet *planet = tapped->Get<Planet>()) {
    OnPlanetTap(*planet);
  } else if (Warship *warship = tapped->Get<Warship>()) {
    OnWarshipTap(*warship);
  } else if (SpaceProbe *probe = tapped->Get<SpaceProbe>()) {
    OnSpaceProbeTap(*probe);
  }
}

void GalaxyManager::OnPlanetTap(Planet &planet) {
  if (view->IsUnderShippingWindow(PointerScreen())) {
    return;
  }
  // The order of the cases decides. With a ship that still has its turn, an alien planet is a
  // target and an own planet with a warp station is an entrance. Other taps reach the last case,
  // which an open popup button blocks.
  Warship *warship = ActiveWarship();
  if (planet.Owner() == Owner::Alien && warship != nullptr && !warship->TurnEnded()) {
    ShowAttack(planet, planet.Object(), true);
  } else if (planet.Owner() == Owner::Player && planet.GetIsBuilt(BuildingType::WarpStation) && warship != nullptr &&
             !warship->TurnEnded()) {
    ShowWarp(*warship, planet);
  } else if (!view->IsPopupButtonOn()) {
    // A planet that can fire is chosen for attack, and its window stays closed for this tap.
    if (CanAttackWarship(planet)) {
      SetActivePlanetForAttack(planet);
    } else {
      ShowPlanetWindow(planet);
    }
  }
}

void GalaxyManager::OnWarshipTap(Warship &warship) {
  // Popups and the shipping window may lie above a ship, and a tap there is meant for them.
  if (view->PopupButtonsContains(PointerWorld()) || view->IsUnderShippingWindow(PointerScreen())) {
    return;
  }
  if (warship.Owner() == Owner::Alien) {
    // An alien ship needs an attacker: a selected ship that has its turn left and is no support
    // ship, or, with no ship selected, a planet chosen before. Otherwise the tap does nothing.
    const Warship *selectedShip = ActiveWarship();
    if ((selectedShip != nullptr && !selectedShip->TurnEnded() && selectedShip->Type() != WarshipType::SupportShip) ||
        (selectedShip == nullptr && ActivePlanet() != nullptr)) {
      ShowAttack(warship, warship.Object(), false);
    }
  } else if (warship.Owner() == Owner::Player) {
    SelectWarship(warship);
  }
}

void GalaxyManager::OnSpaceProbeTap(SpaceProbe &probe) {
  if (probe.Owner() != Owner::Player) {
    return;
  }
  // Unowned planets within the probe's range, edge included, are collected first; if there are
  // none, no button appears and the message stays.
  std::vector<Planet *> reachable;
  for (Planet *planet : Planets()) {
    if (planet->Owner() == Owner::None &&
        sf::Vec2::Distance(PositionOf(planet->Object()), PositionOf(probe.Object())) <= probe.Range()) {
      reachable.push_back(planet);
    }
  }
  if (!reachable.empty()) {
    ShowSettleSpaceProbe(probe, reachable);
  }
}

// --- Selection.

void GalaxyManager::SelectWarship(Warship &warship) {
  // Worked out before the deactivation below, which is meant to end the selection this compares
  // with. A second tap on the selected ship thus lets it go.
  const bool same = ActiveWarship() == &warship;
  // An open popup bars the choice of another ship, but not letting go of the selected one, whose
  // own Move button may be the one that is open.
  if (isUIBlocked || IsCommandPending() || warship.IsDefenseStation() || (!same && view->IsPopupButtonOn())) {
    return;
  }
  if (ActiveWarship() != nullptr) {
    DeactivateWarship();
  }
  if (same) {
    return;
  }
  GalaxySounds::Play(GalaxySound::ButtonClickLong);
  activeWarship = &warship;
  ShowSelected(warship.Object());
  warship.DrawRange(true);
  if (CanAttack(warship)) {
    DisplayMessage(MessageID::GuideAttack, 10.0f);
  }
  view->ShowWarshipInfo(warship);
  // The Defense button is offered to a fighter with its turn unspent, while package is above 3 and
  // the place is free. With package at 3 it does not appear.
  if (warship.Type() == WarshipType::Fighter && !warship.TurnEnded() && package > 3 &&
      IsDefenseStationFreeSpace(warship)) {
    const sf::Ref<Warship> ref(&warship);
    view->ShowDefenseButton([this, ref] {
      // The ship may have been destroyed while the panel was open, so it is looked up again at the
      // press.
      Warship *ship = ref.Get();
      if (ship == nullptr) {
        return;
      }
      GalaxySounds::Play(GalaxySound::DefenseStation);
      warshipsManager->MakeDefenseStation(*ship);
      UpdateSupply();
      if (ActiveWarship() != nullptr) {
        DeactivateWarship();
      }
    });
  }
  // A ship still under way shows where it is going. The marker takes the x and y of the target and
  // keeps its own z, so its drawing depth does not change.
  if (!warship.IsArrived()) {
    const sf::Vec2 target = warship.TargetPosition();
    moveTarget->SetPosition({target.x, target.y, moveTarget->Position().z});
    moveTarget->SetActive(true);
    view->AddWarshipGuidance(warship.Object(), target);
  }
}

// --- Move and warp.

void GalaxyManager::ShowWarshipMove() {
  const sf::Vec2 p = PointerWorld();
  // A press on an open button must not move the proposal, and a point too close to a planet or
  // ship, or outside the map, gets none.
  if (view->PopupButtonsContains(p) || !IsWarshipFreeSpace(p)) {
    return;
  }
  if (view->IsOverMoveBlockingControl(PointerScreen())) {
    return;
  }
  // Used without a null test: OnPointerUp calls this only with a ship selected.
  Warship *warship = ActiveWarship();
  // The old line goes before the new one is drawn, so a further tap replaces the proposal and does
  // not add to it.
  view->DeleteWarshipGuidance();
  GalaxySounds::Play(GalaxySound::ButtonSpace);
  view->DestroyAllPopupButtons();
  moveTarget->SetPosition({p.x, p.y, moveTarget->Position().z});
  moveTarget->SetActive(true);
  view->AddWarshipGuidance(warship->Object(), p);
  view->ShowPopupButton("Move", p, true, [this, p] {
    GalaxySounds::Play(GalaxySound::ButtonClickShort);
    // The button keeps the point but not the ship; it gives the order to whichever ship is active
    // at the press, if there is one.
    if (Warship *ship = ActiveWarship()) {
      ship->SetTargetPosition(p);
    }
    DeactivateWarship();
  });
}

void GalaxyManager::ShowWarp(Warship &warship, Planet &planet) {
  // The range runs from the ship to the station's planet, edge included; how far away the
  // destination lies does not matter.
  if (view->PopupButtonsContains(PointerWorld()) ||
      sf::Vec2::Distance(PositionOf(warship.Object()), PositionOf(planet.Object())) > warship.Range()) {
    return;
  }
  moveTarget->SetActive(false);
  view->DestroyAllPopupButtons();
  const sf::Ref<Warship> shipRef(&warship);
  const sf::Ref<Planet> planetRef(&planet);
  view->ShowPopupButton("Warp", PositionOf(planet.Object()), true, [this, shipRef, planetRef] {
    Warship *ship = shipRef.Get();
    if (ship == nullptr || !planetRef) {
      return;
    }
    GalaxySounds::Play(GalaxySound::Warp);
    // An earlier order is dropped, or the ship would still be heading for its old target after the
    // jump.
    ship->CancelMove();
    ship->SetTurnEnded(true);
    // Its turn is used up, so it no longer shows as ready to attack.
    if (sf::SceneObject *ready = ship->Object().Find(Planet::AttackReadyName)) {
      ready->SetActive(false);
    }
    // The selection ends before the ship jumps, so its range circle and guidance line are not left
    // at the old place.
    DeactivateWarship();
    view->PlayWarpActivate(ship->Object());
    StartRoutine(DelayedMove(shipRef, planetRef));
  });
}

sf::Routine GalaxyManager::DelayedMove(const sf::Ref<Warship> warship, const sf::Ref<Planet> planet) {
  co_await sf::Wait(WarpMoveDelay);
  // Ship and planet are both looked up again after the wait. If either has gone, the jump does not
  // take place, though the turn stays spent.
  Warship *ship = warship.Get();
  const Planet *target = planet.Get();
  if (ship != nullptr && target != nullptr) {
    // The destination is read now, not at the press, so the ship comes out where the station
    // points when the wait is over.
    ship->SetInitPosition(target->GetWarpStation().Destination(), Planet::Size);
  }
}

// --- The planet window and the shipping window.

void GalaxyManager::ShowPlanetWindow(Planet &planet) {
  if (isUIBlocked || IsCommandPending()) {
    return;
  }
  GalaxySounds::Play(GalaxySound::ButtonClickLong);
  view->OpenPlanetWindow(planet);
  if (planet.Owner() == Owner::Player) {
    // The hint belongs to the first three turns and to own planets; CloseWindows clears it with
    // the next press outside.
    if (turnCount <= 3) {
      DisplayMessage(MessageID::OpenPlanetWindow, 0.0f);
    }
    // Shipping needs a second planet to ship to, and its window stays away while a popup button is
    // open.
    if (HasMoreThanOnePlanet() && !view->IsPopupButtonOn()) {
      view->ShowShippingWindow(planet);
    }
  }
  // Placed last, clear of every panel the tap has just opened.
  view->PlacePlanetWindow();
}

// --- Probes: launch and settle.

void GalaxyManager::ShowLaunchSpaceProbe() {
  const sf::Vec2 p = PointerWorld();
  // The planet is checked here and again inside the button, since the pending launch may have
  // ended before the press.
  Planet *launching = ProbeLaunchingPlanet();
  if (view->PopupButtonsContains(p) || launching == nullptr) {
    return;
  }
  GalaxySounds::Play(GalaxySound::ButtonSpace);
  // A further tap moves the proposal: the old button goes and a new one with a new line appears at
  // the tapped point.
  view->DestroyAllPopupButtons();
  ClearMessage(MessageID::LaunchSpaceProbe, false);
  ClearMessage(MessageID::TurnWaitsForProbeLaunch, false);
  view->DrawSpaceProbeGuidance(PositionOf(launching->Object()), p);
  view->ShowPopupButton("Launch", p, false, [this, p] {
    Planet *planet = ProbeLaunchingPlanet();
    if (planet == nullptr) {
      return;
    }
    GalaxySounds::Play(GalaxySound::LaunchSpacecraft);
    SpaceProbe *probe = CreateSpaceProbe(*planet, Owner::Player);
    // If no probe could be created there is nothing to launch, but the command still ends below
    // and does not hold the turn.
    if (probe != nullptr) {
      planet->LaunchSpaceProbe(probe);
      probe->SetTargetPosition(p);
    }
    view->DisableSpaceProbeGuidance();
    ClearMessage(MessageID::TurnWaitsForProbeLaunch, false);
    // This ends the pending state; until then taps on the map are read as launch points and
    // IsCommandPending stays true.
    SetProbeLaunchingPlanet(nullptr);
    view->DestroyAllPopupButtons();
  });
}

void GalaxyManager::ShowSettleSpaceProbe(SpaceProbe &spaceProbe, const std::vector<Planet *> &planetsInReach) {
  ClearMessage(MessageID::SpaceProbeSettle, false);
  const sf::Ref<SpaceProbe> probeRef(&spaceProbe);
  // One button appears on every planet in reach, and the first one pressed takes all of them away.
  for (Planet *planet : planetsInReach) {
    const sf::Ref<Planet> planetRef(planet);
    view->ShowPopupButton("Settle", PositionOf(planet->Object()), true, [this, probeRef, planetRef] {
      Planet *target = planetRef.Get();
      SpaceProbe *probe = probeRef.Get();
      // Without the planet there is nothing to settle. A probe already gone does not stop the
      // settling; it merely need not be removed.
      if (target == nullptr) {
        return;
      }
      GalaxySounds::Play(GalaxySound::OpenPlanetScene);
      target->Settle(Owner::Player);
      ExploredTexture().Explore(*target);
      if (probe != nullptr) {
        probe->Destroy(0.0f);
      }
      UpdatePlanetDrawing(*target);
      view->DestroyAllPopupButtons();
      SetActivePlanet(target);
      Object().Root().SetActive(false);
      // Counted after Settle, so 2 means that this planet has just become the second. The other
      // one is then remembered for the shipping guide, and the message is set for later because
      // the screen changes now.
      if (PlayerPlanetCount() == 2) {
        for (Planet *planet : Planets()) {
          if (planet->Owner() == Owner::Player && planet != target) {
            shippingGuidePlanet = planet;
            break;
          }
        }
        SetMessageToDisplay(MessageID::GuideShipping);
      }
      view->KeepCameras();
      // Comes last: the galaxy has been hidden, its cameras kept and the new planet made active
      // before the other screen is asked for.
      sf::Screens::Load("Planet");
    });
  }
}

// --- Cargo and automatic shipping.

void GalaxyManager::ShowSendCargo(Planet &fromPlanet, const ResourceMap &resources) {
  CargoManager *cargoManager = cargos != nullptr ? cargos->Get<CargoManager>() : nullptr;
  if (cargoManager == nullptr) {
    return;
  }
  const sf::Ref<Planet> fromRef(&fromPlanet);
  for (Planet *toPlanet : Planets()) {
    // The route test picks the receivers, so planets that cannot be reached get no button.
    if (!cargoManager->CanSendCargo(cargoManager->GetRoute(fromPlanet, *toPlanet))) {
      continue;
    }
    const sf::Ref<Planet> toRef(toPlanet);
    // The resources are captured by copy, so the button sends the amounts that were chosen even if
    // the window is closed or changed before the press.
    view->ShowPopupButton("Send", PositionOf(toPlanet->Object()), true, [this, fromRef, toRef, resources] {
      GalaxySounds::Play(GalaxySound::Ship);
      ClearMessage(MessageID::GuideShipping, false);
      Planet *from = fromRef.Get();
      Planet *to = toRef.Get();
      if (from != nullptr && to != nullptr) {
        // The goods leave the store at the press, just before the cargo carrying them is created;
        // a proposal that is cancelled costs nothing.
        from->Resources().Use(resources);
        CreateCargo(*from, *to, resources);
      }
      view->DestroyAllPopupButtons();
    });
  }
  // Placed on the sending planet and shown even if no receiver was found, so there is a way out of
  // the command.
  view->ShowPopupButton("Cancel", PositionOf(fromPlanet.Object()), true, [this] {
    GalaxySounds::Play(GalaxySound::ButtonClickShort);
    ClearMessage(MessageID::GuideShipping, false);
    view->DestroyAllPopupButtons();
  });
}

void GalaxyManager::ShowSelectProvidingTo() {
  Planet *providing = ProvidingPlanet();
  CargoManager *cargoManager = cargos != nullptr ? cargos->Get<CargoManager>() : nullptr;
  if (providing == nullptr || cargoManager == nullptr) {
    return;
  }
  for (Planet *toPlanet : Planets()) {
    if (!cargoManager->CanSendCargo(cargoManager->GetRoute(*providing, *toPlanet))) {
      continue;
    }
    const sf::Ref<Planet> toRef(toPlanet);
    view->ShowPopupButton("Send", PositionOf(toPlanet->Object()), true, [this, toRef] {
      GalaxySounds::Play(GalaxySound::Ship);
      ClearMessage(MessageID::ProvidingTo, false);
      ClearMessage(MessageID::TurnWaitsForShipping, false);
      // Asked for again at the press instead of being captured: the pending choice may have been
      // dropped since the buttons appeared.
      Planet *from = ProvidingPlanet();
      Planet *to = toRef.Get();
      if (from != nullptr && to != nullptr) {
        // Two effects in one press: the lasting link for the coming shipments, and a first
        // shipment of everything at once.
        CreateProvidingTo(*from, *to);
        SendAllResources(*from, *to);
      }
      SetProvidingPlanet(nullptr);
      view->DestroyAllPopupButtons();
    });
  }
  view->ShowPopupButton("Cancel", PositionOf(providing->Object()), true, [this] {
    GalaxySounds::Play(GalaxySound::ButtonClickShort);
    ClearMessage(MessageID::ProvidingTo, false);
    ClearMessage(MessageID::TurnWaitsForShipping, false);
    // Cancel must clear the providing planet too, not just the buttons, or the command would stay
    // pending and keep blocking selection and the planet window.
    SetProvidingPlanet(nullptr);
    view->DestroyAllPopupButtons();
  });
}

void GalaxyManager::CreateProvidingTo(Planet &fromPlanet, Planet &toPlanet) {
  // Link and marker are set together, so the map shows which planets provide. A planet without the
  // marker child still gets its link.
  fromPlanet.SetProvidingTo(&toPlanet);
  if (sf::SceneObject *marker = fromPlanet.Object().Find(Planet::ProvidingPlanetName)) {
    marker->SetActive(true);
  }
}

// --- The warp destination.

void GalaxyManager::ShowSetupWarpDestination() {
  const sf::Vec2 p = PointerWorld();
  // Unlike a probe launch, the point has to be free: a tap on an unfit place leaves the earlier
  // proposal as it was.
  if (view->PopupButtonsContains(p) || !IsWarpDestinationFreeSpace(p)) {
    return;
  }
  GalaxySounds::Play(GalaxySound::ButtonSpace);
  view->DestroyAllPopupButtons();
  ClearMessage(MessageID::WarpStationSetup, false);
  ClearMessage(MessageID::TurnWaitsForWarpSetup, false);
  // The marker is the one used for ship moves. The two uses do not meet, as a pending warp setup
  // comes before the selected ship in OnPointerUp.
  moveTarget->SetPosition({p.x, p.y, moveTarget->Position().z});
  moveTarget->SetActive(true);
  view->ShowPopupButton("Setup", p, true, [this, p] {
    Planet *planet = WarpStationPlanet();
    if (planet == nullptr) {
      return;
    }
    GalaxySounds::Play(GalaxySound::WarpSetup);
    DrawWarp(*planet, p);
    planet->SetupWarpStation(p);
    ClearMessage(MessageID::TurnWaitsForWarpSetup, false);
    // Ends the pending command; after it taps select and move again.
    SetWarpStationPlanet(nullptr);
    moveTarget->SetActive(false);
    view->DestroyAllPopupButtons();
  });
}

void GalaxyManager::DrawWarp(Planet &planet, const sf::Vec2 destination) {
  // The sign at the destination is created or moved if its container is there; the station at the
  // planet is drawn in either case.
  if (auto *warp = warpDestination != nullptr ? warpDestination->Get<WarpDestination>() : nullptr) {
    warp->CreateOrMove(destination);
  }
  view->DrawWarpStation(planet);
}

// --- Free-space tests.

bool GalaxyManager::IsSpaceFreeSpace(const sf::Vec2 p) const {
  // A missing container counts as one without children, so a galaxy without asteroids or black
  // holes bars nothing.
  for (const auto *asteroid : asteroids != nullptr ? asteroids->Children() : std::vector<sf::SceneObject *>{}) {
    if (sf::Vec2::Distance(PositionOf(*asteroid), p) <= Asteroid::Range) {
      return false;
    }
  }
  for (const auto *blackHole : blackHoles != nullptr ? blackHoles->Children() : std::vector<sf::SceneObject *>{}) {
    if (sf::Vec2::Distance(PositionOf(*blackHole), p) <= BlackHole::Range) {
      return false;
    }
  }
  return true;
}

bool GalaxyManager::IsWarshipFreeSpace(const sf::Vec2 p) const {
  // Centre distances, with the limit itself already too close. The selected ship is among the
  // warships, so a tap right beside it proposes no move.
  for (const Planet *planet : Planets()) {
    if (sf::Vec2::Distance(PositionOf(planet->Object()), p) <= Warship::MinDistanceToObject) {
      return false;
    }
  }
  for (const Warship *warship : Warships()) {
    if (sf::Vec2::Distance(PositionOf(warship->Object()), p) <= Warship::MinDistanceToObject) {
      return false;
    }
  }
  // Asteroids, black holes and unexplored space do not bar a move; the point only has to lie
  // within the rectangle of the minimap camera.
  return minimapCameraRect.Contains(p);
}

bool GalaxyManager::IsWarpDestinationFreeSpace(const sf::Vec2 p) const {
  // Stricter than a ship's move: the point must be explored and clear of hazards, since ships will
  // come out there.
  if (!ExploredTexture().IsExplored(p) || !IsSpaceFreeSpace(p)) {
    return false;
  }
  for (const Planet *planet : Planets()) {
    // The planet's whole radius is kept free here, where a move asks for no more than a small
    // fixed distance.
    if (sf::Vec2::Distance(PositionOf(planet->Object()), p) <= planet->GlobalRadius()) {
      return false;
    }
  }
  for (const Warship *warship : Warships()) {
    if (sf::Vec2::Distance(PositionOf(warship->Object()), p) <= WarpDestination::MinDistanceToWarship) {
      return false;
    }
  }
  return true;
}

bool GalaxyManager::IsDefenseStationFreeSpace(const Warship &warship) const {
  const sf::Vec2 p = PositionOf(warship.Object());
  if (!ExploredTexture().IsExplored(p) || !IsSpaceFreeSpace(p)) {
    return false;
  }
  for (const Planet *planet : Planets()) {
    // Only the same owner counts as friendly, so a planet without an owner takes the hostile
    // factor. With radius 2 and a factor of 1.5, for example, a ship 3 away is refused and one 3.1
    // away is accepted.
    const float factor = planet->Owner() == warship.Owner() ? Warship::DefenseStationDistanceFactorFriendly
                                                            : Warship::DefenseStationDistanceFactorHostile;
    if (sf::Vec2::Distance(PositionOf(planet->Object()), p) <= planet->GlobalRadius() * factor) {
      return false;
    }
  }
  return true;
}
