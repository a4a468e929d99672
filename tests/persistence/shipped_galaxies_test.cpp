// The galaxy list and the definitions that ship with the game: readable, in the written form,
// and laid out by the rules a definition must follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "persistence/dotted_version.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_list_document.h"
#include "platform/assets.h"
#include "platform/version.h"
#include "world/asteroid.h"
#include "world/picture_names.h"
#include "world/planet.h"
#include "world/warship.h"

namespace {

// Hazard radius of a black hole.
constexpr float BlackHoleRange = 300.0f;

// Failures are recorded without stopping, and the caller then gets an empty list. A loop over that
// list checks nothing, but the test has already failed here.
GalaxyList::GalaxyList ShippedList() {
  const std::optional<std::string> text = sf::Assets::LoadText("Galaxy/GalaxyList");
  EXPECT_TRUE(text.has_value());
  const ReadResult<GalaxyList::GalaxyList> list = ReadGalaxyList(text.value_or(""), "Galaxy/GalaxyList");
  EXPECT_TRUE(list.Ok()) << list.error;
  // The list reader drops unusable names with a notice, so a notice here would mean that a shipped
  // galaxy is missing from the result.
  EXPECT_TRUE(list.notices.empty());
  return list.value.value_or(GalaxyList::GalaxyList{});
}

bool Inside(const sf::Vec2 point, const SaveData::Galaxy &galaxy) {
  // The galaxy is a square, with HalfHeight used for both axes, and its border counts as outside.
  // With the centre at x 100 and a half height of 2400, x must lie strictly between -2300 and
  // 2500.
  return std::abs(point.x - galaxy.Center.x) < galaxy.HalfHeight && std::abs(point.y - galaxy.Center.y) < galaxy.HalfHeight;
}

} // namespace

// Sizes from Tiny to X-Large and package levels from 0 to 4 in list order, at least two
// galaxies at each level, so the tutorial's chapters come one start at a time; both objectives.
TEST(ShippedGalaxies, ListGrowsInSizeAndLevelWithTwoGalaxiesAtEachLevel) {
  const GalaxyList::GalaxyList list = ShippedList();
  std::set<std::string> names;
  std::map<int, int> perPackage;
  std::set<int> sizes;
  std::set<int> images;
  const GalaxyList::Galaxy *previous = nullptr;
  for (const GalaxyList::Galaxy &entry : list.Galaxies) {
    SCOPED_TRACE(entry.Name);
    EXPECT_TRUE(names.insert(entry.Name).second);
    EXPECT_TRUE(images.insert(entry.ImageIndex).second) << "every card its own picture";
    EXPECT_LT(entry.ImageIndex, PictureNames::MenuGalaxyImageCount);
    ++perPackage[entry.Package];
    sizes.insert(entry.Size);
    if (previous != nullptr) {
      EXPECT_GE(entry.Size, previous->Size);
      EXPECT_GE(entry.Package, previous->Package);
    }
    previous = &entry;
  }
  EXPECT_EQ(list.Galaxies.size(), 12u);
  // Both objectives are met somewhere: colonising a number of planets, and conquest (goal 0).
  std::set<bool> conquests;
  for (const GalaxyList::Galaxy &entry : list.Galaxies) {
    const std::optional<std::string> text = sf::Assets::LoadText("Galaxy/" + entry.Name);
    const ReadResult<SaveData::Galaxy> read = ReadGalaxy(text.value_or(""), "Galaxy/" + entry.Name);
    ASSERT_TRUE(read.Ok()) << entry.Name << ": " << read.error;
    conquests.insert(read.value->Goal == 0);
  }
  EXPECT_EQ(conquests, (std::set<bool>{false, true}));
  EXPECT_EQ(sizes, (std::set<int>{0, 1, 2, 3, 4}));
  for (int package = 0; package <= 4; ++package) {
    EXPECT_GE(perPackage[package], 2) << "package " << package;
  }
}

TEST(ShippedGalaxies, EveryDefinitionFollowsTheRulesOfADefinition) {
  const DottedVersion app = *DottedVersion::Parse(sf::AppVersion);
  for (const GalaxyList::Galaxy &entry : ShippedList().Galaxies) {
    SCOPED_TRACE(entry.Name);
    const std::optional<std::string> text = sf::Assets::LoadText("Galaxy/" + entry.Name);
    ASSERT_TRUE(text.has_value());
    const ReadResult<SaveData::Galaxy> read = ReadGalaxy(*text, "Galaxy/" + entry.Name);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_TRUE(read.notices.empty());
    const SaveData::Galaxy &galaxy = *read.value;
    // Written exactly as the authoring tool writes them.
    EXPECT_EQ(WriteGalaxy(galaxy, JsonLayout::Indented), *text);
    EXPECT_EQ(galaxy.Name, entry.Name);
    EXPECT_EQ(galaxy.Package, entry.Package);
    const DottedVersion version = *DottedVersion::Parse(galaxy.Version);
    EXPECT_FALSE(version > app);
    EXPECT_FALSE(version < *DottedVersion::Parse("1.0.6"));
    EXPECT_EQ(galaxy.TurnCount, 0);
    // The alien may start with warships; names made later go on after theirs.
    EXPECT_EQ(galaxy.NewWarshipNumber, static_cast<int>(galaxy.Warships.size()));
    EXPECT_EQ(galaxy.ExploredTexture, std::vector<int16_t>{0});
    EXPECT_TRUE(galaxy.SpaceProbes.empty() && galaxy.Cargos.empty());
    for (const SaveData::Warship &warship : galaxy.Warships) {
      SCOPED_TRACE(warship.Name);
      const auto type = static_cast<size_t>(warship.Type);
      EXPECT_EQ(warship.Owner, static_cast<int>(Owner::Alien));
      EXPECT_EQ(warship.Name, Warship::MakeName(static_cast<WarshipType>(warship.Type), Owner::Alien,
                                                static_cast<int>(&warship - galaxy.Warships.data())));
      EXPECT_EQ(warship.Health, 100);
      EXPECT_EQ(warship.Level, 0);
      EXPECT_TRUE(warship.IsArrived && warship.TargetPosition == warship.Position && !warship.IsDefenseStation);
      EXPECT_EQ(warship.AttackWarship, Warship::DefaultAttackWarship[type]);
      EXPECT_EQ(warship.AttackPlanet, Warship::DefaultAttackPlanet[type]);
      EXPECT_TRUE(Inside(warship.Position, galaxy));
    }
    EXPECT_TRUE(galaxy.AI.SettlingTargetPlanetName.empty() && galaxy.AI.AttackMissionName.empty());
    EXPECT_EQ(galaxy.AI.AIRandomWorkChances.size(), 9u);
    EXPECT_TRUE(Inside(galaxy.Pivot, galaxy));

    std::set<std::string> names;
    int playerPlanets = 0;
    int alienPlanets = 0;
    int habitable = 0;
    for (const SaveData::Planet &planet : galaxy.Planets) {
      SCOPED_TRACE(planet.Name);
      EXPECT_TRUE(names.insert(planet.Name).second);
      EXPECT_EQ(planet.Active, planet.Owner == static_cast<int>(Owner::Player));
      EXPECT_EQ(planet.Attack, Planet::DefaultAttack);
      EXPECT_EQ(planet.Health, 100);
      EXPECT_EQ(planet.ProvidingTo, "");
      EXPECT_EQ(planet.Yields, planet.DefaultYields);
      EXPECT_EQ(planet.Upgrades, (SaveData::BuildingArray{}));
      EXPECT_EQ(planet.WarpDestination, sf::Vec2{});
      EXPECT_LT(planet.SpriteIndex, PictureNames::PlanetSpriteCount);
      EXPECT_TRUE(Inside(planet.Position, galaxy));
      if (planet.Owner != static_cast<int>(Owner::None)) {
        EXPECT_TRUE(planet.Buildings[ToIndex(BuildingType::CommandCenter)]);
      }
      playerPlanets += planet.Owner == static_cast<int>(Owner::Player);
      alienPlanets += planet.Owner == static_cast<int>(Owner::Alien);
      habitable += planet.Type != static_cast<int>(PlanetType::Uninhabitable);
    }
    EXPECT_EQ(playerPlanets, 1);
    EXPECT_GE(alienPlanets, 1);
    // A colonising objective must be reachable on habitable or terraformable planets.
    EXPECT_LE(galaxy.Goal, habitable);
    for (const SaveData::Asteroid &asteroid : galaxy.Asteroids) {
      EXPECT_FALSE(asteroid.Active);
      EXPECT_LT(asteroid.SpriteIndex, PictureNames::AsteroidSpriteCount);
      for (const SaveData::Planet &planet : galaxy.Planets) {
        EXPECT_GT((asteroid.Position - planet.Position).Length(), Asteroid::Range + 100.0f * planet.Radius);
      }
    }
    for (const SaveData::BlackHole &blackHole : galaxy.BlackHoles) {
      EXPECT_FALSE(blackHole.Active);
      for (const SaveData::Planet &planet : galaxy.Planets) {
        EXPECT_GT((blackHole.Position - planet.Position).Length(), BlackHoleRange + 100.0f * planet.Radius);
      }
    }
  }
}

namespace {
SaveData::Galaxy ShippedGalaxy(const std::string &name) {
  const std::optional<std::string> text = sf::Assets::LoadText("Galaxy/" + name);
  EXPECT_TRUE(text.has_value()) << name;
  const ReadResult<SaveData::Galaxy> read = ReadGalaxy(text.value_or(""), "Galaxy/" + name);
  EXPECT_TRUE(read.Ok()) << read.error;
  return read.value.value_or(SaveData::Galaxy{});
}

std::vector<SaveData::Planet>::const_iterator HomeOf(const SaveData::Galaxy &galaxy) {
  return std::find_if(galaxy.Planets.begin(), galaxy.Planets.end(),
                      [](const SaveData::Planet &planet) { return planet.Owner == static_cast<int>(Owner::Player); });
}
} // namespace

// The alien of each galaxy is at least as strong as the one before it in every number of its
// tuning, and stronger in some, so the list never eases off.
TEST(ShippedGalaxies, AlienGrowsInStrengthAlongTheList) {
  std::optional<SaveData::AI> previous;
  for (const GalaxyList::Galaxy &entry : ShippedList().Galaxies) {
    SCOPED_TRACE(entry.Name);
    const SaveData::AI ai = ShippedGalaxy(entry.Name).AI;
    if (previous) {
      EXPECT_GE(ai.ResourceGainMultiplier, previous->ResourceGainMultiplier);
      EXPECT_GE(ai.SupplyMultiplier, previous->SupplyMultiplier);
      EXPECT_GE(ai.DefenseWarshipsMinSize, previous->DefenseWarshipsMinSize);
      EXPECT_GE(ai.AttackWarshipsMaxSize, previous->AttackWarshipsMaxSize);
      // A smaller threshold sends attack missions sooner.
      EXPECT_LE(ai.AttackMissionThreshold, previous->AttackMissionThreshold);
      for (size_t k = 0; k < ai.WarshipModeThreshold.size(); ++k) {
        EXPECT_LE(ai.WarshipModeThreshold[k], previous->WarshipModeThreshold[k]) << "threshold " << k;
      }
      ASSERT_EQ(ai.AIRandomWorkChances.size(), previous->AIRandomWorkChances.size());
      for (size_t k = 0; k < ai.AIRandomWorkChances.size(); ++k) {
        EXPECT_GE(ai.AIRandomWorkChances[k], previous->AIRandomWorkChances[k]) << "chance " << k;
      }
      EXPECT_GT(ai.ResourceGainMultiplier, previous->ResourceGainMultiplier) << "the alien gains more than before";
    }
    previous = ai;
  }
}

// A player meets an asteroid belt first in sight of home, where it can be seen before a probe or
// a carrier flies into it.
TEST(ShippedGalaxies, TheFirstAsteroidBeltIsInSightOfHome) {
  for (const GalaxyList::Galaxy &entry : ShippedList().Galaxies) {
    SCOPED_TRACE(entry.Name);
    const SaveData::Galaxy galaxy = ShippedGalaxy(entry.Name);
    const auto home = HomeOf(galaxy);
    ASSERT_NE(home, galaxy.Planets.end());
    const float sight = 100.0f * home->Radius * Planet::ObserveMultiplier;
    float nearest = std::numeric_limits<float>::max();
    for (const SaveData::Asteroid &asteroid : galaxy.Asteroids) {
      nearest = std::min(nearest, (asteroid.Position - home->Position).Length());
    }
    EXPECT_LE(nearest, sight);
  }
}

// Each first chapter can be done at home: a mine, a farm, a residence (20 food), a probe and a
// terraforming (20 deuterium and 20 food) from the home's own stock.
TEST(ShippedGalaxies, EveryHomeCanPayForTheFirstChapter) {
  for (const GalaxyList::Galaxy &entry : ShippedList().Galaxies) {
    SCOPED_TRACE(entry.Name);
    const SaveData::Galaxy galaxy = ShippedGalaxy(entry.Name);
    for (const SaveData::Planet &planet : galaxy.Planets) {
      if (planet.Owner == static_cast<int>(Owner::Player)) {
        EXPECT_GE(planet.Inventory[ToIndex(ResourceType::Aluminum)], 50);
        EXPECT_GE(planet.Inventory[ToIndex(ResourceType::Deuterium)], 20);
        EXPECT_GE(planet.Inventory[ToIndex(ResourceType::Food)], 40);
      }
    }
  }
}

// A planet's name belongs to one galaxy only, and every galaxy tells its idea on its card.
TEST(ShippedGalaxies, NoPlanetNameComesTwiceAndEveryCardHasAnIdea) {
  std::map<std::string, std::string> galaxyOf;
  for (const GalaxyList::Galaxy &entry : ShippedList().Galaxies) {
    SCOPED_TRACE(entry.Name);
    EXPECT_FALSE(entry.Idea.empty());
    EXPECT_LE(entry.Idea.size(), GalaxyList::MaxIdeaLength);
    for (const SaveData::Planet &planet : ShippedGalaxy(entry.Name).Planets) {
      const auto [first, added] = galaxyOf.emplace(planet.Name, entry.Name);
      EXPECT_TRUE(added || first->second == entry.Name) << planet.Name << " is also in " << first->second;
    }
  }
}

// No two galaxies open alike: the home's place to a tenth of the galaxy's extent, with the
// distances (to 100 units) and types of its three nearest planets.
TEST(ShippedGalaxies, EveryGalaxyHasAnOpeningOfItsOwn) {
  std::map<std::vector<int>, std::string> openings;
  for (const GalaxyList::Galaxy &entry : ShippedList().Galaxies) {
    SCOPED_TRACE(entry.Name);
    const SaveData::Galaxy galaxy = ShippedGalaxy(entry.Name);
    const auto home = HomeOf(galaxy);
    ASSERT_NE(home, galaxy.Planets.end());
    std::vector<std::pair<float, int>> neighbours;
    for (const SaveData::Planet &planet : galaxy.Planets) {
      if (&planet != &*home) {
        neighbours.emplace_back((planet.Position - home->Position).Length(), planet.Type);
      }
    }
    std::sort(neighbours.begin(), neighbours.end());
    std::vector<int> opening{static_cast<int>(std::lround(10.0f * (home->Position.x - galaxy.Center.x) / galaxy.HalfHeight)),
                             static_cast<int>(std::lround(10.0f * (home->Position.y - galaxy.Center.y) / galaxy.HalfHeight))};
    for (size_t i = 0; i < 3 && i < neighbours.size(); ++i) {
      opening.push_back(static_cast<int>(std::lround(neighbours[i].first / 100.0f)));
      opening.push_back(neighbours[i].second);
    }
    const auto [first, added] = openings.emplace(opening, entry.Name);
    EXPECT_TRUE(added) << "opens like " << first->second;
  }
}
