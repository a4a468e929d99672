/*
 * Runs the galaxy menu: a horizontal strip of cards that is dragged and snaps to one selected
 * galaxy. Start builds the cards and selects the first; after that a press hides the details, a
 * drag moves the strip, and Snap sets the selected index and refreshes the details. The refresh
 * also decides what the play button will do, leaving its decision in the save path, the backup
 * path and the start-over flag, which StartGalaxy reads when the button is pressed. The shelf for
 * shipped or authored galaxies is shared state outside this class and is set before progress is
 * looked up.
 */
#include "front_end/start_control.h"

#include <cmath>

#include "galaxy/galaxy_manager.h"
#include "persistence/achievement_save_and_load.h"
#include "persistence/authored_galaxy.h"
#include "persistence/galaxy_name.h"
#include "persistence/galaxy_list_document.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene_object.h"
#include "platform/screens.h"
#include "platform/time.h"
#include "presentation/audio_manager.h"
#include "presentation/ui_factory.h"
#include "presentation/ui_helper.h"

namespace {
constexpr const char *GalaxyListAsset = "Galaxy/GalaxyList";

constexpr const char *NewerReason = "it was saved by a newer version of the game";

// Why a file is refused, in the player's words.
std::string PlayerReason(const std::string &error) {
  // The cause is recognised by wording inside the loader's error, so a change to those phrases
  // there must be made here as well. An error that matches neither phrase, a failed read among
  // them, is reported as damage.
  if (error.find("The document is empty") != std::string::npos) {
    return "the file is empty";
  }
  if (error.find("Application version is older") != std::string::npos) {
    return NewerReason;
  }
  return "the file is damaged";
}

// Empty when the galaxy screen would load the text, else why not.
std::string Refusal(const std::optional<std::string> &text, const std::string &fileName) {
  if (!text) {
    return "cannot be read";
  }
  const GalaxySaveAndLoad loader;
  // The text is fully parsed only to learn whether it loads; the parsed result is dropped.
  return loader.Read(*text, fileName).error;
}

std::string ProgressText(const int turns) {
  return "Progress: " + std::to_string(turns) + (turns == 1 ? " turn" : " turns");
}

sf::Label &AddCardLabel(sf::SceneObject &card, const char *name, const sf::Vec2 at, const sf::Vec2 size,
                        const std::string &text, const float fontSize, const sf::Color color) {
  sf::SceneObject &object = card.CreateChild(name);
  object.Add<sf::RectTransform>().size = size;
  object.SetLocalPosition({at.x, at.y, 0.0f});
  auto &label = object.Add<sf::Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.align = sf::TextAlign::Center;
  label.verticalAlign = sf::TextVerticalAlign::Middle;
  // By default a text may run past its box; the idea label is switched to wrapping by its caller.
  label.overflow = sf::TextOverflow::Overflow;
  return label;
}
} // namespace

void StartControl::Start() {
  currentIndex = 0;
  scrollStarted = false;
  // Comes before loadScenes, which lists the author's galaxies.
  AuthoredGalaxy::MoveFromOldPlace();
  loadScenes();
  for (const auto &[shelf, set] : {std::pair{GalaxyShelf::Shipped, &clearedGalaxies}, std::pair{GalaxyShelf::Authored, &clearedAuthored}}) {
    // Load takes no argument, so the shelf set just before decides whose achievements it returns.
    // RefreshPackage later sets the shelf again for the selected card.
    SetPlayedShelf(shelf);
    const std::vector<std::string> cleared = AchievementSaveAndLoad::Load();
    *set = std::set<std::string>(cleared.begin(), cleared.end());
  }
  RefreshClearedObject();
  RefreshPackage();
  UpdateTip();
  if (setupButton != nullptr) {
    setupButton->RemoveAllActions();
    setupButton->AddAction([this]() { ShowOptions(); });
  }
}

// A missing or unreadable list is logged and not fatal: the shipped part stays empty and the
// author's galaxies are still added.
void StartControl::loadScenes() {
  galaxyList.clear();
  const std::optional<std::string> text = sf::Assets::LoadText(GalaxyListAsset);
  if (!text) {
    sf::Log::Error(std::string("Cannot find the galaxy list ") + GalaxyListAsset);
  } else {
    ReadResult<GalaxyList::GalaxyList> list = ReadGalaxyList(*text, GalaxyListAsset);
    for (const std::string &notice : list.notices) {
      sf::Log::Info(notice);
    }
    if (list.Ok()) {
      galaxyList = std::move(list.value->Galaxies);
    } else {
      sf::Log::Error(list.error);
    }
  }
  // The author's own galaxies follow the game's, in a section of their own.
  shippedCount = galaxyList.size();
  const std::vector<GalaxyList::Galaxy> own = AuthoredGalaxy::List();
  galaxyList.insert(galaxyList.end(), own.begin(), own.end());
  // Card number i stands at i times the step, so moving the strip to minus i steps brings that
  // card to the place of the first. Indices from shippedCount upwards are the author's.
  for (size_t i = 0; i < galaxyList.size(); ++i) {
    BuildCard(galaxyList[i], static_cast<float>(i) * scrollStep, i >= shippedCount);
  }
  // This is one step beyond the last card; Snap subtracts that step again.
  maxScroll = static_cast<float>(galaxyList.size()) * scrollStep;
}

void StartControl::BuildCard(const GalaxyList::Galaxy &galaxy, const float x, const bool authored) {
  // The card is a child of the strip and moves with it. Its object name is the galaxy's name,
  // which RefreshPackage compares to find the selected card.
  sf::SceneObject &card = Object().CreateChild(galaxy.Name);
  card.Add<sf::RectTransform>().size = {CardSize, CardSize};
  card.SetLocalPosition({x, 0.0f, 0.0f});
  auto &image = card.Add<sf::Image>();
  // An index outside the picture list leaves the image without a picture assigned here instead of
  // reading past the end.
  if (galaxy.ImageIndex >= 0 && galaxy.ImageIndex < static_cast<int>(galaxyImages.size())) {
    image.picture = galaxyImages[static_cast<size_t>(galaxy.ImageIndex)];
  }
  // Not a touch target: a press on a card starts a drag of the strip.
  image.blocksTouches = false;
  // The name and, under it, the size stand above the picture, clear of its glow. Their boxes are
  // no wider than the step between cards, so a card whose texts fit shows whole.
  auto &title = AddCardLabel(card, "Title", {0.0f, CardSize * 0.5f + 82.0f}, {TextWidth, 56.0f}, galaxy.Name, 50.0f, nameColor);
  title.bold = true;
  auto &size = AddCardLabel(card, "Size", {0.0f, CardSize * 0.5f + 28.0f}, {TextWidth, 48.0f},
                            GalaxyManager::GalaxySizeToString(galaxy.Size), 44.0f, sizeColor);
  size.outline = true;
  size.outlineColor = sf::Color::Black();
  if (authored) {
    auto &section = AddCardLabel(card, AuthoredMarkName, {0.0f, -CardSize * 0.5f + 30.0f}, {TextWidth, 48.0f}, AuthoredMarkText,
                                 40.0f, sizeColor);
    section.outline = true;
    section.outlineColor = sf::Color::Black();
  }
  if (!galaxy.Idea.empty()) {
    // Over the picture, on two rows where it needs them, so it never runs into the next card.
    auto &idea = AddCardLabel(card, "Idea", {0.0f, 0.0f}, {TextWidth, 110.0f}, galaxy.Idea, 44.0f,
                              sizeColor);
    idea.overflow = sf::TextOverflow::Wrap;
    idea.outline = true;
    idea.outlineColor = sf::Color::Black();
  }
}

// The sign is tested first because a negative index turned into an unsigned number would be huge
// and count as authored.
bool StartControl::IsAuthored(const int index) const { return index >= 0 && static_cast<size_t>(index) >= shippedCount; }

// Null means there is no valid selection, as with an empty list. The pointer refers into
// galaxyList and is good only until that list changes.
const GalaxyList::Galaxy *StartControl::Selected() const {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(galaxyList.size())) {
    return nullptr;
  }
  return &galaxyList[static_cast<size_t>(currentIndex)];
}

void StartControl::RefreshClearedObject() {
  if (clearedObject == nullptr) {
    return;
  }
  const GalaxyList::Galaxy *galaxy = Selected();
  // Two sets are kept because a shipped and an authored galaxy may share a name, and clearing one
  // must not mark the other.
  const std::set<std::string> &cleared = IsAuthored(currentIndex) ? clearedAuthored : clearedGalaxies;
  clearedObject->SetActive(galaxy != nullptr && cleared.contains(galaxy->Name));
}

// Recomputes everything that depends on the selection: idea, toggles, progress line, button and
// tutorial state. It starts from the plain "Play" case and lets ShowRefused change it, so nothing
// from the card selected before carries over.
void StartControl::RefreshPackage() {
  const GalaxyList::Galaxy *galaxy = Selected();
  // Only the selected card tells its idea, the one a player is reading.
  for (sf::SceneObject *card : Object().Children()) {
    if (sf::SceneObject *idea = card->Find("Idea")) {
      idea->SetActive(galaxy != nullptr && card->Name() == galaxy->Name);
    }
  }
  // An empty or unreadable list leaves nothing to start; the error is in the log.
  if (galaxy == nullptr) {
    RefreshToggles(0);
    ShowProgress(false);
    if (button != nullptr) {
      button->Object().SetActive(false);
    }
    saveFileExists = false;
    tutorialDue = false;
    return;
  }
  RefreshToggles(galaxy->Package);
  ShowProgress(false);
  // The author's galaxies keep their progress apart from the game's, also under a shared name.
  SetPlayedShelf(IsAuthored(currentIndex) ? GalaxyShelf::Authored : GalaxyShelf::Shipped);

  // Asked for only after the shelf is set, since the name alone does not tell a shipped galaxy
  // from an authored one.
  saveFilePath = UIHelper::GetSaveFilePath(galaxy->Name);
  saveFileExists = sf::Files::Exists(saveFilePath);

  if (button != nullptr) {
    button->Object().SetActive(true);
    UIFactory::SetText(button->Object().Find("Text"), "Play");
    // Without this each refresh would add one more action, and a single press would start the
    // galaxy several times.
    button->RemoveAllActions();
    button->AddAction([this]() { StartGalaxy(); });
  }

  // Must be cleared before the checks below: ShowRefused may set either one, and a backup path
  // left from another card would start the wrong galaxy.
  backupToPlay.clear();
  startOver = false;
  // An existing save is judged alone; the definition is examined only when there is no save. A
  // readable save with 0 turns shows no progress line.
  if (saveFileExists) {
    const std::optional<std::string> text = sf::Files::ReadAll(saveFilePath);
    if (const std::string refusal = Refusal(text, saveFilePath); !refusal.empty()) {
      sf::Log::Error(refusal);
      ShowRefused(*galaxy, PlayerReason(refusal), true);
    } else {
      const int turns = GalaxySaveAndLoad::LoadProgress(*text);
      if (turns > 0 && progress != nullptr) {
        progress->text = ProgressText(turns);
        ShowProgress(true);
      }
    }
  } else if (const std::string refusal =
                 Refusal(GalaxyLoadInfo::DefinitionText(galaxy->Name), GalaxyLoadInfo::DefinitionSource(galaxy->Name));
             !refusal.empty()) {
    sf::Log::Error(refusal);
    ShowRefused(*galaxy, PlayerReason(refusal), false);
  }

  storedTutorialIndex = sf::Preferences::GetInt(TutorialIndexPrefName, -1);
  // A galaxy above the last chapter's level has no chapter left once the last one was shown.
  tutorialDue = storedTutorialIndex < galaxy->Package && storedTutorialIndex < LastTutorialChapter;
}

// Tells the player why a file was refused and picks what the button still offers: a backup that
// loads, nothing, or a fresh start. It relies on RefreshPackage having already made the button
// active and labelled it "Play".
void StartControl::ShowRefused(const GalaxyList::Galaxy &galaxy, const std::string &reason, const bool isProgress) {
  if (progress != nullptr) {
    progress->text = galaxy.Name + " could not be read: " + reason;
    ShowProgress(true);
  }
  if (button == nullptr) {
    return;
  }
  if (!isProgress) {
    // A broken definition leaves nothing to play.
    button->Object().SetActive(false);
    return;
  }
  const std::string backup = GalaxySaveAndLoad::BackupPath(galaxy.Name);
  // The backup goes through the same check as the save, so it is offered only if it would load.
  // This comes before the test for a newer version, so a usable backup is preferred in that case
  // too.
  if (sf::Files::Exists(backup) && Refusal(sf::Files::ReadAll(backup), backup).empty()) {
    backupToPlay = backup;
    UIFactory::SetText(button->Object().Find("Text"), "Play backup");
  } else if (reason == NewerReason) {
    // Starting over would overwrite what a newer version of the game saved.
    button->Object().SetActive(false);
  } else {
    // StartGalaxy then passes over the existing save and loads the definition.
    startOver = true;
    UIFactory::SetText(button->Object().Find("Text"), "Start over");
  }
}

void StartControl::RefreshToggles(const int package) {
  // Icons lit per package level: 0 none, 1 the first, 2 two, 3 five, 4 or more all six.
  int lit = 0;
  if (package >= 4) {
    lit = 6;
  } else if (package == 3) {
    lit = 5;
  } else if (package > 0) {
    lit = package;
  }
  for (int i = 0; i < ToggleCount; ++i) {
    // Icons light up from the left: for package 3, lit is 5, so icons 0 to 4 are active and icon 5
    // is not.
    SetToggle(i, i < lit);
  }
}

void StartControl::SetToggle(const int index, const bool active) {
  if (index < 0 || index >= ToggleCount) {
    return;
  }
  sf::Image *icon = toggleIcons[static_cast<size_t>(index)];
  if (icon != nullptr) {
    icon->picture = active ? toggleActives[static_cast<size_t>(index)] : toggleInactives[static_cast<size_t>(index)];
  }
}

void StartControl::UpdateTip() {
  // The clock restarts even when there is no label, so Update waits a full interval before the
  // next call.
  messageStartTime = sf::Time::Now();
  if (tip != nullptr) {
    tip->text = std::string("Tip: ") + Tips[static_cast<size_t>(sf::Random::Range(0, static_cast<int>(Tips.size())))];
  }
}

// Chooses the source in the order backup, save, definition, and fills in the load text and its
// source together before changing screens. A failed read returns before either is touched, so the
// menu simply stays open.
void StartControl::StartGalaxy() {
  const GalaxyList::Galaxy *galaxy = Selected();
  if (galaxy == nullptr) {
    return;
  }
  SetPlayedShelf(IsAuthored(currentIndex) ? GalaxyShelf::Authored : GalaxyShelf::Shipped);
  if (!backupToPlay.empty()) {
    // Files are read again at the press, since they may have changed or gone since the card was
    // selected.
    const std::optional<std::string> text = sf::Files::ReadAll(backupToPlay);
    if (!text) {
      sf::Log::Error("Cannot read save file " + backupToPlay);
      return;
    }
    GalaxyLoadInfo::LoadFileString = *text;
    GalaxyLoadInfo::LoadFileSource = backupToPlay;
    sf::Log::Info("Start game from save file " + backupToPlay);
  } else if (saveFileExists && !startOver) {
    const std::optional<std::string> text = sf::Files::ReadAll(saveFilePath);
    // Starting over from the definition here would overwrite the progress at the next turn end.
    if (!text) {
      sf::Log::Error("Cannot read save file " + saveFilePath);
      return;
    }
    GalaxyLoadInfo::LoadFileString = *text;
    GalaxyLoadInfo::LoadFileSource = saveFilePath;
    sf::Log::Info("Start game from save file " + saveFilePath);
  } else {
    const std::string text = GalaxyLoadInfo::LoadFromAsset(galaxy->Name);
    // The empty text would mean "resume the galaxy in memory", of which there is none; the
    // error line is already in the log.
    if (text.empty()) {
      return;
    }
    GalaxyLoadInfo::LoadFileString = text;
    GalaxyLoadInfo::LoadFileSource = GalaxyLoadInfo::DefinitionSource(galaxy->Name);
    sf::Log::Info("Start game from asset " + galaxy->Name);
  }
  AudioManager *audio = AudioManager::Instance();
  if (tutorialDue) {
    // Hands over the stored index itself, not the one after it.
    GalaxyLoadInfo::TutorialIndex = storedTutorialIndex;
    if (audio != nullptr) {
      audio->PlayButtonClickLong();
    }
    sf::Screens::Load("Tutorial");
  } else {
    if (audio != nullptr) {
      audio->PlayPlayGame();
    }
    sf::Screens::Load("Galaxy");
  }
}

void StartControl::ShowOptions() {
  if (options == nullptr || options->ActiveSelf()) {
    return;
  }
  if (auto *audio = AudioManager::Instance()) {
    audio->PlayButtonClickLong();
  }
  options->SetActive(true);
}

bool StartControl::IsOverControl(const sf::Vec2 screenPoint) const {
  const auto contains = [screenPoint](const sf::RectTransform *rect) {
    // A hidden control does not count, so a drag may begin where an inactive play button would be.
    return rect != nullptr && rect->Object().ActiveInHierarchy() && rect->ContainsScreenPoint(screenPoint);
  };
  if (button != nullptr && contains(button->Object().Get<sf::RectTransform>())) {
    return true;
  }
  if (setupButton != nullptr && contains(setupButton->Object().Get<sf::RectTransform>())) {
    return true;
  }
  for (const sf::RectTransform *rect : otherControls) {
    if (contains(rect)) {
      return true;
    }
  }
  return false;
}

sf::Vec3 StartControl::PointerPosition() const {
  float unit = sf::Canvas::ScaleFactor();
  for (const sf::SceneObject *o = Object().Parent(); o != nullptr && o->Get<sf::Canvas>() == nullptr; o = o->Parent()) {
    unit *= o->LocalScale().x;
  }
  const sf::Vec2 pixels = sf::Input::State().pointerPosition;
  return {pixels.x / unit, pixels.y / unit, 0.0f};
}

// Shows a card only while its frame, title, size and authored mark, as far as they exist, all lie
// on the screen. It is re-evaluated each frame in both directions, so a hidden card returns once
// it fits.
void StartControl::ShowWholeCards() {
  const sf::InputState &in = sf::Input::State();
  const sf::Rect screen{0.0f, 0.0f, static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)};
  const auto inside = [&screen](const sf::Rect &r) {
    // Half a pixel of slack keeps a card that exactly touches the edge from being hidden by
    // rounding.
    return r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f && r.XMax() <= screen.XMax() + 0.5f && r.YMax() <= screen.YMax() + 0.5f;
  };
  for (sf::SceneObject *card : Object().Children()) {
    bool whole = true;
    for (const sf::SceneObject *part : {card, card->Find("Title"), card->Find("Size"), card->Find(AuthoredMarkName)}) {
      const sf::RectTransform *rect = part != nullptr ? part->Get<sf::RectTransform>() : nullptr;
      whole = whole && (rect == nullptr || inside(rect->WorldRect()));
    }
    card->SetActive(whole);
  }
}

void StartControl::Update() {
  if (sf::Time::Now() - messageStartTime >= TipInterval) {
    UpdateTip();
  }
  ShowWholeCards();
  const sf::InputState &in = sf::Input::State();
  const sf::Vec3 pointer = PointerPosition();
  if (in.pointerPressed) {
    if (IsOverControl(in.pointerPosition) || (options != nullptr && options->ActiveSelf())) {
      // Leaving here keeps scrollStarted false, so holding and releasing a control neither moves
      // the strip nor snaps it.
      return;
    }
    // Starting from the press point makes the first step of the drag zero; otherwise the strip
    // would jump by the distance from the last drag.
    previousTouch = pointer;
    if (clearedObject != nullptr) {
      // The cleared mark and the progress line belong to the selected card and stay hidden during
      // the drag; Snap brings them back where they apply, even after a tap that moved nothing.
      clearedObject->SetActive(false);
    }
    ShowProgress(false);
    scrollStarted = true;
  }
  if (!scrollStarted) {
    return;
  }
  if (in.pointerHeld) {
    sf::Vec3 position = Object().LocalPosition();
    position.x += pointer.x - previousTouch.x;
    Object().SetLocalPosition(position);
    previousTouch = pointer;
  }
  // The second test ends the drag even if no release was reported for this frame.
  if (in.pointerReleased || !in.pointerHeld) {
    Snap();
  }
}

void StartControl::Snap() {
  scrollStarted = false;
  // With no cards maxScroll is 0, and the arithmetic below would lead to index -1.
  if (galaxyList.empty()) {
    return;
  }
  const float x = Object().LocalPosition().x;
  const float s = scrollStep;
  float target = 0.0f;
  if (x > 0.0f) {
    target = 0.0f;
  } else if (x <= -(maxScroll - s)) {
    target = -(maxScroll - s);
  } else {
    // Taking off half a step before cutting the fraction rounds to the nearest card. With a step
    // of 100, x = -130 gives -180 and -1 step, so card 1; x = -160 gives -210 and -2 steps, so
    // card 2.
    target = x - s / 2.0f;
  }
  const float steps = std::trunc(target / s);
  sf::Vec3 position = Object().LocalPosition();
  position.x = s * steps;
  Object().SetLocalPosition(position);
  // The strip moves left as the index grows, hence the minus sign. The index must be set before
  // the two refreshes, which read the selection from it.
  currentIndex = static_cast<int>(std::lround(-steps));
  RefreshClearedObject();
  RefreshPackage();
}

void StartControl::ShowProgress(const bool shown) {
  if (progress != nullptr) {
    progress->Object().SetActive(shown);
  }
}
