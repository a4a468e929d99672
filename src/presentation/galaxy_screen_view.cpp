// The popup buttons, windows and panels the galaxy's commands and rules open and close, found on the
// screen's canvases each time: a screen rebuilt after the planet screen has new ones.
#include "presentation/galaxy_screen_view.h"

#include "persistence/galaxy_load_info.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/galaxy_ui_manager.h"
#include "presentation/objective_ui_controller.h"
#include "presentation/popup_button_manager.h"
#include "presentation/popup_window_controller.h"
#include "presentation/prompt_framing.h"
#include "presentation/shipping_window_controller.h"

namespace {
// Null when the popup canvas, the window or its controller is missing, so every caller checks. A
// closed window is still returned, because closing only deactivates it; a caller that needs it
// visible must test that itself.
PopupWindowController *PlanetWindow() {
  sf::SceneObject *window = sf::Scene::Find(std::string("/PopupCanvas/") + PopupWindowController::ObjectName);
  return window != nullptr ? window->Get<PopupWindowController>() : nullptr;
}

// Unlike the planet window, this one hangs on the heads-up display's canvas, so it is tested with
// screen points rather than world points.
ShippingWindowController *ShippingWindow() {
  sf::SceneObject *window = sf::Scene::Find(std::string("/Canvas/") + ShippingWindowController::ObjectName);
  return window != nullptr ? window->Get<ShippingWindowController>() : nullptr;
}

// The path is relative to "/Canvas" and may go through several levels, as "WarshipInfo/Defense"
// does. Testing the whole hierarchy makes a button inside a hidden panel count as hidden, and a
// missing object simply gives false.
bool IsOverCanvasChild(const char *path, const sf::Vec2 screen) {
  const sf::SceneObject *object = sf::Scene::Find(std::string("/Canvas/") + path);
  const sf::RectTransform *rect = object != nullptr ? object->Get<sf::RectTransform>() : nullptr;
  return object != nullptr && object->ActiveInHierarchy() && rect != nullptr && rect->ContainsScreenPoint(screen);
}
} // namespace

// --- Popup buttons.

bool GalaxyScreenView::IsPopupButtonOn() const {
  // Without a popup layer the answer is false, so the galaxy's rules can ask even when no screen
  // is built. The other popup queries below do the same.
  const PopupButtonManager *popups = PopupButtonManager::Find();
  return popups != nullptr && popups->IsPopupButtonOn();
}

bool GalaxyScreenView::IsMovePopupButton() const {
  const PopupButtonManager *popups = PopupButtonManager::Find();
  return popups != nullptr && popups->IsMovePopupButton();
}

// The point is in world units because the popup canvas is laid out in the world, not on the
// screen.
bool GalaxyScreenView::PopupButtonsContains(const sf::Vec2 worldPosition) const {
  const PopupButtonManager *popups = PopupButtonManager::Find();
  return popups != nullptr && popups->PopupButtonsContains(worldPosition);
}

void GalaxyScreenView::ShowPopupButton(const std::string &word, const sf::Vec2 position, const bool side,
                                       std::function<void()> call) {
  if (PopupButtonManager *popups = PopupButtonManager::Find()) {
    // The one word fills both leading text arguments. The callback is moved into the manager; when
    // there is no manager it is dropped and never runs.
    popups->ShowPopupButton(word, word, position, side, std::move(call));
  }
}

void GalaxyScreenView::DestroyAllPopupButtons() {
  if (PopupButtonManager *popups = PopupButtonManager::Find()) {
    popups->DestroyAllPopupButtons();
  }
}

// --- Windows and panels.

bool GalaxyScreenView::IsOnPlanetWindow(const sf::Vec2 worldPosition) const {
  const PopupWindowController *window = PlanetWindow();
  // The window's own rectangle has no size, so the frame now showing gives the area to test. The
  // shortest frame is 262 units tall (248 down to the stocks plus 14 at the bottom), and the
  // others grow with the rows they hold. Activity is tested first so that a closed window covers
  // nothing.
  return window != nullptr && window->Object().ActiveInHierarchy() &&
         window->GetActiveFrameWorldRect().Contains(worldPosition);
}

bool GalaxyScreenView::IsUnderShippingWindow(const sf::Vec2 screenPosition) const {
  const ShippingWindowController *shipping = ShippingWindow();
  return shipping != nullptr && shipping->Contains(screenPosition);
}

bool GalaxyScreenView::IsOverWarshipInfo(const sf::Vec2 screenPosition) const {
  return IsOverCanvasChild(GalaxyUIManager::WarshipInfoName, screenPosition);
}

bool GalaxyScreenView::IsOverMoveBlockingControl(const sf::Vec2 screenPosition) const {
  // Only the Defense button counts here, not the rest of the warship panel, which
  // IsOverWarshipInfo covers.
  return IsOverCanvasChild("NextTurn", screenPosition) || IsOverCanvasChild("WarshipInfo/Defense", screenPosition);
}

// The planet's details go to two places, the window in the world and the panel on the display, and
// either is filled even if the other is missing. Placing the window is left to PlacePlanetWindow.
void GalaxyScreenView::OpenPlanetWindow(Planet &planet) {
  if (PopupWindowController *window = PlanetWindow()) {
    window->FillPlanetInfo(planet);
  }
  if (GalaxyUIManager *hud = GalaxyUIManager::Find()) {
    hud->ShowPlanetInfo(planet);
  }
}

void GalaxyScreenView::PlacePlanetWindow() {
  if (PopupWindowController *window = PlanetWindow()) {
    window->UpdatePopupScaleAndPosition();
  }
}

void GalaxyScreenView::ClosePlanetWindow() {
  if (PopupWindowController *window = PlanetWindow()) {
    // Hiding keeps the object and its controller for the next opening. The planet panel on the
    // display is not touched here.
    window->Object().SetActive(false);
  }
}

void GalaxyScreenView::ShowShippingWindow(Planet &planet) {
  if (ShippingWindowController *shipping = ShippingWindow()) {
    shipping->Show(planet);
  }
}

void GalaxyScreenView::CloseShippingWindow() {
  if (ShippingWindowController *shipping = ShippingWindow()) {
    shipping->Object().SetActive(false);
  }
}

void GalaxyScreenView::ShowWarshipInfo(const Warship &warship) {
  if (GalaxyUIManager *hud = GalaxyUIManager::Find()) {
    hud->ShowWarshipInfo(warship);
  }
}

void GalaxyScreenView::HideWarshipInfo() {
  if (GalaxyUIManager *hud = GalaxyUIManager::Find()) {
    hud->HideWarshipInfo();
  }
}

void GalaxyScreenView::ShowDefenseButton(std::function<void()> call) {
  if (GalaxyUIManager *hud = GalaxyUIManager::Find()) {
    // Ownership of the callback passes to the display; without one it is discarded.
    hud->ShowDefenseButton(std::move(call));
  }
}

// The camera state is stored outside this view, so it can outlast the screen's objects.
void GalaxyScreenView::KeepCameras() { GalaxyLoadInfo::StoreCamera(); }

// --- The heads-up display and the objective panel.

void GalaxyScreenView::DisplayMessage(const MessageID messageID, const float time) {
  if (GalaxyUIManager *hud = GalaxyUIManager::Find()) {
    hud->DisplayMessage(messageID, time);
  }
}

void GalaxyScreenView::ClearMessage(const MessageID messageID, const bool isTurnEndClear) {
  if (GalaxyUIManager *hud = GalaxyUIManager::Find()) {
    hud->ClearMessage(messageID, isTurnEndClear);
  }
}

bool GalaxyScreenView::IsMessageEmpty() const {
  const GalaxyUIManager *hud = GalaxyUIManager::Find();
  // A missing display counts as empty, so code that waits for the message to clear is not held up
  // when there is no screen.
  return hud == nullptr || hud->IsMessageEmpty();
}

void GalaxyScreenView::KeepInSight(const sf::Vec2 world) { PromptFraming::KeepClearOfInterface(world); }

MessageID GalaxyScreenView::ShownMessage() const {
  const GalaxyUIManager *hud = GalaxyUIManager::Find();
  // Empty for a missing display agrees with IsMessageEmpty, which returns true in that case.
  return hud != nullptr ? hud->currentMessageID : MessageID::Empty;
}

void GalaxyScreenView::UpdateSupply() {
  if (GalaxyUIManager *hud = GalaxyUIManager::Find()) {
    hud->UpdateSupply();
  }
}

void GalaxyScreenView::ShowObjectiveProgress() {
  // The objective panel has its own controller, looked up apart from the display's manager, so one
  // can be present without the other.
  if (ObjectiveUIController *objective = ObjectiveUIController::Find()) {
    objective->ShowProgress();
  }
}

void GalaxyScreenView::SetObjectiveAccomplished(const bool accomplished) {
  if (ObjectiveUIController *objective = ObjectiveUIController::Find()) {
    objective->SetAccomplished(accomplished);
  }
}

void GalaxyScreenView::ShowResult(const bool isVictory) {
  if (GalaxyUIManager *hud = GalaxyUIManager::Find()) {
    // Both outcomes go through this one call; false reports a defeat.
    hud->ShowVictory(isVictory);
  }
}

// May be null, so the caller must check. The pointer belongs to the current screen and should be
// fetched again after a rebuild, not kept.
ITurnDisplay *GalaxyScreenView::TurnDisplay() { return GalaxyUIManager::Find(); }
