/*
 * Draws courses and routes as world-space lines on child objects. Awake makes two lasting lines
 * for the space probe, which are redrawn and toggled, and a parent for cargo routes. Cargo and
 * warship lines are instead created for each request and later found by name and destroyed.
 */
#include "presentation/guidance_controller.h"

#include "platform/drawing.h"
#include "platform/scene.h"
#include "presentation/drawing_helper.h"
#include "presentation/ui_helper.h"
#include "world/math_helper.h"
#include "world/planet.h"

namespace {
sf::Line &WorldLine(sf::SceneObject &object) {
  sf::Line *line = object.Get<sf::Line>();
  if (line == nullptr) {
    line = &object.Add<sf::Line>();
  }
  // Set on existing lines too, because the points passed in are world positions and must not shift
  // with the object.
  line->worldSpace = true;
  return *line;
}
} // namespace

void GuidanceController::Awake() {
  sf::SceneObject &main = Object().CreateChild(GuidanceMainName);
  sf::SceneObject &minimap = Object().CreateChild(GuidanceMinimapName);
  minimap.SetLayer(sf::Layer::Minimap);
  WorldLine(main);
  WorldLine(minimap);
  main.SetActive(false);
  minimap.SetActive(false);
  guidanceMain = &main;
  guidanceMinimap = &minimap;
  guidanceCargos = &Object().CreateChild(GuidanceCargosName);
}

void GuidanceController::DrawSpaceProbeGuidance(const sf::Vec2 from, const sf::Vec2 to) const {
  sf::SceneObject *main = guidanceMain.Get();
  sf::SceneObject *minimap = guidanceMinimap.Get();
  // Both lines have to exist, so the course is never drawn on just one of the two maps.
  if (main == nullptr || minimap == nullptr) {
    return;
  }
  DrawingHelper::DrawLine(*main, from, to, DrawingHelper::GuidanceColor, DrawingHelper::GuidanceWidth);
  // The minimap course runs on past the target to the edge of the view. From (0, 0) to (3, 4) the
  // direction is (0.6, 0.8), and only that direction counts, not the distance.
  const sf::Vec2 edge = MathHelper::RayAndRectIntersection(UIHelper::MinimapCameraRect(), from, (to - from).Normalized());
  DrawingHelper::DrawLine(*minimap, from, edge, DrawingHelper::GuidanceColor,
                          UIHelper::MinimapCameraRect().height * MinimapCourseShare);
  main->SetActive(true);
  minimap->SetActive(true);
}

void GuidanceController::DisableSpaceProbeGuidance() const {
  for (const auto &ref : {guidanceMain, guidanceMinimap}) {
    if (sf::SceneObject *object = ref.Get()) {
      object->SetActive(false);
    }
  }
}

sf::SceneObject &GuidanceController::AddGuidance(const std::string &name, sf::SceneObject &parent, const sf::Vec2 from,
                                                 const sf::Vec2 to, const sf::Color color, const float width) const {
  sf::SceneObject &guidance = parent.CreateChild(name);
  WorldLine(guidance);
  DrawingHelper::DrawLine(guidance, from, to, color, width);
  return guidance;
}

// The direction is part of the name: "Cargo_A_B" and "Cargo_B_A" are separate routes.
std::string GuidanceController::CargoGuidanceName(const std::string &fromName, const std::string &toName) {
  return "Cargo_" + fromName + "_" + toName;
}

void GuidanceController::AddCargoGuidance(const sf::SceneObject &from, const sf::SceneObject &to) const {
  if (sf::SceneObject *cargos = guidanceCargos.Get()) {
    AddGuidance(CargoGuidanceName(from.Name(), to.Name()), *cargos, from.Position().XY(), to.Position().XY(),
                DrawingHelper::GuidanceCargoColor, DrawingHelper::GuidanceCargoWidth);
  }
}

void GuidanceController::DeleteCargoGuidance(const sf::SceneObject &from, const sf::SceneObject &to) const {
  sf::SceneObject *cargos = guidanceCargos.Get();
  if (cargos == nullptr) {
    return;
  }
  if (sf::SceneObject *line = cargos->Find(CargoGuidanceName(from.Name(), to.Name()))) {
    sf::Scene::Destroy(line);
  }
}

// Each call adds another line, and DeleteWarshipGuidance removes the one that Find returns, so
// pair every add with a delete. The start is the warship's position at this moment; the line does
// not follow it.
void GuidanceController::AddWarshipGuidance(const sf::SceneObject &warship, const sf::Vec2 targetPosition) {
  AddGuidance(WarshipGuidanceName, Object(), warship.Position().XY(), targetPosition,
              DrawingHelper::GuidanceWarshipColor, DrawingHelper::GuidanceWarshipWidth);
}

void GuidanceController::DeleteWarshipGuidance() {
  if (sf::SceneObject *line = Object().Find(WarshipGuidanceName)) {
    sf::Scene::Destroy(line);
  }
}
