// Frames, buttons and icons of the user interface: dark glass panels with a thin glowing edge.
#include <algorithm>
#include <cmath>

#include "art/art_parts.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "art/symbols.h"
#include "world/picture_names.h"

namespace {
constexpr float Pi = 3.14159265f;

struct FrameStyle {
  Rgb top;
  Rgb bottom;
  // At zero only the edge and its glow are left, as in the minimap frame.
  float fillAlpha;
  Rgb edge;
  float edgeWidth;  // pixels
  float radius;     // pixels
};

// A rounded rectangle of size x size pixels whose corners survive nine-slice stretching.
sf::Picture MakeFrame(const FrameStyle &style, const int size, const int border) {
  Raster raster(size, size);
  const float half = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const sf::Vec2 p{static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half};
      // The box is shrunk by the radius and the distance then reduced by it, which rounds the
      // corners. For 64 pixels and radius 10 the outline lies 30 from the middle, leaving 2 pixels
      // for the glow. The radius must not exceed half the size less 2.
      const float d = SdBox(p, {0.0f, 0.0f}, {half - 2.0f - style.radius, half - 2.0f - style.radius}) - style.radius;
      // No division by a pixel size here, unlike the icons, because p is already in pixels.
      const float cover = Coverage(d);
      // The band runs from d = -edgeWidth to 0, so the edge lies inside the outline and does not
      // make the frame larger.
      const float edge = Coverage(std::abs(d + style.edgeWidth * 0.5f) - style.edgeWidth * 0.5f);
      // Rows count upwards: row 0 takes the bottom colour, the last row the top one.
      const float t = static_cast<float>(y) / static_cast<float>(size - 1);
      const Rgb fill = Rgb::Mix(style.bottom, style.top, t);
      Rgba px = Rgba::Paint(fill.r, fill.g, fill.b, cover * style.fillAlpha);
      px = Rgba::Paint(style.edge.r, style.edge.g, style.edge.b, edge) + px * (1.0f - edge);
      // Light outside the outline only, since cover cancels it within; 2 pixels out it is down to
      // about 0.13.
      const float glow = std::exp(-std::max(0.0f, d) / 2.0f) * 0.35f * (1.0f - cover);
      px = px + Rgba::Light(style.edge.r, style.edge.g, style.edge.b, glow);
      raster.At(x, y) = px;
    }
  }
  sf::Picture picture = raster.ToPicture({1.0f, 1.0f});
  // For a sliced frame the border has to take in the 2 pixel margin plus the radius, or stretching
  // would distort the corners: the popup needs 22 and has 26.
  picture.borderLeft = picture.borderRight = picture.borderTop = picture.borderBottom = border;
  return picture;
}

sf::Picture MakeSolid(const float r, const float g, const float b, const float a) {
  Raster raster(8, 8);
  raster.Shade([&](float, float) { return Rgba::Paint(r, g, b, a); });
  return raster.ToPicture({1.0f, 1.0f});
}

float NextTurnShape(const sf::Vec2 p) {
  const float shaft = SdBox(p, {-0.2f, 0.0f}, {0.42f, 0.16f});
  // The head starts at x = 0.15 while the shaft runs on to 0.22, so the two overlap without a gap.
  const float head = SdPolygon({{0.15f, 0.55f}, {0.8f, 0.0f}, {0.15f, -0.55f}}, p);
  return std::min(shaft, head) - 0.02f;
}
float MenuShape(const sf::Vec2 p) {
  // Starts farther away than any bar, so the first min replaces it.
  float d = 10.0f;
  for (int i = -1; i <= 1; ++i) {
    d = std::min(d, SdBox(p, {0.0f, 0.45f * static_cast<float>(i)}, {0.62f, 0.07f}) - 0.04f);
  }
  return d;
}
float CloseShape(const sf::Vec2 p) {
  // Turning the point by an eighth of a turn makes the upright plus below appear as a diagonal
  // cross.
  const sf::Vec2 q = Rotated(p, Pi * 0.25f);
  return std::min(SdBox(q, {0.0f, 0.0f}, {0.7f, 0.09f}), SdBox(q, {0.0f, 0.0f}, {0.09f, 0.7f})) - 0.03f;
}
float SupplyShape(const sf::Vec2 p) {
  // A crate.
  const float box = std::abs(SdBox(p, {0.0f, 0.0f}, {0.6f, 0.55f})) - 0.07f;
  const float strap = SdBox(p, {0.0f, 0.0f}, {0.6f, 0.07f});
  return std::min(box, std::max(strap, std::abs(p.x) - 0.6f));
}
float DefenseShape(const sf::Vec2 p) {
  // Keeps the half of the circle above y = 0; the triangle joins it below, and the outline is
  // taken from the union so that no seam shows between them.
  const float shield = std::max(SdCircle(p, {0.0f, 0.25f}, 0.62f), -p.y - 0.0f);
  const float point = SdPolygon({{-0.62f, 0.25f}, {0.62f, 0.25f}, {0.0f, -0.8f}}, p);
  return std::abs(std::min(shield, point)) - 0.08f;
}
// The line covers distances from -0.1 to 0 of the full star, so the empty star has the same outer
// size.
float StarEmptyShape(const sf::Vec2 p) { return std::abs(StarShape(p) + 0.05f) - 0.05f; }
float KnobShape(const sf::Vec2 p) { return SdCircle(p, {0.0f, 0.0f}, 0.8f); }
// A gear: the menu and the galaxy's bar both open the settings with it.
float SettingsShape(const sf::Vec2 p) {
  const float r = p.Length();
  const float angle = std::atan2(p.y, p.x);
  // The cosine of eight times the angle gives eight teeth, and the narrow step flattens their tops
  // and steepens their sides, with the rim between 0.62 and 0.76.
  const float teeth = 0.62f + 0.14f * SmoothStep(-0.2f, 0.2f, std::cos(angle * 8.0f));
  return std::max(r - teeth, 0.26f - r);
}

} // namespace

void AddInterfacePictures(PictureList &out) {
  // Panels, windows and popups are opaque, so nothing behind them shows through their text.
  const FrameStyle panel{Rgb::Hex(0x1a1c3a), Rgb::Hex(0x0c0d1e), 1.0f, Rgb::Hex(0x5a6cff), 1.5f, 10.0f};
  const FrameStyle window{Rgb::Hex(0x222550), Rgb::Hex(0x0e1028), 1.0f, Rgb::Hex(0x8a9cff), 2.0f, 14.0f};
  const FrameStyle button{Rgb::Hex(0x6a5cf0), Rgb::Hex(0x3a2ca8), 1.0f, Rgb::Hex(0xb8b0ff), 1.5f, 12.0f};
  // The gradient is reversed against the normal button, darker at the top, so that it looks pushed
  // in.
  const FrameStyle pressed{Rgb::Hex(0x2c2270), Rgb::Hex(0x4a3cc0), 1.0f, Rgb::Hex(0x8a80ff), 1.5f, 12.0f};
  const FrameStyle popup{Rgb::Hex(0x2a3a7a), Rgb::Hex(0x16204a), 1.0f, Rgb::Hex(0x7fe0ff), 2.0f, 20.0f};
  // On 96 pixels the radius of 44 leaves a box of only 2 to each side of the middle, so this is
  // nearly a circle. It gets a border of 0 and is not sliced.
  const FrameStyle round{Rgb::Hex(0x7a6cff), Rgb::Hex(0x3a2cb0), 1.0f, Rgb::Hex(0xd0c8ff), 2.0f, 44.0f};
  const FrameStyle track{Rgb::Hex(0x303460), Rgb::Hex(0x202448), 1.0f, Rgb::Hex(0x5a6cff), 1.0f, 6.0f};
  out.emplace_back(PictureNames::Panel, MakeFrame(panel, 64, 20));
  out.emplace_back(PictureNames::Window, MakeFrame(window, 80, 26));
  out.emplace_back(PictureNames::Button, MakeFrame(button, 64, 22));
  out.emplace_back(PictureNames::ButtonPressed, MakeFrame(pressed, 64, 22));
  out.emplace_back(PictureNames::PopupButton, MakeFrame(popup, 64, 26));
  out.emplace_back(PictureNames::RoundButton, MakeFrame(round, 96, 0));
  out.emplace_back(PictureNames::SliderTrack, MakeFrame(track, 32, 12));
  out.emplace_back(PictureNames::MinimapFrame, MakeFrame({Rgb{}, Rgb{}, 0.0f, Rgb::Hex(0x6a7cff), 2.0f, 6.0f}, 32, 12));
  out.emplace_back(PictureNames::Dimmer, MakeSolid(0.0f, 0.0f, 0.02f, 0.6f));
  out.emplace_back(PictureNames::White, MakeSolid(1.0f, 1.0f, 1.0f, 1.0f));
  out.emplace_back(PictureNames::SliderKnob, MakeWhiteIcon(KnobShape));
  out.emplace_back(PictureNames::Star, MakeWhiteIcon(StarShape));
  out.emplace_back(PictureNames::StarEmpty, MakeWhiteIcon(StarEmptyShape));
  out.emplace_back(PictureNames::IconSettings, MakeWhiteIcon(SettingsShape));
  out.emplace_back(PictureNames::IconNextTurn, MakeWhiteIcon(NextTurnShape));
  out.emplace_back(PictureNames::IconMenu, MakeWhiteIcon(MenuShape));
  out.emplace_back(PictureNames::IconClose, MakeWhiteIcon(CloseShape));
  out.emplace_back(PictureNames::IconSupply, MakeWhiteIcon(SupplyShape));
  out.emplace_back(PictureNames::IconDefense, MakeWhiteIcon(DefenseShape));
  // Relies on the resource types being numbered from 0 without gaps. Both icons use the same
  // symbol, so the absent one matches the outline of the present one.
  for (int i = 0; i < ResourceTypeCount; ++i) {
    const auto type = static_cast<ResourceType>(i);
    out.emplace_back(PictureNames::ResourceIcon(type), MakeWhiteIcon(ResourceSymbol(type)));
    out.emplace_back(PictureNames::ResourceIconAbsent(type), MakeOutlineIcon(ResourceSymbol(type)));
  }
}
