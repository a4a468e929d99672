/*
 * Fills the side panel with rows for the selected planet, asteroid belt or black hole, or with the
 * galaxy's and the alien's settings when nothing is selected. Update watches the selection's id
 * and calls Rebuild when it changes; Rebuild clears the content, picks a builder and hands it a
 * fresh EditorRows. The rows keep callbacks that look their value up again whenever they run, so
 * they follow changes made elsewhere. An edit changes the scene object or the editor's record at
 * once, and the controller's Commit follows when the press ends.
 */
#include "editor/editor_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "editor/editor_controller.h"
#include "editor/editor_rows.h"
#include "editor/editor_save_and_load.h"
#include "editor/planet_parameters.h"
#include "editor/planet_parameters_visualizer.h"
#include "platform/camera.h"
#include "platform/drawing.h"
#include "platform/float_text.h"
#include "platform/scene.h"
#include "presentation/ui_helper.h"
#include "world/picture_names.h"
#include "world/resources_base.h"

namespace {

// The rows index these name tables by number, so their order has to match the enums. A table given
// too few names still compiles and holds null pointers at its end.
const std::array<const char *, ResourceTypeCount> ResourceNames{"Aluminum", "Titanium", "Tritanium", "Deuterium", "Food"};
const std::array<const char *, BuildingTypeCount> BuildingNames{"Command Center", "Mine",          "Farm",
                                                                "Residence",      "Military Base", "Warp Station"};
const std::array<const char *, 3> OwnerNames{"None", "Player", "Alien"};
// GalaxySize::Size serves as the count of sizes, so the last valid index is Size - 1.
const std::array<const char *, static_cast<size_t>(GalaxySize::Size)> SizeNames{"Tiny", "Small", "Medium", "Large", "XLarge"};
// By AIRandomWork.
const std::array<const char *, 9> RandomWorkNames{"Probe",        "Terraform",        "Mine upgrade",
                                                  "Farm upgrade", "Warship if short", "Destroyer",
                                                  "Assault ship", "Attack mission",   "Base upgrade"};

// Also the upper limit for the alien's thresholds and fleet sizes, not just for a planet's stock.
constexpr int MaxStock = ResourcesBase::LimitedMaxCount;
constexpr float MinRadius = 0.5f;
constexpr float MaxRadius = 5.0f;
constexpr float MinHalfHeight = 500.0f;
constexpr float MaxHalfHeight = 20000.0f;
constexpr int MaxGoal = 99;
constexpr int MaxPackage = 4;
// The alien's multipliers as the game reads them.
constexpr float MaxMultiplier = 10.0f;

// Stops at the ends instead of going round: 95 with a step of ten and a high of 99 gives 99. A
// value loaded from outside the range is pulled into it by the first step.
void StepInt(int &value, const int direction, const int size, const int low, const int high) {
  value = std::clamp(value + direction * size, low, high);
}

// Floats step in tenths or hundredths and stay on that grid, so 0.1 + 0.1 reads as 0.2.
void StepFloat(float &value, const int direction, const int size, const float unit, const float low, const float high) {
  // A value off the grid lands on it with its first step: 0.57 up by 0.1 is 0.67, which is 6.7
  // units, rounded to 7 and so 0.7.
  const float stepped = std::round((value + static_cast<float>(direction * size) * unit) / unit) * unit;
  // Clamping comes after the rounding, so the rounding can't carry the value past an end.
  value = std::clamp(stepped, low, high);
}

std::string Text(const int value) { return std::to_string(value); }
std::string Text(const float value) { return sf::FloatToText(value); }

} // namespace

void EditorPanel::Update() {
  if (!controller) {
    return;
  }
  const sf::SceneObject *selected = controller->Selected();
  const sf::ObjectId id = selected != nullptr ? selected->Id() : 0;
  // An id of 0 stands for no selection, and shown starts at 0 too. Without built, the settings
  // would not appear when the editor opens with nothing selected.
  if (!built || id != shown) {
    Rebuild();
  }
}

void EditorPanel::Rebuild() {
  // The old rows go at once, so their callbacks don't run beside those of the new ones.
  for (sf::SceneObject *row : content->Children()) {
    sf::Scene::DestroyImmediate(row);
  }
  const sf::SceneObject *selected = controller->Selected();
  // Remembered here and not in Update, so that a direct call to Rebuild counts as well and isn't
  // repeated on the next frame.
  shown = selected != nullptr ? selected->Id() : 0;
  built = true;
  // Lives only for this call, while the callbacks given to it live on in the rows. A row's
  // callback must therefore not capture rows, or any other local, by reference.
  EditorRows rows(*content);
  const EditorSaveAndLoad &editor = *controller->editor.Get();
  // A planet is known by its component and an asteroid belt by its parent. Whatever else is
  // selected is shown as a black hole, so a new kind of object needs its own test before the last
  // branch.
  if (selected == nullptr) {
    title->text = "Galaxy";
    BuildSettings(rows);
  } else if (selected->Get<PlanetParameters>() != nullptr) {
    title->text = "Planet";
    BuildPlanet(rows);
  } else if (selected->Parent() == editor.asteroidsObject) {
    title->text = "Asteroid belt";
    BuildAsteroid(rows);
  } else {
    title->text = "Black hole";
    rows.Heading("Drag it to move it");
    rows.Button("Duplicate", [this] { controller->DuplicateSelected(); });
    rows.Button("Delete", [this] { controller->DeleteSelected(); });
  }
  // Set after the builders have run, because Height counts only the rows made so far.
  scrollView->contentHeight = rows.Height();
  scrollView->ScrollToTop();
}

void EditorPanel::BuildPlanet(EditorRows &rows) {
  // The pointer is captured by value, since the callbacks outlive this method; the controller has
  // to outlive the rows.
  EditorController *c = controller.Get();
  // The selection is looked up on each call and may be null, for instance when it is cleared
  // before the panel has rebuilt its rows. That is why the callbacks below test for null.
  const auto object = [c]() { return c->Selected(); };
  const auto parameters = [c]() -> PlanetParameters * {
    return c->Selected() != nullptr ? c->Selected()->Get<PlanetParameters>() : nullptr;
  };
  // As a row's done callback it runs once, when the press ends, so a long press with many steps
  // makes a single commit.
  const auto commit = [c] { c->Commit(); };
  const auto sprite = [object]() -> sf::Sprite * { return object() != nullptr ? object()->Get<sf::Sprite>() : nullptr; };
  const auto type = [sprite] {
    return sprite() != nullptr ? UIHelper::PlanetSpriteNameToPlanetType(sprite()->picture) : PlanetType::Habitable;
  };
  // The picture carries the type; it is made again from the sprite index and the type.
  const auto setPicture = [sprite, parameters](const PlanetType planetType) {
    if (sprite() != nullptr && parameters() != nullptr) {
      sprite()->picture = EditorSaveAndLoad::PlanetSprite(parameters()->SpriteIndex, planetType);
    }
  };

  rows.Text("Name", [object] { return object() != nullptr ? object()->Name() : std::string(); },
            [c](const std::string &name) { return c->RenameSelected(name); });
  rows.Choice("Owner", [parameters] { return parameters() ? OwnerNames[static_cast<size_t>(parameters()->Owner)] : ""; },
               [parameters](const int direction, int) {
                 if (PlanetParameters *p = parameters()) {
                   // Adding 3 keeps the left side of % from going negative: one step back from 0
                   // is (0 + 3 - 1) % 3 = 2, so None goes round to Alien. The step's size is
                   // ignored, so a fast repeat still moves one name at a time.
                   p->Owner = static_cast<Owner>((static_cast<int>(p->Owner) + 3 + direction) % 3);
                 }
               },
               commit);
  rows.Choice("Type", [type] { return Planet::TypeToString(type()); },
               [type, setPicture](const int direction, int) {
                 // Goes round in the same way, which relies on PlanetType having the values 0 to
                 // 2.
                 setPicture(static_cast<PlanetType>((static_cast<int>(type()) + 3 + direction) % 3));
               },
               commit);
  rows.Stepper("Picture", [parameters] { return parameters() ? Text(parameters()->SpriteIndex) : ""; },
               [parameters, type, setPicture](const int direction, const int size) {
                 if (PlanetParameters *p = parameters()) {
                   StepInt(p->SpriteIndex, direction, size, 0, PictureNames::PlanetSpriteCount - 1);
                   // The index has changed by now, but type() still reads the old picture, so the
                   // type survives and is joined with the new index.
                   setPicture(type());
                 }
               },
               commit);
  rows.Stepper("Radius", [parameters] { return parameters() ? Text(parameters()->Radius) : ""; },
               [parameters](const int direction, const int size) {
                 if (PlanetParameters *p = parameters()) {
                   StepFloat(p->Radius, direction, size, 0.1f, MinRadius, MaxRadius);
                 }
               },
               commit);
  using Counts = SaveData::ResourceArray PlanetParameters::*;
  // Both arrays have the same shape, so a pointer to member lets one loop build both groups of
  // rows.
  for (const auto &[heading, member] : {std::pair<const char *, Counts>{"Default yields", &PlanetParameters::DefaultYields},
                                        std::pair<const char *, Counts>{"Initial stock", &PlanetParameters::InitialInventory}}) {
    rows.Heading(heading);
    for (size_t k = 0; k < ResourceTypeCount; ++k) {
      // member = member makes a copy under a name of its own, because a lambda can't capture a
      // structured binding before C++20. Each row also keeps its own copy of k.
      rows.Stepper(ResourceNames[k], [parameters, member = member, k] { return parameters() ? Text((parameters()->*member)[k]) : ""; },
                   [parameters, member = member, k](const int direction, const int size) {
                     if (PlanetParameters *p = parameters()) {
                       StepInt((p->*member)[k], direction, size, 0, MaxStock);
                     }
                   },
                   commit);
    }
  }
  rows.Heading("Initial buildings");
  for (size_t k = 0; k < BuildingTypeCount; ++k) {
    rows.Switch(BuildingNames[k], [parameters, k] { return parameters() != nullptr && parameters()->InitialBuildings[k]; },
                [parameters, commit, k] {
                  if (PlanetParameters *p = parameters()) {
                    p->InitialBuildings[k] = !p->InitialBuildings[k];
                    // A switch has no done callback, so the toggle commits for itself, and only
                    // when there was a planet to change.
                    commit();
                  }
                });
  }
  rows.Button("Duplicate", [c] { c->DuplicateSelected(); });
  rows.Button("Delete", [c] { c->DeleteSelected(); });
}

void EditorPanel::BuildAsteroid(EditorRows &rows) {
  EditorController *c = controller.Get();
  EditorSaveAndLoad *editor = controller->editor.Get();
  const auto commit = [c] { c->Commit(); };
  const auto sprite = [c]() -> sf::Sprite * { return c->Selected() != nullptr ? c->Selected()->Get<sf::Sprite>() : nullptr; };
  rows.Stepper("Picture", [sprite] { return sprite() ? Text(UIHelper::AsteroidSpriteNameToIndex(sprite()->picture)) : ""; },
               [sprite, editor](const int direction, int) {
                 if (sf::Sprite *s = sprite()) {
                   const int count = static_cast<int>(editor->asteroidSprites.size());
                   // Goes round at both ends: with four pictures, one back from 0 is (0 + 4 - 1) %
                   // 4 = 3. The list must not be empty, or % would divide by zero.
                   const int index = (UIHelper::AsteroidSpriteNameToIndex(s->picture) + count + direction) % count;
                   s->picture = editor->asteroidSprites[static_cast<size_t>(index)];
                 }
               },
               commit);
  rows.Stepper("Rotation", [c] { return c->Selected() ? Text(c->Selected()->LocalRotation()) : ""; },
               [c](const int direction, const int size) {
                 if (sf::SceneObject *o = c->Selected()) {
                   // Each step turns by 15 degrees. fmod keeps the sign of its first argument, so
                   // 360 is added to hold angles from 0 up positive: from 0, one step back gives
                   // 345, and a fast repeat of ten back gives 210.
                   o->SetLocalRotation(std::fmod(o->LocalRotation() + 360.0f + 15.0f * static_cast<float>(direction * size), 360.0f));
                 }
               },
               commit);
  rows.Button("Duplicate", [c] { c->DuplicateSelected(); });
  rows.Button("Delete", [c] { c->DeleteSelected(); });
}

void EditorPanel::BuildSettings(EditorRows &rows) {
  EditorController *c = controller.Get();
  EditorSaveAndLoad *editor = controller->editor.Get();
  const auto commit = [c] { c->Commit(); };
  rows.Text("Name", [editor] { return editor->GalaxyName; },
            [editor, commit](const std::string &name) {
              // Any text is accepted here, whereas the planet's name leaves the answer to
              // RenameSelected.
              editor->GalaxyName = name;
              commit();
              return true;
            });
  // A goal of 0 reads as Conquer and a higher one as Settle with its number, so stepping down from
  // 1 changes the kind of goal.
  rows.Choice("Goal", [editor] { return editor->Goal > 0 ? "Settle " + Text(editor->Goal) : std::string("Conquer"); },
               [editor](const int direction, const int size) { StepInt(editor->Goal, direction, size, 0, MaxGoal); }, commit);
  // The size is ignored, because ten at a time would leap across the whole range of 0 to 4.
  rows.Stepper("Package", [editor] { return Text(editor->Package); },
               [editor](const int direction, int) { StepInt(editor->Package, direction, 1, 0, MaxPackage); }, commit);
  rows.Heading("Extent (the square on the map)");
  // These rows edit the minimap camera itself, and BuildDocument reads the extent back from it.
  // The callbacks refer to the camera's object, which must outlive the rows.
  sf::SceneObject &minimap = editor->minimapCamera->Object();
  for (const auto &[caption, axis] : {std::pair{"Center x", 0}, std::pair{"Center y", 1}}) {
    rows.Stepper(caption, [&minimap, axis = axis] { return Text(axis == 0 ? minimap.Position().x : minimap.Position().y); },
                 [&minimap, axis = axis](const int direction, const int size) {
                   // The whole position is read and written back, so z and the other axis stay as
                   // they are. The center has no limits; a step moves it by 100 and a fast one by
                   // 1000.
                   sf::Vec3 p = minimap.Position();
                   (axis == 0 ? p.x : p.y) += 100.0f * static_cast<float>(direction * size);
                   minimap.SetPosition(p);
                 },
                 commit);
  }
  rows.Stepper("Half height", [editor] { return Text(editor->minimapCamera->orthographicSize); },
               [editor](const int direction, const int size) {
                 // Keeps to whole hundreds: 550 up by one step is 650, or 6.5 units, rounded to 7
                 // and so 700.
                 StepFloat(editor->minimapCamera->orthographicSize, direction, size, 100.0f, MinHalfHeight, MaxHalfHeight);
               },
               commit);
  rows.Heading("Galaxy list");
  rows.Stepper("Card picture", [editor] { return Text(editor->ListEntry.ImageIndex); },
               [editor](const int direction, int) {
                 StepInt(editor->ListEntry.ImageIndex, direction, 1, 0, PictureNames::MenuGalaxyImageCount - 1);
               },
               commit);
  // The clamp keeps the lookup inside the table: a stored size of 7 shows as XLarge, and the
  // number itself changes only when a button steps it.
  rows.Choice("Size", [editor] { return SizeNames[static_cast<size_t>(std::clamp(editor->ListEntry.Size, 0, 4))]; },
               [editor](const int direction, int) { StepInt(editor->ListEntry.Size, direction, 1, 0, static_cast<int>(GalaxySize::Size) - 1); },
               commit);
  BuildAlien(rows);
}

void EditorPanel::BuildAlien(EditorRows &rows) {
  EditorController *c = controller.Get();
  EditorSaveAndLoad *editor = controller->editor.Get();
  const auto commit = [c] { c->Commit(); };
  // Fields are reached through the editor each time: undo replaces the whole record.
  const auto intRow = [&rows, &commit](const std::string &caption, std::function<int &()> value, const int high) {
    // The helper may hold rows and commit by reference because it isn't kept after this method;
    // the callbacks it makes take copies of value and high.
    rows.Stepper(caption, [value] { return Text(value()); },
                 [value, high](const int direction, const int size) { StepInt(value(), direction, size, 0, high); }, commit);
  };
  const auto floatRow = [&rows, &commit](const std::string &caption, std::function<float &()> value, const float unit,
                                         const float high) {
    rows.Stepper(caption, [value] { return Text(value()); },
                 [value, unit, high](const int direction, const int size) {
                   StepFloat(value(), direction, size, unit, 0.0f, high);
                 },
                 commit);
  };
  rows.Heading("Alien: warship mode thresholds");
  for (size_t k = 0; k < ResourceTypeCount; ++k) {
    intRow(ResourceNames[k], [editor, k]() -> int & { return editor->AI.WarshipModeThreshold[k]; }, MaxStock);
  }
  rows.Heading("Alien: starting pool");
  for (size_t k = 0; k < ResourceTypeCount; ++k) {
    intRow(ResourceNames[k], [editor, k]() -> int & { return editor->AI.Inventory[k]; }, ResourcesBase::UnlimitedMaxCount);
  }
  rows.Heading("Alien: chances of occasional actions");
  for (size_t k = 0; k < RandomWorkNames.size(); ++k) {
    floatRow(RandomWorkNames[k],
             [editor, k]() -> float & {
               // A record with fewer chances plays the missing ones at their defaults.
               std::vector<float> &chances = editor->AI.AIRandomWorkChances;
               const std::vector<float> defaults = SaveData::AI::Defaults().AIRandomWorkChances;
               // Only the missing entries are added: with 7 chances stored and 9 defaults, the
               // defaults at 7 and 8 are appended. The rows read their values every frame, so
               // showing them is enough to lengthen the list.
               for (size_t i = chances.size(); i < defaults.size(); ++i) {
                 chances.push_back(defaults[i]);
               }
               // The reference is for use at once, as a later push_back could move the elements.
               // There have to be at least as many defaults as names, or k would run past the end.
               return chances[k];
             },
             0.05f, 1.0f);
  }
  rows.Heading("Alien: fleet and economy");
  intRow("Attack mission threshold", [editor]() -> int & { return editor->AI.AttackMissionThreshold; }, MaxStock);
  intRow("Defence warships (min)", [editor]() -> int & { return editor->AI.DefenseWarshipsMinSize; }, MaxStock);
  intRow("Attack warships (max)", [editor]() -> int & { return editor->AI.AttackWarshipsMaxSize; }, MaxStock);
  floatRow("Resource gain multiplier", [editor]() -> float & { return editor->AI.ResourceGainMultiplier; }, 0.1f, MaxMultiplier);
  floatRow("Supply multiplier", [editor]() -> float & { return editor->AI.SupplyMultiplier; }, 0.1f, MaxMultiplier);
  rows.Button("Alien defaults", [c, editor] {
    // The rows need no rebuild after this, because they read the new record through the editor on
    // the next frame.
    editor->AI = SaveData::AI::Defaults();
    c->Commit();
  });
}
