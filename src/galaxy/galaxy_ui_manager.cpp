/*
 * Runs the heads-up display of the galaxy screen: the turn and supply counters, the timed message
 * line, the result panel, the end-of-turn question and the black overlay. Awake binds the elements
 * to child objects before the other methods use them; Start then fills the counters and subscribes
 * to turn changes, and OnDisable undoes the subscription. DisplayMessage and ClearMessage share
 * the current identifier, the text and the remaining time, which FixedUpdate counts down. Button
 * actions call back into the galaxy manager, which is looked up again at each press.
 */
#include "galaxy/galaxy_ui_manager.h"

#include "front_end/audio_manager.h"
#include "galaxy/galaxy_manager.h"
#include "galaxy/optional_parts.h"
#include "platform/animation.h"
#include "platform/drawing.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace {
sf::SceneObject &ChildOrNew(sf::SceneObject &parent, const char *childName) {
  if (sf::SceneObject *found = parent.Find(childName)) {
    return *found;
  }
  return parent.CreateChild(childName);
}

template <typename T> T &ComponentOrNew(sf::SceneObject &object) {
  if (T *existing = object.Get<T>()) {
    return *existing;
  }
  return object.Add<T>();
}

sf::Label &LabelOf(sf::SceneObject &object) { return ComponentOrNew<sf::Label>(object); }

sf::Button &ButtonOf(sf::SceneObject &parent, const char *buttonName, const std::string &label) {
  sf::SceneObject &button = ChildOrNew(parent, buttonName);
  LabelOf(ChildOrNew(button, "Text")).text = label;
  return ComponentOrNew<sf::Button>(button);
}

// Takes a pointer to a member function so that callers can name a sound without checking for the
// audio manager; with no instance nothing plays.
void Play(void (AudioManager::*sound)()) {
  if (AudioManager *audio = AudioManager::Instance()) {
    (audio->*sound)();
  }
}
} // namespace

void GalaxyUIManager::Awake() { BindElements(); }

// Missing children and labels are created, so the pointers set here are non-null afterwards
// whatever the scene holds. The exception is messageAnim: the animator is only looked up, so it
// can stay null and DisplayMessage has to check it.
void GalaxyUIManager::BindElements() {
  sf::SceneObject &canvas = Object();
  turnCount = &LabelOf(ChildOrNew(canvas, TurnCountName));
  supply = &LabelOf(ChildOrNew(canvas, SupplyName));
  sf::SceneObject &messageObject = ChildOrNew(canvas, MessageName);
  message = &LabelOf(messageObject);
  messageAnim = messageObject.Get<sf::Animator>();
  alert = &ChildOrNew(canvas, AlertName);
  warshipInfo = &ChildOrNew(canvas, WarshipInfoName);
  victory = &ChildOrNew(canvas, VictoryName);
  dialog = &ChildOrNew(canvas, DialogName);
  sf::SceneObject &blink = ChildOrNew(canvas, BlinkPanelName);
  ComponentOrNew<sf::Image>(blink);
  ChildOrNew(blink, "Text");

  message->text.clear();
  currentMessageID = MessageID::Empty;
  messageRemainingTime = 0.0f;
  alert->SetActive(false);
  warshipInfo->SetActive(false);
  victory->SetActive(false);
  dialog->SetActive(false);
  blink.SetActive(false);
}

void GalaxyUIManager::Start() {
  UpdateSupply();
  UpdateTurnCount();
  if (GalaxyManager *galaxy = GalaxyManager::Instance(); galaxy != nullptr && !subscribed) {
    galaxy->onTurnCountChange.Subscribe(this, &GalaxyUIManager::OnTurnCountChange);
    subscribed = true;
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
  // Zero means that no countdown is running, so a message displayed with time 0 stays until it is
  // replaced or cleared. Otherwise each call takes off one fixed step: if the step were 0.02, a
  // message given 0.05 would go to 0.03, 0.01 and then below zero, and be cleared on the third
  // call.
  if (messageRemainingTime == 0.0f) {
    return;
  }
  messageRemainingTime -= sf::Time::FixedDeltaTime;
  if (messageRemainingTime <= 0.0f) {
    // Empty with false passes both guards in ClearMessage, so an expired message goes even if it
    // is one that survives the end of a turn.
    ClearMessage(MessageID::Empty, false);
    messageRemainingTime = 0.0f;
  }
}

void GalaxyUIManager::NextTurn() {
  if (GalaxyManager *galaxy = GalaxyManager::Instance()) {
    StartRoutine(galaxy->ProcessTurnEnd());
  }
}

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
  currentMessageID = messageID;
  message->text = Messages::Text(messageID);
  messageRemainingTime = time;
}

// Empty clears whatever is shown; another identifier clears the line only while its text is still
// there. The turn-end guard comes first and looks at the message shown, not at messageID, so a
// turn-end clear leaves FoundBlackHole in place whichever identifier is passed.
void GalaxyUIManager::ClearMessage(const MessageID messageID, const bool isTurnEndClear) {
  if (isTurnEndClear && Messages::IsDoNotClearWhenTurnEnd(currentMessageID)) {
    return;
  }
  // Another message has replaced the one to be cleared.
  if (messageID != MessageID::Empty && message->text != Messages::Text(messageID)) {
    return;
  }
  alert->SetActive(false);
  currentMessageID = MessageID::Empty;
  message->text.clear();
  messageRemainingTime = 0.0f;
}

bool GalaxyUIManager::IsMessageEmpty() const { return message->text == Messages::Text(MessageID::Empty); }

const std::string &GalaxyUIManager::MessageText() const { return message->text; }

// --- Panels and dialogs.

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
      OptionalParts::RecordCleared(galaxy->Name());
    }
    Play(&AudioManager::PlayVictory);
  } else {
    Play(&AudioManager::PlayDefeated);
  }
  ShowBlinkPanel(0.7f, false);
  LabelOf(*victory).text = isVictory ? "Victory" : "Defeated";
  sf::Button &close = ButtonOf(*victory, "Button", "Close");
  close.RemoveAllActions();
  close.AddAction([this] { LeaveGalaxy("Start"); });
  victory->SetActive(true);
}

void GalaxyUIManager::ShowConfirmNextTurn() {
  ShowBlinkPanel(0.5f, false);
  LabelOf(*dialog).text = "Finish your turn?";
  LabelOf(ChildOrNew(*dialog, "Text")).text = "You can attack alien warship or planet";
  sf::Button &confirm = ButtonOf(*dialog, "Confirm", "Confirm");
  sf::Button &cancel = ButtonOf(*dialog, "Cancel", "Cancel");
  // The same button objects serve every opening of the dialog. Without the removal, actions from
  // earlier openings would remain, and one press of Confirm would start the end of the turn
  // several times.
  confirm.RemoveAllActions();
  cancel.RemoveAllActions();
  confirm.AddAction([this] {
    Play(&AudioManager::PlayButtonClickLong);
    dialog->SetActive(false);
    HideBlinkPanel();
    if (GalaxyManager *galaxy = GalaxyManager::Instance()) {
      galaxy->ForceTurnEnd();
      galaxy->SetIsUIBlocked(false);
      StartRoutine(galaxy->ProcessTurnEnd());
    }
  });
  cancel.AddAction([this] {
    Play(&AudioManager::PlayButtonClickShort);
    dialog->SetActive(false);
    HideBlinkPanel();
    if (GalaxyManager *galaxy = GalaxyManager::Instance()) {
      galaxy->SetIsUIBlocked(false);
    }
  });
  dialog->SetActive(true);
}

void GalaxyUIManager::LeaveGalaxy(const std::string &sceneName) {
  if (GalaxyManager *galaxy = GalaxyManager::Instance()) {
    sf::Scene::Destroy(&galaxy->Object().Root());
  }
  StartRoutine(LoadSceneAfterDestroyed(sceneName));
}

// Takes the name by value because the coroutine outlives the call that starts it: a reference to
// the caller's string, such as the temporary made from "Start", would dangle after the first wait.
sf::Routine GalaxyUIManager::LoadSceneAfterDestroyed(const std::string sceneName) {
  co_await sf::Wait(0.1f);
  // The new scene must not load while the old manager is still registered. If the instance goes
  // 0.15 after the start, the check at 0.1 still finds it, the one at 0.2 does not, and the load
  // follows at about 0.4.
  while (GalaxyManager::Instance() != nullptr) {
    co_await sf::Wait(0.1f);
  }
  co_await sf::Wait(0.2f);
  sf::Screens::Load(sceneName);
}
