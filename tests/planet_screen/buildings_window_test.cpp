// The building window on the planet screen: its rows for each building and planet state, the
// icon row, and what each button does, with its sound.
#include <gtest/gtest.h>

#include <algorithm>

#include "planet_screen_fixture.h"
#include "platform/log.h"
#include "presentation/drawing_helper.h"
#include "world/picture_names.h"

#if __has_include("world/cargo_manager.h")
#include "world/cargo_manager.h"
// The tests that need this header are compiled only where it exists; elsewhere they are left out
// and the rest of the file still builds.
#define STARFOLD_TEST_HAS_CARGO 1
#endif
#if __has_include("world/space_probe.h")
#include "world/space_probe.h"
#define STARFOLD_TEST_HAS_SPACE_PROBE 1
#endif

namespace {

using BuildingsWindow = PlanetScreenFixture;

// The button does not launch anything itself. It notes the planet in the galaxy as the one
// launching, sets the message to show there, and leaves the planet screen; the launch is completed
// on the map.
TEST_F(BuildingsWindow, CommandCenterOffersTheProbeLaunchAndHandsItToTheGalaxy) {
  Planet &home = AddHome();
  Open(home);
  EXPECT_EQ(TextAt("/PlanetCanvas/Buildings/Window/Title"), "Command Center");
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 1u) << "a habitable planet with nothing producing has only the probe row";
  EXPECT_EQ(rows[0].description, "Launch space probe to explore galaxy");
  EXPECT_TRUE(rows[0].positive);
  EXPECT_EQ(rows[0].button, "Launch");
  EXPECT_EQ(rows[0].costs, std::vector<std::string>{Cost(ResourceType::Aluminum, 15)});

  AudioRecorder sounds;
  TapRowButton("Launch space probe to explore galaxy");
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->buttonClickShort});
  EXPECT_EQ(galaxy->ProbeLaunchingPlanet(), &home);
  EXPECT_EQ(galaxy->MessageToDisplay(), MessageID::LaunchSpaceProbe);
  EXPECT_EQ(galaxy->ActivePlanet(), nullptr);
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
  EXPECT_EQ(home.Resources().Inventory()[0], 400) << "the probe is paid when it is launched on the map";
}

TEST_F(BuildingsWindow, RefusalsShowTheirReasonWithoutAButton) {
  // This planet falls short in two ways: 5 aluminum is below the probe's 15, and the type rules
  // out some of the buildings. The cases below show which reason is given for each.
  Planet &home = AddHome("Home", {5, 0, 0, 0, 0}, PlanetType::Uninhabitable);
  Open(home);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0].description, "Not enough resources to launch space probe");
  EXPECT_FALSE(Rows()[0].positive);
  EXPECT_EQ(Rows()[0].button, "");
  EXPECT_EQ(Rows()[0].costs, std::vector<std::string>{Cost(ResourceType::Aluminum, 15)});

  struct Case {
    BuildingType type;
    std::vector<std::string> descriptions;
  };
  // Where both reasons apply, the planet type comes first: a farm is refused for the type although
  // its price could not be paid either. Mine and warp station do not depend on the type, so they
  // name the resources.
  const Case cases[] = {
      {BuildingType::Mine, {"Not enough resources to build mine"}},
      {BuildingType::Farm, {"Farm can only be built in habitable planet"}},
      {BuildingType::Residence, {"Residence can only be built in habitable planet"}},
      {BuildingType::MilitaryBase, {"Military base can only be built in habitable planet"}},
      {BuildingType::WarpStation, {"Not enough resources to build warp station"}},
  };
  for (const Case &c : cases) {
    TapIcon(c.type);
    EXPECT_EQ(Descriptions(), c.descriptions) << Building::TypeToString(c.type);
    for (const Row &row : Rows()) {
      EXPECT_FALSE(row.positive);
      EXPECT_EQ(row.button, "");
    }
  }
  // The farm and residence say why without a price; the military base shows its price anyway.
  TapIcon(BuildingType::Farm);
  EXPECT_TRUE(Rows()[0].costs.empty());
  TapIcon(BuildingType::MilitaryBase);
  EXPECT_EQ(Rows()[0].costs.size(), 3u);
  // Looking through refused buildings costs nothing.
  EXPECT_EQ(home.Resources().Inventory()[0], 5);
}

#ifdef STARFOLD_TEST_HAS_SPACE_PROBE
// Beside the lacking-resources line the resource that is short shows in the warning colour.
TEST_F(BuildingsWindow, TheShortResourceIsMarkedBesideTheLackingLine) {
  // The probe costs 15 aluminum: 5 is short, exactly 15 is enough, and 400 is well above. The
  // middle case would catch a comparison that asks for more than the price.
  const struct {
    int aluminum;
    bool shortOf;
  } cases[] = {{5, true}, {15, false}, {400, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.aluminum);
    Planet &home = AddHome("Home" + std::to_string(c.aluminum), {c.aluminum, 0, 0, 0, 0}, PlanetType::Uninhabitable);
    Open(home);
    // The number beside the first cost of the first row, which is the probe's aluminum.
    const sf::SceneObject *count = sf::Scene::Find(std::string(ItemsPath) + "/Item0/Cost_0/Count");
    ASSERT_NE(count, nullptr);
    const BuildingsManager &manager = *sf::Scene::Find("/PlanetCanvas/Buildings")->Get<BuildingsManager>();
    const sf::Color shown = count->Get<sf::Label>()->color;
    // Compared both ways: the warning colour must show when the resource is short and must not
    // show otherwise.
    EXPECT_EQ(shown == manager.negativeTextColor, c.shortOf);
    EXPECT_EQ(Rows()[0].positive, !c.shortOf);
  }
}

TEST_F(BuildingsWindow, AProbeOutShowsItWasLaunchedWithNoCostOrButton) {
  Planet &home = AddHome();
  backend.RunFrames(1);
  SpaceProbe *probe = galaxy->CreateSpaceProbe(home, Owner::Player);
  ASSERT_NE(probe, nullptr);
  // Puts the command center into its launched state directly, without going through the button and
  // the map.
  home.GetCommandCenter().LaunchSpaceProbe(probe);
  Open(home);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0].description, "Space probe was launched");
  EXPECT_TRUE(Rows()[0].positive);
  EXPECT_EQ(Rows()[0].button, "");
  EXPECT_TRUE(Rows()[0].costs.empty());
}
#endif

TEST_F(BuildingsWindow, TerraformingChangesTheTypeTheIconsAndFadesTheOverlayIn) {
  // The stock follows the order aluminum, titanium, tritanium, deuterium, food. The 20 deuterium
  // are exactly the price of terraforming, so the bar shows 0 afterwards, and the 40 aluminum
  // still cover the probe, whose row stays.
  Planet &home = AddHome("Dune", {40, 0, 0, 20, 40}, PlanetType::Terraformable);
  Open(home);
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"Launch space probe to explore galaxy", "Terraforming planet"}));
  EXPECT_EQ(Rows()[1].button, "Confirm");
  EXPECT_EQ(Rows()[1].costs, (std::vector<std::string>{Cost(ResourceType::Deuterium, 20), Cost(ResourceType::Food, 20)}));
  EXPECT_EQ(IconPicture(BuildingType::Farm),
            PictureNames::PlanetScreenIcon(BuildingType::Farm, PlanetScreenIconState::Unavailable));
  EXPECT_EQ(IconPicture(BuildingType::Residence),
            PictureNames::PlanetScreenIcon(BuildingType::Residence, PlanetScreenIconState::Unavailable));
  EXPECT_EQ(TextAt("/PlanetCanvas/PlanetUI/PlanetType"), "Terraformable");
  // The pointer is used again after the tap, so redrawing the screen has to change this object and
  // not replace it.
  const sf::SceneObject *overlay = sf::Scene::Find("/PlanetCanvas/PlanetView/HabitableOverlay");
  EXPECT_FALSE(overlay->ActiveSelf());

  AudioRecorder sounds;
  TapRowButton("Terraforming planet");
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->terraforming});
  EXPECT_EQ(home.Type(), PlanetType::Habitable);
  // The row goes away once the planet is habitable, so terraforming cannot be paid for twice.
  EXPECT_EQ(Descriptions(), std::vector<std::string>{"Launch space probe to explore galaxy"});
  EXPECT_EQ(IconPicture(BuildingType::Farm),
            PictureNames::PlanetScreenIcon(BuildingType::Farm, PlanetScreenIconState::Available));
  EXPECT_EQ(IconPicture(BuildingType::Residence),
            PictureNames::PlanetScreenIcon(BuildingType::Residence, PlanetScreenIconState::Available));
  const sf::Label *typeLabel = sf::Scene::Find("/PlanetCanvas/PlanetUI/PlanetType")->Get<sf::Label>();
  EXPECT_EQ(typeLabel->text, "Habitable");
  EXPECT_EQ(typeLabel->color, DrawingHelper::PlanetTypeColors[static_cast<size_t>(PlanetType::Habitable)]);
  EXPECT_EQ(TextAt("/PlanetCanvas/Resources/Deuterium/Count"), "0");

  // The overlay fades in linearly over one second and then stays opaque.
  const sf::Image *image = overlay->Get<sf::Image>();
  EXPECT_TRUE(overlay->ActiveSelf());
  EXPECT_LT(image->color.a, 0.1f);
  // Half of the second gives an alpha of about 0.5. The tolerance leaves room for frame steps and
  // for frames already run since the tap.
  backend.Advance(0.5f);
  EXPECT_NEAR(image->color.a, 0.5f, 0.1f);
  EXPECT_TRUE(view->TerraformAnimationOn());
  // 0.5 and 0.6 seconds make 1.1, past the end of the fade, so the alpha has to stop at its
  // maximum instead of growing on.
  backend.Advance(0.6f);
  EXPECT_FLOAT_EQ(image->color.a, PlanetViewManager::MaxAlpha);
  EXPECT_FALSE(view->TerraformAnimationOn());
}

// The fade belongs to the moment of terraforming. A planet that is already habitable when the
// screen opens gets the overlay at full alpha without any time passing.
TEST_F(BuildingsWindow, AHabitablePlanetShowsItsOverlayAtOnce) {
  Planet &home = AddHome();
  Open(home);
  const sf::SceneObject *overlay = sf::Scene::Find("/PlanetCanvas/PlanetView/HabitableOverlay");
  EXPECT_TRUE(overlay->ActiveSelf());
  EXPECT_FLOAT_EQ(overlay->Get<sf::Image>()->color.a, 1.0f);
  EXPECT_EQ(overlay->Get<sf::Image>()->picture, PictureNames::Planet(home.SpriteIndex(), PlanetType::Habitable));
  // The picture underneath stays the terraformable one of the same sprite index, even for a
  // habitable planet; the habitable look comes from the overlay on top.
  EXPECT_EQ(sf::Scene::Find("/PlanetCanvas/PlanetView/Planet")->Get<sf::Image>()->picture,
            PictureNames::Planet(home.SpriteIndex(), PlanetType::Terraformable));
  EXPECT_EQ(TextAt("/PlanetCanvas/PlanetUI/PlanetName"), "Home");
}

#ifdef STARFOLD_TEST_HAS_CARGO
TEST_F(BuildingsWindow, ResourceBarShowsStocksAndWhatIsOnItsWay) {
  Planet &home = AddHome("Home", {7, 12, 0, 0, 3});
  Planet &mine = AddPlanet("Quarry", {1500.0f, 0.0f}, Owner::Player);
  Planet &farm = AddPlanet("Fields", {0.0f, 1500.0f}, Owner::Player);
  // The routes are set up once all three planets are in place and before any cargo is sent between
  // them.
  galaxy->cargos->Get<CargoManager>()->InitRoutes();
  galaxy->CreateCargo(mine, home, ResourceMap{{ResourceType::Titanium, 10}});
  galaxy->CreateCargo(farm, home, ResourceMap{{ResourceType::Titanium, 5}});
  Open(home);
  const char *names[] = {"Aluminum", "Titanium", "Tritanium", "Deuterium", "Food"};
  const char *counts[] = {"7", "12", "0", "0", "3"};
  // The two cargos come from different planets and are added up: 10 + 5 titanium gives "+15". A
  // resource with nothing on its way shows an empty text, not "+0", while an empty stock does show
  // "0".
  const char *increments[] = {"", "+15", "", "", ""};
  for (int i = 0; i < 5; ++i) {
    const std::string entry = std::string("/PlanetCanvas/Resources/") + names[i];
    EXPECT_EQ(TextAt(entry + "/Count"), counts[i]) << names[i];
    EXPECT_EQ(TextAt(entry + "/Increment"), increments[i]) << names[i];
  }
}
#endif

TEST_F(BuildingsWindow, ProvidingRowNeedsProductionAndASecondPlanet) {
  Planet &home = AddHome();
  // With a mine there is production, so the missing second planet is the only thing that keeps the
  // row away.
  home.SetIsBuilt(BuildingType::Mine, true);
  Open(home);
  EXPECT_EQ(Descriptions(), std::vector<std::string>{"Launch space probe to explore galaxy"})
      << "with one planet there is nowhere to provide to";
}

TEST_F(BuildingsWindow, ProvidingIsStartedOnTheMapAndCancelledInPlace) {
  Planet &home = AddHome();
  Planet &colony = AddPlanet("Colony", {1500.0f, 0.0f}, Owner::Player);
  home.SetIsBuilt(BuildingType::Farm, true);
  Open(home);
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Rows()[1].description, "Automatically send all resources to other planet");
  EXPECT_EQ(Rows()[1].button, "Confirm");
  EXPECT_TRUE(Rows()[1].costs.empty());

  AudioRecorder sounds;
  // As with the probe, the button only notes the planet and opens the map, where the receiver is
  // chosen.
  TapRowButton("Automatically send all resources to other planet");
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->ship});
  EXPECT_EQ(galaxy->ProvidingPlanet(), &home);
  EXPECT_EQ(galaxy->MessageToDisplay(), MessageID::ProvidingTo);
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");

  // Stands in for the choice on the map: the pending planet is cleared and the receiver is set
  // directly, then the screen is opened again to show the new state.
  galaxy->SetProvidingPlanet(nullptr);
  home.SetProvidingTo(&colony);
  Open(home);
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Rows()[1].description, "Providing all resources to Colony");
  EXPECT_EQ(Rows()[1].button, "Cancel");
  // Starts the recording afresh, so that the ship sound from the first tap is not in the next
  // list.
  sounds.Mark();
  TapRowButton("Providing all resources to Colony");
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->buttonClickLong});
  EXPECT_EQ(home.ProvidingTo(), nullptr);
  // Cancelling brings the offer back in the same row, and the planet screen stays open, unlike
  // when providing is started.
  EXPECT_EQ(Rows()[1].description, "Automatically send all resources to other planet");
  EXPECT_EQ(sf::Screens::Current(), "Planet");
}

// The package decides which rows there are: package 2 offers three ships and no upgrade, while
// package 3 adds the upgrade on top and two more ships at the end.
TEST_F(BuildingsWindow, MilitaryBaseListsTheWarshipsOfTheGalaxysPackage) {
  struct Case {
    int package;
    std::vector<std::string> descriptions;
  };
  const Case cases[] = {
      {2, {"Make fighter", "Make assault ship", "Make destroyer"}},
      {3,
       {"Upgrade military base", "Make fighter", "Make assault ship", "Make destroyer", "Make bomber",
        "Make support ship"}},
  };
  for (const Case &c : cases) {
    galaxy->SetPackage(c.package);
    Planet &home = AddHome("Base" + std::to_string(c.package));
    for (const BuildingType type : {BuildingType::Residence, BuildingType::MilitaryBase}) {
      home.SetIsBuilt(type, true);
    }
    // Supply for every ship type.
    for (int i = 0; i < 2; ++i) {
      // Both cases add to the same galaxy, so the package number is part of each name to keep the
      // planets apart.
      AddPlanet("Camp" + std::to_string(c.package) + "_" + std::to_string(i), {3000.0f + 800.0f * i, 0.0f},
                Owner::Player, {BuildingType::Residence});
    }
    Open(home);
    TapIcon(BuildingType::MilitaryBase);
    EXPECT_EQ(Descriptions(), c.descriptions) << "package " << c.package;
    const std::vector<Row> rows = Rows();
    // Looked up by its text because its place depends on the package: row 0 in package 2, and row
    // 1 in package 3, below the upgrade. The check that follows has to come before the iterator is
    // used.
    const auto fighter = std::find_if(rows.begin(), rows.end(), [](const Row &row) { return row.description == "Make fighter"; });
    ASSERT_NE(fighter, rows.end());
    EXPECT_EQ(fighter->button, "Make");
    EXPECT_EQ(fighter->supplyUse, "1");
    EXPECT_EQ(fighter->costs, (std::vector<std::string>{Cost(ResourceType::Aluminum, 30), Cost(ResourceType::Titanium, 10)}));
    // The list fits the rows in use and starts at its top.
    EXPECT_FLOAT_EQ(manager->scrollView->contentHeight, static_cast<float>(rows.size()) * manager->itemHeight);
    // A list left scrolled down from an earlier, longer content would hide its first rows.
    EXPECT_FLOAT_EQ(manager->scrollView->scroll, 0.0f);
  }
}

TEST_F(BuildingsWindow, TooLittleSupplyShowsTheShipsSupplyUseInsteadOfItsCost) {
  galaxy->SetPackage(1);
  Planet &home = AddHome();
  // Only the base is built. Without a residence there is too little supply even for a fighter,
  // although the stock would pay for it.
  home.SetIsBuilt(BuildingType::MilitaryBase, true);
  Open(home);
  TapIcon(BuildingType::MilitaryBase);
  const std::vector<Row> rows = Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].description, "Not enough supplies to make fighter");
  EXPECT_FALSE(rows[0].positive);
  // In this refusal the number appears in the supplyProduction field, not in supplyUse, where a
  // row that can be made has it.
  EXPECT_EQ(rows[0].supplyProduction, "1");
  EXPECT_TRUE(rows[0].costs.empty());
  EXPECT_EQ(rows[0].button, "");
}

TEST_F(BuildingsWindow, LockedIconsIgnoreTouchesAndTheSelectedIconIsSilent) {
  Planet &home = AddHome();
  home.Buildings(BuildingType::WarpStation).SetIsUnlocked(false);
  Open(home);
  EXPECT_EQ(IconPicture(BuildingType::WarpStation),
            PictureNames::PlanetScreenIcon(BuildingType::WarpStation, PlanetScreenIconState::Locked));
  AudioRecorder sounds;
  // Two taps that must do nothing: the first icon is locked, and the second belongs to the
  // building already shown, since the window opens on the command center. Neither may make a sound
  // or change the window.
  TapIcon(BuildingType::WarpStation);
  TapIcon(BuildingType::CommandCenter);
  EXPECT_TRUE(sounds.UI().empty());
  EXPECT_EQ(manager->ActiveBuildingType(), BuildingType::CommandCenter);
  EXPECT_EQ(TextAt("/PlanetCanvas/Buildings/Window/Title"), "Command Center");

  TapIcon(BuildingType::Mine);
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->buttonClickLong});
  EXPECT_EQ(manager->ActiveBuildingType(), BuildingType::Mine);
  EXPECT_EQ(manager->buildingWindow->picture, PictureNames::BuildingWindow(BuildingType::Mine));
}

TEST_F(BuildingsWindow, AnUpgradedMineShowsOneRowAndItsUpgradedLook) {
  Planet &home = AddHome();
  home.SetIsBuilt(BuildingType::Mine, true);
  home.UpgradeMine();
  // An upgrade that did not take place would make all the checks below meaningless, so the test
  // stops here.
  ASSERT_TRUE(home.GetMine().Upgraded());
  Open(home);
  TapIcon(BuildingType::Mine);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0].description, "The production of resources in each turn");
  EXPECT_EQ(Rows()[0].button, "");
  // This row uses its cost fields for what the mine yields, one entry for each resource it
  // produces, so nothing is paid here.
  EXPECT_EQ(Rows()[0].costs.size(), home.Resources().GetMineYields().Size());
  EXPECT_EQ(IconPicture(BuildingType::Mine),
            PictureNames::PlanetScreenIcon(BuildingType::Mine, PlanetScreenIconState::Upgraded));
  // The plain and the upgraded mine are two objects in the scene, and exactly one of them may be
  // active.
  EXPECT_TRUE(sf::Scene::Find("/PlanetCanvas/PlanetView/Mine Upgraded")->ActiveSelf());
  EXPECT_FALSE(sf::Scene::Find("/PlanetCanvas/PlanetView/Mine")->ActiveSelf());
}

TEST_F(BuildingsWindow, UpgradingTheMinePaysAndRedrawsInPlace) {
  Planet &home = AddHome();
  home.SetIsBuilt(BuildingType::Mine, true);
  Open(home);
  TapIcon(BuildingType::Mine);
  EXPECT_EQ(Descriptions(),
            (std::vector<std::string>{"The production of resources in each turn", "Upgrade mine"}));
  EXPECT_TRUE(sf::Scene::Find("/PlanetCanvas/PlanetView/Mine")->ActiveSelf());
  AudioRecorder sounds;
  TapRowButton("Upgrade mine");
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->upgrade});
  EXPECT_TRUE(home.GetMine().Upgraded());
  // The upgrade takes 20 aluminum: 400 - 20 = 380. The resource bar has to follow at once, without
  // the screen being opened again.
  EXPECT_EQ(home.Resources().Inventory()[0], 380);
  EXPECT_EQ(TextAt("/PlanetCanvas/Resources/Aluminum/Count"), "380");
  EXPECT_EQ(Descriptions(), std::vector<std::string>{"The production of resources in each turn"});
  EXPECT_TRUE(sf::Scene::Find("/PlanetCanvas/PlanetView/Mine Upgraded")->ActiveSelf());
  EXPECT_FALSE(sf::Scene::Find("/PlanetCanvas/PlanetView/Mine")->ActiveSelf());
  EXPECT_EQ(IconPicture(BuildingType::Mine),
            PictureNames::PlanetScreenIcon(BuildingType::Mine, PlanetScreenIconState::Upgraded));
}

TEST_F(BuildingsWindow, WarpStationIsPlacedOnTheMap) {
  Planet &home = AddHome();
  Open(home);
  TapIcon(BuildingType::WarpStation);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0].description, "Build warp station");
  EXPECT_EQ(Rows()[0].costs.size(), 3u);
  AudioRecorder sounds;
  TapRowButton("Build warp station");
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->buttonClickShort});
  EXPECT_EQ(galaxy->WarpStationPlanet(), &home);
  EXPECT_EQ(galaxy->MessageToDisplay(), MessageID::WarpStationSetup);
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
  EXPECT_EQ(home.Resources().Inventory()[0], 400) << "the station is paid when its destination is placed";

  home.SetIsBuilt(BuildingType::WarpStation, true);
  // Clears what the first tap left behind. Otherwise the last check would pass even if "Move
  // destination" did nothing.
  galaxy->SetWarpStationPlanet(nullptr);
  Open(home);
  TapIcon(BuildingType::WarpStation);
  EXPECT_EQ(Descriptions(), std::vector<std::string>{"Move destination"});
  TapRowButton("Move destination");
  EXPECT_EQ(galaxy->WarpStationPlanet(), &home);
}

TEST_F(BuildingsWindow, BackControlReturnsToTheGalaxy) {
  Planet &home = AddHome();
  Open(home);
  AudioRecorder sounds;
  TapObject(sf::Scene::Find("/PlanetCanvas/PlanetUI/Back"));
  EXPECT_EQ(sounds.UI(), std::vector<std::string>{AudioManager::Instance()->buttonClickShort});
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
  EXPECT_EQ(galaxy->ActivePlanet(), nullptr);
  // Leaving takes the canvas out of the scene altogether instead of hiding it.
  EXPECT_EQ(sf::Scene::Find("/PlanetCanvas"), nullptr);
}

TEST_F(BuildingsWindow, HomeBuildsItsEconomyAndMakesAFighterBesideIt) {
  Planet &home = AddHome();
  Open(home);
  AudioRecorder sounds;
  // The order matters: the residence supplies the fighter, and the base comes last so that its
  // window is still open when the fighter is made. From 400 of each, aluminum falls by 85 to 315,
  // titanium by 40 to 360 and food by 40 to 360.
  const struct {
    BuildingType type;
    const char *row;
  } steps[] = {{BuildingType::Mine, "Build mine to gain resources"},
               {BuildingType::Farm, "Build farm to gain foods"},
               {BuildingType::Residence, "Build residence"},
               {BuildingType::MilitaryBase, "Build military base to make warships"}};
  for (const auto &step : steps) {
    TapIcon(step.type);
    TapRowButton(step.row);
    EXPECT_TRUE(home.GetIsBuilt(step.type)) << step.row;
    // The building's object in the planet view bears the name TypeToString gives, so the two have
    // to stay in step.
    EXPECT_TRUE(sf::Scene::Find("/PlanetCanvas/PlanetView/" + Building::TypeToString(step.type))->ActiveSelf());
  }
  const std::vector<Row> baseRows = Rows();
  ASSERT_GE(baseRows.size(), 2u);
  EXPECT_EQ(baseRows[1].description, "Make fighter") << "below the base's upgrade";
  EXPECT_EQ(baseRows[1].supplyUse, "1");
  TapRowButton("Make fighter");
  const std::string build = AudioManager::Instance()->build;
  const std::string click = AudioManager::Instance()->buttonClickLong;
  // Each of the four steps gives a click for the icon and a build sound for the row, and the
  // fighter adds one more: nine in all. The first click is heard because the mine is not the
  // building selected at the start.
  EXPECT_EQ(sounds.UI(), (std::vector<std::string>{click, build, click, build, click, build, click, build,
                                                   AudioManager::Instance()->makeWarship}));
  // Mine 10, farm 15, residence 10 + 20 food, base 20 + 30 titanium + 20 food, fighter 30 + 10 titanium.
  EXPECT_EQ(home.Resources().Inventory(), (ResourceArray{315, 360, 400, 400, 360}));
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");

  galaxy->Object().SetActive(true);
  // The new warship is looked for only after the galaxy is active again and has run some frames.
  backend.RunFrames(2);
  const std::vector<Warship *> warships = galaxy->Warships();
  ASSERT_EQ(warships.size(), 1u);
  EXPECT_EQ(warships[0]->Owner(), Owner::Player);
  EXPECT_EQ(warships[0]->Type(), WarshipType::Fighter);
  const float distance = sf::Vec2::Distance(warships[0]->Object().Position().XY(), home.Object().Position().XY());
  // The fighter appears beside the planet, neither on top of it nor far away: between one and
  // three planet sizes from its center. The factor 0.99 allows for rounding when it is placed at
  // exactly one size.
  EXPECT_GE(distance, Planet::Size * 0.99f);
  EXPECT_LE(distance, Planet::Size * 3.0f);
}

} // namespace
