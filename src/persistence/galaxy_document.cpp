/*
 * Converts between the JSON text of a galaxy and SaveData::Galaxy. On the way in, ReadGalaxy
 * checks the size of the text, the parser applies the list limits, and one reader per record fills
 * a plain struct. The readers share a single JsonFields object, which collects the failures and
 * tells when reading has stopped, so they return their records without an error code. On the way
 * out, the writers emit the same members under the same keys and check nothing. A member added to
 * a reader therefore needs its twin in the writer, spelled alike.
 */
#include "persistence/galaxy_document.h"

#include <climits>
#include <cmath>

#include "persistence/dotted_version.h"
#include "persistence/galaxy_name.h"
#include "persistence/json_fields.h"
#include "world/resources_base.h"
#include "world/warship.h"

namespace {

using Value = JsonFields::Value;

// Owner and Type are stored as the integers of their enums, so reordering an enum changes what
// existing documents mean, and a value added above these bounds is refused until they move.
constexpr int MaxOwner = static_cast<int>(Owner::Alien);
constexpr int MaxPlanetType = static_cast<int>(PlanetType::Habitable);
constexpr int MaxHealth = 100;
// Counters that the game goes on incrementing stay far from overflow.
constexpr int MaxCount = 1000000000;

// Also the upper bound of the alien's mission sizes, as no mission can hold more warships than a
// document may list.
constexpr int MaxWarships = GalaxyLimits::Warships;

// The ranges play makes sense of. Every tunable of a document is held inside its range when it
// is read (with a notice), so no rule meets an overflow or a float too large for an int.
constexpr float MaxCoordinate = 1000000.0f;
// A positive extent below this is raised to it; zero and negative ones are refused outright in
// ReadGalaxyRecord.
constexpr float MinHalfHeight = 1.0f;
constexpr int MaxAttack = 9999;
constexpr float MaxRadius = 50.0f;
constexpr int MaxPackage = 99;
constexpr float MaxMultiplier = 10.0f;

// The lists are refused as soon as the text holds one entry too many, before the rest is read.
constexpr sf::JsonListLimit ListLimits[] = {
    {"ExploredTexture", SaveData::ExploredTextureLength}, {"Planets", GalaxyLimits::Planets},
    {"SpaceProbes", GalaxyLimits::SpaceProbes},          {"Warships", GalaxyLimits::Warships},
    {"Cargos", GalaxyLimits::Cargos},                    {"Asteroids", GalaxyLimits::Asteroids},
    {"BlackHoles", GalaxyLimits::BlackHoles},            {"History", GameHistory::MaxSamples}};
// Any other list is at most the mission's warships.
const sf::JsonLimits DocumentLimits{.elements = GalaxyLimits::Warships, .lists = ListLimits};

// The one range for positions, targets, pivot and center, so they all keep to the same limits.
sf::Vec2 ReadCoordinates(JsonFields &fields, const Value &object, const std::string_view name) {
  return fields.Vec2(object, name, -MaxCoordinate, MaxCoordinate);
}

// Two kinds of numbers are told apart here. Type, Owner and SpriteIndex pick something, and no
// neighbouring value would mean the same, so they go through RequireRange. Radius, Attack, Health
// and the resource counts are tunables that are passed with their bounds and held inside them.
SaveData::Planet ReadPlanet(JsonFields &fields, const Value &object) {
  SaveData::Planet planet;
  planet.Name = fields.String(object, "Name");
  // The empty name is how references say "none", so a planet needs a real one.
  if (!fields.Stopped() && planet.Name.empty()) {
    // Once reading has stopped, an empty string says nothing about the document, so Stopped is
    // asked first; otherwise an earlier failure would bring on a false one here.
    fields.Fail("Name", "the name is empty");
  }
  planet.Active = fields.Bool(object, "Active");
  planet.Type = fields.Int(object, "Type");
  fields.RequireRange(planet.Type, 0, MaxPlanetType, "Type");
  planet.Position = ReadCoordinates(fields, object, "Position");
  planet.Owner = fields.Int(object, "Owner");
  fields.RequireRange(planet.Owner, 0, MaxOwner, "Owner");
  planet.SpriteIndex = fields.Int(object, "SpriteIndex");
  // With INT_MAX as the upper bound this refuses negative indexes only; whether such a picture
  // exists is not decided here.
  fields.RequireRange(planet.SpriteIndex, 0, INT_MAX, "SpriteIndex");
  planet.Radius = fields.Float(object, "Radius", 0.0f, MaxRadius);
  planet.Attack = fields.Int(object, "Attack", 0, MaxAttack);
  // A Health of 130 is read as 100, with a notice.
  planet.Health = fields.Int(object, "Health", 0, MaxHealth);
  // Kept as a plain name: whether a planet of that name exists is not checked here, as the planets
  // after this one have not been read yet.
  planet.ProvidingTo = fields.String(object, "ProvidingTo");
  // The three arrays have one entry per resource type, in the order of the types, and share the
  // limit of a planet's store.
  planet.DefaultYields = fields.Ints<ResourceTypeCount>(object, "DefaultYields", 0, ResourcesBase::LimitedMaxCount);
  planet.Yields = fields.Ints<ResourceTypeCount>(object, "Yields", 0, ResourcesBase::LimitedMaxCount);
  planet.Inventory = fields.Ints<ResourceTypeCount>(object, "Inventory", 0, ResourcesBase::LimitedMaxCount);
  // One flag per building type, found by its position, so the order of the building types is part
  // of the format.
  planet.Buildings = fields.Bools<BuildingTypeCount>(object, "Buildings");
  planet.Upgrades = fields.Bools<BuildingTypeCount>(object, "Upgrades");
  planet.WarpDestination = ReadCoordinates(fields, object, "WarpDestination");
  return planet;
}

SaveData::SpaceProbe ReadSpaceProbe(JsonFields &fields, const Value &object) {
  SaveData::SpaceProbe probe;
  probe.Position = ReadCoordinates(fields, object, "Position");
  probe.Owner = fields.Int(object, "Owner");
  // The range starts at Owner::Player, where a planet's starts at 0: a planet may belong to
  // nobody, a probe has to have a side.
  fields.RequireRange(probe.Owner, static_cast<int>(Owner::Player), MaxOwner, "Owner");
  probe.TargetPosition = ReadCoordinates(fields, object, "TargetPosition");
  probe.IsArrived = fields.Bool(object, "IsArrived");
  probe.StartPlanetName = fields.String(object, "StartPlanetName");
  return probe;
}

SaveData::Warship ReadWarship(JsonFields &fields, const Value &object) {
  SaveData::Warship warship;
  warship.Name = fields.String(object, "Name");
  warship.Position = ReadCoordinates(fields, object, "Position");
  // Angle is read without bounds, as is an asteroid's Rotation.
  warship.Angle = fields.Float(object, "Angle");
  warship.Owner = fields.Int(object, "Owner");
  // As with probes, a warship has to belong to a side.
  fields.RequireRange(warship.Owner, static_cast<int>(Owner::Player), MaxOwner, "Owner");
  warship.TargetPosition = ReadCoordinates(fields, object, "TargetPosition");
  warship.IsArrived = fields.Bool(object, "IsArrived");
  warship.Type = fields.Int(object, "Type");
  // The lower bound is the first real ship type, so the type 0 that the history samples also skip
  // is not accepted for a ship.
  fields.RequireRange(warship.Type, static_cast<int>(WarshipType::Fighter), static_cast<int>(WarshipType::SupportShip),
                      "Type");
  warship.Health = fields.Int(object, "Health", 0, MaxHealth);
  warship.Level = fields.Int(object, "Level", 0, Warship::MaxLevel);
  warship.AttackWarship = fields.Int(object, "AttackWarship", 0, MaxAttack);
  warship.AttackPlanet = fields.Int(object, "AttackPlanet", 0, MaxAttack);
  warship.IsDefenseStation = fields.Bool(object, "IsDefenseStation");
  return warship;
}

SaveData::Cargo ReadCargo(JsonFields &fields, const Value &object) {
  SaveData::Cargo cargo;
  cargo.Position = ReadCoordinates(fields, object, "Position");
  // Both ends are names, like a probe's start planet, and are not matched against the planet list
  // here.
  cargo.FromPlanetName = fields.String(object, "FromPlanetName");
  cargo.ToPlanetName = fields.String(object, "ToPlanetName");
  // Same layout and limit as a planet's Inventory.
  cargo.Resources = fields.Ints<ResourceTypeCount>(object, "Resources", 0, ResourcesBase::LimitedMaxCount);
  return cargo;
}

SaveData::Asteroid ReadAsteroid(JsonFields &fields, const Value &object) {
  SaveData::Asteroid asteroid;
  asteroid.Active = fields.Bool(object, "Active");
  asteroid.Position = ReadCoordinates(fields, object, "Position");
  asteroid.SpriteIndex = fields.Int(object, "SpriteIndex");
  fields.RequireRange(asteroid.SpriteIndex, 0, INT_MAX, "SpriteIndex");
  asteroid.Rotation = fields.Float(object, "Rotation");
  return asteroid;
}

SaveData::BlackHole ReadBlackHole(JsonFields &fields, const Value &object) {
  SaveData::BlackHole blackHole;
  blackHole.Active = fields.Bool(object, "Active");
  blackHole.Position = ReadCoordinates(fields, object, "Position");
  return blackHole;
}

// Called inside the "AI" scope that ReadGalaxyRecord opens, so the names given here are relative
// to that object.
SaveData::AI ReadAI(JsonFields &fields, const Value &object) {
  SaveData::AI ai;
  // The alien's own stock and thresholds are held to UnlimitedMaxCount, while planets and cargos
  // use LimitedMaxCount.
  ai.WarshipModeThreshold = fields.Ints<ResourceTypeCount>(object, "WarshipModeThreshold", 0, ResourcesBase::UnlimitedMaxCount);
  ai.Inventory = fields.Ints<ResourceTypeCount>(object, "Inventory", 0, ResourcesBase::UnlimitedMaxCount);
  ai.SettlingTargetPlanetName = fields.String(object, "SettlingTargetPlanetName");
  ai.AIRandomWorkChances = fields.Floats(object, "AIRandomWorkChances", 0.0f, 1.0f);
  // The list is read at whatever length it has and counted afterwards. Fewer chances than
  // AIRandomWorkCount are accepted and kept as they are; more are a failure.
  if (ai.AIRandomWorkChances.size() > static_cast<size_t>(SaveData::AIRandomWorkCount)) {
    fields.Fail("AIRandomWorkChances", "expected at most " + std::to_string(SaveData::AIRandomWorkCount) +
                                           " chances, found " + std::to_string(ai.AIRandomWorkChances.size()));
  }
  ai.AttackMissionThreshold = fields.Int(object, "AttackMissionThreshold", 0, MaxWarships);
  ai.DefenseWarshipsMinSize = fields.Int(object, "DefenseWarshipsMinSize", 0, MaxWarships);
  ai.AttackWarshipsMaxSize = fields.Int(object, "AttackWarshipsMaxSize", 0, MaxWarships);
  // Both multipliers are held to 0..10, so 12 is read as 10 with a notice.
  ai.ResourceGainMultiplier = fields.Float(object, "ResourceGainMultiplier", 0.0f, MaxMultiplier);
  ai.SupplyMultiplier = fields.Float(object, "SupplyMultiplier", 0.0f, MaxMultiplier);
  ai.AttackMissionName = fields.String(object, "AttackMissionName");
  // This list has no entry in ListLimits, so the general limit on elements applies to it. The
  // names are not compared with the Warships list here.
  ai.AttackMissionWarshipNames = fields.Strings(object, "AttackMissionWarshipNames");
  return ai;
}

// Gives either the complete list of cells or, after any failure, an empty one, so a caller does
// not meet a map that breaks off halfway.
std::vector<int16_t> ReadExploredTexture(JsonFields &fields, const Value &object) {
  std::vector<int16_t> cells;
  const Value *array = fields.Array(object, "ExploredTexture");
  if (array == nullptr) {
    return cells;
  }
  const size_t count = array->Size();
  // A list of 0 or 1 entries is accepted and returned as it stands; from 2 entries on, the length
  // must be exactly ExploredTextureLength.
  if (count >= 2 && count != static_cast<size_t>(SaveData::ExploredTextureLength)) {
    fields.Fail("ExploredTexture", "expected " + std::to_string(SaveData::ExploredTextureLength) +
                                       " entries or fewer than 2, found " + std::to_string(count));
    return cells;
  }
  cells.reserve(count);
  for (const Value &element : array->GetArray()) {
    // Anything that is not a number becomes 0.5, which fails the whole-number test below, so both
    // mistakes share one message. Reading a double lets 3.0 pass as 3.
    const double cell = element.IsNumber() ? element.GetDouble() : 0.5;
    // The range is tested before the cast, because converting a double that does not fit into
    // int16_t is undefined. 32768 fails the range and 2.5 the comparison with its truncated value
    // 2; the negated form would refuse a NaN as well.
    if (!(cell >= INT16_MIN && cell <= INT16_MAX && std::trunc(cell) == cell)) {
      // Each good cell has been appended by now, so the number of cells is the index of the bad
      // one.
      fields.Fail("ExploredTexture[" + std::to_string(cells.size()) + "]", "expected a 16-bit integer");
      return {};
    }
    cells.push_back(static_cast<int16_t>(cell));
  }
  return cells;
}

// Reads every element of a list member with one record reader; the parser has refused a list
// longer than its limit.
template <typename Record, typename ReadOne>
std::vector<Record> ReadList(JsonFields &fields, const Value &object, const std::string_view name, ReadOne readOne) {
  // Records keep the order of the document. A record is appended even when one of its fields
  // failed: the failure is kept in `fields`, not in the list.
  std::vector<Record> records;
  fields.EachObject(object, name, [&](const Value &element) { records.push_back(readOne(fields, element)); });
  return records;
}

// A side's sample as saved: planets, warships of the five types, stock, mined, supply in use
// and available, explored thousandths.
constexpr size_t SideSampleLength = 1 + 2 * ResourceTypeCount + (WarshipTypeCount - 1) + 3;
using SideSampleArray = std::array<int, SideSampleLength>;

// Position alone says what a number means: planets at 0, the five warship types at 1 to 5, the
// stock from 6, the mined amounts after it, and supply and exploration in the last three places.
// That makes 9 plus twice ResourceTypeCount numbers. Unflatten has to walk in the same order, and
// inserting a value anywhere shifts the meaning of saved samples.
SideSampleArray Flatten(const SideSample &side) {
  SideSampleArray flat{};
  size_t at = 0;
  flat[at++] = side.Planets;
  // Starts at 1, since type 0 is no ship; the - 1 in SideSampleLength accounts for the slot left
  // out.
  for (int type = 1; type < WarshipTypeCount; ++type) {
    flat[at++] = side.Warships[type];
  }
  for (const int stock : side.Stock) {
    flat[at++] = stock;
  }
  for (const int mined : side.Mined) {
    flat[at++] = mined;
  }
  flat[at++] = side.SupplyInUse;
  flat[at++] = side.SupplyAvailable;
  // The last slot, so the index is not advanced any further; a new value after it needs the ++
  // here and a longer SideSampleLength.
  flat[at] = side.ExploredPermille;
  return flat;
}

// The inverse of Flatten, step by step. Warships[0] is not in the array and keeps the value a new
// SideSample has.
SideSample Unflatten(const SideSampleArray &flat) {
  SideSample side;
  size_t at = 0;
  side.Planets = flat[at++];
  for (int type = 1; type < WarshipTypeCount; ++type) {
    side.Warships[type] = flat[at++];
  }
  for (int &stock : side.Stock) {
    stock = flat[at++];
  }
  for (int &mined : side.Mined) {
    mined = flat[at++];
  }
  side.SupplyInUse = flat[at++];
  side.SupplyAvailable = flat[at++];
  side.ExploredPermille = flat[at];
  return side;
}

SideSample ReadSideSample(JsonFields &fields, const Value &object, const std::string_view name) {
  // The array type fixes how many numbers are expected, so Unflatten can index without checking a
  // length.
  return Unflatten(fields.Ints<SideSampleLength>(object, name, 0, MaxCount));
}

TurnSample ReadTurnSample(JsonFields &fields, const Value &object) {
  TurnSample sample;
  sample.Turn = fields.Int(object, "Turn");
  // Negative turns are allowed, with the same range as the galaxy's TurnCount.
  fields.RequireRange(sample.Turn, -MaxCount, MaxCount, "Turn");
  sample.Player = ReadSideSample(fields, object, "Player");
  sample.Alien = ReadSideSample(fields, object, "Alien");
  return sample;
}

// Reads the samples first and checks their order afterwards, so each turn can be compared with the
// one before it.
GameHistory ReadHistory(JsonFields &fields, const Value &document) {
  std::vector<TurnSample> samples =
      ReadList<TurnSample>(fields, document, "History", ReadTurnSample);
  // Starting at 1 covers an empty history and a single sample. After a failure the loop does not
  // run on, since turns from a faulty reading prove nothing about their order.
  for (size_t i = 1; i < samples.size() && !fields.Failed(); ++i) {
    // Equal turns are refused too: 3, 5, 5 fails at History[2].Turn, while gaps such as 3, 7 are
    // fine.
    if (samples[i].Turn <= samples[i - 1].Turn) {
      fields.Fail("History[" + std::to_string(i) + "].Turn", "turns must increase");
    }
  }
  GameHistory history;
  history.Assign(std::move(samples));
  return history;
}

// Templated on the writer, like the other Write functions here, because WriteGalaxy receives it
// from WriteJson as a generic argument.
template <typename Out> void WriteTurnSample(Out &out, const TurnSample &sample) {
  out.StartObject();
  out.Key("Turn");
  out.Int(sample.Turn);
  out.Key("Player");
  out.Ints(Flatten(sample.Player));
  out.Key("Alien");
  out.Ints(Flatten(sample.Alien));
  out.EndObject();
}

// Checks the form only, for ReadGalaxyRecord and ReadVersion alike; whether the version is too new
// is not judged here.
void CheckVersion(JsonFields &fields, const std::string &version) {
  if (!fields.Stopped() && !DottedVersion::Parse(version)) {
    fields.Fail("Version", "\"" + version + "\" is not a dotted version number such as 1.0.6");
  }
}

void CheckName(JsonFields &fields, const std::string &name) {
  // GalaxyNameProblem answers with the reason itself, and an empty answer means the name can be
  // used.
  if (const std::string problem = GalaxyNameProblem(name); !fields.Stopped() && !problem.empty()) {
    fields.Fail("Name", problem);
  }
}

// Takes the members in the order in which WriteGalaxy writes them, so problems are found in the
// order of a written document.
SaveData::Galaxy ReadGalaxyRecord(JsonFields &fields, const Value &document) {
  SaveData::Galaxy galaxy;
  galaxy.Version = fields.String(document, "Version");
  CheckVersion(fields, galaxy.Version);
  galaxy.Package = fields.Int(document, "Package", 0, MaxPackage);
  // Below 0 it loads too; the menu shows no progress for it.
  galaxy.TurnCount = fields.Int(document, "TurnCount");
  fields.RequireRange(galaxy.TurnCount, -MaxCount, MaxCount, "TurnCount");
  galaxy.Name = fields.String(document, "Name");
  CheckName(fields, galaxy.Name);
  galaxy.Pivot = ReadCoordinates(fields, document, "Pivot");
  galaxy.Goal = fields.Int(document, "Goal");
  galaxy.Center = ReadCoordinates(fields, document, "Center");
  // The lower bound is negative on purpose: held to 1 right away, a value of -5 would turn into a
  // valid extent and the test below would not notice it.
  galaxy.HalfHeight = fields.Float(document, "HalfHeight", -MaxCoordinate, MaxCoordinate);
  // Written as "not above 0" so that a NaN would be refused as well.
  if (!fields.Stopped() && !(galaxy.HalfHeight > 0.0f)) {
    // The galaxy's extent: every map conversion divides by it.
    fields.Fail("HalfHeight", "must be above 0");
  }
  // Only now is a small extent raised: 0.25 passes the test above and becomes 1.
  galaxy.HalfHeight = fields.Clamped(galaxy.HalfHeight, MinHalfHeight, MaxCoordinate, "HalfHeight");
  galaxy.NewWarshipNumber = fields.Int(document, "NewWarshipNumber");
  fields.RequireRange(galaxy.NewWarshipNumber, 0, MaxCount, "NewWarshipNumber");
  galaxy.ExploredTexture = ReadExploredTexture(fields, document);
  // The limits of these lists were applied while parsing, so none of the readers has to count its
  // records.
  galaxy.Planets = ReadList<SaveData::Planet>(fields, document, "Planets", ReadPlanet);
  galaxy.SpaceProbes = ReadList<SaveData::SpaceProbe>(fields, document, "SpaceProbes", ReadSpaceProbe);
  galaxy.Warships = ReadList<SaveData::Warship>(fields, document, "Warships", ReadWarship);
  galaxy.Cargos = ReadList<SaveData::Cargo>(fields, document, "Cargos", ReadCargo);
  galaxy.Asteroids = ReadList<SaveData::Asteroid>(fields, document, "Asteroids", ReadAsteroid);
  galaxy.BlackHoles = ReadList<SaveData::BlackHole>(fields, document, "BlackHoles", ReadBlackHole);
  // A definition without an alien record plays against the default alien.
  if (const Value *ai = fields.Object(document, "AI"); ai != nullptr) {
    // Needs a name: an unnamed Scope would end with this statement, before ReadAI runs. While it
    // lives, fields are reported as "AI.SupplyMultiplier" and the like.
    const JsonFields::Scope scope = fields.Enter("AI");
    galaxy.AI = ReadAI(fields, *ai);
  } else {
    galaxy.AI = SaveData::AI::Defaults();
  }
  galaxy.History = ReadHistory(fields, document);
  return galaxy;
}


// Writes the values as they are, without holding them to the ranges of ReadPlanet; a value outside
// them is dealt with when the text is next read.
template <typename Out> void WritePlanet(Out &out, const SaveData::Planet &planet) {
  out.StartObject();
  out.Key("Name");
  out.String(planet.Name);
  out.Key("Active");
  out.Bool(planet.Active);
  out.Key("Type");
  out.Int(planet.Type);
  out.Key("Position");
  out.Vec2(planet.Position);
  out.Key("Owner");
  out.Int(planet.Owner);
  out.Key("SpriteIndex");
  out.Int(planet.SpriteIndex);
  out.Key("Radius");
  out.Float(planet.Radius);
  out.Key("Attack");
  out.Int(planet.Attack);
  out.Key("Health");
  out.Int(planet.Health);
  out.Key("ProvidingTo");
  out.String(planet.ProvidingTo);
  out.Key("DefaultYields");
  out.Ints(planet.DefaultYields);
  out.Key("Yields");
  out.Ints(planet.Yields);
  out.Key("Inventory");
  out.Ints(planet.Inventory);
  out.Key("Buildings");
  out.Bools(planet.Buildings);
  out.Key("Upgrades");
  out.Bools(planet.Upgrades);
  out.Key("WarpDestination");
  out.Vec2(planet.WarpDestination);
  out.EndObject();
}

// The counterpart of ReadSpaceProbe; the owner goes out as the integer that its range check
// expects.
template <typename Out> void WriteSpaceProbe(Out &out, const SaveData::SpaceProbe &probe) {
  out.StartObject();
  out.Key("Position");
  out.Vec2(probe.Position);
  out.Key("Owner");
  out.Int(probe.Owner);
  out.Key("TargetPosition");
  out.Vec2(probe.TargetPosition);
  out.Key("IsArrived");
  out.Bool(probe.IsArrived);
  out.Key("StartPlanetName");
  out.String(probe.StartPlanetName);
  out.EndObject();
}

// The counterpart of ReadWarship, with Owner and Type as the integers of their enums.
template <typename Out> void WriteWarship(Out &out, const SaveData::Warship &warship) {
  out.StartObject();
  out.Key("Name");
  out.String(warship.Name);
  out.Key("Position");
  out.Vec2(warship.Position);
  out.Key("Angle");
  out.Float(warship.Angle);
  out.Key("Owner");
  out.Int(warship.Owner);
  out.Key("TargetPosition");
  out.Vec2(warship.TargetPosition);
  out.Key("IsArrived");
  out.Bool(warship.IsArrived);
  out.Key("Type");
  out.Int(warship.Type);
  out.Key("Health");
  out.Int(warship.Health);
  out.Key("Level");
  out.Int(warship.Level);
  out.Key("AttackWarship");
  out.Int(warship.AttackWarship);
  out.Key("AttackPlanet");
  out.Int(warship.AttackPlanet);
  out.Key("IsDefenseStation");
  out.Bool(warship.IsDefenseStation);
  out.EndObject();
}

// The counterpart of ReadCargo; both planets are written by name, so renaming a planet means
// changing its cargos too.
template <typename Out> void WriteCargo(Out &out, const SaveData::Cargo &cargo) {
  out.StartObject();
  out.Key("Position");
  out.Vec2(cargo.Position);
  out.Key("FromPlanetName");
  out.String(cargo.FromPlanetName);
  out.Key("ToPlanetName");
  out.String(cargo.ToPlanetName);
  out.Key("Resources");
  out.Ints(cargo.Resources);
  out.EndObject();
}

// The counterpart of ReadAsteroid. Active is written as well, so an inactive asteroid stays in the
// list and keeps its index.
template <typename Out> void WriteAsteroid(Out &out, const SaveData::Asteroid &asteroid) {
  out.StartObject();
  out.Key("Active");
  out.Bool(asteroid.Active);
  out.Key("Position");
  out.Vec2(asteroid.Position);
  out.Key("SpriteIndex");
  out.Int(asteroid.SpriteIndex);
  out.Key("Rotation");
  out.Float(asteroid.Rotation);
  out.EndObject();
}

// The counterpart of ReadBlackHole; inactive ones are written too.
template <typename Out> void WriteBlackHole(Out &out, const SaveData::BlackHole &blackHole) {
  out.StartObject();
  out.Key("Active");
  out.Bool(blackHole.Active);
  out.Key("Position");
  out.Vec2(blackHole.Position);
  out.EndObject();
}

// The counterpart of ReadAI; the caller has already written the "AI" key.
template <typename Out> void WriteAI(Out &out, const SaveData::AI &ai) {
  out.StartObject();
  out.Key("WarshipModeThreshold");
  out.Ints(ai.WarshipModeThreshold);
  out.Key("Inventory");
  out.Ints(ai.Inventory);
  out.Key("SettlingTargetPlanetName");
  out.String(ai.SettlingTargetPlanetName);
  out.Key("AIRandomWorkChances");
  // Writes as many chances as the list holds; ReadAI accepts up to AIRandomWorkCount of them.
  out.Floats(ai.AIRandomWorkChances);
  out.Key("AttackMissionThreshold");
  out.Int(ai.AttackMissionThreshold);
  out.Key("DefenseWarshipsMinSize");
  out.Int(ai.DefenseWarshipsMinSize);
  out.Key("AttackWarshipsMaxSize");
  out.Int(ai.AttackWarshipsMaxSize);
  out.Key("ResourceGainMultiplier");
  out.Float(ai.ResourceGainMultiplier);
  out.Key("SupplyMultiplier");
  out.Float(ai.SupplyMultiplier);
  out.Key("AttackMissionName");
  out.String(ai.AttackMissionName);
  out.Key("AttackMissionWarshipNames");
  out.Strings(ai.AttackMissionWarshipNames);
  out.EndObject();
}

template <typename Out, typename Record, typename WriteOne>
void WriteList(Out &out, const std::vector<Record> &records, WriteOne writeOne) {
  // An empty list is written as [], so the key that the caller wrote before it has its value.
  out.StartArray();
  for (const Record &record : records) {
    writeOne(out, record);
  }
  out.EndArray();
}

} // namespace

ReadResult<SaveData::Galaxy> ReadGalaxy(const std::string_view text, const std::string &fileName, const ReadMode mode) {
  // Tested before any parsing, so an oversized text costs no more than this comparison.
  if (text.size() > GalaxyLimits::DocumentBytes) {
    ReadResult<SaveData::Galaxy> refused;
    // Fills `error` alone; the result has no value, which is what callers test for.
    refused.error = fileName + ": the document is larger than " +
                    std::to_string(GalaxyLimits::DocumentBytes / (1024u * 1024u)) + " MB";
    return refused;
  }
  return ReadDocument<SaveData::Galaxy>(text, fileName, ReadGalaxyRecord, DocumentLimits, mode);
}

// The whole text is parsed under the usual limits, but only Version is looked at, so a document
// with faulty planets can still tell its version.
ReadResult<std::string> ReadVersion(const std::string_view text, const std::string &fileName) {
  return ReadDocument<std::string>(text, fileName, [](JsonFields &fields, const Value &document) {
    std::string version = fields.String(document, "Version");
    CheckVersion(fields, version);
    return version;
  }, DocumentLimits);
}

// Like ReadVersion for one number; the range of ReadGalaxyRecord is not applied, and faults in
// other members go unnoticed.
ReadResult<int> ReadTurnCount(const std::string_view text, const std::string &fileName) {
  return ReadDocument<int>(text, fileName,
                           [](JsonFields &fields, const Value &document) { return fields.Int(document, "TurnCount"); },
                           DocumentLimits);
}

std::string WriteGalaxy(const SaveData::Galaxy &galaxy, const JsonLayout layout) {
  // The lambda is generic because the layout decides which kind of writer WriteJson passes in.
  return WriteJson(layout, [&galaxy](auto &out) {
    out.StartObject();
    out.Key("Version");
    out.String(galaxy.Version);
    out.Key("Package");
    out.Int(galaxy.Package);
    out.Key("TurnCount");
    out.Int(galaxy.TurnCount);
    out.Key("Name");
    out.String(galaxy.Name);
    out.Key("Pivot");
    out.Vec2(galaxy.Pivot);
    out.Key("Goal");
    out.Int(galaxy.Goal);
    out.Key("Center");
    out.Vec2(galaxy.Center);
    out.Key("HalfHeight");
    out.Float(galaxy.HalfHeight);
    out.Key("NewWarshipNumber");
    out.Int(galaxy.NewWarshipNumber);
    out.Key("ExploredTexture");
    out.Ints(galaxy.ExploredTexture);
    out.Key("Planets");
    // The lambda is needed because WritePlanet is a template: its bare name could not be deduced
    // as WriteList's callable. The same goes for the lists below.
    WriteList(out, galaxy.Planets, [](auto &o, const SaveData::Planet &r) { WritePlanet(o, r); });
    out.Key("SpaceProbes");
    WriteList(out, galaxy.SpaceProbes, [](auto &o, const SaveData::SpaceProbe &r) { WriteSpaceProbe(o, r); });
    out.Key("Warships");
    WriteList(out, galaxy.Warships, [](auto &o, const SaveData::Warship &r) { WriteWarship(o, r); });
    out.Key("Cargos");
    WriteList(out, galaxy.Cargos, [](auto &o, const SaveData::Cargo &r) { WriteCargo(o, r); });
    out.Key("Asteroids");
    WriteList(out, galaxy.Asteroids, [](auto &o, const SaveData::Asteroid &r) { WriteAsteroid(o, r); });
    out.Key("BlackHoles");
    WriteList(out, galaxy.BlackHoles, [](auto &o, const SaveData::BlackHole &r) { WriteBlackHole(o, r); });
    out.Key("AI");
    // Written in any case, so a definition that was read without an alien record has the default
    // one spelled out after it is saved.
    WriteAI(out, galaxy.AI);
    // Only games under way have one; definitions stay as authored.
    if (!galaxy.History.Empty()) {
      // The key itself is left out with an empty history, not written as [].
      out.Key("History");
      WriteList(out, galaxy.History.Samples(), [](auto &o, const TurnSample &r) { WriteTurnSample(o, r); });
    }
    out.EndObject();
  });
}
