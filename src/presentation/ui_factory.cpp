/*
 * Creates cameras, canvases and interface elements from code. The richer builders rest on the
 * simpler ones: a button is a panel with a label or icon child, a panel is an element with a
 * sliced image, and an element is a child with a layout rectangle. Builders return the new object
 * or image, so callers can adjust it afterwards. The helpers that take pointers accept null, so a
 * lookup's result can be passed straight in.
 */
#include "presentation/ui_factory.h"

#include "platform/camera.h"
#include "platform/scene.h"
#include "world/picture_names.h"

void UIFactory::CreateScreenCamera() {
  auto &camera = sf::Scene::CreateRoot("MainCamera").Add<sf::Camera>();
  camera.isMain = true;
  // Half the view's height, so the camera shows 1080 world units, the height of the canvas
  // reference.
  camera.orthographicSize = 540.0f;
  camera.background = sf::Color{0.01f, 0.01f, 0.04f, 1.0f};
}

sf::SceneObject &UIFactory::CreateCanvas(const std::string &name, const int sortOrder) {
  sf::SceneObject &canvas = sf::Scene::CreateRoot(name);
  canvas.SetLayer(sf::Layer::UI);
  canvas.Add<sf::Canvas>().sortOrder = sortOrder;
  canvas.Add<sf::RectTransform>();
  return canvas;
}

sf::SceneObject &UIFactory::CreateElement(sf::SceneObject &parent, const std::string &name,
                                          const UIPlacement &placement) {
  sf::SceneObject &element = parent.CreateChild(name);
  auto &rect = element.Add<sf::RectTransform>();
  // One point serves as both anchors and the pivot, so the offset runs between matching points of
  // parent and element: with an anchor x of 1, an offset x of -20 leaves the right edge 20 units
  // inside the parent's.
  rect.anchorMin = rect.anchorMax = rect.pivot = placement.anchor;
  rect.size = placement.size;
  element.SetLocalPosition({placement.offset.x, placement.offset.y, 0.0f});
  return element;
}

sf::SceneObject &UIFactory::CreateFill(sf::SceneObject &parent, const std::string &name) {
  sf::SceneObject &element = parent.CreateChild(name);
  auto &rect = element.Add<sf::RectTransform>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  // With the anchors on opposite corners the size is what is added to the parent's extent, so zero
  // means exactly as large as the parent.
  rect.size = {0.0f, 0.0f};
  return element;
}

sf::Image &UIFactory::AddImage(sf::SceneObject &object, const std::string &picture, const sf::Color color,
                               const bool sliced) {
  auto &image = object.Add<sf::Image>();
  image.picture = picture;
  image.color = color;
  image.sliced = sliced;
  return image;
}

sf::SceneObject &UIFactory::CreatePicture(sf::SceneObject &parent, const std::string &name,
                                          const UIPlacement &placement, const std::string &picture) {
  sf::SceneObject &object = CreateElement(parent, name, placement);
  // An image takes touches unless told otherwise; a mere picture must not swallow those meant for
  // a control beneath it.
  AddImage(object, picture).blocksTouches = false;
  return object;
}

void UIFactory::CreateBackground(sf::SceneObject &canvas) {
  AddImage(CreateFill(canvas, "Nebula"), PictureNames::BackgroundNebula).blocksTouches = false;
  AddImage(CreateFill(canvas, "Stars"), PictureNames::BackgroundStars).blocksTouches = false;
}

sf::SceneObject &UIFactory::CreatePanel(sf::SceneObject &parent, const std::string &name,
                                        const UIPlacement &placement, const std::string &picture) {
  sf::SceneObject &panel = CreateElement(parent, name, placement);
  // Sliced, so the frame's border keeps its thickness at any panel size.
  AddImage(panel, picture, sf::Color::White(), true);
  return panel;
}

sf::SceneObject &UIFactory::CreateLabel(sf::SceneObject &parent, const std::string &name,
                                        const UIPlacement &placement, const std::string &text, const float fontSize,
                                        const sf::TextAlign align) {
  sf::SceneObject &object = CreateElement(parent, name, placement);
  auto &label = object.Add<sf::Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.align = align;
  label.color = TextColor;
  // Text too long for its box is drawn smaller instead of running over the neighbours.
  label.overflow = sf::TextOverflow::Shrink;
  return object;
}

sf::SceneObject &UIFactory::CreateButton(sf::SceneObject &parent, const std::string &name,
                                         const UIPlacement &placement, const std::string &text,
                                         std::function<void()> action) {
  sf::SceneObject &button = CreatePanel(parent, name, placement, PictureNames::Button);
  auto &component = button.Add<sf::Button>();
  // Calling an empty std::function throws, so a button made without an action gets none; the
  // caller can add one later.
  if (action) {
    component.AddAction(std::move(action));
  }
  // Leaves a margin of 12 units left and right and 6 above and below: a button of 300 x 100 gets a
  // text box of 276 x 88.
  CreateLabel(button, "Text", {{0.5f, 0.5f}, {}, {placement.size.x - 24.0f, placement.size.y - 12.0f}}, text);
  return button;
}

sf::SceneObject &UIFactory::CreateIconButton(sf::SceneObject &parent, const std::string &name,
                                             const UIPlacement &placement, const std::string &icon,
                                             std::function<void()> action) {
  sf::SceneObject &button = CreatePanel(parent, name, placement, PictureNames::RoundButton);
  auto &component = button.Add<sf::Button>();
  if (action) {
    component.AddAction(std::move(action));
  }
  sf::SceneObject &iconObject = CreateElement(button, "Icon", {{0.5f, 0.5f}, {}, placement.size * 0.6f});
  // The icon covers the middle of the button and would otherwise take the touches meant for it.
  AddImage(iconObject, icon).blocksTouches = false;
  return button;
}

sf::Label *UIFactory::LabelOf(sf::SceneObject *object) { return object != nullptr ? object->Get<sf::Label>() : nullptr; }

void UIFactory::SetShown(sf::SceneObject *object, const bool shown) {
  if (object != nullptr) {
    object->SetActive(shown);
  }
}

// The sign is put before the number as it is, so 5 gives "+5" and 0 gives "+0".
std::string UIFactory::PlusText(const int amount) {
  // Appending, since prefixing a temporary trips a false -Wrestrict in g++ 12 release builds.
  std::string text = "+";
  text += std::to_string(amount);
  return text;
}

// Does nothing when the object is null or carries no label.
void UIFactory::SetText(sf::SceneObject *object, const std::string &text) {
  if (sf::Label *label = LabelOf(object)) {
    label->text = text;
  }
}
