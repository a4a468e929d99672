/*
 * Slides a panel between two positions according to one animator bool. Showing sets the bool and
 * starts a timed routine that clears it, and Update moves the panel and toggles the shade to
 * follow it.
 */
#include "front_end/galaxy_setup_controller.h"

#include <algorithm>

#include "platform/scene_object.h"
#include "platform/time.h"
#include "presentation/audio_manager.h"
#include "world/picture_names.h"

bool GalaxySetupController::IsShown() const {
  return animator != nullptr && animator->GetBool(AnimationNames::ShowBool);
}

void GalaxySetupController::ShowSetup() {
  if (animator == nullptr || IsShown()) {
    return;
  }
  if (auto *audio = AudioManager::Instance()) {
    audio->PlaySwipe();
  }
  animator->SetBool(AnimationNames::ShowBool, true);
  StartRoutine(HideSetup());
}

sf::Routine GalaxySetupController::HideSetup() {
  co_await sf::Wait(ShowSeconds);
  // The panel may have been sent back by hand during the wait.
  if (IsShown()) {
    animator->SetBool(AnimationNames::ShowBool, false);
  }
}

void GalaxySetupController::HideNow() {
  if (animator != nullptr) {
    animator->SetBool(AnimationNames::ShowBool, false);
  }
}

void GalaxySetupController::Update() {
  if (animator == nullptr) {
    return;
  }
  if (shade != nullptr) {
    shade->SetActive(IsShown());
  }
  const sf::Vec3 target = IsShown() ? shownPosition : hiddenPosition;
  const sf::Vec3 position = Object().LocalPosition();
  // A frame of 1/60 s covers 0.2 of the remaining way. The cap at 1 keeps a frame longer than 1/12
  // s from overshooting the target.
  const float t = std::min(1.0f, GlideRate * sf::Time::DeltaTime());
  Object().SetLocalPosition(position + (target - position) * t);
}
