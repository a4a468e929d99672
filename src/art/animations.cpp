// The animation sets of the map: ships standing and moving, the probe, shots, sparks and
// explosions per weapon, the warp flash, the black hole and the defence station.
#include "art/art_parts.h"
#include "platform/animation.h"
#include "world/picture_names.h"

namespace {
std::vector<std::string> Frames(const std::string &base, const int count) {
  std::vector<std::string> frames;
  for (int i = 0; i < count; ++i) {
    frames.push_back(FrameNames::Frame(base, i));
  }
  return frames;
}

sf::AnimationState Looping(const std::string &name, const float length, std::vector<std::string> frames) {
  return {name, length, true, "", std::move(frames)};
}

// A warship set: standing (nav lights blinking), "launch" (engines light up, then "move") and
// "move" (flames flickering); "launch" and "stop" triggers move between them. The moving set
// starts in "move", for ships that were under way when the galaxy was saved.
void RegisterWarship(const WarshipType type, const Owner owner, const bool moving) {
  const std::string base = PictureNames::Warship(type, owner);
  sf::AnimationSet set;
  set.name = AnimationNames::Warship(type, owner, moving);
  const sf::AnimationState idle = Looping(AnimationNames::IdleState, 1.6f, {base, base, base, base + "/idle/1"});
  const sf::AnimationState launch{AnimationNames::LaunchState, 0.45f, false, AnimationNames::MoveState,
                                  Frames(base + "/launch", 3)};
  const sf::AnimationState move = Looping(AnimationNames::MoveState, 0.32f, Frames(base + "/move", 4));
  if (moving) {
    set.states = {move, idle, launch};
  } else {
    set.states = {idle, launch, move};
  }
  set.transitions = {
      {AnimationNames::IdleState, AnimationNames::LaunchTrigger, "", true, AnimationNames::LaunchState},
      {AnimationNames::IdleState, AnimationNames::MoveTrigger, "", true, AnimationNames::MoveState},
      {"", AnimationNames::StopTrigger, "", true, AnimationNames::IdleState},
  };
  sf::AnimationSet::Register(std::move(set));
}

// One-shot effects: an optional wait without pictures (the shot is still on its way), then the
// pictures in "play", the last state, which the end handlers listen for.
void RegisterOneShot(const std::string &name, const float wait, const float length, std::vector<std::string> frames) {
  sf::AnimationSet set;
  set.name = name;
  if (wait > 0.0f) {
    set.states.push_back({AnimationNames::WaitState, wait, false, AnimationNames::PlayState, {}});
  }
  set.states.push_back({AnimationNames::PlayState, length, false, "", std::move(frames)});
  sf::AnimationSet::Register(std::move(set));
}
} // namespace

void RegisterAnimationSets() {
  for (const Owner owner : {Owner::Player, Owner::Alien}) {
    for (int t = 1; t < WarshipTypeCount; ++t) {
      RegisterWarship(static_cast<WarshipType>(t), owner, false);
      RegisterWarship(static_cast<WarshipType>(t), owner, true);
    }
  }
  sf::AnimationSet probe;
  probe.name = AnimationNames::SpaceProbe;
  probe.states = {Looping(AnimationNames::MoveState, 1.2f, Frames("probe", 4))};
  sf::AnimationSet::Register(std::move(probe));

  sf::AnimationSet blackHole;
  blackHole.name = AnimationNames::BlackHole;
  blackHole.states = {Looping(AnimationNames::IdleState, 3.0f, Frames("blackhole", 12))};
  sf::AnimationSet::Register(std::move(blackHole));

  sf::AnimationSet station;
  station.name = AnimationNames::DefenseStation;
  station.states = {Looping(AnimationNames::IdleState, 2.4f, Frames("station/defense", 8))};
  sf::AnimationSet::Register(std::move(station));

  // Hits and explosions wait for the shot to arrive, as their sounds do.
  constexpr float travel = 0.5f;
  RegisterOneShot(AnimationNames::Shot, 0.0f, 0.5f, Frames("fx/shot", 6));
  RegisterOneShot(AnimationNames::LaserShot, 0.0f, 0.5f, Frames("fx/laser", 6));
  RegisterOneShot(AnimationNames::SparkShot, travel, 0.5f, Frames("fx/spark/shot", 6));
  RegisterOneShot(AnimationNames::SparkLaserShot, travel, 0.5f, Frames("fx/spark/laser", 6));
  RegisterOneShot(AnimationNames::SparkBombShot, travel, 0.6f, Frames("fx/spark/bomb", 6));
  RegisterOneShot(AnimationNames::ExplosionShot, travel, 1.0f, Frames("fx/explosion/shot", 10));
  RegisterOneShot(AnimationNames::ExplosionLaserShot, travel, 1.0f, Frames("fx/explosion/laser", 10));
  RegisterOneShot(AnimationNames::ExplosionBombShot, travel, 1.3f, Frames("fx/explosion/bomb", 10));
  RegisterOneShot(AnimationNames::WarpActivate, 0.0f, 0.5f, Frames("fx/warp", 8));
}
