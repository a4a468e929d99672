#include "galaxy/anim_end_handlers.h"

#include "ai/ai_manager.h"
#include "galaxy/galaxy_manager.h"
#include "platform/animation.h"
#include "platform/scene.h"
#include "world/planet.h"
#include "world/warship.h"

namespace {
// Lengths of the two states of each effect: the part that plays, and the last part that carries
// the end handler.
struct EffectTiming {
  float play;
  float end;
};
constexpr EffectTiming ExplosionTiming{0.5f, 0.5f};
constexpr EffectTiming SparkTiming{0.3f, 0.3f};
constexpr EffectTiming ShotTiming{0.15f, 0.15f};
constexpr int FramesPerState = 4;

void RegisterEffect(const std::string &setName, const EffectTiming timing) {
  if (setName.empty() || sf::AnimationSet::Find(setName) != nullptr) {
    return;
  }
  sf::AnimationSet set;
  set.name = setName;
  sf::AnimationState play{"Play", timing.play, false, OneTimeAnimHandler::EndState, {}};
  sf::AnimationState end{OneTimeAnimHandler::EndState, timing.end, false, "", {}};
  for (int frame = 0; frame < FramesPerState; ++frame) {
    play.frames.push_back("effect/" + setName + "/" + std::to_string(frame));
    end.frames.push_back("effect/" + setName + "/" + std::to_string(FramesPerState + frame));
  }
  set.states = {play, end};
  sf::AnimationSet::Register(std::move(set));
}
} // namespace

void RegisterEffectAnimations() {
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  if (galaxy == nullptr) {
    return;
  }
  for (const std::string *name : {&galaxy->animExplosionShot, &galaxy->animExplosionLaserShot, &galaxy->animExplosionBombShot}) {
    RegisterEffect(*name, ExplosionTiming);
  }
  for (const std::string *name : {&galaxy->animSparkShot, &galaxy->animSparkLaserShot, &galaxy->animSparkBombShot}) {
    RegisterEffect(*name, SparkTiming);
  }
  RegisterEffect(galaxy->animShot, ShotTiming);
  RegisterEffect(galaxy->animLaserShot, ShotTiming);
}

void OneTimeAnimHandler::Awake() {
  if (auto *animator = Object().Get<sf::Animator>()) {
    animator->onStateEnter.Subscribe(this, &OneTimeAnimHandler::OnStateEnter);
  }
}

void OneTimeAnimHandler::OnStateEnter(const std::string &state, const float length) {
  if (state == EndState) {
    OnEnd(length);
  }
}

void OnExplosionEnd::OnEnd(const float length) {
  GalaxyManager *galaxy = GalaxyManager::Instance();
  sf::SceneObject *exploded = Object().Parent();
  if (exploded == nullptr) {
    return;
  }
  if (auto *warship = exploded->Get<Warship>()) {
    if (warship->Owner() == Owner::Alien) {
      warship->SetOwner(Owner::None);
      if (galaxy != nullptr) {
        galaxy->AIManager()->RemoveWarship(*warship);
      }
    }
    sf::Scene::Destroy(exploded->Find("Sprite"), length / 2.0f);
    sf::Scene::Destroy(exploded->Find("HealthMarker"), length / 2.0f);
    sf::Scene::Destroy(exploded, length);
  } else if (auto *planet = exploded->Get<Planet>()) {
    planet->Destroy();
    sf::Scene::Destroy(&Object(), length);
  } else {
    DestroyExplodedSpaceProbe(*exploded, length);
  }
  if (galaxy != nullptr) {
    galaxy->RefreshAttackReady();
  }
}

void OnSparkEnd::OnEnd(const float length) {
  sf::SceneObject *hit = Object().Parent();
  GalaxyManager *galaxy = GalaxyManager::Instance();
  if (hit != nullptr && galaxy != nullptr) {
    if (const auto *warship = hit->Get<Warship>()) {
      galaxy->RunUpdateHealthMarker(hit->Find("HealthMarker"), warship->Health(), length);
    } else if (const auto *planet = hit->Get<Planet>()) {
      galaxy->RunUpdateHealthMarker(hit->Find("HealthMarker"), planet->Health(), length);
    }
  }
  sf::Scene::Destroy(&Object(), length);
}

void OnStopOneTimeAnim::OnEnd(const float length) { sf::Scene::Destroy(&Object(), length); }
