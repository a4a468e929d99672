#include "galaxy/optional_parts.h"

#include "platform/scene.h"
#include "world/planet.h"

#if __has_include("presentation/planet_visualizer.h")
#include "presentation/planet_visualizer.h"
#define STARFOLD_HAS_PLANET_VISUALIZER 1
#endif
#if __has_include("presentation/guidance_controller.h")
#include "presentation/guidance_controller.h"
#define STARFOLD_HAS_GUIDANCE_CONTROLLER 1
#endif
#if __has_include("presentation/objective_stars.h")
#include "presentation/objective_stars.h"
#define STARFOLD_HAS_OBJECTIVE_STARS 1
#endif
#if __has_include("presentation/popup_button_manager.h")
#include "presentation/popup_button_manager.h"
#define STARFOLD_HAS_POPUP_BUTTON_MANAGER 1
#endif
#if __has_include("persistence/galaxy_save_and_load.h")
#include "persistence/galaxy_save_and_load.h"
#define STARFOLD_HAS_GALAXY_SAVE_AND_LOAD 1
#endif
#if __has_include("persistence/achievement_save_and_load.h")
#include "persistence/achievement_save_and_load.h"
#define STARFOLD_HAS_ACHIEVEMENT_SAVE_AND_LOAD 1
#endif

namespace OptionalParts {

namespace {
[[maybe_unused]] sf::SceneObject *ObjectiveStarsObject() {
  sf::SceneObject *canvas = sf::Scene::Find("/Canvas");
  return canvas != nullptr ? canvas->Find("ObjectiveStars") : nullptr;
}
} // namespace

void AddPlanetVisualizer([[maybe_unused]] sf::SceneObject &planets) {
#ifdef STARFOLD_HAS_PLANET_VISUALIZER
  if (planets.Get<PlanetVisualizer>() == nullptr) {
    planets.Add<PlanetVisualizer>();
  }
#endif
}

void RedrawPlanet([[maybe_unused]] sf::SceneObject &planets, [[maybe_unused]] sf::SceneObject &planet) {
#ifdef STARFOLD_HAS_PLANET_VISUALIZER
  if (PlanetVisualizer *visualizer = planets.Get<PlanetVisualizer>()) {
    visualizer->DrawMinimapCircle(planet);
    visualizer->DrawGlowingIcon(planet);
    visualizer->DrawRangeCircle(planet);
  }
#endif
}

GuidanceController *AddGuidanceController([[maybe_unused]] sf::SceneObject &object) {
#ifdef STARFOLD_HAS_GUIDANCE_CONTROLLER
  if (GuidanceController *existing = object.Get<GuidanceController>()) {
    return existing;
  }
  return &object.Add<GuidanceController>();
#else
  return nullptr;
#endif
}

void AddCargoGuidance([[maybe_unused]] GuidanceController *guidance, [[maybe_unused]] Planet &from,
                      [[maybe_unused]] Planet &to) {
#ifdef STARFOLD_HAS_GUIDANCE_CONTROLLER
  if (guidance != nullptr) {
    guidance->AddCargoGuidance(from.Object(), to.Object());
  }
#endif
}

void DeleteCargoGuidance([[maybe_unused]] GuidanceController *guidance, [[maybe_unused]] Planet &from,
                         [[maybe_unused]] Planet &to) {
#ifdef STARFOLD_HAS_GUIDANCE_CONTROLLER
  if (guidance != nullptr) {
    guidance->DeleteCargoGuidance(from.Object(), to.Object());
  }
#endif
}

void DeleteWarshipGuidance([[maybe_unused]] GuidanceController *guidance) {
#ifdef STARFOLD_HAS_GUIDANCE_CONTROLLER
  if (guidance != nullptr) {
    guidance->DeleteWarshipGuidance();
  }
#endif
}

void ShowObjectiveProgress() {
#ifdef STARFOLD_HAS_OBJECTIVE_STARS
  if (sf::SceneObject *stars = ObjectiveStarsObject()) {
    if (ObjectiveStars *panel = stars->Get<ObjectiveStars>()) {
      panel->ShowProgress();
    }
  }
#endif
}

void SetObjectiveAccomplished([[maybe_unused]] const bool accomplished) {
#ifdef STARFOLD_HAS_OBJECTIVE_STARS
  if (sf::SceneObject *stars = ObjectiveStarsObject()) {
    if (ObjectiveStars *panel = stars->Get<ObjectiveStars>()) {
      panel->SetAccomplished(accomplished);
    }
  }
#endif
}

#ifdef STARFOLD_HAS_POPUP_BUTTON_MANAGER
namespace {
PopupButtonManager *PopupButtons() {
  sf::SceneObject *canvas = sf::Scene::Find("/PopupCanvas");
  return canvas != nullptr ? canvas->Get<PopupButtonManager>() : nullptr;
}
} // namespace

void ShowPopupButton(const std::string &postfix, const std::string &text, const sf::Vec2 position, const bool side,
                     std::function<void()> call) {
  if (PopupButtonManager *manager = PopupButtons()) {
    manager->ShowPopupButton(postfix, text, position, side, std::move(call));
  }
}

void DestroyAllPopupButtons() {
  if (PopupButtonManager *manager = PopupButtons()) {
    manager->DestroyAllPopupButtons();
  }
}

bool PopupButtonsContains(const sf::Vec2 worldPosition) {
  const PopupButtonManager *manager = PopupButtons();
  return manager != nullptr && manager->PopupButtonsContains(worldPosition);
}
#else
void ShowPopupButton(const std::string &, const std::string &, sf::Vec2, bool, std::function<void()>) {}
void DestroyAllPopupButtons() {}
bool PopupButtonsContains(sf::Vec2) { return false; }
#endif

void SaveGalaxy() {
#ifdef STARFOLD_HAS_GALAXY_SAVE_AND_LOAD
  if (sf::SceneObject *loader = sf::Scene::Find("/GalaxySaveAndLoad")) {
    if (GalaxySaveAndLoad *saver = loader->Get<GalaxySaveAndLoad>()) {
      saver->Save();
    }
  }
#endif
}

void RecordCleared([[maybe_unused]] const std::string &galaxyName) {
#ifdef STARFOLD_HAS_ACHIEVEMENT_SAVE_AND_LOAD
  AchievementSaveAndLoad::SaveCleared(galaxyName);
#endif
}

} // namespace OptionalParts
