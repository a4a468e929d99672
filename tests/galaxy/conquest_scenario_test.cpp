// Taking a planet through the screen's taps: the shots that follow the one that took its health
// to 0, before its explosion has played, change nothing, so it changes sides exactly once.
#include <gtest/gtest.h>

#include <algorithm>

#include "galaxy/screen_fixture.h"
#include "world/warships_manager.h"

namespace {

class Conquest : public GalaxyScreenFixture {
protected:
  Warship &BomberNear(const std::string &planet, const sf::Vec2 offset) {
    Warship &bomber = Galaxy()->warshipsManager->CreateWarship(Owner::Player, WarshipType::Bomber, "");
    bomber.SetPosition(At(PlanetNamed(planet).Object()) + offset);
    return bomber;
  }

  static long LinesSaying(const std::string &text) {
    const auto &lines = sf::Log::Lines();
    return std::count_if(lines.begin(), lines.end(), [&text](const sf::Log::Line &line) { return line.text == text; });
  }
};

TEST_F(Conquest, FollowUpShotsAtAPlanetAwaitingItsExplosionDoNotHandItBack) {
  PlanetNamed(AlienPlanet).SetHealth(1);
  const std::vector<sf::Vec2> offsets{{-250.0f, -100.0f}, {-250.0f, 100.0f}, {-100.0f, -250.0f}};
  std::vector<std::string> bombers;
  for (const sf::Vec2 offset : offsets) {
    bombers.push_back(BomberNear(AlienPlanet, offset).Object().Name());
  }
  sf::Log::Clear();
  // Each bomber fires as fast as a player taps: select it, tap the planet, tap Attack.
  for (const std::string &bomber : bombers) {
    TapShip(bomber);
    TapPlanet(AlienPlanet);
    if (!PopupsOf("Attack").empty()) {
      TapOnlyPopup("Attack");
    }
    EXPECT_EQ(PlanetNamed(AlienPlanet).Health(), 0) << bomber;
  }
  backend.Advance(5.0f);

  const Planet &taken = PlanetNamed(AlienPlanet);
  EXPECT_EQ(taken.Owner(), Owner::Player);
  EXPECT_EQ(taken.Health(), 100);
  EXPECT_EQ(LinesSaying(std::string("AI: Remove planet ") + AlienPlanet), 1);
  EXPECT_EQ(LinesSaying(std::string("AI: Add planet ") + AlienPlanet), 0);
}

} // namespace
