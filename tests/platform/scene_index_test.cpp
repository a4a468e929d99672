// What the main loop and the game keep instead of walking the scene: lists of a container's
// components, the active-in-hierarchy flag, the registries of animators, bodies, sound channels
// and cameras, and the behaviours waiting for their start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/child_components.h"
#include "platform/headless/headless_backend.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "support/numbered_name.h"

namespace {

struct Tag : sf::Component {
  int value = 0;
};

// Notes the name of its object when it starts. The trace is not owned and must be set before the
// first frame that can start it, since Start writes through it unchecked.
struct StartRecorder : sf::Behaviour {
  std::vector<std::string> *trace = nullptr;
  void Start() override { trace->push_back(Object().Name()); }
};

// Reduces a list to its numbers, so that one comparison covers both which components are in it and
// their order.
std::vector<int> Values(const sf::ComponentList<Tag> &list) {
  std::vector<int> values;
  for (const Tag *tag : list) {
    values.push_back(tag->value);
  }
  return values;
}

// Returns the child rather than its tag, so that a test can reorder, move or destroy it.
sf::SceneObject &Tagged(sf::SceneObject &container, const std::string &name, const int value) {
  sf::SceneObject &child = container.CreateChild(name);
  child.Add<Tag>().value = value;
  return child;
}

TEST(ChildComponents, FollowAddsRemovalsOrderAndObjectsOnTheirWayOut) {
  sf::HeadlessBackend backend;
  sf::SceneObject &container = sf::Scene::CreateRoot("Container");
  const sf::ChildComponents<Tag> tags;
  // The flag keeps objects already marked for destruction in the list until they are really gone;
  // the list above drops them at once.
  const sf::ChildComponents<Tag> tagsWithLeaving(true);
  Tagged(container, "A", 1);
  sf::SceneObject &b = Tagged(container, "B", 2);
  sf::SceneObject &plain = container.CreateChild("Plain");
  EXPECT_EQ(Values(tags.Of(&container)), (std::vector<int>{1, 2}));

  plain.Add<Tag>().value = 3; // a component added after the child was made
  EXPECT_EQ(Values(tags.Of(&container)), (std::vector<int>{1, 2, 3}));
  // The list follows the order of the children, not the order in which the tags were added.
  b.SetSiblingIndex(0);
  EXPECT_EQ(Values(tags.Of(&container)), (std::vector<int>{2, 1, 3}));

  sf::Scene::Destroy(&b); // on its way out until the end of the frame
  EXPECT_EQ(Values(tags.Of(&container)), (std::vector<int>{1, 3}));
  EXPECT_EQ(Values(tagsWithLeaving.Of(&container)), (std::vector<int>{2, 1, 3}));
  backend.RunFrames(1);
  EXPECT_EQ(Values(tagsWithLeaving.Of(&container)), (std::vector<int>{1, 3}));

  // Plain stays a child but has no tag any more, so 3 leaves the list. Moved brings a tag made
  // under another parent and joins at the end, which gives 1, 4.
  plain.RemoveComponent<Tag>();
  sf::SceneObject &moved = Tagged(sf::Scene::CreateRoot("Elsewhere"), "Moved", 4);
  moved.SetParent(&container);
  EXPECT_EQ(Values(tags.Of(&container)), (std::vector<int>{1, 4}));
  // No container is a valid question with an empty answer.
  EXPECT_TRUE(tags.Of(nullptr).empty());
}

TEST(ChildComponents, AListHandedOutStaysWholeWhileTheChildrenChange) {
  sf::HeadlessBackend backend;
  sf::SceneObject &container = sf::Scene::CreateRoot("Container");
  const sf::ChildComponents<Tag> tags;
  for (int i = 0; i < 3; ++i) {
    Tagged(container, NumberedName("T", i), i);
  }
  const sf::ComponentList<Tag> before = tags.Of(&container);
  EXPECT_TRUE(tags.Of(&container).SameAs(before)); // unchanged children: the same list
  std::vector<int> seen;
  for (const Tag *tag : before) {
    seen.push_back(tag->value);
    // Children are added while the earlier list is being walked. The new tags carry 10 and up, so
    // they would show in seen if the walk picked them up.
    Tagged(container, "New" + std::to_string(tag->value), 10 + tag->value);
    // A fresh request sees the additions at once: three children and one more for each pass, so 4,
    // 5 and 6 for the tags 0, 1 and 2.
    EXPECT_EQ(tags.Of(&container).size(), 4u + static_cast<size_t>(tag->value));
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(before.size(), 3u);
  EXPECT_FALSE(tags.Of(&container).SameAs(before));
}

TEST(ActiveInHierarchy, FollowsEveryParentAndMovesBetweenParents) {
  sf::HeadlessBackend backend;
  sf::SceneObject &root = sf::Scene::CreateRoot("Root");
  sf::SceneObject &middle = root.CreateChild("Middle");
  sf::SceneObject &leaf = middle.CreateChild("Leaf");
  sf::SceneObject &hiddenRoot = sf::Scene::CreateRoot("Hidden");
  hiddenRoot.SetActive(false);

  root.SetActive(false);
  EXPECT_FALSE(leaf.ActiveInHierarchy());
  EXPECT_FALSE(root.CreateChild("Born").ActiveInHierarchy()); // made under a hidden parent
  // Leaf is switched off while its root is hidden already. Its own flag has to be remembered apart
  // from the inherited state, or showing the root again would bring leaf back too.
  leaf.SetActive(false);
  root.SetActive(true);
  EXPECT_TRUE(middle.ActiveInHierarchy());
  EXPECT_FALSE(leaf.ActiveInHierarchy()); // hidden itself
  leaf.SetActive(true);
  EXPECT_TRUE(leaf.ActiveInHierarchy());

  // No flag of middle or leaf changes here; the new parent alone hides the whole branch.
  middle.SetParent(&hiddenRoot);
  EXPECT_FALSE(middle.ActiveInHierarchy());
  EXPECT_FALSE(leaf.ActiveInHierarchy());
  // Without a parent middle becomes a root, and nothing above it hides the branch any longer.
  middle.SetParent(nullptr);
  EXPECT_TRUE(leaf.ActiveInHierarchy());
}

TEST(Registries, TheLoopReachesOnlyLiveComponentsOnShownObjects) {
  sf::HeadlessBackend backend;
  sf::AnimationSet set;
  set.name = "Blink";
  set.states = {{"On", 1.0f, true, "", {"on"}}};
  sf::AnimationSet::Register(set);
  sf::SceneObject &shown = sf::Scene::CreateRoot("Shown");
  sf::SceneObject &hidden = sf::Scene::CreateRoot("Hidden");
  sf::Animator &running = shown.Add<sf::Animator>();
  sf::Animator &paused = hidden.CreateChild("Inner").Add<sf::Animator>();
  running.SetAnimationSet("Blink");
  paused.SetAnimationSet("Blink");
  // Hidden before the first frame, so the inner animator must not advance at all; its clock is
  // compared with exactly zero below.
  hidden.SetActive(false);
  auto &body = shown.CreateChild("Body").Add<sf::KinematicBody>();
  body.MovePosition({40.0f, 50.0f});
  // The clip lasts 0.1 s, so the channel must have fallen silent by itself within the 0.2 s played
  // below.
  sf::SoundClips::Register("beep", 0.1, nullptr);
  auto &channel = shown.Add<sf::SoundChannel>();
  channel.clip = "beep";
  channel.Play();

  backend.RunFrames(12); // 0.2 s
  EXPECT_NEAR(running.StateTime(), 0.2f, 1e-4f);
  EXPECT_EQ(paused.StateTime(), 0.0f);
  EXPECT_EQ(body.Object().Position().XY(), (sf::Vec2{40.0f, 50.0f}));
  EXPECT_FALSE(channel.IsPlaying());

  // The animator, the body and the channel go with this object, so running, body and channel must
  // not be used after the next frame. That frame and the later ones also show that the loop no
  // longer reaches for them.
  sf::Scene::Destroy(&shown);
  backend.RunFrames(1);
  hidden.SetActive(true);
  backend.RunFrames(6);
  // Six frames are 0.1 s: the clock goes on from zero and does not catch up on the time spent
  // hidden.
  EXPECT_NEAR(paused.StateTime(), 0.1f, 1e-4f);
}

TEST(Registries, TheMainCameraIsTheFirstShownOneStillThere) {
  sf::HeadlessBackend backend;
  sf::SceneObject &first = sf::Scene::CreateRoot("First");
  first.Add<sf::Camera>().isMain = true;
  sf::SceneObject &second = sf::Scene::CreateRoot("Second");
  second.Add<sf::Camera>().isMain = true;
  // This camera is not marked as main, so it can be found by the name of its object but never
  // stands in for a main one.
  sf::Scene::CreateRoot("Minimap").Add<sf::Camera>();
  EXPECT_EQ(&sf::Camera::Main()->Object(), &first);
  first.SetActive(false);
  EXPECT_EQ(&sf::Camera::Main()->Object(), &second);
  EXPECT_EQ(&sf::Camera::FindByName("Minimap")->Object(), sf::Scene::Find("/Minimap"));
  // The hidden first camera still counts here; being hidden only keeps it from being the main one.
  EXPECT_EQ(sf::Camera::All().size(), 3u);
  sf::Scene::DestroyImmediate(&second);
  // The first is hidden, the second is gone and the third is not marked, so there is no main
  // camera and callers get null.
  EXPECT_EQ(sf::Camera::Main(), nullptr);
  EXPECT_EQ(sf::Camera::All().size(), 2u);
}

TEST(UnstartedBehaviours, StartInTheOrderAddedOnceTheirObjectIsShown) {
  sf::HeadlessBackend backend;
  std::vector<std::string> trace;
  sf::SceneObject &a = sf::Scene::CreateRoot("A");
  sf::SceneObject &b = sf::Scene::CreateRoot("B");
  sf::SceneObject &c = sf::Scene::CreateRoot("C");
  for (sf::SceneObject *object : {&a, &b, &c}) {
    object->Add<StartRecorder>().trace = &trace;
  }
  a.SetActive(false);
  c.SetActive(false);
  backend.RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"B"}));
  // C is shown before A, yet A starts first: the order of adding decides, not the order of
  // showing. Two frames are run, so a second start of any of them would show in the trace.
  c.SetActive(true);
  a.SetActive(true);
  backend.RunFrames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"B", "A", "C"}));
  sf::SceneObject &d = sf::Scene::CreateRoot("D");
  d.Add<StartRecorder>().trace = &trace;
  d.SetActive(false);
  sf::Scene::DestroyImmediate(&d); // never shown: never started, and gone from the waiting list
  backend.RunFrames(1);
  EXPECT_EQ(trace.size(), 3u);
}

} // namespace
