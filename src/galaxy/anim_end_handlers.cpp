/*
 * Removes effects that play once, along with what they destroyed. The handler sits on the effect,
 * a child of the object that was hit. It listens for the play state and passes that state's length
 * to OnEnd, which uses it as the delay for the removal.
 */
#include "galaxy/anim_end_handlers.h"

#include "galaxy/galaxy_manager.h"
#include "platform/animation.h"
#include "platform/scene.h"
#include "world/picture_names.h"
#include "world/planet.h"
#include "world/warship.h"

void OneTimeAnimHandler::Awake() {
  if (auto *animator = Object().Get<sf::Animator>()) {
    animator->onStateEnter.Subscribe(this, &OneTimeAnimHandler::OnStateEnter);
  }
}

void OneTimeAnimHandler::OnStateEnter(const std::string &state, const float length) {
  // OnEnd therefore runs as the animation begins, not when it is over, and other states are
  // ignored.
  if (state == AnimationNames::PlayState) {
    OnEnd(length);
  }
}

void OnExplosionEnd::OnEnd(const float length) {
  GalaxyManager *galaxy = GalaxyManager::Instance();
  sf::SceneObject *exploded = Object().Parent();
  if (exploded == nullptr) {
    return;
  }
  // A warship left play at its fatal hit (GalaxyManager::RetireDestroyed); only its remains go.
  if (exploded->Get<Warship>() != nullptr) {
    // With a length of 1 second the sprite and marker go after 0.5, and the warship's object, with
    // this effect in it, after 1.
    sf::Scene::Destroy(exploded->Find("Sprite"), length / 2.0f);
    sf::Scene::Destroy(exploded->Find("HealthMarker"), length / 2.0f);
    sf::Scene::Destroy(exploded, length);
  } else if (auto *planet = exploded->Get<Planet>()) {
    planet->Destroy();
    // Only the effect is removed here; the planet's object is left to Planet::Destroy.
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
      // The marker gets the health as it is now and the animation's length to run over.
      galaxy->RunUpdateHealthMarker(hit->Find("HealthMarker"), warship->Health(), length);
    } else if (const auto *planet = hit->Get<Planet>()) {
      galaxy->RunUpdateHealthMarker(hit->Find("HealthMarker"), planet->Health(), length);
    }
  }
  sf::Scene::Destroy(&Object(), length);
}

void OnStopOneTimeAnim::OnEnd(const float length) { sf::Scene::Destroy(&Object(), length); }
