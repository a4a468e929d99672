/*
 * Turns movement into sight. Each move of a player's observer explores the ground around it, and
 * each move of an alien one checks it against the player's sight and shows or hides its parts.
 * When a step ends, the player's observers search along it for hidden planets, asteroids and black
 * holes and activate them. Initialize wires these reactions by owner, while RevealAliens repeats
 * the visibility check for all alien warships and probes at once.
 */
#include "world/observer.h"

#include "platform/child_components.h"
#include "platform/drawing.h"
#include "world/explored_texture.h"
#include "world/galaxy_map.h"
#include "world/math_helper.h"
#include "world/planet.h"
#include "world/player_sight.h"
#include "world/warship.h"

namespace {

constexpr float MessageSeconds = 10.0f;
const char *const SightOnMove = "Observer.Sight";
const char *const SightOnArrive = "Observer.Discovery";
const char *const VisibleParts[] = {"Sprite", "HealthMarker", "Level", "Circle"};

// Hidden objects of a container whose centre lies within range of the step.
template <typename Visit>
void ForEachHiddenNearStep(const sf::SceneObject *container, const sf::Vec2 from, const sf::Vec2 to,
                           const float range, Visit &&visit) {
  if (container == nullptr) {
    return;
  }
  for (sf::SceneObject *object : container->Children()) {
    // Active objects count as found already, so a discovery is announced only once while the
    // object stays active.
    if (object->ActiveSelf()) {
      continue;
    }
    // Measured to the whole step, not just its ends: for a step from (0, 0) to (100, 0) with range
    // 20, an object at (50, 15) is found in passing.
    if (MathHelper::PointToLineSegmentDistance(object->Position().XY(), from, to) <= range) {
      visit(*object);
    }
  }
}

// The probes of both owners are the observers of the probes container, those on their way out
// included: they still see until they are gone.
sf::ComponentList<Observer> SpaceProbes(const IGalaxyMap &galaxy) {
  static const sf::ChildComponents<Observer> probes(true);
  return probes.Of(galaxy.SpaceProbeContainer());
}

bool IsSpaceProbe(const IGalaxyMap &galaxy, const Observer &observer) {
  const sf::SceneObject *probes = galaxy.SpaceProbeContainer();
  return probes != nullptr && observer.Object().Parent() == probes;
}

} // namespace

void Observer::Initialize(const ::Owner observerOwner) {
  owner = observerOwner;
  // Wiring twice would explore and discover twice per event.
  onMove.Unsubscribe(this, SightOnMove);
  // Removed whatever the new owner is, so an observer initialized again as alien loses the arrival
  // reaction it had as the player's.
  onArrive.Unsubscribe(this, SightOnArrive);
  onMove.Subscribe(this, SightOnMove, [this](Movable *mover, const sf::Vec2 position) { OnOwnMove(mover, position); });
  if (observerOwner == ::Owner::Player) {
    onArrive.Subscribe(this, SightOnArrive, [this](Movable *mover, const sf::Vec2 stepStart, const bool arrived) {
      OnOwnArrive(mover, stepStart, arrived);
    });
  }
}

void Observer::OnOwnMove(Movable *, const sf::Vec2 position) {
  if (owner == ::Owner::Player) {
    ExploreAround(position);
  } else if (owner == ::Owner::Alien) {
    RevealToPlayer(*this);
  }
}

void Observer::ExploreAround(const sf::Vec2 position) const {
  if (const IGalaxyMap *galaxy = IGalaxyMap::Of(Object())) {
    galaxy->ExploredTexture().Explore(position, observeRange);
  }
}

void Observer::OnOwnArrive(Movable *, sf::Vec2, bool) {
  RevealPlanets();
  RevealAsteroids();
  RevealBlackHoles();
}

// Converts to the object's own scale, so a range of 100 at scale 2 becomes 50. Only x is read,
// which assumes equal x and y scales, and it must not be zero.
float Observer::LocalRange() const { return range / Object().WorldScale().x; }

float Observer::LocalObserveRange() const { return observeRange / Object().WorldScale().x; }

void Observer::RevealPlanets() {
  const IGalaxyMap *galaxy = IGalaxyMap::Of(Object());
  if (galaxy == nullptr) {
    return;
  }
  // The step's two ends still describe the finished step here, because the arrival event is raised
  // before another step is planned.
  ForEachHiddenNearStep(galaxy->PlanetContainer(), moveStartPosition, wayPoint, observeRange, [this](sf::SceneObject &object) {
    // Activated before the event, so handlers meet a planet that is already switched on.
    object.SetActive(true);
    if (Planet *planet = object.Get<Planet>()) {
      onPlanetFind.Raise(this, planet);
    }
  });
}

void Observer::RevealAsteroids() {
  IGalaxyMap *galaxy = IGalaxyMap::Of(Object());
  if (galaxy == nullptr) {
    return;
  }
  const MessageID message =
      IsSpaceProbe(*galaxy, *this) ? MessageID::FoundAsteroidBySpaceProbe : MessageID::FoundAsteroidByWarship;
  ForEachHiddenNearStep(galaxy->AsteroidContainer(), moveStartPosition, wayPoint, observeRange,
                        [galaxy, message](sf::SceneObject &object) {
                          // Requested once per asteroid, so a step that uncovers three asks for
                          // the message three times.
                          galaxy->DisplayMessage(message, MessageSeconds);
                          object.SetActive(true);
                        });
}

void Observer::RevealBlackHoles() {
  IGalaxyMap *galaxy = IGalaxyMap::Of(Object());
  if (galaxy == nullptr) {
    return;
  }
  ForEachHiddenNearStep(galaxy->BlackHoleContainer(), moveStartPosition, wayPoint, observeRange,
                        [galaxy](sf::SceneObject &object) {
                          galaxy->DisplayMessage(MessageID::FoundBlackHole, MessageSeconds);
                          object.SetActive(true);
                        });
}

void Observer::RevealToPlayer() { RevealToPlayer(*this); }

int Observer::RevealsHeld::holders = 0;

// A count rather than a flag, so holds may overlap and reveals resume only when the last holder is
// gone.
Observer::RevealsHeld::RevealsHeld() { ++holders; }

Observer::RevealsHeld::~RevealsHeld() { --holders; }

void Observer::RevealToPlayer(Observer &alienObserver) {
  // A reveal asked for during a hold is dropped, not queued, and the observer keeps its present
  // visibility until a later check.
  if (RevealsHeld::holders > 0) {
    return;
  }
  setVisibility(alienObserver, alienObserver.IsSeenByPlayer());
}

bool Observer::IsSeenByPlayer() const {
  const IGalaxyMap *galaxy = IGalaxyMap::Of(Object());
  if (galaxy == nullptr) {
    // Outside a galaxy nothing sees the observer, so a reveal hides it.
    return false;
  }
  // One instance serves the calls for all observers.
  static PlayerSight sight;
  return sight.Sees(*galaxy, SpaceProbes(*galaxy), CurrentPosition());
}

void Observer::setVisibility(Observer &observer, const bool visible) {
  const sf::SceneObject &object = observer.Object();
  for (const char *part : VisibleParts) {
    // Switches the parts and not the object itself, so a hidden alien goes on moving and being
    // checked. Parts it does not have are skipped.
    if (sf::SceneObject *child = object.Find(part)) {
      child->SetActive(visible);
    }
  }
}

void Observer::RevealAliens(const IGalaxyMap &galaxy) {
  // Nothing moves while they are revealed: one index of the player's sight answers them all.
  const sf::ComponentList<Observer> probes = SpaceProbes(galaxy);
  PlayerSight sight;
  // The index must be filled before the first SeesFromIndex below.
  sight.Index(galaxy, probes);
  // Calls setVisibility directly, so this pass takes effect even during a hold.
  const auto reveal = [&sight](Observer &alien) { setVisibility(alien, sight.SeesFromIndex(alien.CurrentPosition())); };
  for (Warship *warship : galaxy.Warships()) {
    if (warship->Owner() == ::Owner::Alien) {
      reveal(*warship);
    }
  }
  for (Observer *probe : probes) {
    if (probe->Owner() == ::Owner::Alien) {
      reveal(*probe);
    }
  }
}

void Observer::CreateMask(sf::SceneObject &parentTransform, const float localRange) {
  sf::SceneObject &mask = parentTransform.CreateChild("Mask");
  auto &spriteMask = mask.Add<sf::SpriteMask>();
  if (const IGalaxyMap *galaxy = IGalaxyMap::Of(parentTransform)) {
    spriteMask.picture = galaxy->MaskSprite();
  }
  // The scale is the full width of the sight circle, twice the radius: a localRange of 50 gives
  // 100.
  mask.SetLocalScale({2.0f * localRange, 2.0f * localRange, 1.0f});
}
