/*
 * Builds one hidden window and refills it each time it is shown. Show clears the old rows, lets
 * the caller's function add new ones through EditorRows, then sets the scroll length and reveals
 * the window. The component sits on the shade, so switching its object on or off takes the whole
 * window with it.
 */
#include "editor/editor_sheet.h"

#include "platform/scene.h"
#include "presentation/audio_manager.h"
#include "presentation/ui_factory.h"
#include "world/picture_names.h"

namespace {
constexpr sf::Vec2 Top{0.5f, 1.0f};
constexpr float Margin = 30.0f;
} // namespace

EditorSheet &EditorSheet::Build(sf::SceneObject &canvas) {
  sf::SceneObject &shade = UIFactory::CreateFill(canvas, "Sheet");
  UIFactory::AddImage(shade, PictureNames::White, {0.0f, 0.0f, 0.0f, 0.6f});
  sf::SceneObject &window =
      UIFactory::CreatePanel(shade, "Window", {{0.5f, 0.5f}, {}, {WindowWidth, WindowHeight}}, PictureNames::Window);
  // The width leaves room for the Close button and three margins: left of the title, between the
  // two, and right of the button.
  sf::SceneObject &heading = UIFactory::CreateLabel(
      window, "Title", {{0.0f, 1.0f}, {Margin, -Margin}, {WindowWidth - UIFactory::TouchSize - 3.0f * Margin, HeadHeight - Margin}},
      "", UIFactory::TitleFontSize, sf::TextAlign::Left);
  heading.Get<sf::RectTransform>()->pivot = {0.0f, 1.0f};
  heading.Get<sf::Label>()->overflow = sf::TextOverflow::Shrink;
  auto &sheet = shade.Add<EditorSheet>();
  sf::SceneObject &close = UIFactory::CreateButton(window, "Close", {{1.0f, 1.0f}, {-Margin, -Margin}, {UIFactory::TouchSize, UIFactory::TouchSize}},
                                                   "X", [&sheet] {
                                                     AudioManager::Play(&AudioManager::PlayButtonClickShort);
                                                     sheet.Hide();
                                                   });
  close.Get<sf::RectTransform>()->pivot = {1.0f, 1.0f};
  // This gives 1000 - 130 - 30 = 840 units, one margin short of the window's bottom.
  const float listHeight = WindowHeight - HeadHeight - Margin;
  sf::SceneObject &list = UIFactory::CreateElement(window, "List", {Top, {0.0f, -HeadHeight}, {EditorRows::Width, listHeight}});
  list.Get<sf::RectTransform>()->pivot = Top;
  auto &scroll = list.Add<sf::ScrollView>();
  sf::SceneObject &rows = UIFactory::CreateElement(list, sf::ScrollView::ContentName, {Top, {}, {EditorRows::Width, listHeight}});
  rows.Get<sf::RectTransform>()->pivot = Top;
  sheet.title = heading.Get<sf::Label>();
  sheet.content = &rows;
  sheet.scrollView = &scroll;
  shade.SetActive(false);
  return sheet;
}

void EditorSheet::Show(const std::string &heading, const std::function<void(EditorRows &)> &fill) {
  // A row's own button may be what shows the sheet anew, so rows go at the end of the frame.
  for (sf::SceneObject *row : content->Children()) {
    // Old rows live until the end of the frame, so they are hidden now and renamed, which keeps a
    // lookup by name from finding them instead of their replacements.
    row->SetActive(false);
    row->SetName("Gone");
    sf::Scene::Destroy(row);
  }
  title->text = heading;
  EditorRows rows(*content);
  fill(rows);
  // The height is known only after fill has added its rows.
  scrollView->contentHeight = rows.Height();
  scrollView->ScrollToTop();
  Object().SetActive(true);
}

void EditorSheet::Hide() { Object().SetActive(false); }
