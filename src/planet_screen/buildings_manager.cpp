/*
 * Fills the building window from the state of the active planet and carries out what its buttons
 * ask for. A redraw goes through UpdateBuildingUI, which switches off the fixed pool of rows, lets
 * the Setup method of the chosen building claim rows from the top and then fits the scroll area to
 * them. A row's button is given its action only when the planet can pay, so anything that changes
 * the planet has to redraw. Actions that finish here change the planet and refresh the views;
 * those continued on the galaxy screen leave a planet and a message in GalaxyManager and load that
 * screen.
 */
#include "planet_screen/buildings_manager.h"

#include <algorithm>
#include <cmath>

#include "galaxy/galaxy_manager.h"
#include "persistence/galaxy_load_info.h"
#include "planet_screen/planet_view_manager.h"
#include "planet_screen/resources_ui_manager.h"
#include "platform/log.h"
#include "platform/screens.h"
#include "presentation/audio_manager.h"
#include "presentation/drawing_helper.h"
#include "presentation/ui_factory.h"
#include "world/planet.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {
AudioManager *Audio() { return AudioManager::Instance(); }
} // namespace

// Null both when there is no galaxy and when no planet is active, so callers need a single test.
// The planet is looked up at each call and never kept, because ToGalaxyScene clears it.
Planet *BuildingsManager::ActivePlanet() {
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  return galaxy != nullptr ? galaxy->ActivePlanet() : nullptr;
}

void BuildingsManager::Start() {
  for (int i = 0; i < BuildingTypeCount; ++i) {
    SetBuildingIcon(static_cast<BuildingType>(i));
  }
  // The type is the default or the one given to ShowOnStart. SelectActiveBuilding would not do
  // here: it returns early for the type already stored and would leave the window unfilled.
  UpdateBuildingUI(activeBuildingType);
}

// --- Icons.

sf::Image *BuildingsManager::IconImage(sf::SceneObject &icon) {
  // The child's image is preferred; the object's own serves when there is no such child or the
  // child carries no image. The result can still be null.
  if (sf::SceneObject *inner = icon.Find("Icon")) {
    if (sf::Image *image = inner->Get<sf::Image>()) {
      return image;
    }
  }
  return icon.Get<sf::Image>();
}

// The tests run from the strongest state to the weakest, and the first that holds decides: locked,
// then unavailable, then upgraded, then available. The returned reference points into this
// object's arrays, so it is good only as long as they are unchanged.
const std::string &BuildingsManager::IconPicture(const Planet &planet, const BuildingType type) const {
  const Building &building = planet.Buildings(type);
  const size_t index = static_cast<size_t>(ToIndex(type));
  if (!building.IsUnlocked()) {
    return buildingLockedIcons[index];
  }
  // Either obstacle is enough for a building not yet standing. The IsBuilt test keeps a standing
  // mine from turning unavailable merely because the stock has dropped below the price of a mine.
  if (!building.IsBuilt() && (!planet.IsBuildable(type) || !planet.HasEnoughCost(type))) {
    return buildingUnavailableIcons[index];
  }
  // The cast gives null for a building that is not Upgradable; once built, such a building keeps
  // the available picture.
  const auto *upgradable = dynamic_cast<const Upgradable *>(&building);
  if (building.IsBuilt() && upgradable != nullptr && upgradable->Upgraded()) {
    return buildingUpgradedIcons[index];
  }
  return buildingAvailableIcons[index];
}

void BuildingsManager::SetBuildingIcons() {
  for (int i = 0; i < BuildingTypeCount; ++i) {
    SetBuildingIcon(static_cast<BuildingType>(i));
  }
}

void BuildingsManager::SetBuildingIcon(const BuildingType type) {
  const Planet *planet = ActivePlanet();
  sf::SceneObject *icon = buildingIcons[static_cast<size_t>(ToIndex(type))];
  if (planet == nullptr || icon == nullptr) {
    return;
  }
  if (sf::Image *image = IconImage(*icon)) {
    image->picture = IconPicture(*planet, type);
  }
  sf::Button *button = icon->Get<sf::Button>();
  if (button == nullptr) {
    return;
  }
  // Icons are refreshed many times, so the old action has to go first, or one press would run
  // SelectActiveBuilding once per refresh. A locked building is left with no action and its icon
  // does nothing when pressed.
  button->RemoveAllActions();
  if (planet->Buildings(type).IsUnlocked()) {
    button->AddAction([this, type] { SelectActiveBuilding(type); });
  }
}

void BuildingsManager::SelectActiveBuilding(const BuildingType type) {
  // Pressing the icon of the building already shown causes no sound, no redraw and no jump of the
  // list back to the top.
  if (type == activeBuildingType) {
    return;
  }
  if (AudioManager *audio = Audio()) {
    audio->PlayButtonClickLong();
  }
  UpdateBuildingUI(type);
  // UpdateBuildingUI works from its argument and does not touch this field, so the selection has
  // to be stored here.
  activeBuildingType = type;
}

// --- The list.

void BuildingsManager::UpdateBuildingUI(const BuildingType type) {
  if (buildingWindow != nullptr) {
    buildingWindow->picture = buildingWindowSprites[static_cast<size_t>(ToIndex(type))];
  }
  if (buildingName != nullptr) {
    buildingName->text = Building::TypeToString(type);
  }
  // All rows return to the pool before any is claimed; otherwise the new rows would be added below
  // those of the previous building until the pool ran out. Without an active planet the list
  // simply stays empty.
  DeactivateAllItems();
  if (Planet *planet = ActivePlanet()) {
    switch (type) {
    case BuildingType::CommandCenter:
      SetupCommandCenterUI(*planet);
      break;
    case BuildingType::Mine:
      SetupMineUI(*planet);
      break;
    case BuildingType::Farm:
      SetupFarmUI(*planet);
      break;
    case BuildingType::Residence:
      SetupResidenceUI(*planet);
      break;
    case BuildingType::MilitaryBase:
      SetupMilitaryBaseUI(*planet);
      break;
    // The warp station has no case of its own and lands here, as would any type added without one.
    default:
      SetupWarpStationUI(*planet);
      break;
    }
  }
  // Has to follow the Setup method, since the height depends on the last row it claimed.
  FitItems();
}

void BuildingsManager::DeactivateAllItems() {
  for (sf::SceneObject *item : buildingWindowItems) {
    item->SetActive(false);
    // The parts are hidden along with the row, because a Setup method switches on only what it
    // needs. A button left showing would still hold the action of the building shown before. The
    // description needs no hiding, as each claimed row writes its own.
    UIFactory::SetShown(item->Find(ButtonName), false);
    for (int k = 0; k < MaxCostFigures; ++k) {
      UIFactory::SetShown(item->Find(CostPrefix + std::to_string(k)), false);
    }
    UIFactory::SetShown(item->Find(SupplyUseName), false);
    UIFactory::SetShown(item->Find(SupplyProductionName), false);
  }
}

// Claims the first row that is off by switching it on, so rows appear in the order they are asked
// for. The active flag is the only record of a claim. Null means the pool is used up, and the
// callers then stop adding rows.
sf::SceneObject *BuildingsManager::GetNextAvailableItem() {
  for (sf::SceneObject *item : buildingWindowItems) {
    if (!item->ActiveSelf()) {
      item->SetActive(true);
      return item;
    }
  }
  sf::Log::Info("No available item to display message.");
  return nullptr;
}

void BuildingsManager::FitItems() {
  if (itemsObject == nullptr || buildingWindowItems.empty()) {
    return;
  }
  // The front row stands in when none is active, so the list keeps the height of at least one row.
  // The loop relies on the items being ordered top to bottom.
  const sf::SceneObject *last = buildingWindowItems.front();
  for (const sf::SceneObject *item : buildingWindowItems) {
    if (item->ActiveSelf()) {
      last = item;
    }
  }
  // The row's offset counts by its size, whatever its sign, and one row height is added for the
  // row itself: a last row at y -400 with an itemHeight of 200 gives 400 + 200 = 600.
  const float height = std::abs(last->LocalPosition().y) + itemHeight;
  if (auto *rect = itemsObject->Get<sf::RectTransform>()) {
    rect->size.y = height;
  }
  if (scrollView != nullptr) {
    scrollView->contentHeight = height;
    scrollView->ScrollToTop();
  }
}

sf::Label *BuildingsManager::GetDescription(const sf::SceneObject &item) {
  return UIFactory::LabelOf(item.Find(DescriptionName));
}

// Null when the row has no such child or the child has no button; SetButton accepts that, so the
// result can be passed straight on.
sf::Button *BuildingsManager::GetButton(const sf::SceneObject &item) {
  const sf::SceneObject *button = item.Find(ButtonName);
  return button != nullptr ? button->Get<sf::Button>() : nullptr;
}

void BuildingsManager::SetDescription(sf::Label *description, const std::string &text, const bool isPosivite) const {
  // Takes the result of GetDescription unchecked, so a row without a label is skipped quietly.
  if (description == nullptr) {
    return;
  }
  description->text = text;
  description->color = isPosivite ? positiveTextColor : negativeTextColor;
}

void BuildingsManager::SetButton(sf::Button *button, const std::string &text, std::function<void()> call) {
  if (button == nullptr) {
    return;
  }
  // DeactivateAllItems hid the button, so a row for which this is never called stays without one.
  button->Object().SetActive(true);
  UIFactory::SetText(button->Object().Find(ButtonTextName), text);
  // Rows are shared by all buildings. Without this, a button that once said "Launch" would also
  // launch a probe when pressed as "Build".
  button->RemoveAllActions();
  button->AddAction(std::move(call));
}

void BuildingsManager::SetupCostUI(const ResourceMap &cost, sf::SceneObject &item, const ResourceArray *stock) const {
  // Entries take the figures Cost_0, Cost_1 and so on in the order the map yields them. Figures
  // beyond the last entry stay hidden, as DeactivateAllItems left them.
  int k = 0;
  for (const auto &[resource, amount] : cost) {
    sf::SceneObject *figure = item.Find(CostPrefix + std::to_string(k));
    ++k;
    if (figure == nullptr) {
      // A cost holds at most the five kinds; there is no figure for more.
      break;
    }
    figure->SetActive(true);
    if (sf::Image *image = figure->Get<sf::Image>()) {
      image->picture = resourceIcons[static_cast<size_t>(ToIndex(resource))];
    }
    sf::SceneObject *count = figure->Find(CountName);
    UIFactory::SetText(count, std::to_string(amount));
    // A resource the planet is short of is named by its figure in the warning colour.
    if (sf::Label *label = UIFactory::LabelOf(count)) {
      // Having exactly the amount is enough: for a cost of 50, a stock of 50 keeps the normal
      // colour and 49 gets the warning one. Without a stock, as for the yields of a mine, nothing
      // counts as short. The colour is set either way because the figure may still carry the
      // warning from an earlier use.
      const bool shortOf = stock != nullptr && (*stock)[static_cast<size_t>(ToIndex(resource))] < amount;
      label->color = shortOf ? negativeTextColor : UIFactory::TextColor;
    }
  }
}

void BuildingsManager::SetupSupplyUseUI(const int supply, sf::SceneObject &item) {
  sf::SceneObject *figure = item.Find(SupplyUseName);
  if (figure != nullptr) {
    UIFactory::SetText(figure->Find(CountName), std::to_string(supply));
    figure->SetActive(true);
  }
}

void BuildingsManager::SetupSupplyProductionUI(const int supply, sf::SceneObject &item) {
  sf::SceneObject *figure = item.Find(SupplyProductionName);
  if (figure != nullptr) {
    UIFactory::SetText(figure->Find(CountName), std::to_string(supply));
    figure->SetActive(true);
  }
}

// --- Rows.

void BuildingsManager::SetupCommandCenterUI(Planet &planet) {
  // Makes up to three rows: the probe always, terraforming by planet type, and providing when
  // there is something to give and somewhere to send it.
  const CommandCenter &cc = planet.GetCommandCenter();
  sf::SceneObject *item = GetNextAvailableItem();
  if (item == nullptr) {
    return;
  }
  // As long as the command center has a probe the row only reports it, with neither cost nor
  // button, so a second one can't be launched from here.
  if (cc.Probe() == nullptr) {
    SetupCostUI(cc.SpaceProbeLaunchCost(), *item, &planet.Resources().Inventory());
    if (planet.Resources().HasEnoughCost(cc.SpaceProbeLaunchCost())) {
      SetDescription(GetDescription(*item), "Launch space probe to explore galaxy", true);
      SetButton(GetButton(*item), "Launch", [this] { LaunchSpaceProbe(); });
    } else {
      SetDescription(GetDescription(*item), "Not enough resources to launch space probe", false);
    }
  } else {
    SetDescription(GetDescription(*item), "Space probe was launched", true);
  }

  if (planet.Type() == PlanetType::Terraformable) {
    item = GetNextAvailableItem();
    if (item == nullptr) {
      return;
    }
    SetupCostUI(cc.terraformingCost, *item, &planet.Resources().Inventory());
    if (planet.Resources().HasEnoughCost(cc.terraformingCost)) {
      SetDescription(GetDescription(*item), "Terraforming planet", true);
      SetButton(GetButton(*item), "Confirm", [this] { Terraform(); });
    } else {
      SetDescription(GetDescription(*item), "Not enough resources to terraform", false);
    }
  }

  const GalaxyManager *galaxy = GalaxyManager::Instance();
  // One of the two producing buildings is enough, but the row also needs a galaxy with more than
  // one planet, as there would be no receiver otherwise.
  const bool producing = planet.GetIsBuilt(BuildingType::Mine) || planet.GetIsBuilt(BuildingType::Farm);
  if (producing && galaxy != nullptr && galaxy->HasMoreThanOnePlanet()) {
    item = GetNextAvailableItem();
    if (item == nullptr) {
      return;
    }
    // The receiver doubles as the on/off state: with one set the row offers to cancel, without one
    // it offers to start.
    if (const Planet *receiver = planet.ProvidingTo()) {
      SetDescription(GetDescription(*item), "Providing all resources to " + receiver->Object().Name(), true);
      SetButton(GetButton(*item), "Cancel", [this] { CancelProviding(); });
    } else {
      SetDescription(GetDescription(*item), "Automatically send all resources to other planet", true);
      SetButton(GetButton(*item), "Confirm", [this] { StartProviding(); });
    }
  }
}

// Fills in the description and button only. The caller claims the row and draws the cost, so the
// figures also show when the building can't be afforded, and it rules out obstacles other than
// cost beforehand.
void BuildingsManager::OfferBuilding(const Planet &planet, const BuildingType type, sf::SceneObject &item,
                                     const std::string &offer, const std::string &buildingWord) {
  if (planet.HasEnoughCost(type)) {
    SetDescription(GetDescription(item), offer, true);
    // The type is captured by value, since the button is pressed long after this call has
    // returned. The planet is not captured; BuildBuilding looks it up again.
    SetButton(GetButton(item), "Build", [this, type] { BuildBuilding(type); });
  } else {
    SetDescription(GetDescription(item), "Not enough resources to build " + buildingWord, false);
  }
}

void BuildingsManager::SetupUpgradeRow(const Planet &planet, const BuildingType type, const std::string &buildingWord) {
  sf::SceneObject *item = GetNextAvailableItem();
  if (item == nullptr) {
    return;
  }
  // The cast is unchecked, unlike the one in IconPicture, so the type must be a building that
  // derives from Upgradable. The callers pass the mine, the farm and the military base; passing
  // another kind would be undefined behaviour.
  const auto &upgradable = static_cast<const Upgradable &>(planet.Buildings(type));
  SetupCostUI(upgradable.UpgradeCost(), *item, &planet.Resources().Inventory());
  if (planet.Resources().HasEnoughCost(upgradable.UpgradeCost())) {
    SetDescription(GetDescription(*item), "Upgrade " + buildingWord, true);
    SetButton(GetButton(*item), "Upgrade", [this, type] { UpgradeBuilding(type); });
  } else {
    SetDescription(GetDescription(*item), "Not enough resources to upgrade " + buildingWord, false);
  }
}

void BuildingsManager::SetupMineUI(Planet &planet) {
  const Mine &mine = planet.GetMine();
  sf::SceneObject *item = GetNextAvailableItem();
  if (item == nullptr) {
    return;
  }
  if (mine.IsBuilt()) {
    // The cost figures serve for the yields here. No stock is passed, so none of them can show as
    // short.
    SetupCostUI(planet.Resources().GetMineYields(), *item);
    SetDescription(GetDescription(*item), "The production of resources in each turn", true);
  } else {
    SetupCostUI(mine.Cost(), *item, &planet.Resources().Inventory());
    OfferBuilding(planet, BuildingType::Mine, *item, "Build mine to gain resources", "mine");
  }
  // A mine gives one row before it is built, two while it can be upgraded, and one again after the
  // upgrade.
  if (mine.IsBuilt() && !mine.Upgraded()) {
    SetupUpgradeRow(planet, BuildingType::Mine, "mine");
  }
}

void BuildingsManager::SetupFarmUI(Planet &planet) {
  const Farm &farm = planet.GetFarm();
  sf::SceneObject *item = GetNextAvailableItem();
  if (item == nullptr) {
    return;
  }
  // Standing comes before the planet type in these tests, so the type matters only for a farm
  // still to be built. On an unsuitable planet no cost is shown, because paying would not help.
  if (farm.IsBuilt()) {
    SetupCostUI(planet.Resources().GetFarmYields(), *item);
    SetDescription(GetDescription(*item), "The production of food in each turn", true);
  } else if (planet.Type() != PlanetType::Habitable) {
    SetDescription(GetDescription(*item), "Farm can only be built in habitable planet", false);
  } else {
    SetupCostUI(farm.Cost(), *item, &planet.Resources().Inventory());
    OfferBuilding(planet, BuildingType::Farm, *item, "Build farm to gain foods", "farm");
  }
  if (farm.IsBuilt() && !farm.Upgraded()) {
    SetupUpgradeRow(planet, BuildingType::Farm, "farm");
  }
}

void BuildingsManager::SetupResidenceUI(Planet &planet) {
  const Residence &residence = planet.GetResidence();
  sf::SceneObject *item = GetNextAvailableItem();
  if (item == nullptr) {
    return;
  }
  // Same order of tests as for the farm, but the built state shows a supply figure in place of
  // yields, and there is no upgrade row.
  if (residence.IsBuilt()) {
    SetupSupplyProductionUI(Residence::DefaultSupplyProduction, *item);
    SetDescription(GetDescription(*item),
                   "Residence provides " + std::to_string(Residence::DefaultSupplyProduction) + " supply", true);
  } else if (planet.Type() != PlanetType::Habitable) {
    SetDescription(GetDescription(*item), "Residence can only be built in habitable planet", false);
  } else {
    SetupCostUI(residence.Cost(), *item, &planet.Resources().Inventory());
    OfferBuilding(planet, BuildingType::Residence, *item, "Build residence", "residence");
  }
}

void BuildingsManager::SetupMilitaryBaseUI(Planet &planet) {
  const MilitaryBase &base = planet.GetMilitaryBase();
  sf::SceneObject *item = nullptr;
  if (!base.IsBuilt()) {
    item = GetNextAvailableItem();
    if (item == nullptr) {
      return;
    }
    // Drawn before the obstacles are examined, so the price shows even when the planet type or a
    // missing residence stands in the way. Of several obstacles only the first is named: planet
    // type, then residence, then resources.
    SetupCostUI(base.Cost(), *item, &planet.Resources().Inventory());
    if (planet.Type() != PlanetType::Habitable) {
      SetDescription(GetDescription(*item), "Military base can only be built in habitable planet", false);
    } else if (!planet.GetResidence().IsBuilt()) {
      SetDescription(GetDescription(*item), "Residence is required to build military base", false);
    } else {
      OfferBuilding(planet, BuildingType::MilitaryBase, *item, "Build military base to make warships", "military base");
    }
    // Warship rows come only with a standing base.
    return;
  }
  if (base.IsUpgradeUnlocked() && !base.Upgraded()) {
    SetupUpgradeRow(planet, BuildingType::MilitaryBase, "military base");
  }

  const GalaxyManager *galaxy = GalaxyManager::Instance();
  const int package = galaxy != nullptr ? galaxy->Package() : 0;
  // Counts through the enum values with both ends included, so the available types from Fighter to
  // SupportShip must stay consecutive. The same index reads the Cost and SupplyUse tables.
  for (int index = ToIndex(WarshipType::Fighter); index <= ToIndex(WarshipType::SupportShip); ++index) {
    const auto type = static_cast<WarshipType>(index);
    if (!Warship::IsTypeAvailable(type, package)) {
      continue;
    }
    item = GetNextAvailableItem();
    if (item == nullptr) {
      break;
    }
    const ResourceMap &cost = Warship::Cost[static_cast<size_t>(index)];
    // Supply is compared for the player across the galaxy, not for this planet. With a production
    // of 10 and a use of 8, a ship using 2 can be made, as 10 is not less than 10, while one using
    // 3 is refused. Resources are tested first, so when both are lacking the row speaks of
    // resources.
    const int use = Warship::SupplyUse[static_cast<size_t>(index)];
    const std::string name = Warship::TypeToString(type);
    if (!planet.Resources().HasEnoughCost(cost)) {
      SetupCostUI(cost, *item, &planet.Resources().Inventory());
      SetDescription(GetDescription(*item), "Not enough resources to make " + name, false);
    } else if (galaxy != nullptr &&
               galaxy->TotalSupplyProduction(Owner::Player) < galaxy->TotalSupplyUse(Owner::Player) + use) {
      SetupSupplyProductionUI(use, *item);
      SetDescription(GetDescription(*item), "Not enough supplies to make " + name, false);
    } else {
      SetupCostUI(cost, *item, &planet.Resources().Inventory());
      SetupSupplyUseUI(use, *item);
      SetDescription(GetDescription(*item), "Make " + name, true);
      SetButton(GetButton(*item), "Make", [this, type] { MakeWarship(type); });
    }
  }
}

void BuildingsManager::SetupWarpStationUI(Planet &planet) {
  const WarpStation &ws = planet.GetWarpStation();
  sf::SceneObject *item = GetNextAvailableItem();
  if (item == nullptr) {
    return;
  }
  SetupCostUI(ws.Cost(), *item, &planet.Resources().Inventory());
  // Moving the destination is held to the same cost as building; whether the station stands
  // changes only the wording and the action.
  const bool built = ws.IsBuilt();
  if (planet.HasEnoughCost(BuildingType::WarpStation)) {
    if (built) {
      SetDescription(GetDescription(*item), "Move destination", true);
      SetButton(GetButton(*item), "Move", [this] { MoveWarpStation(); });
    } else {
      SetDescription(GetDescription(*item), "Build warp station", true);
      SetButton(GetButton(*item), "Build", [this] { BuildWarpStation(); });
    }
  } else {
    SetDescription(GetDescription(*item),
                   built ? "Not enough resources to move destination" : "Not enough resources to build warp station",
                   false);
  }
}

// --- Actions.

void BuildingsManager::LaunchSpaceProbe() {
  if (AudioManager *audio = Audio()) {
    audio->PlayButtonClickShort();
  }
  GalaxyManager *galaxy = GalaxyManager::Instance();
  if (galaxy == nullptr || galaxy->ActivePlanet() == nullptr) {
    return;
  }
  // No cost is taken and no probe is created here. The planet has to be recorded before
  // ToGalaxyScene, which clears the active planet.
  galaxy->SetProbeLaunchingPlanet(galaxy->ActivePlanet());
  galaxy->SetMessageToDisplay(MessageID::LaunchSpaceProbe);
  ToGalaxyScene();
}

void BuildingsManager::Terraform() {
  if (AudioManager *audio = Audio()) {
    audio->PlayTerraforming();
  }
  Planet *planet = ActivePlanet();
  if (planet == nullptr) {
    return;
  }
  // Comes before the refreshes below, because the label, the resource count, the rows and the
  // icons are all read back from the planet.
  planet->Terraforming();
  if (planetType != nullptr) {
    planetType->text = Planet::TypeToString(planet->Type());
    // The label keeps telling the type by its colour, as when the screen opened.
    planetType->color = DrawingHelper::PlanetTypeColors[static_cast<size_t>(planet->Type())];
  }
  if (planetViewManager != nullptr) {
    planetViewManager->PlayTerraformAnimation();
  }
  if (resourcesUIManager != nullptr) {
    resourcesUIManager->UpdateResourcesCount();
  }
  // This action's button exists only among the command center's rows, so the type is known and the
  // stored selection need not change.
  UpdateBuildingUI(BuildingType::CommandCenter);
  SetBuildingIcons();
}

void BuildingsManager::StartProviding() {
  if (AudioManager *audio = Audio()) {
    audio->PlayShip();
  }
  GalaxyManager *galaxy = GalaxyManager::Instance();
  if (galaxy == nullptr || galaxy->ActivePlanet() == nullptr) {
    return;
  }
  // Only the giving planet is recorded; no receiver is set at this point.
  galaxy->SetProvidingPlanet(galaxy->ActivePlanet());
  galaxy->SetMessageToDisplay(MessageID::ProvidingTo);
  ToGalaxyScene();
}

void BuildingsManager::CancelProviding() {
  if (AudioManager *audio = Audio()) {
    audio->PlayButtonClickLong();
  }
  Planet *planet = ActivePlanet();
  if (planet == nullptr) {
    return;
  }
  // Needs nothing from the galaxy screen, so it takes effect at once, and the redraw asks for the
  // receiver again to choose between "Cancel" and "Confirm".
  planet->CancelProvidingTo();
  UpdateBuildingUI(BuildingType::CommandCenter);
}

void BuildingsManager::BuildBuilding(const BuildingType type) {
  if (AudioManager *audio = Audio()) {
    audio->PlayBuild();
  }
  Planet *planet = ActivePlanet();
  if (planet == nullptr) {
    return;
  }
  // Everything after this reads the planet again, so building has to come first. The final redraw
  // then shows the rows that fit the new state.
  planet->Build(type);
  if (planetViewManager != nullptr) {
    planetViewManager->UpdateBuildings();
  }
  if (resourcesUIManager != nullptr) {
    resourcesUIManager->UpdateResourcesCount();
  }
  // A residence opens the military base, so only then the icons change.
  if (type == BuildingType::Residence) {
    SetBuildingIcons();
  }
  UpdateBuildingUI(type);
}

void BuildingsManager::UpgradeBuilding(const BuildingType type) {
  if (AudioManager *audio = Audio()) {
    audio->PlayUpgrade();
  }
  Planet *planet = ActivePlanet();
  if (planet == nullptr) {
    return;
  }
  // The last branch stands for the military base, the only other type SetupUpgradeRow is called
  // with. A further upgradable building would need its own branch here.
  if (type == BuildingType::Mine) {
    planet->UpgradeMine();
  } else if (type == BuildingType::Farm) {
    planet->UpgradeFarm();
  } else {
    planet->UpgradeMilitaryBase();
  }
  if (planetViewManager != nullptr) {
    planetViewManager->UpdateBuildings();
  }
  if (resourcesUIManager != nullptr) {
    resourcesUIManager->UpdateResourcesCount();
  }
  // The upgraded building has a picture of its own, which IconPicture picks only once the upgrade
  // is recorded on the planet.
  SetBuildingIcons();
  UpdateBuildingUI(type);
}

void BuildingsManager::MakeWarship(const WarshipType type) {
  if (AudioManager *audio = Audio()) {
    audio->PlayMakeWarship();
  }
  GalaxyManager *galaxy = GalaxyManager::Instance();
  Planet *planet = ActivePlanet();
  // All three are tested before anything is spent, so no resources are lost when there is nowhere
  // to create the ship.
  if (galaxy == nullptr || planet == nullptr || galaxy->warshipsManager == nullptr) {
    return;
  }
  // Cost and supply were weighed in SetupMilitaryBaseUI, which gives out the "Make" button only
  // when neither is found lacking.
  planet->Resources().Use(Warship::Cost[static_cast<size_t>(ToIndex(type))]);
  Warship &warship = galaxy->warshipsManager->CreateWarship(Owner::Player, type, "");
  warship.SetInitPosition(planet->Object().Position().XY(), Planet::Size);
  ToGalaxyScene();
}

void BuildingsManager::MoveWarpStation() {
  if (AudioManager *audio = Audio()) {
    audio->PlayButtonClickShort();
  }
  GalaxyManager *galaxy = GalaxyManager::Instance();
  if (galaxy == nullptr || galaxy->ActivePlanet() == nullptr) {
    return;
  }
  galaxy->SetWarpStationPlanet(galaxy->ActivePlanet());
  galaxy->SetMessageToDisplay(MessageID::WarpStationSetup);
  ToGalaxyScene();
}

void BuildingsManager::BuildWarpStation() {
  if (AudioManager *audio = Audio()) {
    audio->PlayButtonClickShort();
  }
  GalaxyManager *galaxy = GalaxyManager::Instance();
  if (galaxy == nullptr || galaxy->ActivePlanet() == nullptr) {
    return;
  }
  // The one step that sets this apart from MoveWarpStation; what follows is the same hand-over to
  // the galaxy screen.
  galaxy->DestoryWarpStation();
  galaxy->SetWarpStationPlanet(galaxy->ActivePlanet());
  galaxy->SetMessageToDisplay(MessageID::WarpStationSetup);
  ToGalaxyScene();
}

void BuildingsManager::ToGalaxyScene() {
  // Set ahead of Load, so the mark is already in place when the Galaxy screen starts.
  GalaxyLoadInfo::SetResume();
  if (GalaxyManager *galaxy = GalaxyManager::Instance()) {
    // From here on ActivePlanet gives null, so callers must have finished with the active planet
    // before they call this.
    galaxy->SetActivePlanet(nullptr);
  }
  sf::Screens::Load("Galaxy");
}
