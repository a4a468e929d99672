// The pictures made by code: the same bytes on every run, every name the map asks for, and
// animation sets whose frames all exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/art.h"
#include "art/level_badge.h"
#include "platform/animation.h"
#include "platform/picture.h"
#include "platform/scene_object.h"
#include "world/picture_names.h"

namespace {
// Loads the generated art once and then checks the stored pictures pixel by pixel, their names,
// and the animation sets that refer to them. Pictures are found by name in a shared store, so the
// tests depend on the suite's setup and on one another leaving the pixels in place. Pixels are
// four bytes, red, green, blue and alpha, with the colour premultiplied. The colour tests sample
// those bytes against thresholds, and the last tests drive an animator through its states by
// triggers and by time.
class PictureTest : public testing::Test {
protected:
  static void SetUpTestSuite() { Art::Load(); }

  // Mean premultiplied colour of the opaque pixels.
  static void MeanColor(const sf::Picture &picture, float &r, float &g, float &b) {
    double sr = 0.0, sg = 0.0, sb = 0.0;
    int count = 0;
    // Each step of 4 is one pixel, with its alpha at i + 3. Alpha of 200 or less is left out, so
    // soft edges and glows do not pull the mean towards black.
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
      if (picture.pixels[i + 3] > 200) {
        sr += picture.pixels[i];
        sg += picture.pixels[i + 1];
        sb += picture.pixels[i + 2];
        ++count;
      }
    }
    // Dividing by at least 1 keeps a picture without opaque pixels from dividing by zero. Its mean
    // is then 0 in all three channels, which fails the strict colour comparisons of the callers.
    r = static_cast<float>(sr / std::max(1, count));
    g = static_cast<float>(sg / std::max(1, count));
    b = static_cast<float>(sb / std::max(1, count));
  }
};

// Names and their order are compared as well as pixels. The size check is an assertion because the
// loop indexes the second list by the length of the first.
TEST_F(PictureTest, BuildingTwiceGivesTheSameBytes) {
  const PictureList first = Art::Build();
  const PictureList second = Art::Build();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].first, second[i].first);
    EXPECT_EQ(first[i].second.pixels, second[i].second.pixels) << first[i].first;
  }
}

// A picture a frame asks for is made through the family that claims its name, so every name
// must be claimed by the family that makes it, and only by that one.
TEST_F(PictureTest, EveryPictureBelongsToTheFamilyThatMakesIt) {
  // The sum closes a gap the name check leaves: a picture no family makes would leave the sum
  // below the size of the full build, and one made by two families would push it above.
  size_t count = 0;
  for (const std::string &family : Art::Families()) {
    const PictureList pictures = Art::BuildFamily(family);
    EXPECT_FALSE(pictures.empty()) << family;
    for (const auto &[name, picture] : pictures) {
      EXPECT_EQ(Art::FamilyOf(name), family) << name;
    }
    count += pictures.size();
  }
  EXPECT_EQ(count, Art::Build().size());
  // Near misses must be claimed by no family: planet/99/1 has the shape of a planet name, and
  // tutorial/ is a prefix with nothing behind it. Matching on the prefix alone would accept them.
  for (const char *stranger : {"", "planet/99/1", "font/regular/65", "tutorial/", "shipyard"}) {
    EXPECT_EQ(Art::FamilyOf(stranger), "") << stranger;
  }
}

// A renderer lets pixels go once uploaded; a later one that asks for them gets them made again.
TEST_F(PictureTest, PixelsLetGoComeBackFromTheirFamily) {
  const std::string name = PictureNames::Planet(3, PlanetType::Terraformable);
  // This is a copy, not a reference: the stored vector is emptied below, and the copy is what the
  // remade pixels are compared with.
  const std::vector<uint8_t> pixels = sf::Pictures::Find(name)->pixels;
  EXPECT_FALSE(Art::MakeHolding({name})) << "nothing is left to make";
  sf::Pictures::ReleasePixels(name);
  ASSERT_TRUE(sf::Pictures::Find(name)->pixels.empty());
  EXPECT_GT(sf::Pictures::Find(name)->width, 0) << "the size stays";

  // The name now lacks its pixels, so the call has work to do and returns true, where it returned
  // false before. It also restores the shared picture, which the planet tests read later without
  // loading the art again.
  EXPECT_TRUE(Art::MakeHolding({name}));
  EXPECT_EQ(sf::Pictures::Find(name)->pixels, pixels);
}

TEST_F(PictureTest, EveryPictureTheMapNamesExists) {
  std::vector<std::string> names = {PictureNames::SpaceProbe, PictureNames::Cargo, PictureNames::DefenseStation,
                                    PictureNames::BlackHole, PictureNames::SightMask, PictureNames::AttackReady,
                                    PictureNames::ProvidingPlanet, PictureNames::MoveTarget, PictureNames::Selection,
                                    PictureNames::WarpStation, PictureNames::WarpDestination,
                                    PictureNames::MinimapAsteroid, PictureNames::MinimapBlackHole,
                                    PictureNames::MinimapTarget, PictureNames::MinimapWarpStation,
                                    PictureNames::MinimapWarpDestination, PictureNames::BackgroundNebula,
                                    PictureNames::BackgroundStars, PictureNames::Panel, PictureNames::Window,
                                    PictureNames::Button, PictureNames::PopupButton, PictureNames::White};
  for (int i = 0; i < PictureNames::PlanetSpriteCount; ++i) {
    // A planet picture exists for each pair of sprite and type, so all three types are asked for
    // at each index.
    for (const PlanetType type : {PlanetType::Uninhabitable, PlanetType::Terraformable, PlanetType::Habitable}) {
      names.push_back(PictureNames::Planet(i, type));
    }
  }
  for (int i = 0; i < PictureNames::AsteroidSpriteCount; ++i) {
    names.push_back(PictureNames::Asteroid(i));
  }
  // Both ends count: an empty bar at 0 and a full one at 100 make 101 pictures.
  for (int health = 0; health <= 100; ++health) {
    names.push_back(PictureNames::HealthBar(health));
  }
  for (int level = 1; level <= 5; ++level) {
    names.push_back(PictureNames::LevelBadge(level));
  }
  // The same number stands for an owner in the first two names and is passed as a plain index to
  // the third.
  for (int i = 0; i < 3; ++i) {
    names.push_back(PictureNames::MinimapPlanet(static_cast<Owner>(i)));
    names.push_back(PictureNames::MinimapSpaceProbe(static_cast<Owner>(i)));
    names.push_back(PictureNames::MinimapWarship(i));
  }
  for (const std::string &name : names) {
    const sf::Picture *picture = sf::Pictures::Find(name);
    // An assertion, because the next line reads through the pointer. Width is widened to size_t
    // before the product of width, height and 4 bytes is formed.
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->pixels.size(), static_cast<size_t>(picture->width) * picture->height * 4) << name;
  }
}

// Every planet picture, each pixel with its place in centred units (-1..1, y up).
template <typename F> void ForEachPlanetPixel(F &&check) {
  for (int i = 0; i < PictureNames::PlanetSpriteCount; ++i) {
    for (const PlanetType type : {PlanetType::Uninhabitable, PlanetType::Terraformable, PlanetType::Habitable}) {
      const std::string name = PictureNames::Planet(i, type);
      // The result is used without a null check, so the planet pictures must be loaded and still
      // hold their pixels when this runs.
      const sf::Picture &picture = *sf::Pictures::Find(name);
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          // Half a pixel is added to measure at the pixel's centre, which keeps the range
          // symmetric. In a picture 4 wide, x = 0 gives 0.125 x 2 - 1 = -0.75 and x = 3 gives
          // 0.75. Rows work the same way, so row 0 is the lowest.
          const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(picture.width) * 2.0f - 1.0f;
          const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(picture.height) * 2.0f - 1.0f;
          // The callback gets a pointer to the first of the pixel's four bytes and may read p[0]
          // to p[3].
          check(name, type, u, v, &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 4]);
        }
      }
    }
  }
}

// The body fills 0.64 of the half width; beyond it only the halo's light is added.
constexpr float PlanetBodyRadius = 0.64f;

TEST_F(PictureTest, PlanetsHideNothingBesideTheirBodyAndLeaveTheirSquareClear) {
  // The counters take in all offending pixels, but only the first three are reported one by one,
  // so a broken picture does not flood the output. The increment comes last in each condition, so
  // it runs just for pixels that really offend.
  int coloured = 0;
  int covering = 0;
  ForEachPlanetPixel([&](const std::string &name, PlanetType, const float u, const float v, const uint8_t *p) {
    const float r = std::sqrt(u * u + v * v);
    // Joining the four bytes with or gives zero only when all are zero. From radius 1 outwards, in
    // the corners of the square, not even a faint glow is allowed.
    if (r >= 1.0f && (p[0] | p[1] | p[2] | p[3]) != 0 && coloured++ < 3) {
      ADD_FAILURE() << name << " shows at " << u << ", " << v << ", outside its inscribed circle";
    }
    // With premultiplied colour, a pixel of alpha 0 can still add light without covering anything,
    // which is how the halo may shine here. The 0.02 leaves room for the body's edge, so the check
    // begins beyond 0.66.
    if (r > PlanetBodyRadius + 0.02f && p[3] != 0 && covering++ < 3) {
      ADD_FAILURE() << name << " covers what lies behind at " << u << ", " << v;
    }
  });
  EXPECT_EQ(coloured, 0);
  EXPECT_EQ(covering, 0);
}

TEST_F(PictureTest, ThePlanetsNightSideStaysDark) {
  // Lit from the upper left and in front; dead worlds may glow from their cracks at night.
  const float lx = -0.55f, ly = 0.5f, lz = 0.67f;
  int bright = 0;
  ForEachPlanetPixel([&](const std::string &name, const PlanetType type, const float u, const float v, const uint8_t *p) {
    // Dividing by the body's radius turns the place on the picture into a place on a unit sphere,
    // where nx and ny are also two parts of the surface normal.
    const float nx = u / PlanetBodyRadius;
    const float ny = v / PlanetBodyRadius;
    // The limit is on the squared distance, so about the outer tenth of the radius is skipped
    // along with the halo. It also keeps the root below real, with at least 0.2 under it.
    if (type == PlanetType::Uninhabitable || nx * nx + ny * ny > 0.8f) {
      return;
    }
    const float nz = std::sqrt(1.0f - nx * nx - ny * ny);
    // The sum is the dot product of normal and light, negative where the surface faces away; -0.05
    // stays clear of the line between day and night. At u = 0.384, v = -0.384 the normal is (0.6,
    // -0.6, 0.53) and the sum about -0.28, so no channel may exceed 80 there.
    if (nx * lx + ny * ly + nz * lz < -0.05f && std::max({p[0], p[1], p[2]}) > 80 && bright++ < 3) {
      ADD_FAILURE() << name << " shines on its night side at " << u << ", " << v;
    }
  });
  EXPECT_EQ(bright, 0);
}

// A warship's level reads as a digit: each badge lights exactly the seven-segment strokes of its
// number, in the box the badge keeps for it.
TEST_F(PictureTest, EachLevelBadgeReadsAsItsDigit) {
  // The box comes from the badge's own constants, so the sampling points follow if the digit is
  // moved or resized.
  constexpr float cx = 0.0f, cy = LevelBadgeDigit::CentreV, hx = LevelBadgeDigit::HalfWidth, hy = LevelBadgeDigit::HalfHeight;
  // Middles of the strokes: top, upper right, lower right, bottom, lower left, upper left, middle.
  const sf::Vec2 strokes[7] = {{cx, cy + hy},           {cx + hx, cy + hy / 2.0f}, {cx + hx, cy - hy / 2.0f},
                               {cx, cy - hy},           {cx - hx, cy - hy / 2.0f}, {cx - hx, cy + hy / 2.0f},
                               {cx, cy}};
  // Each character answers for the stroke at the same position in the list above. For 1, 0110000
  // means the upper right and lower right strokes and nothing else.
  const struct {
    int level;
    const char *lit;
  } cases[] = {{1, "0110000"}, {2, "1101101"}, {3, "1111001"}, {4, "0110011"}, {5, "1011011"}};
  for (const auto &c : cases) {
    const sf::Picture &badge = *sf::Pictures::Find(PictureNames::LevelBadge(c.level));
    std::string seen;
    for (const sf::Vec2 stroke : strokes) {
      // Converts centred units back to a pixel: a stroke at x = 0 falls on width / 2. Since y also
      // grows upwards with the row number, it needs no flip.
      const int x = static_cast<int>((stroke.x + 1.0f) * 0.5f * static_cast<float>(badge.width));
      const int y = static_cast<int>((stroke.y + 1.0f) * 0.5f * static_cast<float>(badge.height));
      const uint8_t *p = &badge.pixels[(static_cast<size_t>(y) * badge.width + x) * 4];
      // A stroke counts as lit when red and green together pass 400 of a possible 510. Unlit
      // strokes are recorded too, so a stroke too many fails like a missing one.
      seen += p[0] + p[1] > 400 ? '1' : '0';
    }
    EXPECT_EQ(seen, c.lit) << "level " << c.level;
  }
}

TEST_F(PictureTest, PlanetAndAsteroidNamesEndInTheirTypeAndIndex) {
  // The last character is the type's number, not the sprite index: 7 is passed, yet the name ends
  // in 2.
  EXPECT_EQ(PictureNames::Planet(7, PlanetType::Habitable).back(), '2');
  EXPECT_EQ(PictureNames::Asteroid(3).back(), '3');
}

TEST_F(PictureTest, HealthBarsFillWithTheirValue) {
  // Counts the bright pixels along the middle row only, which is enough to measure how far the bar
  // is filled. The unfilled part has to stay at or below the limit of 300, or the count for health
  // 0 would not be zero.
  const auto filled = [](const int health) {
    const sf::Picture &bar = *sf::Pictures::Find(PictureNames::HealthBar(health));
    const int row = bar.height / 2;
    int bright = 0;
    for (int x = 0; x < bar.width; ++x) {
      const uint8_t *p = &bar.pixels[(static_cast<size_t>(row) * bar.width + x) * 4];
      bright += (p[0] + p[1]) > 300 ? 1 : 0;
    }
    return bright;
  };
  EXPECT_EQ(filled(0), 0);
  // The comparisons are strict but name no pixel counts, so the bar's size can change as long as
  // more health still shows as a longer fill.
  EXPECT_LT(filled(30), filled(60));
  EXPECT_LT(filled(60), filled(100));
}

TEST_F(PictureTest, SidesHaveTheirColours) {
  // Starts at 1, so the ship type with value 0 is left out; the animation test below does the
  // same.
  for (int t = 1; t < WarshipTypeCount; ++t) {
    float r = 0, g = 0, b = 0;
    MeanColor(*sf::Pictures::Find(PictureNames::Warship(static_cast<WarshipType>(t), Owner::Player)), r, g, b);
    EXPECT_GT(b, r) << "player ships are blue-violet";
    MeanColor(*sf::Pictures::Find(PictureNames::Warship(static_cast<WarshipType>(t), Owner::Alien)), r, g, b);
    EXPECT_GT(r, b) << "alien ships are gold";
  }
}

TEST_F(PictureTest, AnimationSetsShowExistingPictures) {
  std::vector<std::string> sets = {AnimationNames::SpaceProbe, AnimationNames::Shot, AnimationNames::SparkShot,
                                   AnimationNames::ExplosionShot, AnimationNames::LaserShot,
                                   AnimationNames::SparkLaserShot, AnimationNames::ExplosionLaserShot,
                                   AnimationNames::SparkBombShot, AnimationNames::ExplosionBombShot,
                                   AnimationNames::WarpActivate, AnimationNames::BlackHole,
                                   AnimationNames::DefenseStation};
  for (const Owner owner : {Owner::Player, Owner::Alien}) {
    for (int t = 1; t < WarshipTypeCount; ++t) {
      // Each ship type has two sets per side, chosen by the last argument, and both must be there.
      sets.push_back(AnimationNames::Warship(static_cast<WarshipType>(t), owner, false));
      sets.push_back(AnimationNames::Warship(static_cast<WarshipType>(t), owner, true));
    }
  }
  for (const std::string &name : sets) {
    const sf::AnimationSet *set = sf::AnimationSet::Find(name);
    // Stops at a missing set, since its states are read right after.
    ASSERT_NE(set, nullptr) << name;
    for (const auto &state : set->states) {
      EXPECT_GT(state.length, 0.0f) << name << " " << state.name;
      // Only the frames listed are looked up, so a state without frames passes. One-shot effects
      // show nothing at first, as the last test checks.
      for (const auto &frame : state.frames) {
        EXPECT_NE(sf::Pictures::Find(frame), nullptr) << name << " shows " << frame;
      }
    }
  }
}

TEST_F(PictureTest, WarshipsLaunchMoveAndStop) {
  sf::SceneObject ship("Ship");
  auto &animator = ship.Add<sf::Animator>();
  animator.SetAnimationSet("DestroyerP");
  EXPECT_EQ(animator.State(), AnimationNames::IdleState);
  // The trigger takes effect at once: the state is read without any time having passed.
  animator.SetTrigger(AnimationNames::LaunchTrigger);
  EXPECT_EQ(animator.State(), AnimationNames::LaunchState);
  // One second is enough for the launch to run out, and the move state follows by itself without a
  // trigger.
  animator.Advance(1.0f);
  EXPECT_EQ(animator.State(), AnimationNames::MoveState);
  animator.SetTrigger(AnimationNames::StopTrigger);
  EXPECT_EQ(animator.State(), AnimationNames::IdleState);
  // The ship is idle at this point, so the move state can only come from the new set's own
  // starting state.
  animator.SetAnimationSet("DestroyerPM");
  EXPECT_EQ(animator.State(), AnimationNames::MoveState) << "a ship loaded under way keeps moving";
}

TEST_F(PictureTest, OneShotEffectsEndInTheirPlayState) {
  sf::SceneObject effect("Explosion");
  auto &animator = effect.Add<sf::Animator>();
  std::string entered;
  float length = 0.0f;
  // Subscribed before the set is chosen, so that no state entry is missed. The handler overwrites
  // both values each time, and they describe the state entered last.
  animator.onStateEnter.Subscribe(&effect, "end", [&](const std::string &state, const float l) {
    entered = state;
    length = l;
  });
  animator.SetAnimationSet(AnimationNames::ExplosionBombShot);
  EXPECT_TRUE(animator.CurrentFrame().empty()) << "nothing shows while the shot is on its way";
  // 0.6 seconds outlast the empty waiting state, so the animator enters the play state and reports
  // it with its length. From then on there is a frame to show.
  animator.Advance(0.6f);
  EXPECT_EQ(entered, AnimationNames::PlayState);
  EXPECT_GT(length, 0.5f);
  EXPECT_FALSE(animator.CurrentFrame().empty());
}
} // namespace
