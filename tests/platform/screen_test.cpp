// Screens and the class-level Instance that survives them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/instance.h"
#include "platform/scene.h"
#include "platform/screens.h"

namespace {

// Checks how a requested screen replaces the current one and how an object holding a class-level
// slot outlives the change. A screen is registered as a builder function, asked for with Load, and
// takes effect while the headless backend runs frames, so the tests run frames between a request
// and the checks on its result. Keeper claims the shared static slot when it starts and releases
// it when destroyed, which makes the slot the sign that a start or a destruction has really
// happened.
struct Keeper : sf::Behaviour {
  static inline sf::InstanceSlot<Keeper> slot;
  void Start() override { slot.Claim(*this); }
  void OnDestroy() override { slot.Release(*this); }
};

void BuildGalaxyScreen() {
  sf::Scene::CreateRoot("Galaxy").Add<Keeper>();
  sf::Scene::CreateRoot("Canvas");
}

TEST(Screens, LoadingDestroysEveryRootThatIsNotKept) {
  sf::HeadlessBackend backend;
  sf::Screens::Register("Galaxy", BuildGalaxyScreen);
  sf::Screens::Register("Planet", [] { sf::Scene::CreateRoot("PlanetView"); });
  sf::Screens::Load("Galaxy");
  backend.RunFrames(2);
  ASSERT_NE(Keeper::slot.Get(), nullptr);
  sf::SceneObject *galaxy = sf::Scene::Find("/Galaxy");

  sf::Screens::Load("Planet");
  // Load has only noted the request here: the old Canvas stays until the next frame carries the
  // change out.
  EXPECT_NE(sf::Scene::Find("/Canvas"), nullptr);
  backend.RunFrames(1);
  EXPECT_EQ(sf::Screens::Current(), "Planet");
  EXPECT_EQ(sf::Scene::Find("/Canvas"), nullptr);
  // Comparing pointers shows that the same object survived, since a rebuilt one could carry the
  // same name.
  EXPECT_EQ(sf::Scene::Find("/Galaxy"), galaxy);
  EXPECT_NE(sf::Scene::Find("/PlanetView"), nullptr);
}

TEST(Screens, ASecondInstanceDestroysItsOwnObject) {
  sf::HeadlessBackend backend;
  sf::Screens::Register("Galaxy", BuildGalaxyScreen);
  sf::Screens::Load("Galaxy");
  backend.RunFrames(2);
  Keeper *first = Keeper::slot.Get();
  sf::Screens::Load("Galaxy");
  backend.RunFrames(3);
  // The second build makes another Galaxy with its own Keeper, which must yield to the first
  // claim.
  EXPECT_EQ(Keeper::slot.Get(), first);
  EXPECT_EQ(sf::Scene::Roots().size(), 2u); // the kept Galaxy and the new Canvas
  EXPECT_EQ(&first->Object(), sf::Scene::Find("/Galaxy"));
}

TEST(Screens, InstanceIsClearedWhenItsObjectIsDestroyed) {
  sf::HeadlessBackend backend;
  BuildGalaxyScreen();
  backend.RunFrames(1);
  ASSERT_NE(Keeper::slot.Get(), nullptr);
  sf::Scene::Destroy(sf::Scene::Find("/Galaxy"));
  backend.RunFrames(1);
  EXPECT_EQ(Keeper::slot.Get(), nullptr);
}

// The main loop's first frame shows the first screen started: the galaxy already loaded, never an
// empty map.
struct PresentRecorder : sf::HeadlessBackend {
  std::vector<bool> startedAtPresent;
  void Present() override {
    sf::HeadlessBackend::Present();
    // Recorded during the draw itself, so a Start that ran only after presenting would store
    // false.
    startedAtPresent.push_back(Keeper::slot.Get() != nullptr);
  }
};

TEST(Screens, TheFirstFrameDrawnShowsTheFirstScreenStarted) {
  PresentRecorder backend;
  sf::Screens::Register("Galaxy", BuildGalaxyScreen);
  sf::Screens::Load("Galaxy");
  sf::Engine::RunOnce(backend);
  ASSERT_EQ(backend.startedAtPresent.size(), 1u);
  EXPECT_TRUE(backend.startedAtPresent[0]);
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
}

} // namespace
