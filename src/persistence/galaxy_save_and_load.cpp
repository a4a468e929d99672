/*
 * Brings a galaxy onto the screen, either by building it from a document handed over or by
 * resuming the one already running, and tracks what the progress file on disk holds. Awake picks
 * the way; a document passes through Read, which checks version, form and picture numbers, before
 * Build creates a single object. Build works in order of dependence: planets, links and routes,
 * then probes, ships and cargo, and the alien player's plans last. The static OnDisk entry is
 * shared by loading, saving and removal, so code that changes a progress file must update it too.
 */
#include "persistence/galaxy_save_and_load.h"

#include <algorithm>

#include "ai/ai_manager.h"
#include "galaxy/galaxy_manager.h"
#include "persistence/dotted_version.h"
#include "persistence/galaxy_cameras.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/galaxy_name.h"
#include "platform/camera.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/version.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/cargo_manager.h"
#include "world/explored_texture.h"
#include "world/observer.h"
#include "world/picture_names.h"
#include "world/planet.h"
#include "world/space_probe.h"
#include "world/warp_destination.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {

constexpr const char *ProgressSuffix = "_save.json";

bool EndsWith(const std::string &text, const std::string_view suffix) {
  // The size is compared first because the unsigned subtraction would wrap around for a text
  // shorter than the suffix.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

PlanetData ToPlanetData(const SaveData::Planet &record, const int package) {
  PlanetData data;
  data.name = record.Name;
  data.position = record.Position;
  data.type = static_cast<PlanetType>(record.Type);
  data.owner = static_cast<Owner>(record.Owner);
  data.defaultYields = record.DefaultYields;
  data.yields = record.Yields;
  data.inventory = record.Inventory;
  data.spriteIndex = record.SpriteIndex;
  data.radius = record.Radius;
  data.attack = record.Attack;
  data.health = record.Health;
  data.buildings = record.Buildings;
  // What may be built is not part of the record; it is worked out anew from the document's
  // package, as is the military base upgrade below.
  data.buildingsUnlocked = Building::UnlockedByPackage(package);
  data.upgrades = record.Upgrades;
  data.isMilitaryBaseUpgradable = Building::IsMilitaryBaseUpgradeUnlockedByPackage(package);
  return data;
}

} // namespace

// This one string is both written into each save and compared with the version of files being
// read.
GalaxySaveAndLoad::GalaxySaveAndLoad() { applicationVersion = std::string(sf::AppVersion); }

GalaxySaveAndLoad *GalaxySaveAndLoad::OnScreen() {
  sf::SceneObject *object = sf::Scene::Find(std::string("/") + ObjectName);
  return object != nullptr ? object->Get<GalaxySaveAndLoad>() : nullptr;
}

// Registers as the saver first, then loads or resumes, and only then refreshes supply and switches
// the galaxy's object on, so both see the finished galaxy.
void GalaxySaveAndLoad::Awake() {
  GalaxyManager *galaxy = GalaxyManager::Instance();
  if (galaxy == nullptr) {
    sf::Log::Error("GalaxySaveAndLoad: no galaxy controller to load into");
    return;
  }
  galaxy->SetProgressSaver(this);
  sf::Files::onFlushNeeded().Subscribe(this, &GalaxySaveAndLoad::FinishNow);
  // A text handed over means a galaxy is to be built; without one the running galaxy is carried
  // on.
  if (GalaxyLoadInfo::LoadFileString) {
    LoadHandOver();
    // Asked only after a successful load, because the short-circuit skips TakeUnfinished when
    // there is an error.
    if (loadError.empty() && sf::Files::TakeUnfinished(GalaxyLoadInfo::LoadFileSource)) {
      StartRoutine(SayLastTurnNotSaved());
    }
    // A definition is judged in play; only a progress file can have been saved decided.
    if (loadError.empty() && galaxy->TurnCount() > 1) {
      ShowDecidedProgress(*galaxy);
    }
  } else {
    Resume(*galaxy);
  }
  galaxy->UpdateSupply();
  galaxy->Object().SetActive(true);
  if (galaxy->ProvidingPlanet() != nullptr) {
    galaxy->ShowSelectProvidingTo();
  }
}

// Loads the text handed over, or the backup when that text is a progress file that Read refuses.
// Needs LoadFileString to be set. Both ways leave OnDisk describing the progress file, so that the
// first save knows what it may keep.
void GalaxySaveAndLoad::LoadHandOver() {
  const std::string &source = GalaxyLoadInfo::LoadFileSource;
  const std::string fileName = source.empty() ? std::string("galaxy document") : source;
  const std::string &text = *GalaxyLoadInfo::LoadFileString;
  const ReadResult<SaveData::Galaxy> read = Read(text, fileName);
  // Only a progress file has a backup to fall back on; other refused texts go on to Load, which
  // records and logs the error.
  if (!read.Ok() && EndsWith(source, ProgressSuffix)) {
    // Appended, not added: g++ 12 at -O3 warns falsely (-Wrestrict) about the sum of two strings.
    std::string backup = source.substr(0, source.size() - std::string_view(ProgressSuffix).size());
    // From "saves/Orion_save.json" the cut leaves "saves/Orion", to which the backup suffix is
    // added. This has to name the same file as BackupPath.
    backup.append(BackupFileSuffix);
    if (const std::optional<std::string> backupText = sf::Files::ReadAll(backup)) {
      // Just read and refused: never the backup, and kept aside first when a newer version's.
      const bool newer = IsNewer(ReadVersion(text, fileName));
      // Set ahead of the load, so the next save to this path does not judge the file again and
      // does not write its refused text over the backup.
      OnDisk() = {source, newer ? ProgressOnDisk::State::Newer : ProgressOnDisk::State::Nothing, {}};
      // Logged here because loading the backup sets loadError to its own result, and the reason
      // for the refusal would be lost.
      sf::Log::Error(read.error);
      sf::Log::Info("Progress file " + source + " cannot be read; loading its backup " + backup);
      Load(*backupText, backup);
      return;
    }
  }
  if (!Load(text, fileName)) {
    return;
  }
  // The galaxy's own progress file, just read whole, is what the first save keeps as the backup;
  // any other is judged now, while the galaxy opens, rather than in a frame of play.
  const std::string progressPath = ProgressFilePath(GalaxyManager::Instance()->Name());
  // The path is built from the name in the document just loaded, so this comparison works only
  // after Load.
  if (source == progressPath) {
    OnDisk() = {progressPath, ProgressOnDisk::State::Readable, text};
  } else {
    OnDisk() = JudgeFile(progressPath);
  }
}

sf::Routine GalaxySaveAndLoad::SayLastTurnNotSaved() {
  // After the controller's start step, whose first hints would take the line.
  co_await sf::Wait(0.0f);
  // Fetched after the wait, as the galaxy may have gone in the meantime.
  if (GalaxyManager *galaxy = GalaxyManager::Instance()) {
    galaxy->DisplayMessage(MessageID::LastTurnNotSaved, 0.0f);
  }
}

// Changes only the files, not the galaxy on screen: the defeat is still shown now, but the next
// opening finds the turn before it, or no progress at all. Any result other than a defeat leaves
// the files alone.
void GalaxySaveAndLoad::ShowDecidedProgress(GalaxyManager &galaxy) {
  galaxy.CheckObjective();
  if (galaxy.Result() != GalaxyResult::Defeat) {
    return;
  }
  const std::string path = ProgressFilePath(galaxy.Name());
  const std::string backupPath = BackupPath(galaxy.Name());
  const std::optional<std::string> backup = sf::Files::ReadAll(backupPath);
  const ReadResult<SaveData::Galaxy> turnBefore = backup ? Read(*backup, backupPath) : ReadResult<SaveData::Galaxy>{};
  // The turn before is worth going back to only if the player still owned a planet in it;
  // otherwise that turn would be just as lost.
  const bool playerHeldAPlanet =
      turnBefore.Ok() && std::any_of(turnBefore.value->Planets.begin(), turnBefore.value->Planets.end(),
                                     [](const SaveData::Planet &planet) { return planet.Owner == static_cast<int>(Owner::Player); });
  if (playerHeldAPlanet && sf::Files::WriteAtomic(path, *backup)) {
    // Progress file and backup now hold the same text, and the entry has to follow or the next
    // save would keep the lost turn as the backup.
    OnDisk() = {path, ProgressOnDisk::State::Readable, *backup};
    sf::Log::Info("Progress of the lost galaxy goes back to the turn before: " + backupPath);
  } else if (sf::Files::Remove(path)) {
    OnDisk() = {path, ProgressOnDisk::State::Nothing, {}};
    if (sf::Files::Remove(backupPath)) {
      sf::Log::Info("Progress of the lost galaxy removed: " + path);
    }
  }
}

// Nothing is built here: the objects already stand, and only the result, a waiting message and the
// camera settings kept in GalaxyLoadInfo are brought up to date.
void GalaxySaveAndLoad::Resume(GalaxyManager &galaxy) const {
  galaxy.CheckObjective();
  if (galaxy.MessageToDisplay() != MessageID::Empty) {
    galaxy.DisplayMessage(galaxy.MessageToDisplay(), 0.0f);
    // Cleared once shown, so the next resume does not show it again.
    galaxy.SetMessageToDisplay(MessageID::Empty);
  }
  if (sf::Camera *main = sf::Camera::Main()) {
    const sf::Vec3 position = main->Object().Position();
    // Only x and y move; the camera keeps its own depth.
    main->Object().SetPosition({GalaxyLoadInfo::Pivot.x, GalaxyLoadInfo::Pivot.y, position.z});
    main->orthographicSize = GalaxyLoadInfo::MainCameraSize;
  }
  if (sf::Camera *minimap = GalaxyCameras::Minimap()) {
    minimap->orthographicSize = GalaxyLoadInfo::HalfHeight;
  }
}

bool GalaxySaveAndLoad::Load(const std::string_view json) {
  return Load(json, GalaxyLoadInfo::LoadFileSource.empty() ? "galaxy document" : GalaxyLoadInfo::LoadFileSource);
}

// The common gate for a document: the result holds either a value that Build can use or an error.
// Load, LoadHandOver, Judge and ShowDecidedProgress all rely on it, so a file judged readable is
// one that Load accepts too.
ReadResult<SaveData::Galaxy> GalaxySaveAndLoad::Read(const std::string_view json, const std::string &fileName) const {
  // The version decides first: a newer build may have changed anything else in the document. A
  // document that reads whole has its version at hand; only one that fails is read again for it.
  ReadResult<SaveData::Galaxy> read = ReadGalaxy(json, fileName);
  const ReadResult<std::string> versionText =
      read.Ok() ? ReadResult<std::string>{read.value->Version, {}, {}} : ReadVersion(json, fileName);
  if (IsNewer(versionText)) {
    // A fresh result, so that neither the value nor the notices of the newer document reach the
    // caller, and its reading error gives way to the version message.
    ReadResult<SaveData::Galaxy> refused;
    refused.error = "Application version is older than save file. Application version: " + applicationVersion +
                    ", Save file version: " + *versionText.value;
    return refused;
  }
  if (read.Ok()) {
    read.error = CheckBuildable(*read.value, fileName);
    if (!read.error.empty()) {
      // The value is dropped along with setting the error, so no caller can build from a document
      // that failed the check.
      read.value.reset();
      read.notices.clear();
    }
  }
  return read;
}

bool GalaxySaveAndLoad::IsNewer(const ReadResult<std::string> &version) const {
  const std::optional<DottedVersion> application = DottedVersion::Parse(applicationVersion);
  // The order of the tests matters: the value is touched only after Ok. It is parsed unchecked, so
  // a version that read well must be a well-formed one. An equal version is not newer.
  return version.Ok() && application && *DottedVersion::Parse(*version.value) > *application;
}

GalaxySaveAndLoad::ProgressOnDisk &GalaxySaveAndLoad::OnDisk() {
  // One entry for the whole program, outliving each saver. It holds a single path at a time, so
  // asking about another galaxy replaces it.
  static ProgressOnDisk known;
  return known;
}

GalaxySaveAndLoad::ProgressOnDisk::State GalaxySaveAndLoad::Judge(const std::string_view json,
                                                                  const std::string &fileName) const {
  // A readable text is parsed once; only a refused one is read again for its version, to tell a
  // newer build's file from one that cannot be used.
  if (Read(json, fileName).Ok()) {
    return ProgressOnDisk::State::Readable;
  }
  return IsNewer(ReadVersion(json, fileName)) ? ProgressOnDisk::State::Newer : ProgressOnDisk::State::Nothing;
}

GalaxySaveAndLoad::ProgressOnDisk GalaxySaveAndLoad::JudgeFile(const std::string &path) const {
  std::optional<std::string> text = sf::Files::Exists(path) ? sf::Files::ReadAll(path) : std::nullopt;
  const ProgressOnDisk::State state = text ? Judge(*text, path) : ProgressOnDisk::State::Nothing;
  // The text is kept only when readable, as that is the only state in which a save writes it as
  // the backup. Readable also implies that the optional holds a text.
  return {path, state, state == ProgressOnDisk::State::Readable ? std::move(*text) : std::string()};
}

// A matching path is answered from memory without looking at the disk, which keeps a save from
// reading and parsing the old file during play.
const GalaxySaveAndLoad::ProgressOnDisk &GalaxySaveAndLoad::KnownProgress(const std::string &path) const {
  if (OnDisk().path != path) {
    OnDisk() = JudgeFile(path);
  }
  return OnDisk();
}

bool GalaxySaveAndLoad::Load(const std::string_view json, const std::string &fileName) {
  GalaxyManager *galaxy = GalaxyManager::Instance();
  const ReadResult<SaveData::Galaxy> read = Read(json, fileName);
  // Assigned on each load, so a success clears the error of an earlier try; Awake reads it to see
  // how the load went.
  loadError = read.error;
  if (loadError.empty() && galaxy == nullptr) {
    loadError = fileName + ": no galaxy controller to load into";
  }
  // Up to this point nothing in the scene has changed, so a refused document leaves the galaxy as
  // it was.
  if (!loadError.empty()) {
    sf::Log::Error(loadError);
    return false;
  }
  const SaveData::Galaxy &document = *read.value;
  const DottedVersion version = *DottedVersion::Parse(document.Version);
  // An old document is only noted in the log; it is still built.
  if (version < *DottedVersion::Parse(OldestCompatibleVersion)) {
    sf::Log::Info("Save file is outdated. Oldest compatible version: " + std::string(OldestCompatibleVersion) +
                  ", Save file version: " + document.Version);
  }
  for (const std::string &notice : read.notices) {
    sf::Log::Info(notice);
  }
  Build(*galaxy, document);
  return true;
}

// Looks up front for picture numbers that do not exist, since Build creates objects as it goes and
// has no step that takes them back.
std::string GalaxySaveAndLoad::CheckBuildable(const SaveData::Galaxy &document, const std::string &fileName) const {
  for (size_t i = 0; i < document.Planets.size(); ++i) {
    if (document.Planets[i].SpriteIndex >= PictureNames::PlanetSpriteCount) {
      return fileName + ": Planets[" + std::to_string(i) + "].SpriteIndex: there is no planet picture " +
             std::to_string(document.Planets[i].SpriteIndex);
    }
  }
  for (size_t i = 0; i < document.Asteroids.size(); ++i) {
    // Cast to size_t, a negative number such as -1 becomes a huge one, so this single comparison
    // refuses both ends of the range.
    if (static_cast<size_t>(document.Asteroids[i].SpriteIndex) >=
        static_cast<size_t>(PictureNames::AsteroidSpriteCount)) {
      return fileName + ": Asteroids[" + std::to_string(i) + "].SpriteIndex: there is no asteroid picture " +
             std::to_string(document.Asteroids[i].SpriteIndex);
    }
  }
  return {};
}

// Expects a document that has passed Read. The order of the sections matters: later ones look up
// planets and ships by the names that earlier ones created.
void GalaxySaveAndLoad::Build(GalaxyManager &galaxy, const SaveData::Galaxy &document) {
  // Aliens are revealed once at the end, when every player ship, probe and planet is in place.
  const Observer::RevealsHeld revealsHeld;
  // Identity and turn: a progress file resumes at the turn after the one it ended.
  galaxy.SetName(document.Name);
  galaxy.SetPackage(document.Package);
  galaxy.SetGoal(document.Goal);
  galaxy.SetTurnCount(document.TurnCount + 1);

  // Cameras, and the galaxy's extent even on a screen without a minimap camera.
  center = document.Center;
  // Kept in members as well, so BuildSaveData can write the extent back when there is no minimap
  // camera to ask.
  halfHeight = document.HalfHeight;
  pivot = document.Pivot;
  if (sf::Camera *main = sf::Camera::Main()) {
    main->Object().SetPosition({pivot.x, pivot.y, main->Object().Position().z});
  }
  // The square around the center: with center (10, 20) and half height 50 it starts at (-40, -30)
  // and is 100 wide and high.
  sf::Rect galaxyRect{center.x - halfHeight, center.y - halfHeight, 2.0f * halfHeight, 2.0f * halfHeight};
  if (sf::Camera *minimap = GalaxyCameras::Minimap()) {
    minimap->Object().SetPosition({center.x, center.y, minimap->Object().Position().z});
    minimap->orthographicSize = halfHeight;
  }
  galaxy.SetMinimapCameraRect(galaxyRect);

  // Fewer than two elements count as no stored exploration, and the texture starts from the
  // rectangle alone.
  if (document.ExploredTexture.size() >= 2) {
    galaxy.ExploredTexture().Initialize(galaxyRect, document.ExploredTexture);
  } else {
    galaxy.ExploredTexture().Initialize(galaxyRect);
  }
  galaxy.newWarshipNumber = document.NewWarshipNumber;
  galaxy.History() = document.History;

  galaxy.SetMinimapIconScales(halfHeight);

  AIManager *ai = AIManager::Of(galaxy);
  for (const SaveData::Planet &record : document.Planets) {
    Planet &planet = Planet::Create(*galaxy.planets, ToPlanetData(record, document.Package));
    if (planet.GetIsBuilt(BuildingType::WarpStation)) {
      galaxy.DrawWarp(planet, record.WarpDestination);
      planet.GetWarpStation().SetDestination(record.WarpDestination);
    }
    switch (planet.Owner()) {
    case Owner::Player:
      // The player always sees their own planets, whatever the file says.
      planet.Object().SetActive(true);
      break;
    case Owner::Alien:
      if (ai != nullptr) {
        // The alien player has to know its planets before Init hands it its plans at the end.
        ai->AddPlanet(planet);
      }
      planet.Object().SetActive(record.Active);
      break;
    case Owner::None:
      planet.Object().SetActive(record.Active);
      break;
    }
  }
  // A second pass, so that a link may name a planet later in the document; a link to no planet is
  // skipped.
  for (const SaveData::Planet &record : document.Planets) {
    if (record.ProvidingTo.empty()) {
      continue;
    }
    Planet *from = galaxy.FindPlanet(record.Name);
    Planet *to = galaxy.FindPlanet(record.ProvidingTo);
    // A planet that names itself is skipped as well.
    if (from != nullptr && to != nullptr && from != to) {
      galaxy.CreateProvidingTo(*from, *to);
    }
  }
  // Comes after the links have been made and before the cargo that travels between planets is
  // created.
  if (CargoManager *cargoManager = galaxy.cargos->Get<CargoManager>()) {
    cargoManager->InitRoutes();
  }

  for (const SaveData::SpaceProbe &record : document.SpaceProbes) {
    Planet *start = galaxy.FindPlanet(record.StartPlanetName);
    if (start == nullptr) {
      sf::Log::Info("Cannot find space probe start planet " + record.StartPlanetName);
      continue;
    }
    SpaceProbe *probe = galaxy.CreateSpaceProbe(*start, static_cast<Owner>(record.Owner), record.Position);
    if (probe == nullptr) {
      continue;
    }
    // The qualified call uses the version in Movable and passes by the probe's own
    // SetTargetPosition, which the other branch calls. A probe that has arrived gets no target at
    // all.
    if (!record.IsArrived && probe->Owner() == Owner::Alien) {
      // An alien probe flies to the planet it will settle, as the alien player aimed it.
      probe->Movable::SetTargetPosition(record.TargetPosition);
    } else if (!record.IsArrived) {
      probe->SetTargetPosition(record.TargetPosition);
    }
    start->GetCommandCenter().SetProbe(probe);
    if (probe->Owner() == Owner::Alien && ai != nullptr) {
      // The alien player settles a planet when its probe arrives, so without this a loaded probe
      // would land unnoticed.
      probe->onArrive.Subscribe(ai, &AIManager::Settle);
    }
  }

  for (const SaveData::Warship &record : document.Warships) {
    // The saved name is passed on because the attack mission below finds its ships by it.
    Warship &warship = galaxy.warshipsManager->CreateWarship(static_cast<Owner>(record.Owner),
                                                             static_cast<WarshipType>(record.Type), record.Name);
    warship.SetPosition(record.Position);
    if (sf::SceneObject *sprite = warship.Object().Find("Sprite")) {
      sprite->SetLocalRotation(record.Angle);
    }
    warship.SetHealth(record.Health);
    galaxy.RunUpdateHealthMarker(warship.Object().Find("HealthMarker"), record.Health, 0.0f);
    warship.SetLevel(record.Level);
    galaxy.warshipsManager->UpdateLevel(warship);
    // The saved attack values win over what the level would give.
    warship.SetAttackWarship(record.AttackWarship);
    warship.SetAttackPlanet(record.AttackPlanet);
    warship.SetIsDefenseStation(record.IsDefenseStation);
    if (record.IsDefenseStation) {
      galaxy.warshipsManager->MakeDefenseStation(warship);
    }
    // A ship that has arrived is given no target, so it stays at the position set above.
    if (!record.IsArrived) {
      warship.SetTargetPosition(record.TargetPosition);
    }
    if (warship.Owner() == Owner::Alien && ai != nullptr) {
      ai->AddWarship(warship);
    }
  }
  galaxy.warshipsManager->InitializeAnimators();

  for (const SaveData::Cargo &record : document.Cargos) {
    Planet *from = galaxy.FindPlanet(record.FromPlanetName);
    Planet *to = galaxy.FindPlanet(record.ToPlanetName);
    // Cargo needs both ends of its way; one missing planet drops this load and the rest go on.
    if (from == nullptr || to == nullptr) {
      sf::Log::Error("Cannot find cargo from and/or to planet " + record.FromPlanetName + " " + record.ToPlanetName);
      continue;
    }
    ResourceMap load;
    for (int k = 0; k < ResourceTypeCount; ++k) {
      // Only amounts above zero enter the map: stored amounts 0, 5, 0 give a load with one entry.
      if (record.Resources[k] > 0) {
        load.Set(static_cast<ResourceType>(k), record.Resources[k]);
      }
    }
    galaxy.CreateCargo(*from, *to, load, record.Position);
  }

  sf::SceneObject *asteroids = galaxy.Object().Find(GalaxyManager::AsteroidsName);
  // Without the group object the records are skipped, just as BuildSaveData writes none in that
  // case.
  if (asteroids != nullptr) {
    for (const SaveData::Asteroid &record : document.Asteroids) {
      sf::SceneObject &asteroid =
          Asteroid::Create(*asteroids, record.Position, record.Rotation, PictureNames::Asteroid(record.SpriteIndex));
      asteroid.SetActive(record.Active);
    }
  }
  sf::SceneObject *blackHoles = galaxy.Object().Find(GalaxyManager::BlackHolesName);
  if (blackHoles != nullptr) {
    for (const SaveData::BlackHole &record : document.BlackHoles) {
      BlackHole::Create(*blackHoles, record.Position, AnimationNames::BlackHole).SetActive(record.Active);
    }
  }

  if (ai != nullptr) {
    const SaveData::AI &record = document.AI;
    std::vector<Warship *> missionWarships;
    for (const std::string &name : record.AttackMissionWarshipNames) {
      // A ship that is not found is left out, so the list holds no null pointers.
      if (Warship *warship = galaxy.FindWarship(name)) {
        missionWarships.push_back(warship);
      }
    }
    // Comes last because the planets and ships named in the record must exist before their names
    // can be turned into pointers.
    ai->Init(record.WarshipModeThreshold, record.Inventory, galaxy.FindPlanet(record.SettlingTargetPlanetName),
             record.AIRandomWorkChances, record.AttackMissionThreshold, record.DefenseWarshipsMinSize,
             record.AttackWarshipsMaxSize, record.ResourceGainMultiplier, record.SupplyMultiplier,
             galaxy.FindPlanet(record.AttackMissionName), std::move(missionWarships));
  }

  Observer::RevealAliens(galaxy);
  galaxy.RefreshAttackReady();
}

// Reads just the turn count and builds nothing. A text that cannot be read gives 0, and the reason
// goes to the log.
int GalaxySaveAndLoad::LoadProgress(const std::string_view json) {
  const ReadResult<int> read = ReadTurnCount(json, "progress file");
  if (!read.Ok()) {
    sf::Log::Error(read.error);
    return 0;
  }
  return *read.value;
}

// The save writes the previous turn here; LoadHandOver reaches the same file by exchanging
// suffixes, so a change of folder or suffix has to suit both.
std::string GalaxySaveAndLoad::BackupPath(const std::string &galaxyName) {
  // Appended rather than added: g++ 12 at -O3 warns (-Wrestrict, a false positive) on the sum.
  std::string fileName = galaxyName;
  fileName += BackupFileSuffix;
  return ProgressFolder() + "/" + fileName;
}
