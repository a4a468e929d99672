#include "presentation/prompt_framing.h"

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "presentation/camera_controller.h"

namespace {
// Candidate spots from the point itself towards the middle of the screen, which the interface
// leaves free.
constexpr int Steps = 40;

// A fingertip disc around the screen point lies on the screen and under no interface.
bool IsClear(const sf::Vec2 screen, const float radius) {
  const sf::InputState &in = sf::Input::State();
  if (screen.x < radius || screen.y < radius || screen.x > static_cast<float>(in.screenWidth) - radius ||
      screen.y > static_cast<float>(in.screenHeight) - radius) {
    return false;
  }
  const sf::Vec2 around[] = {{0.0f, 0.0f}, {radius, 0.0f}, {-radius, 0.0f}, {0.0f, radius}, {0.0f, -radius}};
  for (const sf::Vec2 offset : around) {
    if (sf::Input::IsOverUI(screen + offset)) {
      return false;
    }
  }
  return true;
}
} // namespace

void PromptFraming::KeepClearOfInterface(const sf::Vec2 world) {
  const sf::Camera *camera = sf::Camera::Main();
  CameraController *controller = CameraController::Main();
  if (camera == nullptr || controller == nullptr) {
    return;
  }
  const sf::InputState &in = sf::Input::State();
  const sf::Vec2 from = camera->WorldToScreen(world);
  const sf::Vec2 middle{static_cast<float>(in.screenWidth) * 0.5f, static_cast<float>(in.screenHeight) * 0.5f};
  const float radius = sf::Canvas::MinTouchPixels() * 0.5f;
  for (int step = 0; step <= Steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(Steps);
    const sf::Vec2 spot = from + (middle - from) * t;
    if (step == Steps || IsClear(spot, radius)) {
      if (step > 0) {
        // The world point under the spot moves to where the point is now.
        const sf::Vec2 shift = world - camera->ScreenToWorld(spot);
        controller->MoveTo(camera->Object().Position().XY() + shift);
      }
      return;
    }
  }
}
