#include "world/warp_destination.h"

#include "platform/drawing.h"
#include "world/minimap_icon.h"

namespace {

// A marker removed earlier in this frame is still a child until the frame ends; skip it.
sf::SceneObject *FindLiveMarker(const sf::SceneObject &owner) {
  for (sf::SceneObject *child : owner.Children()) {
    if (child->Name() == "WarpDestination" && !child->IsDestroying()) {
      return child;
    }
  }
  return nullptr;
}

} // namespace

sf::SceneObject &WarpDestination::CreateOrMove(const sf::Vec2 position) {
  if (sf::SceneObject *existing = FindLiveMarker(Object())) {
    existing->SetPosition({position, 0.0f});
    return *existing;
  }
  sf::SceneObject &marker = Object().CreateChild("WarpDestination");
  marker.Add<sf::Sprite>().picture = warpDestinationIcon;
  marker.SetLocalScale({Size, Size, 1.0f});
  marker.SetPosition({position, 0.0f});
  MinimapIcon::Set(marker, minimapWarpDestinationIconScale, minimapWarpDestinationIcon);
  return marker;
}
