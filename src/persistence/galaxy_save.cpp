// The autosave: the running galaxy as a progress document.
#include <cmath>

#include "ai/ai_manager.h"
#include "galaxy/galaxy_manager.h"
#include "persistence/galaxy_cameras.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_name.h"
#include "persistence/galaxy_save_and_load.h"
#include "persistence/sprite_index.h"
#include "platform/camera.h"
#include "platform/drawing.h"
#include "platform/files.h"
#include "platform/log.h"
#include "world/cargo.h"
#include "world/explored_texture.h"
#include "world/planet.h"
#include "world/route.h"
#include "world/space_probe.h"
#include "world/warship.h"

namespace {

sf::Vec2 PositionOf(const sf::SceneObject &object) { return object.Position().XY(); }

// Degrees from 0 up to but excluding 360.
float NormalizedAngle(const float degrees) {
  // fmod keeps the sign of its first argument: 725 gives 5, while -90 stays -90 and becomes 270 by
  // the addition below.
  float angle = std::fmod(degrees, 360.0f);
  if (angle < 0.0f) {
    angle += 360.0f;
  }
  // A tiny negative angle such as -0.000001 plus 360 rounds to exactly 360 in float, which the
  // range excludes, so it becomes 0.
  return angle >= 360.0f ? 0.0f : angle;
}

// Links to other planets are written as names, because Build creates new objects and can only find
// them again by name. Enums go in as their numbers and ToPlanetData casts them back.
SaveData::Planet PlanetRecord(const Planet &planet) {
  SaveData::Planet record;
  record.Name = planet.Object().Name();
  record.Active = planet.Object().ActiveSelf();
  // The image shown always matches the current type, so the type itself is written.
  record.Type = static_cast<int>(planet.Type());
  record.Position = PositionOf(planet.Object());
  record.Owner = static_cast<int>(planet.Owner());
  record.SpriteIndex = planet.SpriteIndex();
  record.Radius = planet.Radius();
  record.Attack = planet.Attack();
  record.Health = planet.Health();
  // An empty name means no link; Build skips such a record in its second pass.
  record.ProvidingTo = planet.ProvidingTo() != nullptr ? planet.ProvidingTo()->Object().Name() : std::string();
  record.DefaultYields = planet.Resources().DefaultYields();
  record.Yields = planet.Resources().Yields();
  record.Inventory = planet.Resources().Inventory();
  for (int k = 0; k < BuildingTypeCount; ++k) {
    record.Buildings[k] = planet.GetIsBuilt(static_cast<BuildingType>(k));
  }
  // Only these three buildings write an upgrade flag; the other entries keep the record's initial
  // value.
  record.Upgrades[ToIndex(BuildingType::Mine)] = planet.GetMine().Upgraded();
  record.Upgrades[ToIndex(BuildingType::Farm)] = planet.GetFarm().Upgraded();
  record.Upgrades[ToIndex(BuildingType::MilitaryBase)] = planet.GetMilitaryBase().Upgraded();
  // Build reads the destination under the same condition, so a planet without the station leaves
  // the field at its initial value.
  if (planet.GetIsBuilt(BuildingType::WarpStation)) {
    record.WarpDestination = planet.GetWarpStation().Destination();
  }
  return record;
}

SaveData::SpaceProbe SpaceProbeRecord(const SpaceProbe &probe) {
  SaveData::SpaceProbe record;
  record.Position = PositionOf(probe.Object());
  record.Owner = static_cast<int>(probe.Owner());
  record.TargetPosition = probe.TargetPosition();
  record.IsArrived = probe.IsArrived();
  // Build drops a probe whose start planet it cannot find, so this name decides whether the probe
  // comes back.
  record.StartPlanetName = probe.StartPlanet() != nullptr ? probe.StartPlanet()->Object().Name() : std::string();
  return record;
}

SaveData::Warship WarshipRecord(const Warship &warship) {
  SaveData::Warship record;
  record.Name = warship.Object().Name();
  record.Position = PositionOf(warship.Object());
  // The heading is kept by the child that shows the picture, not by the warship's own object.
  // Build turns the same child; without it the record keeps its initial angle.
  if (const sf::SceneObject *sprite = warship.Object().Find("Sprite")) {
    record.Angle = NormalizedAngle(sprite->LocalRotation());
  }
  record.Owner = static_cast<int>(warship.Owner());
  record.TargetPosition = warship.TargetPosition();
  record.IsArrived = warship.IsArrived();
  record.Type = ToIndex(warship.Type());
  record.Health = warship.Health();
  record.Level = warship.Level();
  // Written beside the level because Build applies the level first and then puts these values over
  // it.
  record.AttackWarship = warship.AttackWarship();
  record.AttackPlanet = warship.AttackPlanet();
  record.IsDefenseStation = warship.IsDefenseStation();
  return record;
}

// Dereferences the route unchecked, so the caller must pass only cargo that has one; BuildSaveData
// filters for that.
SaveData::Cargo CargoRecord(const Cargo &cargo) {
  SaveData::Cargo record;
  record.Position = PositionOf(cargo.Object());
  record.FromPlanetName = cargo.Route()->From().Object().Name();
  record.ToPlanetName = cargo.Route()->To().Object().Name();
  for (const auto &[type, amount] : cargo.Resources()) {
    record.Resources[ToIndex(type)] = amount;
  }
  return record;
}

SaveData::AI AIRecord(const AIManager &ai) {
  SaveData::AI record;
  record.WarshipModeThreshold = ai.WarshipModeThreshold();
  record.Inventory = ai.Resources().Inventory();
  record.SettlingTargetPlanetName =
      ai.SettlingTargetPlanet() != nullptr ? ai.SettlingTargetPlanet()->Object().Name() : std::string();
  record.AIRandomWorkChances.assign(ai.AIRandomWorkChances().begin(), ai.AIRandomWorkChances().end());
  record.AttackMissionThreshold = ai.AttackMissionThreshold();
  record.DefenseWarshipsMinSize = ai.DefenseWarshipsMinSize();
  record.AttackWarshipsMaxSize = ai.AttackWarshipsMaxSize();
  record.ResourceGainMultiplier = ai.ResourceGainMultiplier();
  record.SupplyMultiplier = ai.SupplyMultiplier();
  record.AttackMissionName = ai.AttackMission() != nullptr ? ai.AttackMission()->Object().Name() : std::string();
  // Ships are listed by name, and Build leaves out a name it no longer finds.
  for (const Warship *warship : ai.AttackMissionWarships()) {
    record.AttackMissionWarshipNames.push_back(warship->Object().Name());
  }
  return record;
}

// Objects on their way out (an explosion's end, a probe leaving the galaxy) are not saved.
bool IsLeaving(const sf::SceneObject &object) { return object.IsDestroying(); }

} // namespace

// Copies the running galaxy into plain records in one go, so the later steps of a save can be
// spread over frames while play goes on without mixing two moments. With no galaxy the document
// stays as default-constructed.
SaveData::Galaxy GalaxySaveAndLoad::BuildSaveData() const {
  SaveData::Galaxy document;
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  if (galaxy == nullptr) {
    return document;
  }
  document.Version = applicationVersion;
  document.Package = galaxy->Package();
  document.TurnCount = galaxy->TurnCount();
  document.Name = galaxy->Name();
  document.Goal = galaxy->Goal();
  // The members hold what the last Build read from its document. They are the fallback; a live
  // camera replaces them, so a screen without one writes back the loaded values.
  document.Pivot = pivot;
  if (const sf::Camera *main = sf::Camera::Main()) {
    document.Pivot = PositionOf(main->Object());
  }
  document.Center = center;
  document.HalfHeight = halfHeight;
  if (const sf::Camera *minimap = GalaxyCameras::Minimap()) {
    document.Center = PositionOf(minimap->Object());
    document.HalfHeight = minimap->orthographicSize;
  }
  document.NewWarshipNumber = galaxy->newWarshipNumber;
  document.ExploredTexture = galaxy->ExploredTexture().GetShortExploredTexture();
  for (const Planet *planet : galaxy->Planets()) {
    document.Planets.push_back(PlanetRecord(*planet));
  }
  for (const SpaceProbe *probe : galaxy->SpaceProbes()) {
    // Either sign is enough to leave a probe out: its object being destroyed, or the probe itself
    // being marked as removed.
    if (!IsLeaving(probe->Object()) && !probe->IsRemoved()) {
      document.SpaceProbes.push_back(SpaceProbeRecord(*probe));
    }
  }
  for (const Warship *warship : galaxy->Warships()) {
    if (!IsLeaving(warship->Object())) {
      document.Warships.push_back(WarshipRecord(*warship));
    }
  }
  for (const Cargo *cargo : galaxy->Cargos()) {
    // The route check keeps CargoRecord from dereferencing null.
    if (!IsLeaving(cargo->Object()) && cargo->Route() != nullptr) {
      document.Cargos.push_back(CargoRecord(*cargo));
    }
  }
  if (const sf::SceneObject *asteroids = galaxy->Object().Find(GalaxyManager::AsteroidsName)) {
    for (const sf::SceneObject *asteroid : asteroids->Children()) {
      // An asteroid without a sprite is written with picture 0 rather than dropped, so its place
      // and rotation still come back.
      const sf::Sprite *sprite = asteroid->Get<sf::Sprite>();
      document.Asteroids.push_back({asteroid->ActiveSelf(), PositionOf(*asteroid),
                                    sprite != nullptr ? SpriteIndexOfPicture(sprite->picture) : 0,
                                    asteroid->Rotation()});
    }
  }
  if (const sf::SceneObject *blackHoles = galaxy->Object().Find(GalaxyManager::BlackHolesName)) {
    for (const sf::SceneObject *blackHole : blackHoles->Children()) {
      document.BlackHoles.push_back({blackHole->ActiveSelf(), PositionOf(*blackHole)});
    }
  }
  const AIManager *ai = AIManager::Of(*galaxy);
  document.AI = ai != nullptr ? AIRecord(*ai) : SaveData::AI::Defaults();
  document.History = galaxy->History();
  return document;
}

// Must run before the progress file is overwritten, since it decides from that file's known state
// what is to be kept. It reports through save.outcome: only outcome.failure stops the save, a lost
// backup does not.
void GalaxySaveAndLoad::KeepPrevious(PendingSave &save) const {
  const ProgressOnDisk &previous = KnownProgress(save.path);
  switch (previous.state) {
  case ProgressOnDisk::State::Readable:
    // The text comes from memory, so no file is read here during play.
    if (const sf::WriteOutcome kept = sf::Files::WriteAtomic(save.backupPath, previous.text); !kept) {
      save.outcome.backupFailure = kept.failure;
      sf::Log::Error("Backup not kept in " + save.backupPath + ": " + kept.failure);
    }
    return;
  case ProgressOnDisk::State::Newer: {
    // Read only now: this happens once, after a newer version has played this galaxy.
    const sf::ReadOutcome newer = sf::Files::Read(save.path);
    if (!newer.text) {
      return;
    }
    const std::string asidePath = ProgressFolder() + "/" + save.asideName;
    if (const sf::WriteOutcome kept = sf::Files::WriteAtomic(asidePath, *newer.text); !kept) {
      // A failure set here makes the last step of StepPendingSave skip its write, so the newer
      // version's file stays where it is.
      save.outcome.failure = "progress of a newer version could not be kept aside: " + kept.failure;
      return;
    }
    save.outcome.keptAside = save.asideName;
    sf::Log::Info("Progress of a newer version kept aside: " + save.path + " is now " + asidePath);
    return;
  }
  case ProgressOnDisk::State::Nothing:
    // A damaged progress file (the one a resume fell back from) must never replace a good backup.
    if (sf::Files::Exists(save.path)) {
      sf::Log::Info("Backup " + save.backupPath + " kept: " + save.path + " cannot be read");
    }
    return;
  }
}

// Runs every step before returning. An empty result means no failure was known by then; a store
// that answers later changes only the shared string, after this function has returned its copy.
std::string GalaxySaveAndLoad::Save() {
  // Shared: a store that answers later must not write into this frame.
  const auto failure = std::make_shared<std::string>();
  TakeSave([failure](const SaveOutcome &saved) { *failure = saved.failure; });
  FinishPendingSave(true);
  return *failure;
}

void GalaxySaveAndLoad::SaveOverFrames(OnSaved onDone) {
  // When TakeSave returns false the listener has already been answered, so there is nothing to
  // step.
  if (TakeSave(std::move(onDone))) {
    StartRoutine(StepPendingSaveEachFrame(pendingNumber));
  }
}

// Takes the snapshot and sets it up as the pending save without writing a file. Returns true when
// steps remain to be run; on false onDone has already been called.
bool GalaxySaveAndLoad::TakeSave(OnSaved onDone) {
  // An earlier save goes first: assigning pending would otherwise drop it unwritten, with its
  // listener unanswered.
  FinishPendingSave(true);
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  if (galaxy == nullptr) {
    if (onDone) {
      onDone(SaveOutcome{});
    }
    return false;
  }
  // The name becomes part of three file names, so it is judged before a path is built from it.
  if (const std::string problem = GalaxyNameProblem(galaxy->Name()); !problem.empty()) {
    lastSave = {problem, {}, {}};
    sf::Log::Error("Progress not saved: " + problem);
    if (onDone) {
      onDone(lastSave);
    }
    return false;
  }
  PendingSave save;
  save.document = BuildSaveData();
  save.path = ProgressFilePath(galaxy->Name());
  save.backupPath = BackupPath(galaxy->Name());
  save.asideName = galaxy->Name();
  save.asideName += NewerProgressSuffix;
  save.onDone = std::move(onDone);
  pending = std::move(save);
  // Gives each save its own number, by which a routine started for an earlier one sees that it is
  // out of date.
  ++pendingNumber;
  return true;
}

// Does one step per call: make the text, keep the previous file, write the new one. Needs a
// pending save, as the optional is dereferenced unchecked.
void GalaxySaveAndLoad::StepPendingSave() {
  PendingSave &save = *pending;
  // The counter moves on before the step's work, so a step that returns early is not run again.
  switch (save.stepsDone++) {
  case 0:
    save.text = WriteGalaxy(save.document, JsonLayout::Compact);
    save.document = {};
    return;
  case 1:
    // The previous turn stays at hand in case this file is ever damaged; a save that will be
    // refused for its size leaves every file as it is.
    if (sf::Files::SizeProblem(save.text.size()).empty()) {
      KeepPrevious(save);
    }
    return;
  default:
    break;
  }
  // Also skips the write when KeepPrevious could not put a newer version's file aside.
  if (save.outcome.failure.empty()) {
    // The turn is saved once the file is kept for good, which a browser's store answers later;
    // only then is it the copy a later save keeps as the backup.
    const auto text = std::make_shared<const std::string>(std::move(save.text));
    // Expires with this object. OnDisk is static and may be updated even then, but lastSave and
    // the listener are touched only while the object lives. Everything else the callback needs is
    // captured by copy, because the pending save may be gone when it runs.
    const std::weak_ptr<bool> saver = alive;
    const auto kept = [this, saver, text, path = save.path, outcome = save.outcome,
                       onDone = save.onDone](const std::string &failure) {
      if (failure.empty()) {
        OnDisk() = {path, ProgressOnDisk::State::Readable, *text};
      }
      if (!saver.expired()) {
        SaveOutcome heard = outcome;
        heard.failure = failure;
        TellSaved(path, heard, onDone);
      }
    };
    save.outcome.failure = sf::Files::WriteAtomic(save.path, *text, kept).failure;
  }
  // Tells of a failure known by now, whether from keeping the previous file or from the write;
  // success is told only by the callback above.
  if (!save.outcome.failure.empty()) {
    TellSaved(save.path, save.outcome, save.onDone);
  }
  save.onDone = nullptr;
}

void GalaxySaveAndLoad::TellSaved(const std::string &path, const SaveOutcome &outcome, const OnSaved &onDone) {
  // Set before the listener is called, so a listener that asks for the last save gets this one.
  lastSave = outcome;
  if (outcome.failure.empty()) {
    sf::Log::Info("Progress saved into " + path);
  } else {
    sf::Log::Error("Progress not saved into " + path + ": " + outcome.failure);
  }
  if (onDone) {
    onDone(outcome);
  }
}

// Runs the steps still left and clears the pending save; harmless when there is none. With tell
// false the file is still written, but the listener is dropped before a callback can copy it.
void GalaxySaveAndLoad::FinishPendingSave(const bool tell) {
  if (!pending) {
    return;
  }
  if (!tell) {
    pending->onDone = nullptr;
  }
  while (pending->stepsDone < PendingSave::StepCount) {
    StepPendingSave();
  }
  pending.reset();
}

sf::Routine GalaxySaveAndLoad::StepPendingSaveEachFrame(const int number) {
  for (;;) {
    co_await sf::Wait(0.0f);
    // A save finished at once meanwhile leaves this routine with nothing to do.
    if (!pending || pendingNumber != number) {
      co_return;
    }
    StepPendingSave();
    if (pending->stepsDone == PendingSave::StepCount) {
      // No step is left here, so this only clears the pending save.
      FinishPendingSave(true);
      co_return;
    }
  }
}

void GalaxySaveAndLoad::FinishNow() { FinishPendingSave(true); }

void GalaxySaveAndLoad::OnDestroy() {
  sf::Files::onFlushNeeded().UnsubscribeAll(this);
  FinishPendingSave(false);
  // Another saver may have registered itself in the meantime; only this object's own registration
  // is taken back.
  if (GalaxyManager *galaxy = GalaxyManager::Instance(); galaxy != nullptr && galaxy->ProgressSaver() == this) {
    galaxy->SetProgressSaver(nullptr);
  }
}

void GalaxySaveAndLoad::RemoveProgress(const std::string &galaxyName) {
  if (!GalaxyNameProblem(galaxyName).empty()) {
    return;
  }
  // A save still under way would bring the file back.
  if (GalaxySaveAndLoad *saver = OnScreen()) {
    saver->FinishPendingSave(true);
  }
  const std::string path = ProgressFilePath(galaxyName);
  // Asked before the removal, since afterwards it could not tell whether there was any progress to
  // report.
  const bool saved = sf::Files::Exists(path);
  const bool removed = sf::Files::Remove(path);
  // Without this the next save under the same name would write the remembered text of the removed
  // game as its backup.
  if (removed && OnDisk().path == path) {
    OnDisk() = {path, ProgressOnDisk::State::Nothing, {}};
  }
  // The backup goes only once the progress file is gone, so a failed removal leaves both.
  if (removed && sf::Files::Remove(BackupPath(galaxyName)) && saved) {
    sf::Log::Info("Progress of the won galaxy removed: " + path);
  }
}
