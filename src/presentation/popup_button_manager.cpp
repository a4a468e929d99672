/*
 * Creates the popup buttons as children of its own object and later finds them again by name. No
 * list of open buttons is kept: ShowPopupButton builds the name from NamePrefix and a postfix, and
 * the removing and asking methods search the children's names for those parts. A changed prefix or
 * postfix therefore has to be changed in the searches as well.
 */
#include "presentation/popup_button_manager.h"

#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/popup_button_control.h"
#include "presentation/ui_helper.h"
#include "world/picture_names.h"

namespace {
// A button being destroyed no longer counts even if it is still among the children, so it neither
// takes touches nor makes IsPopupButtonOn true.
bool IsPopupButton(const sf::SceneObject &object) {
  return object.Name().find("PopupButton") != std::string::npos && !object.IsDestroying();
}
} // namespace

PopupButtonManager *PopupButtonManager::Find() {
  sf::SceneObject *canvas = sf::Scene::Find("/PopupCanvas");
  return canvas != nullptr ? canvas->Get<PopupButtonManager>() : nullptr;
}

void PopupButtonManager::ShowPopupButton(const std::string &postfix, const std::string &text, const sf::Vec2 position,
                                         const bool side, std::function<void()> call) {
  sf::SceneObject &button = Object().CreateChild(NamePrefix + postfix);
  auto &rect = button.Add<sf::RectTransform>();
  rect.pivot = side ? sf::Vec2{0.0f, 0.0f} : sf::Vec2{0.5f, 0.5f};
  rect.size = ButtonSize;
  auto &image = button.Add<sf::Image>();
  image.picture = PictureNames::PopupButton;
  image.sliced = true;
  button.Add<sf::Button>().AddAction(std::move(call));

  sf::SceneObject &textObject = button.CreateChild("Text");
  auto &textRect = textObject.Add<sf::RectTransform>();
  textRect.anchorMin = textRect.anchorMax = textRect.pivot = {0.5f, 0.5f};
  textRect.size = ButtonSize;
  auto &label = textObject.Add<sf::Label>();
  label.text = text;
  label.color = buttonTextColor;
  label.bold = true;
  label.overflow = sf::TextOverflow::Overflow;

  // Added after the rectangle, the "Text" child and its label, because UpdatePopupButtonScale
  // looks these up. Calling it at once turns the canvas-unit sizes set above into world sizes;
  // otherwise the button would keep them until the next zoom.
  auto &control = button.Add<PopupButtonControl>();
  control.UpdatePopupButtonScale();
  button.SetPosition({position.x, position.y, UIHelper::SafeFrontZ});
}

void PopupButtonManager::DestroyAllPopupButtons() {
  for (auto *child : Object().Children()) {
    if (IsPopupButton(*child)) {
      sf::Scene::Destroy(child);
    }
  }
}

void PopupButtonManager::DestroyPopupButtons(const std::string &postfix) {
  for (auto *child : Object().Children()) {
    // The postfix may stand anywhere in the name, so "Move" would also remove a button named
    // "PopupButton_MoveAll".
    if (IsPopupButton(*child) && child->Name().find(postfix) != std::string::npos) {
      sf::Scene::Destroy(child);
    }
  }
}

bool PopupButtonManager::PopupButtonsContains(const sf::Vec2 worldPosition) const {
  for (auto *child : Object().Children()) {
    const PopupButtonControl *control = child->Get<PopupButtonControl>();
    if (IsPopupButton(*child) && control != nullptr && control->Contains(worldPosition)) {
      return true;
    }
  }
  return false;
}

bool PopupButtonManager::IsPopupButtonOn() const {
  for (auto *child : Object().Children()) {
    if (IsPopupButton(*child)) {
      return true;
    }
  }
  return false;
}

bool PopupButtonManager::IsMovePopupButton() const {
  for (auto *child : Object().Children()) {
    // Relies on move commands passing a postfix that contains "Move"; the text shown on the button
    // is not looked at.
    if (IsPopupButton(*child) && child->Name().find("Move") != std::string::npos) {
      return true;
    }
  }
  return false;
}
