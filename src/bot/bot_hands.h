#pragma once
// The bot's hands: everything it does goes through the input a person gives the headless
// backend. It looks at a point of the map by moving the main camera there (as a drag would),
// taps what it sees, and presses controls where their rectangles lie.
#include <string>
#include <vector>

#include "platform/vec.h"

namespace sf {
class HeadlessBackend;
class SceneObject;
} // namespace sf

class BotHands {
public:
  explicit BotHands(sf::HeadlessBackend &backend) : backend(backend) {}

  void Wait(int frames) const;
  // Centres the view on a map point, so the point lies in the middle of the screen.
  void LookAt(sf::Vec2 world) const;
  void TapWorld(sf::Vec2 world) const;
  // Taps the middle of a shown control, or a shown map object where it stands; false when it is
  // missing or hidden.
  bool TapControl(const std::string &path) const;
  bool TapObject(const sf::SceneObject &object) const;

  // Taps a control inside a scrolling list, turning the mouse wheel over the list until the
  // control shows; false when it never does.
  bool TapInList(const sf::SceneObject &control, const sf::SceneObject &list) const;

  // The map's popup buttons of one word ("Move", "Settle", ...), in the order they were shown.
  static std::vector<sf::SceneObject *> Popups(const std::string &word);
  // Taps the popup of this word standing at a map point; false when there is none there.
  bool TapPopup(const std::string &word, sf::Vec2 near) const;

  static bool Shown(const std::string &path);
  static std::string LabelText(const sf::SceneObject *object);

private:
  sf::HeadlessBackend &backend;
};
