/*
 * Answers a page script's question about one scene object with a small JSON text. The target is
 * looked up by path or by name, its rectangle or bare position is worked out in framebuffer pixels
 * with y up, and the reply turns that into CSS pixels with y down. The world position goes out
 * unconverted.
 */
#include "platform/web/web_probe.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

#include "platform/camera.h"
#include "platform/float_text.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sf {

namespace {
// Depth first, an object before its children: of several with the same name, the first in child
// order wins, even when a later one sits nearer the root.
SceneObject *FindByName(SceneObject &object, const std::string &name) {
  if (object.Name() == name) {
    return &object;
  }
  for (SceneObject *child : object.Children()) {
    if (SceneObject *found = FindByName(*child, name)) {
      return found;
    }
  }
  return nullptr;
}

SceneObject *FindTarget(const std::string &target) {
  if (!target.empty() && target.front() == '/') {
    return Scene::Find(target);
  }
  for (SceneObject *root : Scene::Roots()) {
    if (SceneObject *found = FindByName(*root, target)) {
      return found;
    }
  }
  return nullptr;
}

// Screen pixels (y up) of the object's rectangle, or of its position when it has none.
Rect ScreenRect(const SceneObject &object) {
  const RectTransform *rect = object.Get<RectTransform>();
  if (rect != nullptr && rect->InScreenSpace()) {
    return rect->WorldRect();
  }
  const Camera *camera = Camera::Main();
  // Without a main camera the object still counts as found; only its rectangle is the default one.
  if (camera == nullptr) {
    return {};
  }
  if (rect != nullptr) {
    const Rect world = rect->WorldRect();
    const Vec2 low = camera->WorldToScreen({world.XMin(), world.YMin()});
    const Vec2 high = camera->WorldToScreen({world.XMax(), world.YMax()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  const Vec2 at = camera->WorldToScreen(object.Position().XY());
  return {at.x, at.y, 0.0f, 0.0f};
}

std::string Quoted(const std::string &text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Control characters, line breaks among them, become spaces, since JSON strings may not hold
      // them raw. The unsigned cast lets UTF-8 bytes from 0x80 up pass where char is signed.
      out += ' ';
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string Number(const float value) { return FloatToText(value); }
} // namespace

} // namespace sf

extern "C" EMSCRIPTEN_KEEPALIVE const char *starfold_probe(const char *target) {
  // Static, so the returned pointer outlives the call; the next call overwrites the text.
  static std::string answer;
  const sf::SceneObject *object = sf::FindTarget(target);
  if (object == nullptr) {
    answer = "{\"found\":false}";
    return answer.c_str();
  }
  const sf::InputState &in = sf::Input::State();
  // The web backend sets 96 dots per inch times the pixel ratio, so 192 gives 2 here. The floor
  // keeps the divisions below away from zero.
  const float ratio = std::max(0.01f, in.dotsPerInch / 96.0f);
  const sf::Rect pixels = sf::ScreenRect(*object);
  answer = "{\"found\":true,\"shown\":" + std::string(object->ActiveInHierarchy() ? "true" : "false");
  answer += ",\"x\":" + sf::Number(pixels.x / ratio);
  // The top edge, flipped: with a screen 1000 pixels high, YMax 900 and ratio 2, y is 50.
  answer += ",\"y\":" + sf::Number((static_cast<float>(in.screenHeight) - pixels.YMax()) / ratio);
  answer += ",\"width\":" + sf::Number(pixels.width / ratio);
  answer += ",\"height\":" + sf::Number(pixels.height / ratio);
  answer += ",\"worldX\":" + sf::Number(object->Position().x);
  answer += ",\"worldY\":" + sf::Number(object->Position().y);
  if (const sf::Label *label = object->Get<sf::Label>()) {
    answer += ",\"text\":" + sf::Quoted(label->text);
  }
  if (const sf::Camera *camera = object->Get<sf::Camera>()) {
    answer += ",\"halfHeight\":" + sf::Number(camera->orthographicSize);
  }
  answer += "}";
  return answer.c_str();
}
