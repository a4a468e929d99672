#pragma once
// Conversions between world units, the two cameras' views and the minimap's pixels, the save
// file names, and minimap icons under objects.
#include <map>
#include <string>

#include "persistence/galaxy_cameras.h"
#include "platform/camera.h"
#include "platform/scene_object.h"
#include "platform/texture.h"
#include "platform/vec.h"
#include "world/minimap_icon.h"
#include "world/types.h"

enum class MinimapScaleID {
  PlanetIcon = 0,
  AsteroidIcon = 1,
  BlackHoleIcon = 2,
  SpaceProbeIcon = 3,
  WarshipIcon = 4,
  TargetIcon = 5,
  WarpStationIcon = 6,
  WarpDestinationIcon = 7,
  Size = 8
};

class UIHelper {
public:
  // In front of everything on the map: popup buttons and the planet window.
  static constexpr float SafeFrontZ = -5.0f;
  static constexpr float MinimapReferenceSize = 2000.0f;
  static inline const std::map<MinimapScaleID, float> ScaleForSize2000{
      {MinimapScaleID::PlanetIcon, 6.0f},       {MinimapScaleID::AsteroidIcon, 3.0f},
      {MinimapScaleID::BlackHoleIcon, 4.0f},    {MinimapScaleID::SpaceProbeIcon, 4.0f},
      {MinimapScaleID::WarshipIcon, 4.0f},      {MinimapScaleID::TargetIcon, 3.0f},
      {MinimapScaleID::WarpStationIcon, 4.0f},  {MinimapScaleID::WarpDestinationIcon, 4.0f},
  };
  static inline const std::string MinimapCameraName = GalaxyCameras::MinimapName;
  static inline const std::string MinimapCircleName = MinimapIcon::Name;

  // The world rectangle a camera shows.
  static sf::Rect ComputeOrthographicCameraRect(const sf::Camera &camera);
  // Empty when there is no main camera.
  static sf::Rect MainCameraRect();
  // How many world units one canvas unit of "/Canvas" spans on the screen, so that map
  // windows and buttons read at the same size as the heads-up display at any zoom.
  static float WorldUnitsPerCanvasUnit();
  // A screen-space layout rectangle as the main camera's world rectangle.
  static sf::Rect ScreenRectToWorld(const sf::Rect &pixels);
  // The galaxy's extent: the minimap camera's square view; empty when there is no minimap camera.
  static sf::Rect MinimapCameraRect();
  static sf::Camera *GetMinimapCamera();

  // Picture names end in a digit: the planet type, or the asteroid picture's index.
  static PlanetType PlanetSpriteNameToPlanetType(const std::string &name);
  static int AsteroidSpriteNameToIndex(const std::string &name);

  // Texture pixel position of world point (x, y) when the texture spans rect, clamped to the texture.
  static sf::Vec2 RectToTexturePoint(const sf::Rect &rect, const sf::Texture &texture, float x, float y);
  static float RectToTextureLength(const sf::Rect &rect, const sf::Texture &texture, float length);

  static sf::Vec3 CloserPosition(sf::Vec3 position);
  static sf::Vec3 FartherPosition(sf::Vec3 position);

  // World rectangle of a user-interface object; empty when it has no layout rectangle.
  static sf::Rect GetWorldRect(const sf::SceneObject &object);
  // Finds or creates the object's child "Circle", a picture on the minimap layer, and returns it.
  static sf::SceneObject &SetMinimapCircle(sf::SceneObject &parent, float scale, const std::string &sprite);

  static std::string GetSaveFilePath(const std::string &galaxyName);
  static std::string GetEditorFilePath(const std::string &galaxyName);
  // Icon scale for a galaxy of half-height mapSize.
  static float GetMinimapIconSize(float mapSize, MinimapScaleID id);
};
