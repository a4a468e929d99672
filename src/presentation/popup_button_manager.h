#pragma once
// The small confirm buttons that map commands place next to the touched spot ("Launch", "Move",
// "Attack" ...), on the world-space popup layer "/PopupCanvas".
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/vec.h"

class PopupButtonManager : public sf::Behaviour {
public:
  static constexpr sf::Vec2 ButtonSize{250.0f, 120.0f}; // canvas units
  static constexpr float FontSize = 46.0f;
  static constexpr const char *NamePrefix = "PopupButton_";
  static constexpr sf::Color buttonTextColor{1.0f, 1.0f, 1.0f, 1.0f};

  // The popup buttons of the screen's popup layer, or none while it has none.
  static PopupButtonManager *Find();

  // With side set the button grows to the right of and above the position; else it is centred.
  void ShowPopupButton(const std::string &postfix, const std::string &text, sf::Vec2 position, bool side,
                       std::function<void()> call);
  void DestroyAllPopupButtons();
  void DestroyPopupButtons(const std::string &postfix);
  bool PopupButtonsContains(sf::Vec2 worldPosition) const;
  bool IsPopupButtonOn() const;
  bool IsMovePopupButton() const;
};
