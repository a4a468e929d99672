/*
 * Opens and closes the objective's progress panel and swaps the star's picture between unmet and
 * met. Awake fills in the picture names and closes the panel, so SetAccomplished has names to
 * choose from only once Awake has run. ToggleProgress keeps no state of its own: it reads the
 * panel's active flag and hands over to ShowProgress or HideProgress. Those two share openCount,
 * which decides when the guide line goes.
 */
#include "presentation/objective_ui_controller.h"

#include "galaxy/galaxy_manager.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "presentation/ui_factory.h"
#include "world/picture_names.h"

namespace {
// Fills "{0}" and "{1}" in a text.
std::string Format(std::string text, const int first, const int second = 0) {
  // Only the first occurrence of a placeholder is replaced, and a missing one is skipped, so a
  // text with "{0}" alone ignores second. With first = 3, "Progress: {0} remaining" becomes
  // "Progress: 3 remaining".
  for (const auto &[key, value] : {std::pair{"{0}", first}, std::pair{"{1}", second}}) {
    const size_t at = text.find(key);
    if (at != std::string::npos) {
      text.replace(at, 3, std::to_string(value));
    }
  }
  return text;
}
} // namespace

ObjectiveUIController *ObjectiveUIController::Find() {
  sf::SceneObject *star = sf::Scene::Find("/Canvas/ObjectiveStars");
  return star != nullptr ? star->Get<ObjectiveUIController>() : nullptr;
}

void ObjectiveUIController::Awake() {
  stars = {PictureNames::StarEmpty, PictureNames::Star};
  if (sf::SceneObject *progress = Object().Find(ProgressName)) {
    progress->SetActive(false);
  }
}

void ObjectiveUIController::ToggleProgress() {
  const sf::SceneObject *progress = Object().Find(ProgressName);
  if (progress != nullptr && progress->ActiveSelf()) {
    HideProgress();
  } else {
    ShowProgress();
  }
}

void ObjectiveUIController::ShowProgress() {
  sf::SceneObject *progress = Object().Find(ProgressName);
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  // Without a panel or a galaxy nothing is shown, and the opening is not counted either.
  if (progress == nullptr || galaxy == nullptr) {
    return;
  }
  progress->SetActive(true);
  UIFactory::SetText(Object().Find(GalaxyNameName), galaxy->Name());
  const std::string message =
      galaxy->IsColonizeObjective()
          ? Format("Build residence in {0} planets. Progress: {1} built", galaxy->Goal(), galaxy->ColonizedPlanetCount())
          : Format("Destroy all alien planets with residence. Progress: {0} remaining",
                   galaxy->AlienColonizedPlanetCount());
  UIFactory::SetText(Object().Find(MessageName), message);
  ++openCount;
}

void ObjectiveUIController::HideProgress() {
  // With GuideOpenings at 2, the guide survives the closings after the first and second opening.
  // The third opening raises openCount to 3, and the next closing switches the guide off.
  if (openCount > GuideOpenings) {
    if (sf::SceneObject *guide = Object().Find(GuideName)) {
      guide->SetActive(false);
    }
  }
  if (sf::SceneObject *progress = Object().Find(ProgressName)) {
    progress->SetActive(false);
  }
}

void ObjectiveUIController::SetAccomplished(const bool accomplished) {
  if (auto *image = Object().Get<sf::Image>()) {
    image->picture = stars[accomplished ? 1 : 0];
  }
}
