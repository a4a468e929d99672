/*
 * Converts between world, screen, canvas and minimap texture coordinates, and forwards a few
 * lookups to the world and persistence code. The camera rectangles are the base: the main camera's
 * view gives the size of a canvas unit on the map, and the minimap camera's view stands for the
 * galaxy's extent. A missing camera or layout rectangle yields an empty rectangle or a neutral
 * factor, not a failure, so callers must expect zero sizes.
 */
#include "presentation/ui_helper.h"

#include <algorithm>

#include "persistence/galaxy_cameras.h"
#include "persistence/galaxy_name.h"
#include "persistence/sprite_index.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "world/math_helper.h"
#include "world/minimap_icon.h"

namespace {
// The orthographic size is half the height, so it is doubled here: centre (100, 50), half height
// 540 and aspect 16:9 give x -860, y -490, 1920 x 1080.
sf::Rect OrthographicRect(const sf::Vec2 center, const float halfHeight, const float aspect) {
  const float halfWidth = halfHeight * aspect;
  return {center.x - halfWidth, center.y - halfHeight, halfWidth * 2.0f, halfHeight * 2.0f};
}

// Maps one world coordinate onto pixels of a texture side; a rectangle without extent maps to 0.
float ToPixel(const float value, const float origin, const float extent, const int pixels) {
  if (extent <= 0.0f) {
    return 0.0f;
  }
  const float last = static_cast<float>(pixels - 1);
  // The far edge would fall one pixel outside: on 200 pixels spanning 100 units, 50 maps to 100,
  // but 100 maps to 200 and is held at 199.
  return std::clamp((value - origin) * static_cast<float>(pixels) / extent, 0.0f, last);
}
} // namespace

sf::Rect UIHelper::ComputeOrthographicCameraRect(const sf::Camera &camera) {
  return OrthographicRect(camera.Object().Position().XY(), camera.orthographicSize, camera.Aspect());
}

sf::Rect UIHelper::MainCameraRect() {
  const sf::Camera *camera = sf::Camera::Main();
  return camera != nullptr ? ComputeOrthographicCameraRect(*camera) : sf::Rect{};
}

float UIHelper::WorldUnitsPerCanvasUnit() {
  const sf::Camera *camera = sf::Camera::Main();
  const float screenHeight = static_cast<float>(sf::Input::State().screenHeight);
  if (camera == nullptr || screenHeight <= 0.0f) {
    return 1.0f;
  }
  // World units per pixel times pixels per canvas unit: a view 2160 units high on 1080 pixels at
  // scale 1 gives 2. Without a camera or screen the factor is 1, so sizes multiplied by it stay as
  // they are.
  return MainCameraRect().height / screenHeight * sf::Canvas::ScaleFactor();
}

sf::Rect UIHelper::ScreenRectToWorld(const sf::Rect &pixels) {
  const sf::Camera *camera = sf::Camera::Main();
  if (camera == nullptr) {
    return {};
  }
  const sf::Vec2 a = camera->ScreenToWorld({pixels.x, pixels.y});
  const sf::Vec2 b = camera->ScreenToWorld({pixels.XMax(), pixels.YMax()});
  // Taking the smaller corner and the absolute differences keeps width and height from going
  // negative, whichever way the axes run.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

sf::Rect UIHelper::MinimapCameraRect() {
  const sf::Camera *camera = GetMinimapCamera();
  if (camera == nullptr) {
    return {};
  }
  // The minimap is square whatever the window's shape, so the galaxy's extent never depends on it.
  return OrthographicRect(camera->Object().Position().XY(), camera->orthographicSize, 1.0f);
}

sf::Camera *UIHelper::GetMinimapCamera() { return GalaxyCameras::Minimap(); }

PlanetType UIHelper::PlanetSpriteNameToPlanetType(const std::string &name) {
  // An index above the last planet type counts as Habitable, so the cast does not go past that
  // value.
  return static_cast<PlanetType>(std::min(SpriteIndexOfPicture(name), static_cast<int>(PlanetType::Habitable)));
}

int UIHelper::AsteroidSpriteNameToIndex(const std::string &name) { return SpriteIndexOfPicture(name); }

sf::Vec2 UIHelper::RectToTexturePoint(const sf::Rect &rect, const sf::Texture &texture, const float x, const float y) {
  return {ToPixel(x, rect.x, rect.width, texture.Width()), ToPixel(y, rect.y, rect.height, texture.Height())};
}

// Scales by the width alone, so it suits both directions only when pixels are square. A length of
// 10 in a rectangle 100 wide on 200 pixels gives 20; the result is not clamped.
float UIHelper::RectToTextureLength(const sf::Rect &rect, const sf::Texture &texture, const float length) {
  if (rect.width <= 0.0f) {
    return 0.0f;
  }
  return static_cast<float>(texture.Width()) * length / rect.width;
}

sf::Vec3 UIHelper::CloserPosition(const sf::Vec3 position) { return MathHelper::CloserPosition(position); }

sf::Vec3 UIHelper::FartherPosition(const sf::Vec3 position) { return MathHelper::FartherPosition(position); }

sf::Rect UIHelper::GetWorldRect(const sf::SceneObject &object) {
  const sf::RectTransform *rect = object.Get<sf::RectTransform>();
  return rect != nullptr ? rect->WorldRect() : sf::Rect{};
}

sf::SceneObject &UIHelper::SetMinimapCircle(sf::SceneObject &parent, const float scale, const std::string &sprite) {
  return MinimapIcon::Set(parent, scale, sprite);
}

std::string UIHelper::GetSaveFilePath(const std::string &galaxyName) { return ProgressFilePath(galaxyName); }

std::string UIHelper::GetEditorFilePath(const std::string &galaxyName) { return EditedFilePath(galaxyName); }

float UIHelper::GetMinimapIconSize(const float mapSize, const MinimapScaleID id) {
  const auto found = ScaleForSize2000.find(id);
  // An id without an entry, such as Size, gives 0. A planet icon on a map of size 1000 gets 6 *
  // 1000 / 2000 = 3.
  return found != ScaleForSize2000.end() ? found->second * mapSize / MinimapReferenceSize : 0.0f;
}
