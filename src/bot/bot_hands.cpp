/*
 * Turns a wish to press something into pointer input on the headless backend. Map points and map
 * objects go through LookAt, which moves the camera, and then ScreenOf, which converts with the
 * camera as it now stands, so that order matters. Controls in screen space are tapped at the
 * middle of their rectangle without moving the view. A true result says that a tap was given, not
 * that the game acted on it.
 */
#include "bot/bot_hands.h"

#include <limits>

#include "platform/camera.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "presentation/camera_controller.h"

namespace {
constexpr const char *PopupPrefix = "PopupButton_";
// Enough wheel steps to pass the longest list of the planet screen.
constexpr int MaxWheelSteps = 24;
// Popups stand on their objects, or where the tap fell (a pixel is a few world units); one
// further off belongs to another object, and pressing it would do something that was not meant.
constexpr float PopupAtPointDistance = 30.0f;

sf::Vec2 ScreenOf(const sf::Vec2 world) {
  const sf::Camera *camera = sf::Camera::Main();
  return camera != nullptr ? camera->WorldToScreen(world) : world;
}
} // namespace

void BotHands::Wait(const int frames) const { backend.RunFrames(frames); }

void BotHands::LookAt(const sf::Vec2 world) const {
  CameraController *controller = CameraController::Main();
  if (controller == nullptr) {
    return;
  }
  const sf::Vec3 position = controller->Object().Position();
  // Keeps z and raises the event by hand, so listeners learn of a move made from outside the
  // controller.
  controller->Object().SetPosition({world.x, world.y, position.z});
  controller->onPositionChange.Raise();
}

void BotHands::TapWorld(const sf::Vec2 world) const {
  LookAt(world);
  backend.Tap(ScreenOf(world));
  // The frame lets the tap be handled before the caller looks for a popup it may bring up.
  backend.RunFrames(1);
}

bool BotHands::TapObject(const sf::SceneObject &object) const {
  if (!object.ActiveInHierarchy()) {
    return false;
  }
  const sf::RectTransform *rect = object.Get<sf::RectTransform>();
  if (rect == nullptr) {
    TapWorld(object.Position().XY());
    return true;
  }
  const sf::Rect area = rect->WorldRect();
  const sf::Vec2 middle{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
  if (rect->InScreenSpace()) {
    backend.Tap(middle);
  } else {
    LookAt(middle);
    backend.Tap(ScreenOf(middle));
  }
  backend.RunFrames(1);
  return true;
}

bool BotHands::TapInList(const sf::SceneObject &control, const sf::SceneObject &list) const {
  const sf::RectTransform *controlRect = control.Get<sf::RectTransform>();
  const sf::RectTransform *listRect = list.Get<sf::RectTransform>();
  if (controlRect == nullptr || listRect == nullptr || !control.ActiveInHierarchy()) {
    return false;
  }
  const auto middleOf = [](const sf::Rect &rect) {
    return sf::Vec2{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
  };
  const sf::Vec2 overList = middleOf(listRect->WorldRect());
  backend.MoveTo(overList);
  // Back to the start of the list first, so the loop below has to search one way only.
  backend.Wheel(static_cast<float>(MaxWheelSteps));
  backend.RunFrames(1);
  // Tries the start and the positions after 1 to 24 steps, 25 in all.
  for (int step = 0; step <= MaxWheelSteps; ++step) {
    // Both rectangles are read afresh because scrolling moves the control; its middle must lie in
    // the list, as that is where the tap lands.
    if (listRect->WorldRect().Contains(middleOf(controlRect->WorldRect()))) {
      return TapObject(control);
    }
    backend.MoveTo(overList);
    backend.Wheel(-1.0f);
    backend.RunFrames(1);
  }
  return false;
}

bool BotHands::TapControl(const std::string &path) const {
  const sf::SceneObject *control = sf::Scene::Find(path);
  return control != nullptr && TapObject(*control);
}

std::vector<sf::SceneObject *> BotHands::Popups(const std::string &word) {
  std::vector<sf::SceneObject *> found;
  sf::SceneObject *canvas = sf::Scene::Find("/PopupCanvas");
  if (canvas == nullptr) {
    return found;
  }
  for (sf::SceneObject *child : canvas->Children()) {
    // A popup being destroyed can still be among the children and must not be tapped.
    if (child->Name() == PopupPrefix + word && !child->IsDestroying()) {
      found.push_back(child);
    }
  }
  return found;
}

bool BotHands::TapPopup(const std::string &word, const sf::Vec2 near) const {
  const sf::SceneObject *best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const sf::SceneObject *popup : Popups(word)) {
    const float distance = sf::Vec2::Distance(popup->Position().XY(), near);
    // With popups 12, 25 and 31 away, the one at 12 is taken; 31 alone would give none.
    if (distance <= PopupAtPointDistance && distance < bestDistance) {
      best = popup;
      bestDistance = distance;
    }
  }
  return best != nullptr && TapObject(*best);
}

bool BotHands::Shown(const std::string &path) {
  const sf::SceneObject *object = sf::Scene::Find(path);
  return object != nullptr && object->ActiveInHierarchy();
}

std::string BotHands::LabelText(const sf::SceneObject *object) {
  // A null object is accepted, so the result of a failed Find can be passed straight in and gives
  // an empty text.
  const sf::Label *label = object != nullptr ? object->Get<sf::Label>() : nullptr;
  return label != nullptr ? label->text : std::string();
}
