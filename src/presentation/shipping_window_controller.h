#pragma once
// The heads-up window that loads a cargo: per resource a minus, a plus and a plus-ten control
// and the chosen amount, then the send button. Remembers the amounts for the same planet within
// one turn. Sits on "/Canvas" child "ShippingWindow".
#include <array>
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/resource_map.h"
#include "world/types.h"

class Planet;

class ShippingWindowController : public sf::Behaviour {
public:
  static constexpr const char *ObjectName = "ShippingWindow";
  // The scrolling list of the resources' rows.
  static constexpr const char *ListName = "List";

  void Awake() override;
  void Start() override;

  void Show(Planet &planet);
  int Increase(sf::SceneObject &count, sf::SceneObject &minus, sf::SceneObject &plus, sf::SceneObject &plusPlus,
               int increment, int inventory);
  int Decrease(sf::SceneObject &count, sf::SceneObject &minus, sf::SceneObject &plus, sf::SceneObject &plusPlus);
  void UpdateSendButtonActive();
  ResourceMap GetCargoResources() const;
  bool Contains(sf::Vec2 screenPosition) const;
  sf::Rect GetWorldRect() const;

private:
  sf::SceneObject *Row(int index) const;
  // As tall as its rows where the screen has room, down to what the message line leaves.
  void FitHeight();
  int ShownCount(int index) const;
  void Send(const sf::Ref<Planet> &planet);

  int turnCount = 0;
  std::string planetName;
  std::array<int, ResourceTypeCount> counts{};
  std::array<int, ResourceTypeCount> maxCounts{};
};
