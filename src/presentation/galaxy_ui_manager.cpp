/*
 * Binds the canvas's labels, panels and buttons once on waking, then fills, shows and hides them
 * as the galaxy calls for it. Start draws the first supply and turn figures and subscribes to turn
 * changes, Update reads the keys and fades the message in, and FixedUpdate runs the message's
 * timer. The dialog, the result panel and the turn sequence share one dimming panel, so whichever
 * sets it last decides how it looks. Leaving or restarting destroys the galaxy's root first and
 * loads the next scene only once the galaxy is gone.
 */
#include "presentation/galaxy_ui_manager.h"

#include <algorithm>

#include "galaxy/galaxy_manager.h"
#include "persistence/achievement_save_and_load.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/animation.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "presentation/audio_manager.h"
#include "presentation/drawing_helper.h"
#include "presentation/ui_factory.h"
#include "world/building.h"
#include "world/explored_texture.h"
#include "world/picture_names.h"
#include "world/planet.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {
sf::Label &LabelOf(sf::SceneObject &object) { return object.GetOrAdd<sf::Label>(); }

// Finds or makes the button and its caption. An existing button keeps the actions it already has,
// so callers run RemoveAllActions before adding theirs; otherwise one press would run the actions
// of earlier showings too.
sf::Button &ButtonOf(sf::SceneObject &parent, const char *buttonName, const std::string &label) {
  sf::SceneObject &button = parent.ChildOrNew(buttonName);
  LabelOf(button.ChildOrNew("Text")).text = label;
  return button.GetOrAdd<sf::Button>();
}

// Presses a child button as a tap would, when it is shown and takes presses.
void PressButton(const sf::SceneObject &parent, const char *name) {
  sf::SceneObject *object = parent.Find(name);
  const sf::Button *button = object != nullptr ? object->Get<sf::Button>() : nullptr;
  if (button != nullptr && button->interactable && object->ActiveInHierarchy()) {
    button->Press();
  }
}

void SetText(sf::SceneObject *object, const std::string &text) {
  if (object != nullptr) {
    LabelOf(*object).text = text;
  }
}

// Clamps before indexing, so a health of -2 uses picture 0 and one above MaxHealth uses the
// MaxHealth picture. The galaxy's own list wins; the standard name serves when there is no galaxy
// or its list is too short.
std::string HealthPicture(const int health) {
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  const auto index = static_cast<size_t>(std::clamp(health, 0, PictureNames::MaxHealth));
  if (galaxy != nullptr && index < galaxy->healthSprites.size()) {
    return galaxy->healthSprites[index];
  }
  return PictureNames::HealthBar(static_cast<int>(index));
}
} // namespace

// A canvas on its way out counts as absent, so callers do not get a display that is about to go.
GalaxyUIManager *GalaxyUIManager::Find() {
  sf::SceneObject *canvas = sf::Scene::Find("/Canvas");
  return canvas != nullptr && !canvas->IsDestroying() ? canvas->Get<GalaxyUIManager>() : nullptr;
}

void GalaxyUIManager::Awake() { BindElements(); }

void GalaxyUIManager::BindElements() {
  sf::SceneObject &canvas = Object();
  turnCount = &LabelOf(canvas.ChildOrNew(TurnCountName));
  supply = &LabelOf(canvas.ChildOrNew(SupplyName));
  sf::SceneObject &messageObject = canvas.ChildOrNew(MessageName);
  message = &LabelOf(messageObject);
  // Get rather than GetOrAdd: the animator is optional, and DisplayMessage checks for null.
  messageAnim = messageObject.Get<sf::Animator>();
  alert = &canvas.ChildOrNew(AlertName);
  warshipInfo = &canvas.ChildOrNew(WarshipInfoName);
  victory = &canvas.ChildOrNew(VictoryName);
  dialog = &canvas.ChildOrNew(DialogName);
  sf::SceneObject &blink = canvas.ChildOrNew(BlinkPanelName);
  blink.GetOrAdd<sf::Image>();
  blink.ChildOrNew("Text");

  message->text.clear();
  currentMessageID = MessageID::Empty;
  messageRemainingTime = 0.0f;
  alert->SetActive(false);
  warshipInfo->SetActive(false);
  victory->SetActive(false);
  dialog->SetActive(false);
  blink.SetActive(false);
  // Unlike the elements above, the arrow is not created when the layout lacks it; Enter then does
  // nothing, because PressButton finds no button.
  if (sf::SceneObject *arrow = canvas.Find(NextTurnName)) {
    sf::Button &button = arrow->GetOrAdd<sf::Button>();
    // Keeps a repeated binding from ending the turn twice on one press.
    button.RemoveAllActions();
    button.AddAction([this] { NextTurn(); });
  }
}

void GalaxyUIManager::Start() {
  UpdateSupply();
  UpdateTurnCount();
  if (GalaxyManager *galaxy = GalaxyManager::Instance(); galaxy != nullptr && !subscribed) {
    galaxy->onTurnCountChange.Subscribe(this, &GalaxyUIManager::OnTurnCountChange);
    subscribed = true;
  }
  GalaxyManager *galaxy = GalaxyManager::Instance();
  if (galaxy == nullptr) {
    return;
  }
  // The fog image takes the explored map's texture itself, so this is needed once and not on each
  // turn.
  if (sf::SceneObject *fog = Object().Find(ExploredImageName)) {
    fog->GetOrAdd<sf::Image>().texture = galaxy->ExploredTexture().Texture();
  }
  if (galaxy->warshipsManager != nullptr) {
    galaxy->warshipsManager->InitializeAnimators();
  }
}

void GalaxyUIManager::Update() {
  HandleKeys();
  // The fade follows the time since the message was set: 0.15 s after it, t is 0.15 / 0.3 and the
  // text is half opaque. The clamp holds it at full opacity from 0.3 s on.
  const float t = static_cast<float>(sf::Time::Now() - messageShownAt) / MessageAppearSeconds;
  message->color.a = std::clamp(t, 0.0f, 1.0f);
}

// Destruction may come after OnDisable has already run; the subscribed flag then makes this second
// pass skip the unsubscribing.
void GalaxyUIManager::OnDestroy() { OnDisable(); }

void GalaxyUIManager::HandleKeys() {
  const sf::InputState &input = sf::Input::State();
  if (!input.confirmPressed && !input.backPressed) {
    return;
  }
  // With the dialog up, Escape answers it as Cancel does; the result panel waits for its button.
  if (dialog->ActiveSelf()) {
    if (input.backPressed) {
      PressButton(*dialog, "Cancel");
    }
    // Returns for Enter as well, so it cannot press the arrow lying beneath an open question.
    return;
  }
  // While the end of turn runs the dimming covers the controls the keys stand for.
  GalaxyManager *galaxy = GalaxyManager::Instance();
  if (victory->ActiveSelf() || galaxy == nullptr || galaxy->IsUIBlocked()) {
    return;
  }
  // As a press anywhere on the map does before the button acts.
  galaxy->CloseWindows(false);
  // With both keys pressed in one frame, Enter wins and the exit question stays closed.
  if (input.confirmPressed) {
    PressButton(Object(), NextTurnName);
  } else {
    ShowGoHome();
  }
}

void GalaxyUIManager::OnDisable() {
  if (GalaxyManager *galaxy = GalaxyManager::Instance(); galaxy != nullptr && subscribed) {
    galaxy->onTurnCountChange.Unsubscribe(this, &GalaxyUIManager::OnTurnCountChange);
  }
  subscribed = false;
}

void GalaxyUIManager::OnTurnCountChange() { UpdateTurnCount(); }

void GalaxyUIManager::FixedUpdate() {
  // Exactly zero means that no timer runs, so the comparison is deliberately exact. The step that
  // ends a message sets the value back to a true zero, as ClearMessage does.
  if (messageRemainingTime == 0.0f) {
    return;
  }
  messageRemainingTime -= sf::Time::FixedDeltaTime;
  if (messageRemainingTime <= 0.0f) {
    // Empty matches whatever message is showing, and false skips the turn-end exemption, so an
    // expired message goes in every case.
    ClearMessage(MessageID::Empty, false);
    messageRemainingTime = 0.0f;
  }
}

// Counts the steps that would leave time on the clock, not the one that clears the message. With
// 0.07 left and a step of 0.02, the remainders 0.05, 0.03 and 0.01 give 3, and the fourth step has
// to be a real FixedUpdate. Subtracting in a loop, rather than dividing, gives the same rounding
// as FixedUpdate.
int GalaxyUIManager::RestingFixedSteps() const {
  if (messageRemainingTime == 0.0f) {
    return AlwaysAtRest;
  }
  int steps = 0;
  for (float left = messageRemainingTime - sf::Time::FixedDeltaTime; left > 0.0f; left -= sf::Time::FixedDeltaTime) {
    ++steps;
  }
  return steps;
}

// Only moves the clock and never clears the text, so steps should not exceed what
// RestingFixedSteps returned. It subtracts step by step to land on the same float that as many
// FixedUpdate calls would reach.
void GalaxyUIManager::PassFixedSteps(const int steps) {
  if (messageRemainingTime == 0.0f) {
    return;
  }
  for (int i = 0; i < steps; ++i) {
    messageRemainingTime -= sf::Time::FixedDeltaTime;
  }
}

void GalaxyUIManager::NextTurn() {
  if (GalaxyManager *galaxy = GalaxyManager::Instance()) {
    StartRoutine(galaxy->ProcessTurnEnd());
  }
}

// Shows use before production: 12 used of 20 produced reads "12/20".
void GalaxyUIManager::UpdateSupply() {
  if (const GalaxyManager *galaxy = GalaxyManager::Instance(); galaxy != nullptr && supply != nullptr) {
    supply->text = std::to_string(galaxy->TotalSupplyUse(Owner::Player)) + "/" +
                   std::to_string(galaxy->TotalSupplyProduction(Owner::Player));
  }
}

void GalaxyUIManager::UpdateTurnCount() {
  if (const GalaxyManager *galaxy = GalaxyManager::Instance(); galaxy != nullptr && turnCount != nullptr) {
    turnCount->text = std::to_string(galaxy->TurnCount());
  }
}

// --- The message line.

void GalaxyUIManager::DisplayMessage(const MessageID messageID, const float time) {
  alert->SetActive(Messages::IsAction(messageID));
  if (messageAnim != nullptr) {
    messageAnim->SetAnimationSet(messageAnim->AnimationSetName());
  }
  messageShownAt = sf::Time::Now();
  currentMessageID = messageID;
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  message->text = galaxy != nullptr ? galaxy->MessageText(messageID) : Messages::Text(messageID);
  // Starts transparent; Update raises the alpha from messageShownAt, which is why that time is set
  // on each call.
  message->color = DrawingHelper::MessageActionColor.WithAlpha(0.0f);
  messageRemainingTime = time;
}

void GalaxyUIManager::DisplayMessage(const MessageID messageID, const float time, const std::string &detail) {
  DisplayMessage(messageID, time);
  // The detail changes only the text. The ID stays the same, so ClearMessage with that ID still
  // removes the whole line.
  message->text += ": " + detail;
}

// Clears by ID so that a late request cannot wipe newer text: if A was replaced by B, clearing A
// does nothing. Passing Empty clears whichever message is up. At the turn's end, messages marked
// to survive it are kept even when their own ID is given.
void GalaxyUIManager::ClearMessage(const MessageID messageID, const bool isTurnEndClear) {
  if (isTurnEndClear && Messages::IsDoNotClearWhenTurnEnd(currentMessageID)) {
    return;
  }
  // Another message has replaced the one to be cleared.
  if (messageID != MessageID::Empty && currentMessageID != messageID) {
    return;
  }
  alert->SetActive(false);
  currentMessageID = MessageID::Empty;
  message->text.clear();
  messageRemainingTime = 0.0f;
}

// Compares text and not the ID, so the text for Empty has to match what ClearMessage leaves
// behind.
bool GalaxyUIManager::IsMessageEmpty() const { return message->text == Messages::Text(MessageID::Empty); }

const std::string &GalaxyUIManager::MessageText() const { return message->text; }

// --- Panels and dialogs.

void GalaxyUIManager::FillInfo(const std::string &name, const int health, const int attack) {
  SetText(warshipInfo->Find("Name"), name);
  if (sf::SceneObject *icon = warshipInfo->Find("HealthIcon")) {
    icon->GetOrAdd<sf::Image>().picture = HealthPicture(health);
  }
  SetText(warshipInfo->Find("Health"), std::to_string(health));
  SetText(warshipInfo->Find("Attack"), std::to_string(attack));
  // The Defense button is offered only for the selection that asks for it.
  UIFactory::SetShown(warshipInfo->Find("Defense"), false);
}

void GalaxyUIManager::ShowWarshipInfo(const Warship &warship) {
  // The level's share is taken out of the attack and shown beside it: an attack of 7 at level 2
  // reads 5, with the 2 in LevelBonus.
  FillInfo(Warship::TypeToString(warship.Type()), warship.Health(), warship.AttackWarship() - warship.Level());
  sf::SceneObject *levelBonus = warshipInfo->Find("LevelBonus");
  UIFactory::SetShown(levelBonus, warship.Level() > 0);
  SetText(levelBonus, UIFactory::PlusText(warship.Level()));
  UIFactory::SetShown(warshipInfo->Find("UpgradeBonus"), false);
  UIFactory::SetShown(warshipInfo->Find("PlanetBonus"), warship.Type() == WarshipType::Bomber);
  warshipInfo->SetActive(true);
}

void GalaxyUIManager::ShowPlanetInfo(const Planet &planet) {
  FillInfo(planet.Object().Name(), planet.Health(), planet.Attack());
  sf::SceneObject *levelBonus = warshipInfo->Find("LevelBonus");
  UIFactory::SetShown(levelBonus, planet.HasArmyBonus());
  SetText(levelBonus, UIFactory::PlusText(Planet::ArmyBonus));
  // The static_cast checks nothing at run time, so the building stored as MilitaryBase has to be
  // an Upgradable.
  const auto &base = static_cast<const Upgradable &>(planet.Buildings(BuildingType::MilitaryBase));
  sf::SceneObject *upgradeBonus = warshipInfo->Find("UpgradeBonus");
  UIFactory::SetShown(upgradeBonus, base.Upgraded());
  SetText(upgradeBonus, UIFactory::PlusText(Planet::UpgradeBonus));
  UIFactory::SetShown(warshipInfo->Find("PlanetBonus"), false);
  warshipInfo->SetActive(true);
}

// Call it after ShowWarshipInfo or ShowPlanetInfo, since both hide this button through FillInfo.
void GalaxyUIManager::ShowDefenseButton(std::function<void()> call) {
  sf::SceneObject &button = warshipInfo->ChildOrNew("Defense");
  sf::Button &press = ButtonOf(*warshipInfo, "Defense", "Defense");
  press.RemoveAllActions();
  // The action may destroy the button, so the lambda holds an ObjectRef and looks the object up
  // only after call() returns.
  const sf::ObjectRef buttonRef(&button);
  press.AddAction([call = std::move(call), buttonRef] {
    call();
    UIFactory::SetShown(buttonRef.Get(), false);
  });
  button.SetActive(true);
}

void GalaxyUIManager::HideWarshipInfo() { warshipInfo->SetActive(false); }

sf::SceneObject *GalaxyUIManager::BlinkPanel() const { return Object().Find(BlinkPanelName); }

void GalaxyUIManager::ShowBlinkPanel(const float alpha, const bool showSaveText) {
  sf::SceneObject *panel = BlinkPanel();
  if (panel == nullptr) {
    return;
  }
  panel->SetActive(true);
  if (sf::SceneObject *text = panel->Find("Text")) {
    text->SetActive(showSaveText);
  }
  if (auto *image = panel->Get<sf::Image>()) {
    image->color = sf::Color(0.0f, 0.0f, 0.0f, alpha);
  }
}

void GalaxyUIManager::HideBlinkPanel() {
  if (sf::SceneObject *panel = BlinkPanel()) {
    panel->SetActive(false);
  }
}

void GalaxyUIManager::ShowVictory(const bool isVictory) {
  GalaxyManager *galaxy = GalaxyManager::Instance();
  if (isVictory) {
    if (galaxy != nullptr) {
      // Only a victory records the galaxy as cleared and drops its saved progress; a defeat
      // touches neither here.
      AchievementSaveAndLoad::SaveCleared(galaxy->Name());
      GalaxySaveAndLoad::RemoveProgress(galaxy->Name());
    }
    AudioManager::Play(&AudioManager::PlayVictory);
  } else {
    AudioManager::Play(&AudioManager::PlayDefeated);
  }
  // A question left open would stay answerable over the dimming.
  dialog->SetActive(false);
  ShowBlinkPanel(0.7f, false);
  LabelOf(*victory).text = isVictory ? "Victory" : "Defeated";
  sf::Button &close = ButtonOf(*victory, "Button", "Close");
  close.RemoveAllActions();
  close.AddAction([this] { LeaveGalaxy(GalaxyLoadInfo::ExitScreen); });
  victory->SetActive(true);
}

// One dialog serves all questions, so a second call replaces the first. It neither dims the screen
// nor closes itself on an answer: callers show the blink panel first, and their actions call
// HideDialog where the screen is to go on.
void GalaxyUIManager::ShowDialog(const std::string &question, const std::string &explanation,
                                 std::function<void()> confirm, std::function<void()> cancel) {
  LabelOf(*dialog).text = question;
  LabelOf(dialog->ChildOrNew("Text")).text = explanation;
  sf::Button &confirmButton = ButtonOf(*dialog, "Confirm", "Confirm");
  sf::Button &cancelButton = ButtonOf(*dialog, "Cancel", "Cancel");
  confirmButton.RemoveAllActions();
  cancelButton.RemoveAllActions();
  confirmButton.AddAction(std::move(confirm));
  cancelButton.AddAction(std::move(cancel));
  dialog->SetActive(true);
}

void GalaxyUIManager::HideDialog() {
  dialog->SetActive(false);
  HideBlinkPanel();
}

void GalaxyUIManager::ShowGoHome() {
  AudioManager::Play(&AudioManager::PlayButtonClickShort);
  ShowBlinkPanel(0.7f, false);
  ShowDialog(
      "Exit to main menu", "",
      [this] {
        AudioManager::Play(&AudioManager::PlayButtonClickLong);
        LeaveGalaxy(GalaxyLoadInfo::ExitScreen);
      },
      [this] {
        AudioManager::Play(&AudioManager::PlayButtonClickShort);
        HideDialog();
      });
}

void GalaxyUIManager::ShowStartOver() {
  AudioManager::Play(&AudioManager::PlayButtonClickShort);
  ShowBlinkPanel(0.7f, false);
  ShowDialog(
      "Start a new game", "All progress will be lost",
      [this] {
        AudioManager::Play(&AudioManager::PlayButtonClickLong);
        GalaxyManager *galaxy = GalaxyManager::Instance();
        if (galaxy == nullptr) {
          return;
        }
        // Copied before the root is destroyed, because the name is still needed once the galaxy is
        // on its way out.
        const std::string name = galaxy->Name();
        sf::Scene::Destroy(&galaxy->Object().Root());
        GalaxyLoadInfo::SetFromAsset(name);
        StartRoutine(LoadSceneAfterDestroyed("Galaxy"));
      },
      [this] {
        AudioManager::Play(&AudioManager::PlayButtonClickShort);
        HideDialog();
      });
}

// Both answers lift the UI block. Without that, HandleKeys would go on returning early and the
// keys would stay dead after the dialog closed.
void GalaxyUIManager::ShowConfirmNextTurn() {
  ShowBlinkPanel(0.5f, false);
  ShowDialog(
      "Finish your turn?", "You can attack alien warship or planet",
      [this] {
        AudioManager::Play(&AudioManager::PlayButtonClickLong);
        HideDialog();
        if (GalaxyManager *galaxy = GalaxyManager::Instance()) {
          galaxy->ForceTurnEnd();
          // Lifted before the routine starts, so that it cannot undo a block set by the turn
          // sequence itself.
          galaxy->SetIsUIBlocked(false);
          StartRoutine(galaxy->ProcessTurnEnd());
        }
      },
      [this] {
        AudioManager::Play(&AudioManager::PlayButtonClickShort);
        HideDialog();
        if (GalaxyManager *galaxy = GalaxyManager::Instance()) {
          galaxy->SetIsUIBlocked(false);
        }
      });
}

// Without a galaxy there is nothing to destroy, and the scene is still loaded.
void GalaxyUIManager::LeaveGalaxy(const std::string &sceneName) {
  if (GalaxyManager *galaxy = GalaxyManager::Instance()) {
    sf::Scene::Destroy(&galaxy->Object().Root());
  }
  StartRoutine(LoadSceneAfterDestroyed(sceneName));
}

sf::Routine GalaxyUIManager::LoadSceneAfterDestroyed(const std::string sceneName) {
  co_await sf::Wait(0.1f);
  while (GalaxyManager::Instance() != nullptr) {
    co_await sf::Wait(0.1f);
  }
  co_await sf::Wait(0.2f);
  sf::Screens::Load(sceneName);
}
