#pragma once
// The heads-up display of the galaxy screen on "/Canvas": the turn number, the supply text, the
// message line, the dimming panel, the result panel and the finish-turn question. It starts the
// end-of-turn sequence as a routine of its own object, so leaving the screen ends it.
//
// Its elements are children of its object, found by name and made when the layout lacks them.
#include <functional>
#include <string>

#include "galaxy/messages.h"
#include "galaxy/turn_display.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

namespace sf {
struct Animator;
struct Label;
} // namespace sf
class Planet;
class Warship;

class GalaxyUIManager : public sf::Behaviour, public ITurnDisplay {
public:
  static constexpr const char *TurnCountName = "TurnCount";
  static constexpr const char *SupplyName = "Supply";
  static constexpr const char *MessageName = "Message";
  static constexpr const char *AlertName = "Alert";
  static constexpr const char *WarshipInfoName = "WarshipInfo";
  static constexpr const char *VictoryName = "Victory";
  static constexpr const char *DialogName = "Dialog";
  static constexpr const char *BlinkPanelName = "BlinkPanel";
  static constexpr const char *NextTurnName = "NextTurn";
  // The minimap's fog layer, showing the explored map.
  static constexpr const char *ExploredImageName = "Minimap/Explored";

  // The display on "/Canvas", or none while the screen has none.
  static GalaxyUIManager *Find();
  // How long the message line takes to fade in after a change.
  static constexpr float MessageAppearSeconds = 0.3f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  // A message on a timer counts down; only the step that ends it does anything more.
  int RestingFixedSteps() const override;
  void PassFixedSteps(int steps) override;

  sf::Label *turnCount = nullptr;
  sf::Label *supply = nullptr;
  sf::Label *message = nullptr;
  sf::Animator *messageAnim = nullptr;
  sf::SceneObject *alert = nullptr;
  sf::SceneObject *warshipInfo = nullptr;
  sf::SceneObject *victory = nullptr;
  sf::SceneObject *dialog = nullptr;

  MessageID currentMessageID = MessageID::Empty;
  float messageRemainingTime = 0.0f;

  void NextTurn();
  void UpdateSupply();
  void UpdateTurnCount();

  void DisplayMessage(MessageID messageID, float time);
  // The message's text followed by ": " and the detail ("Progress could not be saved: disk full").
  void DisplayMessage(MessageID messageID, float time, const std::string &detail) override;
  void ClearMessage(MessageID messageID, bool isTurnEndClear);
  bool IsMessageEmpty() const;
  const std::string &MessageText() const;

  void ShowWarshipInfo(const Warship &warship);
  void ShowPlanetInfo(const Planet &planet);
  void HideWarshipInfo();
  void ShowDefenseButton(std::function<void()> call);
  void ShowBlinkPanel(float alpha, bool showSaveText) override;
  void HideBlinkPanel() override;
  void ShowVictory(bool isVictory);
  void ShowGoHome();
  void ShowStartOver();
  void ShowConfirmNextTurn() override;
  const sf::SceneObject &DisplayObject() const override { return Object(); }
  sf::Routine LoadSceneAfterDestroyed(std::string sceneName);

private:
  void BindElements();
  // Space or Enter presses the arrow button; Escape asks whether to leave or cancels the dialog.
  void HandleKeys();
  void LeaveGalaxy(const std::string &sceneName);
  void FillInfo(const std::string &name, int health, int attack);
  // The one dialog with this showing's question and actions; earlier actions are removed.
  void ShowDialog(const std::string &question, const std::string &explanation, std::function<void()> confirm,
                  std::function<void()> cancel);
  void HideDialog();
  void OnTurnCountChange();
  sf::SceneObject *BlinkPanel() const;
  bool subscribed = false;
  double messageShownAt = 0.0;
};
