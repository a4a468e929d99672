#pragma once
// The galaxy fixture with the planet screen: opens a planet as the planet window does, reads the
// building window's rows back and taps its controls through the headless input.
#include <cmath>
#include <string>
#include <vector>

#include "galaxy/galaxy_fixture.h"
#include "planet_screen/buildings_manager.h"
#include "planet_screen/planet_screen.h"
#include "planet_screen/planet_view_manager.h"
#include "platform/screens.h"
#include "platform/ui.h"
#include "presentation/audio_manager.h"
#include "support/audio_recorder.h"
#include "world/picture_names.h"

// What one shown row of the list displays.
struct Row {
  std::string description;
  bool positive = true;
  std::string button; // empty when the row has no button
  std::vector<std::string> costs;
  std::string supplyUse;
  std::string supplyProduction;
};

class PlanetScreenFixture : public GalaxyFixture {
protected:
  static constexpr const char *ItemsPath = "/PlanetCanvas/Buildings/Window/List/Content";

  void SetUp() override {
    GalaxyFixture::SetUp();
    // A galaxy where everything can be built, unless a test picks another package first.
    galaxy->SetPackage(3);
    AudioManager::AddToScreen();
    sf::Screens::Register("Planet", BuildPlanetScreen);
    // The galaxy stays in memory across the switch, so its screen has nothing to build here.
    sf::Screens::Register("Galaxy", [] {});
  }

  // Rich enough for every building and a few warships.
  static ResourceArray Plenty() { return {400, 400, 400, 400, 400}; }

  Planet &AddHome(const std::string &name = "Home", const ResourceArray inventory = Plenty(),
                  const PlanetType type = PlanetType::Habitable) {
    PlanetData data;
    data.name = name;
    data.position = {0.0f, 0.0f};
    data.type = type;
    data.owner = Owner::Player;
    data.inventory = inventory;
    data.yields = {3, 2, 1, 0, 4};
    data.defaultYields = data.yields;
    // What the galaxy's package unlocks, as the loader gives it: set the package first.
    data.buildingsUnlocked = Building::UnlockedByPackage(galaxy->Package());
    data.buildings[ToIndex(BuildingType::CommandCenter)] = true;
    data.isMilitaryBaseUpgradable = Building::IsMilitaryBaseUpgradeUnlockedByPackage(galaxy->Package());
    return Planet::Create(*galaxy->planets, data);
  }

  // As the planet window does: the galaxy hides and the planet screen loads.
  void Open(Planet &planet) {
    backend.RunFrames(1);
    galaxy->SetActivePlanet(&planet);
    galaxy->Object().SetActive(false);
    sf::Screens::Load("Planet");
    backend.RunFrames(2);
    ASSERT_EQ(sf::Screens::Current(), "Planet");
    manager = sf::Scene::Find("/PlanetCanvas/Buildings")->Get<BuildingsManager>();
    view = sf::Scene::Find("/PlanetCanvas/PlanetView")->Get<PlanetViewManager>();
  }

  static std::string Text(const sf::SceneObject *object) {
    const sf::Label *label = object != nullptr ? object->Get<sf::Label>() : nullptr;
    return label != nullptr ? label->text : "<none>";
  }
  static std::string TextAt(const std::string &path) { return Text(sf::Scene::Find(path)); }

  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    for (const sf::SceneObject *item : sf::Scene::Find(ItemsPath)->Children()) {
      if (!item->ActiveSelf()) {
        continue;
      }
      Row row;
      const sf::SceneObject *description = item->Find("Description");
      row.description = Text(description);
      row.positive = description->Get<sf::Label>()->color == manager->positiveTextColor;
      if (const sf::SceneObject *button = item->Find("Button"); button->ActiveSelf()) {
        row.button = Text(button->Find("Text"));
      }
      for (int k = 0; k < 5; ++k) {
        if (const sf::SceneObject *cost = item->Find("Cost_" + std::to_string(k)); cost->ActiveSelf()) {
          row.costs.push_back(cost->Get<sf::Image>()->picture + "=" + Text(cost->Find("Count")));
        }
      }
      if (const sf::SceneObject *use = item->Find("SupplyUse"); use->ActiveSelf()) {
        row.supplyUse = Text(use->Find("Count"));
      }
      if (const sf::SceneObject *production = item->Find("SupplyProduction"); production->ActiveSelf()) {
        row.supplyProduction = Text(production->Find("Count"));
      }
      rows.push_back(row);
    }
    return rows;
  }

  std::vector<std::string> Descriptions() const {
    std::vector<std::string> texts;
    for (const Row &row : Rows()) {
      texts.push_back(row.description);
    }
    return texts;
  }

  static std::string Cost(const ResourceType type, const int amount) {
    return PictureNames::ResourceIcon(type) + "=" + std::to_string(amount);
  }

  void TapObject(const sf::SceneObject *object) {
    ASSERT_NE(object, nullptr);
    const sf::Rect rect = object->Get<sf::RectTransform>()->WorldRect();
    backend.Tap({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
    backend.RunFrames(1);
  }
  void TapIcon(const BuildingType type) { TapObject(manager->buildingIcons[static_cast<size_t>(ToIndex(type))]); }
  // The button of the shown row with this description.
  void TapRowButton(const std::string &description) {
    for (const sf::SceneObject *item : sf::Scene::Find(ItemsPath)->Children()) {
      if (item->ActiveSelf() && Text(item->Find("Description")) == description) {
        // Rows further down are scrolled into view first, as a player would.
        sf::ScrollView &list = *manager->scrollView;
        list.ScrollBy(std::abs(item->LocalPosition().y) - list.scroll, list.ViewHeight());
        TapObject(item->Find("Button"));
        return;
      }
    }
    FAIL() << "no row \"" << description << "\"";
  }

  std::string IconPicture(const BuildingType type) const {
    return manager->buildingIcons[static_cast<size_t>(ToIndex(type))]->Find("Icon")->Get<sf::Image>()->picture;
  }

  BuildingsManager *manager = nullptr;
  PlanetViewManager *view = nullptr;
};
