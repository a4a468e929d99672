#pragma once
// Small builders for the screens' layouts: panels, labels and buttons placed by anchors in
// canvas units (1920 x 1080 reference).
#include <functional>
#include <string>

#include "platform/scene_object.h"
#include "platform/ui.h"
#include "platform/vec.h"

struct UIPlacement {
  sf::Vec2 anchor{0.5f, 0.5f}; // where on the parent, and the pivot of the element
  sf::Vec2 offset;              // from the anchor, in canvas units
  sf::Vec2 size{100.0f, 100.0f};
};

class UIFactory {
public:
  static constexpr sf::Color TextColor{0.92f, 0.94f, 1.0f, 1.0f};
  static constexpr sf::Color DimTextColor{0.65f, 0.7f, 0.85f, 1.0f};
  // Text of at least 2.5 mm and touch targets of at least 7 mm on a 6-inch phone held sideways.
  static constexpr float BodyFontSize = 44.0f;
  static constexpr float TitleFontSize = 56.0f;
  static constexpr float TouchSize = sf::Canvas::MinTouchUnits;

  // The main camera of a screen drawn only by its canvas, clearing to deep space.
  static void CreateScreenCamera();
  // A screen-space canvas filling the screen.
  static sf::SceneObject &CreateCanvas(const std::string &name, int sortOrder);
  // An empty layout element.
  static sf::SceneObject &CreateElement(sf::SceneObject &parent, const std::string &name, const UIPlacement &placement);
  // A stretched element that fills its parent.
  static sf::SceneObject &CreateFill(sf::SceneObject &parent, const std::string &name);
  static sf::Image &AddImage(sf::SceneObject &object, const std::string &picture, sf::Color color = sf::Color::White(),
                             bool sliced = false);
  // A picture that lets touches through to what lies under it.
  static sf::SceneObject &CreatePicture(sf::SceneObject &parent, const std::string &name, const UIPlacement &placement,
                                        const std::string &picture);
  // The nebula and the stars filling a canvas behind everything else on it.
  static void CreateBackground(sf::SceneObject &canvas);
  static sf::SceneObject &CreatePanel(sf::SceneObject &parent, const std::string &name, const UIPlacement &placement,
                                      const std::string &picture);
  static sf::SceneObject &CreateLabel(sf::SceneObject &parent, const std::string &name, const UIPlacement &placement,
                                      const std::string &text, float fontSize = BodyFontSize,
                                      sf::TextAlign align = sf::TextAlign::Center);
  // A framed button with a child "Text" carrying its label.
  static sf::SceneObject &CreateButton(sf::SceneObject &parent, const std::string &name, const UIPlacement &placement,
                                       const std::string &text, std::function<void()> action = {});
  // A round icon button.
  static sf::SceneObject &CreateIconButton(sf::SceneObject &parent, const std::string &name,
                                           const UIPlacement &placement, const std::string &icon,
                                           std::function<void()> action = {});
  static sf::Label *LabelOf(sf::SceneObject *object);
  static void SetText(sf::SceneObject *object, const std::string &text);
  // Shows or hides an element that may be missing from the layout.
  static void SetShown(sf::SceneObject *object, bool shown);
  // "+N" for bonuses and incoming amounts.
  static std::string PlusText(int amount);
};
