// The invariants the soak and the bot check between turns: each broken one is reported with the
// object it concerns, and a galaxy in good order reports nothing.
#include <gtest/gtest.h>

#include "ai/ai_manager.h"
#include "galaxy/galaxy_fixture.h"
#include "galaxy/galaxy_invariants.h"
#include "platform/scene.h"

namespace {

// Public, so the table of cases below can break things.
class GalaxyInvariants : public GalaxyFixture {
public:
  using GalaxyFixture::galaxy;

  // The base set-up comes first because the helpers need its galaxy pointer. The alien planet and
  // ship are registered with the AI by hand, and the frame at the end runs the start step once
  // everything is in place.
  void SetUp() override {
    GalaxyFixture::SetUp();
    home = &AddPlanet("Home", {0.0f, 0.0f}, Owner::Player);
    colony = &AddPlanet("Colony", {800.0f, 0.0f}, Owner::Player);
    alienHome = &AddPlanet("Nest", {-900.0f, 0.0f}, Owner::Alien);
    AIManager::Of(*galaxy)->AddPlanet(*alienHome);
    raider = &AddWarship(Owner::Alien, WarshipType::Fighter, {-600.0f, 0.0f});
    AIManager::Of(*galaxy)->AddWarship(*raider);
    escort = &AddWarship(Owner::Player, WarshipType::Destroyer, {100.0f, 300.0f});
    backend.RunFrames(1);
  }

  // Settling target the colony; the mission, when there is one, goes for home.
  void StartMission(std::vector<Warship *> ships, const bool withMission) {
    // The colony is the settling target either way; withMission only decides whether home is
    // attacked. The threshold passed is the AI's current one, so it stays unchanged.
    AIManager &ai = *AIManager::Of(*galaxy);
    ai.Init(ai.WarshipModeThreshold(), {}, colony, {}, 10, 7, 10, 0.5f, 1.0f, withMission ? home : nullptr,
            std::move(ships));
  }


  // The scene holds the objects, not these pointers. Some cases destroy one, and its pointer must
  // not be used after that.
  Planet *home = nullptr;
  Planet *colony = nullptr;
  Planet *alienHome = nullptr;
  Warship *raider = nullptr;
  Warship *escort = nullptr;
};

TEST_F(GalaxyInvariants, AGalaxyInGoodOrderBreaksNone) {
  // Sets up every kind of link the cases below break, so the empty result covers links in use and
  // not just missing ones.
  galaxy->CreateProvidingTo(*colony, *home);
  StartMission({raider}, true);
  EXPECT_TRUE(BrokenInvariants(*galaxy).empty());
}

struct BrokenCase {
  const char *what;
  void (*breakIt)(GalaxyInvariants &);
  const char *expected;
};

// GoogleTest finds this by its name and prints the case's label instead of the raw bytes of the
// struct.
void PrintTo(const BrokenCase &c, std::ostream *out) { *out << c.what; }

class EachBrokenInvariant : public GalaxyInvariants, public ::testing::WithParamInterface<BrokenCase> {};

// Exactly one report is allowed, so a case must break a single rule. The expected text need only
// be part of the report.
TEST_P(EachBrokenInvariant, IsNamedWithItsObject) {
  GetParam().breakIt(*this);
  const std::vector<std::string> broken = BrokenInvariants(*galaxy);
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_NE(broken.front().find(GetParam().expected), std::string::npos) << broken.front();
}

const BrokenCase brokenCases[] = {
    {"HealthAbove100", [](GalaxyInvariants &t) { t.escort->SetHealth(101); }, "health is 101, outside 0..100"},
    {"HealthBelow0", [](GalaxyInvariants &t) { t.raider->SetHealth(-1); }, "health is -1, outside 0..100"},
    {"LevelAboveTheHighest", [](GalaxyInvariants &t) { t.escort->SetLevel(Warship::MaxLevel + 1); },
     "level is 6, outside 0..5"},
    {"ProvidingToAPlanetThatIsGone",
     [](GalaxyInvariants &t) {
       // The link must be made while the colony still exists; destroying it afterwards leaves the
       // link behind.
       t.galaxy->CreateProvidingTo(*t.home, *t.colony);
       sf::Scene::Destroy(&t.colony->Object());
     },
     "planet \"Home\" provides to a planet that is gone"},
    {"SettlingTargetThatIsGone",
     [](GalaxyInvariants &t) {
       // No mission and no ships, so the settling target is the only thing left pointing at the
       // destroyed colony.
       t.StartMission({}, false);
       sf::Scene::Destroy(&t.colony->Object());
     },
     "the alien settling target is a planet that is gone"},
    {"MissionPlanetThatIsGone",
     [](GalaxyInvariants &t) {
       // Destroys home, the mission's goal, while the colony stays as a valid settling target.
       t.StartMission({}, true);
       sf::Scene::Destroy(&t.home->Object());
     },
     "the alien attack mission is a planet that is gone"},
    {"MissionWarshipThatIsGone",
     [](GalaxyInvariants &t) {
       t.StartMission({t.raider}, true);
       sf::Scene::Destroy(&t.raider->Object());
     },
     "the alien attack mission holds a warship that is gone"},
    // Init takes only the alien's own ships, so the ship changes sides after joining.
    {"MissionWarshipOfThePlayer",
     [](GalaxyInvariants &t) {
       t.StartMission({t.raider}, true);
       t.raider->SetOwner(Owner::Player);
     },
     "holds the player's warship"},
};

INSTANTIATE_TEST_SUITE_P(Galaxy, EachBrokenInvariant, ::testing::ValuesIn(brokenCases),
                         [](const auto &info) { return std::string(info.param.what); });

} // namespace
