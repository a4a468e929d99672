/*
 * Fills, edits and sends the amounts of one cargo loaded from a planet. Show copies the planet's
 * stock into maxCounts, sets up the rows and binds the send button; the row controls then go
 * through Increase and Decrease, which rewrite the amount labels. Those labels hold the working
 * amounts: the send button's visibility and the cargo are both read back from them, while counts
 * keeps a copy for the next Show. Send hands the cargo to the galaxy manager, closes the window
 * and forgets the planet.
 */
#include "presentation/shipping_window_controller.h"

#include <algorithm>
#include <numeric>

#include "galaxy/galaxy_manager.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/audio_manager.h"
#include "presentation/galaxy_hud_layout.h"
#include "presentation/galaxy_popup_layout.h"
#include "presentation/hold_button_controller.h"
#include "presentation/popup_window_controller.h"
#include "presentation/ui_factory.h"
#include "presentation/ui_helper.h"
#include "world/picture_names.h"
#include "world/planet.h"

namespace {
void PlayClick(const bool isLong) {
  if (AudioManager *audio = AudioManager::Instance()) {
    isLong ? audio->PlayButtonClickLong() : audio->PlayButtonClickShort();
  }
}

// Reads the amount back from the label's text; a missing label, an empty text or one that is no
// number counts as 0.
int CountOf(const sf::SceneObject &count) {
  const sf::Label *label = count.Get<sf::Label>();
  return label != nullptr && !label->text.empty() ? std::atoi(label->text.c_str()) : 0;
}

void SetCount(sf::SceneObject &count, const int value) { UIFactory::SetText(&count, std::to_string(value)); }
} // namespace

// Rows are found by the resource's name, not by their position in the list. The result is null
// when the layout has no such row, so callers must check it.
sf::SceneObject *ShippingWindowController::Row(const int index) const {
  return Object().Find(std::string(ListName) + "/" + sf::ScrollView::ContentName + "/" +
                       ResourcesBase::TypeToString(static_cast<ResourceType>(index)));
}

void ShippingWindowController::Awake() { Object().SetActive(false); }

void ShippingWindowController::Start() {
  for (int i = 0; i < ResourceTypeCount; ++i) {
    sf::SceneObject *row = Row(i);
    if (row == nullptr) {
      continue;
    }
    sf::SceneObject *count = row->Find("Count");
    sf::SceneObject *minus = row->Find("Minus");
    sf::SceneObject *plus = row->Find("Plus");
    sf::SceneObject *plusPlus = row->Find("PlusPlus");
    if (count == nullptr || minus == nullptr || plus == nullptr || plusPlus == nullptr) {
      continue;
    }
    // Stores what the step returns in counts, so the remembered amount follows the label. The key
    // differs by row and control, as in "row2Plus" and "row2PlusPlus".
    const auto bind = [&](sf::SceneObject *control, std::function<int()> step) {
      if (auto *hold = control->Get<HoldButtonController>()) {
        hold->onTrigger.Subscribe(this, "row" + std::to_string(i) + control->Name(),
                                  [this, i, step = std::move(step)] { counts[static_cast<size_t>(i)] = step(); });
      }
    };
    bind(minus, [=, this] { return Decrease(*count, *minus, *plus, *plusPlus); });
    // The limit is read from maxCounts at each trigger, not when bound, so one binding in Start
    // serves whatever planet Show opens later.
    bind(plus, [=, this] { return Increase(*count, *minus, *plus, *plusPlus, 1, maxCounts[static_cast<size_t>(i)]); });
    bind(plusPlus,
         [=, this] { return Increase(*count, *minus, *plus, *plusPlus, 10, maxCounts[static_cast<size_t>(i)]); });
  }
}

void ShippingWindowController::Show(Planet &planet) {
  // A planet holding nothing opens no window and leaves the amounts remembered for another alone.
  const auto &inventory = planet.Resources().Inventory();
  if (std::accumulate(inventory.begin(), inventory.end(), 0) <= 0) {
    return;
  }
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  const int currentTurn = galaxy != nullptr ? galaxy->TurnCount() : 0;
  // Amounts carry over only for the same planet name in the same turn; Send clears the name, so a
  // sent cargo is not offered again.
  const bool remembered = turnCount == currentTurn && planetName == planet.Object().Name();
  bool anyStarting = false;
  for (int i = 0; i < ResourceTypeCount; ++i) {
    const auto index = static_cast<size_t>(i);
    const auto type = static_cast<ResourceType>(i);
    maxCounts[index] = planet.Resources().Inventory()[index];
    sf::SceneObject *row = Row(i);
    if (row == nullptr) {
      continue;
    }
    sf::SceneObject *count = row->Find("Count");
    const bool available = maxCounts[index] > 0;
    if (sf::Image *image = row->Get<sf::Image>()) {
      image->picture = PictureNames::ResourceRow(type, available);
    }
    // The stock may have shrunk since the amount was chosen: 8 remembered with 5 left starts at 5.
    // Another planet or turn starts at 0.
    const int start = available && remembered ? std::min(counts[index], maxCounts[index]) : 0;
    if (count != nullptr) {
      SetCount(*count, start);
    }
    counts[index] = start;
    anyStarting = anyStarting || start > 0;
    UIFactory::SetShown(count, available);
    UIFactory::SetShown(row->Find("Minus"), available && start > 0);
    UIFactory::SetShown(row->Find("Plus"), available && start < maxCounts[index]);
    UIFactory::SetShown(row->Find("PlusPlus"), available && start < maxCounts[index]);
  }
  turnCount = currentTurn;
  planetName = planet.Object().Name();
  sf::SceneObject *button = Object().Find("Button");
  if (sf::Button *send = button != nullptr ? button->Get<sf::Button>() : nullptr) {
    // The button is reused by every Show; without the removal one tap would also send from the
    // planets opened before.
    send->RemoveAllActions();
    send->AddAction([this, target = sf::Ref<Planet>(&planet)] { Send(target); });
  }
  UIFactory::SetShown(button, anyStarting);
  FitHeight();
  if (sf::SceneObject *list = Object().Find(ListName)) {
    list->Get<sf::ScrollView>()->ScrollToTop();
  }
  // The window takes the information panel's corner; the planet window names the planet.
  UIFactory::SetShown(sf::Scene::Find(PopupWindowController::InformationPanelPath), false);
  Object().SetActive(true);
}

void ShippingWindowController::FitHeight() {
  sf::RectTransform *rect = Object().Get<sf::RectTransform>();
  const float screenHeight = static_cast<float>(sf::Input::State().screenHeight);
  // The scale factor is divided by below, so a canvas without a usable scale keeps its present
  // height.
  if (rect == nullptr || sf::Canvas::ScaleFactor() <= 0.0f) {
    return;
  }
  // Pixels become canvas units: 2160 pixels at a scale factor of 2 give 1080 units, less the
  // panels' top offset and two gaps of 16.
  const float room = screenHeight / sf::Canvas::ScaleFactor() - GalaxyHudLayout::PanelsTop - 16.0f - 16.0f;
  // Whole rows only, so that none is cut mid-way while the list rests.
  rect->size.y = GalaxyPopupLayout::ShippingHeightFor(room);
}

// Adds up to the stock and no further: 5 plus 10 with 12 in stock gives 12 and hides both plus
// controls. At the limit it returns without a click or a change.
int ShippingWindowController::Increase(sf::SceneObject &count, sf::SceneObject &minus, sf::SceneObject &plus,
                                       sf::SceneObject &plusPlus, const int increment, const int inventory) {
  int n = CountOf(count);
  if (n >= inventory) {
    return inventory;
  }
  PlayClick(false);
  n = std::min(n + increment, inventory);
  SetCount(count, n);
  minus.SetActive(true);
  plus.SetActive(n < inventory);
  plusPlus.SetActive(n < inventory);
  // Must follow SetCount, because it reads the labels; counts is updated only after this method
  // returns and would be one step behind.
  UpdateSendButtonActive();
  return n;
}

// Takes one off and stops at 0, where minus is hidden. Both plus controls come back, since one
// unit less than before leaves room for more.
int ShippingWindowController::Decrease(sf::SceneObject &count, sf::SceneObject &minus, sf::SceneObject &plus,
                                       sf::SceneObject &plusPlus) {
  int n = CountOf(count);
  if (n <= 0) {
    return 0;
  }
  PlayClick(false);
  --n;
  SetCount(count, n);
  plus.SetActive(true);
  plusPlus.SetActive(true);
  minus.SetActive(n > 0);
  UpdateSendButtonActive();
  return n;
}

// A hidden or missing label counts as 0, so a resource out of stock adds nothing to the cargo.
int ShippingWindowController::ShownCount(const int index) const {
  const sf::SceneObject *row = Row(index);
  const sf::SceneObject *count = row != nullptr ? row->Find("Count") : nullptr;
  return count != nullptr && count->ActiveSelf() ? CountOf(*count) : 0;
}

void ShippingWindowController::UpdateSendButtonActive() {
  bool any = false;
  for (int i = 0; i < ResourceTypeCount; ++i) {
    any = any || ShownCount(i) > 0;
  }
  UIFactory::SetShown(Object().Find("Button"), any);
}

// Only amounts other than 0 are set, so the map carries entries just for the chosen resources.
ResourceMap ShippingWindowController::GetCargoResources() const {
  ResourceMap load;
  for (int i = 0; i < ResourceTypeCount; ++i) {
    if (const int amount = ShownCount(i); amount != 0) {
      load.Set(static_cast<ResourceType>(i), amount);
    }
  }
  return load;
}

bool ShippingWindowController::Contains(const sf::Vec2 screenPosition) const {
  const sf::RectTransform *rect = Object().Get<sf::RectTransform>();
  // A hidden window contains no point, even where its rectangle would lie.
  return Object().ActiveInHierarchy() && rect != nullptr && rect->ContainsScreenPoint(screenPosition);
}

sf::Rect ShippingWindowController::GetWorldRect() const { return UIHelper::GetWorldRect(Object()); }

void ShippingWindowController::Send(const sf::Ref<Planet> &planet) {
  PlayClick(true);
  GalaxyManager *galaxy = GalaxyManager::Instance();
  // The reference is tested because the planet may be gone by the time the button is tapped; the
  // window closes either way.
  if (galaxy != nullptr && planet) {
    galaxy->ShowSendCargo(*planet.Get(), GetCargoResources());
  }
  UIFactory::SetShown(sf::Scene::Find(std::string("/PopupCanvas/") + PopupWindowController::ObjectName), false);
  UIFactory::SetShown(sf::Scene::Find(PopupWindowController::InformationPanelPath), false);
  Object().SetActive(false);
  planetName.clear();
}
