// Scene objects: lookup, world transforms, destruction and behaviour life cycle.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace {

// Notes each step of its life in a trace it does not own. The trace comes through the constructor
// because Awake runs within Add and writes to it at once; a pointer set after Add would come too
// late.
struct Recorder : sf::Behaviour {
  std::vector<std::string> *trace;
  explicit Recorder(std::vector<std::string> *t) : trace(t) {}
  void Awake() override { trace->push_back("awake"); }
  void Start() override { trace->push_back("start"); }
  void Update() override { trace->push_back("update"); }
  void OnDestroy() override { trace->push_back("destroy"); }
};

struct FixedCounter : sf::Behaviour {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

TEST(Scene, FindsObjectsByAbsolutePathAndChildName) {
  sf::HeadlessBackend backend;
  auto &popup = sf::Scene::CreateRoot("PopupCanvas");
  auto &window = popup.CreateChild("PopupWindow");
  auto &text = window.CreateChild("Text");
  // The scene looks up full paths from a root, with a leading slash; an object looks up paths
  // relative to itself, without one. A path that leads nowhere gives null.
  EXPECT_EQ(sf::Scene::Find("/PopupCanvas/PopupWindow"), &window);
  EXPECT_EQ(sf::Scene::Find("/PopupCanvas/PopupWindow/Text"), &text);
  EXPECT_EQ(popup.Find("PopupWindow/Text"), &text);
  EXPECT_EQ(sf::Scene::Find("/PopupCanvas/Missing"), nullptr);
  EXPECT_EQ(sf::Scene::Find("/Canvas"), nullptr);
  EXPECT_EQ(text.Path(), "/PopupCanvas/PopupWindow/Text");
}

TEST(Scene, KeepsChildOrderAndFirstMatchWins) {
  sf::HeadlessBackend backend;
  auto &planets = sf::Scene::CreateRoot("Planets");
  auto &first = planets.CreateChild("Earth");
  planets.CreateChild("Mars");
  planets.CreateChild("Earth");
  EXPECT_EQ(planets.Find("Earth"), &first);
  // The second Earth moves to the front, so the order becomes second Earth, first Earth, Mars.
  planets.Child(2)->SetSiblingIndex(0);
  EXPECT_EQ(planets.Child(1), &first);
  EXPECT_EQ(planets.Child(2)->Name(), "Mars");
}

TEST(Scene, WorldPositionAndScaleDeriveThroughScaledParents) {
  sf::HeadlessBackend backend;
  auto &root = sf::Scene::CreateRoot("Galaxy");
  root.SetLocalPosition({100.0f, 50.0f, 0.0f});
  auto &planet = root.CreateChild("Planet");
  planet.SetLocalScale(100.0f);
  planet.SetLocalPosition({10.0f, 0.0f, 1.0f});
  auto &marker = planet.CreateChild("HealthMarker");
  marker.SetLocalPosition({0.0f, 1.5f, -0.1f});
  marker.SetLocalScale(0.5f);
  // The parent's scale applies to the child's offset before the positions add up: y is 50 + 0 +
  // 1.5 * 100 = 200 and z is 0 + 1 - 0.1 * 100 = -9. The scales multiply: 100 * 0.5 = 50.
  EXPECT_EQ(marker.Position(), (sf::Vec3{110.0f, 200.0f, -9.0f}));
  EXPECT_EQ(marker.WorldScale(), (sf::Vec3{50.0f, 50.0f, 50.0f}));
  // Setting a world position works backwards through the parents: x becomes (210 - 110) / 100 = 1
  // and y (50 - 50) / 100 = 0.
  marker.SetPosition({210.0f, 50.0f, 1.0f});
  EXPECT_FLOAT_EQ(marker.LocalPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(marker.LocalPosition().y, 0.0f);
}

TEST(Scene, RotationTurnsChildOffsets) {
  sf::HeadlessBackend backend;
  auto &ship = sf::Scene::CreateRoot("Ship");
  // A quarter turn counter-clockwise takes the offset (1, 0) to (0, 1). The checks allow a small
  // error, as the sine and cosine are rounded.
  ship.SetLocalRotation(90.0f);
  auto &gun = ship.CreateChild("Gun");
  gun.SetLocalPosition({1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(gun.Position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(gun.Position().y, 1.0f, 1e-5f);
}

// A chain of new objects with the local transforms of object and its ancestors: its world values
// are worked out from nothing.
sf::SceneObject &FreshCopyOfChain(const sf::SceneObject &object) {
  std::vector<const sf::SceneObject *> chain;
  for (const sf::SceneObject *o = &object; o != nullptr; o = o->Parent()) {
    // Walking up meets the object first and its root last, so each one goes in at the front: the
    // copy has to be built from the root down.
    chain.insert(chain.begin(), o);
  }
  sf::SceneObject *copy = &sf::Scene::CreateRoot("Copy");
  for (size_t i = 0; i < chain.size(); ++i) {
    // The root of the copy exists already; each further link becomes a child of the one before, so
    // copy ends as the counterpart of object.
    if (i > 0) {
      copy = &copy->CreateChild("Copy");
    }
    copy->SetLocalPosition(chain[i]->LocalPosition());
    copy->SetLocalScale(chain[i]->LocalScale());
    copy->SetLocalRotation(chain[i]->LocalRotation());
  }
  return *copy;
}

// World values once read follow each later change of the object or any object above it.
TEST(Scene, WorldValuesFollowEveryChangeAboveThem) {
  sf::HeadlessBackend backend;
  auto &root = sf::Scene::CreateRoot("Root");
  auto &middle = root.CreateChild("Middle");
  auto &leaf = middle.CreateChild("Leaf");
  leaf.SetLocalPosition({1.0f, 2.0f, 3.0f});
  auto &other = sf::Scene::CreateRoot("Other");
  other.SetLocalPosition({-40.0f, 7.0f, 0.0f});
  // The changes are applied in this order and build on one another. Other is changed both before
  // and after middle hangs under it, so what leaf depends on changes along the way.
  const std::vector<std::pair<const char *, std::function<void()>>> changes{
      {"root moved",
       [&] {
         root.SetLocalPosition({100.0f, 50.0f, 0.0f});
       }},
      {"middle scaled", [&] { middle.SetLocalScale(3.0f); }},
      {"root turned", [&] { root.SetLocalRotation(30.0f); }},
      {"middle placed in the world",
       [&] {
         middle.SetPosition({5.0f, 5.0f, 2.0f});
       }},
      {"middle turned in the world", [&] { middle.SetRotation(-45.0f); }},
      {"other moved",
       [&] {
         other.SetLocalPosition({-41.0f, 8.0f, 0.0f});
       }},
      {"middle under other", [&] { middle.SetParent(&other); }},
      {"other moved again",
       [&] {
         other.SetLocalScale({2.0f, 0.5f, 1.0f});
       }},
      {"middle back, keeping its place", [&] { middle.SetParent(&root, true); }},
      {"leaf scaled",
       [&] {
         leaf.SetLocalScale({2.0f, 0.5f, 1.0f});
       }},
  };
  for (const auto &[name, change] : changes) {
    // Read before the change, so that a world value kept from this read and not renewed would
    // differ from the fresh copy.
    leaf.Position();
    change();
    const sf::SceneObject &copy = FreshCopyOfChain(leaf);
    // Exact equality is fair here: both chains hold the same local values, so working them out the
    // same way gives the same rounding.
    EXPECT_EQ(leaf.Position(), copy.Position()) << name;
    EXPECT_EQ(leaf.WorldScale(), copy.WorldScale()) << name;
    EXPECT_EQ(leaf.Rotation(), copy.Rotation()) << name;
  }
}

TEST(Scene, DestroyTakesEffectAtTheEndOfTheFrameOrAfterItsDelay) {
  sf::HeadlessBackend backend;
  auto &container = sf::Scene::CreateRoot("Probes");
  auto &probe = container.CreateChild("SpaceProbe_Earth");
  auto &cargo = container.CreateChild("Cargo_Earth_Mars");
  // The references turn false once their objects are gone, so they can still be asked then, unlike
  // probe and cargo themselves.
  const sf::ObjectRef probeRef(&probe);
  const sf::ObjectRef cargoRef(&cargo);
  sf::Scene::Destroy(&probe);
  // The destroyed probe still counts as a child until the frame ends.
  EXPECT_EQ(container.ChildCount(), 2u);
  sf::Scene::Destroy(&cargo, 1.0f);
  backend.RunFrames(1);
  EXPECT_FALSE(probeRef);
  EXPECT_TRUE(cargoRef);
  // With the frame already run this comes to about 0.92 s, short of the delay of one second; the
  // next 0.2 s passes it.
  backend.Advance(0.9f);
  EXPECT_TRUE(cargoRef);
  backend.Advance(0.2f);
  EXPECT_FALSE(cargoRef);
  EXPECT_EQ(container.ChildCount(), 0u);
}

TEST(Scene, BehaviourLifeCycleRunsInOrder) {
  sf::HeadlessBackend backend;
  std::vector<std::string> trace;
  auto &object = sf::Scene::CreateRoot("Object");
  object.Add<Recorder>(&trace);
  EXPECT_EQ(trace, (std::vector<std::string>{"awake"}));
  backend.RunFrames(2);
  // Start waits for the first frame and runs just before the first update in that same frame, so
  // two frames give one start and two updates.
  EXPECT_EQ(trace, (std::vector<std::string>{"awake", "start", "update", "update"}));
  object.SetActive(false);
  backend.RunFrames(1);
  // A hidden object gets no update, so the trace keeps its four entries.
  EXPECT_EQ(trace.size(), 4u);
  sf::Scene::Destroy(&object);
  backend.RunFrames(1);
  // The object is still hidden when it is destroyed, and its behaviour is told all the same.
  EXPECT_EQ(trace.back(), "destroy");
}

TEST(Scene, FixedStepRunsEveryTwentyMilliseconds) {
  sf::HeadlessBackend backend;
  auto &object = sf::Scene::CreateRoot("Mover");
  auto &counter = object.Add<FixedCounter>();
  backend.Advance(1.0f);
  // One second at 0.02 s a step makes 50 steps, however many frames are drawn in it.
  EXPECT_EQ(counter.steps, 50);
  EXPECT_NEAR(sf::Time::Now(), 1.0, 1e-4);
}

} // namespace
