#pragma once
// Course and route lines: the space probe's course on the map and the minimap, cargo routes,
// and the selected warship's course.
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/vec.h"

class GuidanceController : public sf::Behaviour {
public:
  static inline const std::string WarshipGuidanceName = "Warship";
  // Children of the controller's object, made when it is created: the probe course on the map,
  // the same course on the minimap layer, and the parent of the cargo route lines.
  static inline const std::string GuidanceMainName = "GuidanceMain";
  static inline const std::string GuidanceMinimapName = "GuidanceMinimap";
  static inline const std::string GuidanceCargosName = "GuidanceCargos";
  // The course on the minimap is a line this share of the galaxy's extent wide: a band as wide
  // as the strip the probe sees would cover a quarter of a small galaxy's minimap.
  static constexpr float MinimapCourseShare = 0.015f;

  void Awake() override;

  void DrawSpaceProbeGuidance(sf::Vec2 from, sf::Vec2 to) const;
  void DisableSpaceProbeGuidance() const;
  sf::SceneObject &AddGuidance(const std::string &name, sf::SceneObject &parent, sf::Vec2 from, sf::Vec2 to,
                               sf::Color color, float width) const;
  static std::string CargoGuidanceName(const std::string &fromName, const std::string &toName);
  void AddCargoGuidance(const sf::SceneObject &from, const sf::SceneObject &to) const;
  void DeleteCargoGuidance(const sf::SceneObject &from, const sf::SceneObject &to) const;
  void AddWarshipGuidance(const sf::SceneObject &warship, sf::Vec2 targetPosition);
  void DeleteWarshipGuidance();

private:
  sf::ObjectRef guidanceMain;
  sf::ObjectRef guidanceMinimap;
  sf::ObjectRef guidanceCargos;
};
