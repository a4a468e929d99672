#pragma once
// Draws the outline of the main camera's view, two pixels thick, onto the overlay laid over
// the minimap, whenever the view moves or zooms.
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/texture.h"
#include "platform/vec.h"

class CameraController;

class MinimapController : public sf::Behaviour {
public:
  // The overlay image sits on this controller's object; its layout size in units is the texture
  // size in pixels. The camera controller is the main camera's.
  explicit MinimapController(CameraController *cameraController);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  sf::Rect ComputeMinimapCameraRect() const;
  void DrawMinimapCameraRect();

  const sf::TexturePtr &Texture() const { return minimapTexture; }

private:
  sf::Ref<CameraController> cameraController;
  sf::TexturePtr minimapTexture;
};
