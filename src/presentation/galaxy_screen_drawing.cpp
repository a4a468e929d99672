// The galaxy screen's map pictures: the visualizers on the containers, the course lines, the
// minimap icons sized for the galaxy, and the warp flash.
#include "art/art.h"
#include "platform/animation.h"
#include "platform/drawing.h"
#include "presentation/asteroid_visualizer.h"
#include "presentation/black_hole_visualizer.h"
#include "presentation/galaxy_screen_view.h"
#include "presentation/guidance_controller.h"
#include "presentation/planet_visualizer.h"
#include "presentation/ui_helper.h"
#include "world/picture_names.h"
#include "world/planet.h"
#include "world/space_probe.h"
#include "world/warp_destination.h"
#include "world/warship.h"

namespace {
constexpr float WarpActivateScale = 1.5f;
} // namespace

// Build must run before the other drawing calls: it stores plain pointers to the marker and to the
// components on the containers, and those calls follow them without a null check. GetOrAdd reuses
// a component that is already there, so a second Build on the same containers adds no duplicates.
void GalaxyScreenView::Build(sf::SceneObject &planets, sf::SceneObject &asteroids, sf::SceneObject &blackHoles,
                             WarpDestination &marker, sf::SceneObject &guidance) {
  // PlayWarpActivate later picks its animation by name, so the sets are loaded here, before any
  // ship can warp.
  Art::LoadAnimations();
  warpDestination = &marker;
  marker.warpDestinationIcon = PictureNames::WarpDestination;
  marker.minimapWarpDestinationIcon = PictureNames::MinimapWarpDestination;
  planetVisualizer = &planets.GetOrAdd<PlanetVisualizer>();
  asteroidVisualizer = &asteroids.GetOrAdd<AsteroidVisualizer>();
  blackHoleVisualizer = &blackHoles.GetOrAdd<BlackHoleVisualizer>();
  guidanceController = &guidance.GetOrAdd<GuidanceController>();
}

// --- Course lines.

void GalaxyScreenView::AddWarshipGuidance(const sf::SceneObject &warship, const sf::Vec2 target) {
  guidanceController->AddWarshipGuidance(warship, target);
}

void GalaxyScreenView::DeleteWarshipGuidance() { guidanceController->DeleteWarshipGuidance(); }

void GalaxyScreenView::DrawSpaceProbeGuidance(const sf::Vec2 from, const sf::Vec2 to) {
  guidanceController->DrawSpaceProbeGuidance(from, to);
}

void GalaxyScreenView::DisableSpaceProbeGuidance() { guidanceController->DisableSpaceProbeGuidance(); }

void GalaxyScreenView::AddCargoGuidance(const sf::SceneObject &from, const sf::SceneObject &to) {
  guidanceController->AddCargoGuidance(from, to);
}

void GalaxyScreenView::DeleteCargoGuidance(const sf::SceneObject &from, const sf::SceneObject &to) {
  guidanceController->DeleteCargoGuidance(from, to);
}

// --- Map pictures.

sf::Rect GalaxyScreenView::MinimapCameraRect() const { return UIHelper::MinimapCameraRect(); }

// All sizes come from the same half-height, so the icons keep their proportions to one another.
// This only stores numbers: a probe or warship icon takes its new size the next time it is drawn,
// and a move target when ScaleMoveTargetIcon runs.
void GalaxyScreenView::SetMinimapIconScales(const float halfHeight) {
  const auto size = [halfHeight](const MinimapScaleID id) { return UIHelper::GetMinimapIconSize(halfHeight, id); };
  planetVisualizer->minimapPlanetIconScale = size(MinimapScaleID::PlanetIcon);
  planetVisualizer->minimapWarpStationIconScale = size(MinimapScaleID::WarpStationIcon);
  warpDestination->minimapWarpDestinationIconScale = size(MinimapScaleID::WarpDestinationIcon);
  minimapSpaceProbeIconScale = size(MinimapScaleID::SpaceProbeIcon);
  minimapWarshipIconScale = size(MinimapScaleID::WarshipIcon);
  minimapTargetIconScale = size(MinimapScaleID::TargetIcon);
  asteroidVisualizer->minimapAsteroidIconScale = size(MinimapScaleID::AsteroidIcon);
  blackHoleVisualizer->minimapBlackHoleIconScale = size(MinimapScaleID::BlackHoleIcon);
}

void GalaxyScreenView::ScaleMoveTargetIcon(sf::SceneObject &moveTarget) const {
  // A target without a "Minimap" child is left as it is.
  if (sf::SceneObject *icon = moveTarget.Find("Minimap")) {
    icon->SetLocalScale({minimapTargetIconScale, minimapTargetIconScale, 1.0f});
  }
}

// The warp station is not part of this redraw; it has its own call, DrawWarpStation.
void GalaxyScreenView::UpdatePlanetDrawing(Planet &planet) {
  planetVisualizer->DrawMinimapCircle(planet.Object());
  planetVisualizer->DrawGlowingIcon(planet.Object());
  planetVisualizer->DrawRangeCircle(planet.Object());
}

void GalaxyScreenView::DrawWarpStation(Planet &planet) { planetVisualizer->DrawWarpStation(planet.Object()); }

void GalaxyScreenView::DrawMinimapSpaceProbe(SpaceProbe &probe) {
  // The owner's enum value is the index into the icon array, so the array must stay in the order
  // of Owner.
  UIHelper::SetMinimapCircle(probe.Object(), minimapSpaceProbeIconScale,
                             minimapSpaceProbeIcon[static_cast<size_t>(probe.Owner())]);
}

void GalaxyScreenView::DrawMinimapWarship(Warship &warship) {
  // A defense station takes slot 0 whichever side owns it; other warships are indexed by their
  // owner.
  const size_t icon = warship.IsDefenseStation() ? 0 : static_cast<size_t>(warship.Owner());
  UIHelper::SetMinimapCircle(warship.Object(), minimapWarshipIconScale, minimapWarshipIcon[icon]);
}

void GalaxyScreenView::PlayWarpActivate(sf::SceneObject &warship) {
  // As a child of the ship, the flash moves with it and goes when the ship is destroyed.
  sf::SceneObject &effect = warship.CreateChild("WarpActivate");
  effect.SetPosition(UIHelper::CloserPosition(warship.Position()));
  const sf::Vec3 parentScale = warship.WorldScale();
  // The child inherits the ship's scale, so the vertical scale is corrected to keep the flash as
  // tall as it is wide. With a ship scaled 2 by 4, the local scale is 1.5 by 1.5 * 2 / 4 = 0.75,
  // which gives 3 by 3 in the world. The ship's vertical scale must not be zero.
  effect.SetLocalScale({WarpActivateScale, WarpActivateScale * parentScale.x / parentScale.y, 1.0f});
  effect.Add<sf::Sprite>();
  effect.Add<sf::Animator>().SetAnimationSet(AnimationNames::WarpActivate);
}
