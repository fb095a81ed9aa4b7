/*
 * Checks that the sparks computed for a particle system can be reproduced from its seed and age.
 * System builds a playing system with both set directly, so no test has to step time. One test
 * compares equal and different seeds, the other looks at birth, flight and death by changing age
 * and lifetime.
 */
#include <gtest/gtest.h>

#include "platform/Sparks.h"

namespace {

engine::ParticleSystem System(unsigned seed, float age) {
  engine::ParticleSystem ps;
  ps.seed = seed;
  ps.age = age;
  ps.playing = true;
  return ps;
}

TEST(SparksTest, ACopyLooksTheSameEachTimeAndCopiesDiffer) {
  const auto a = platform::SparksAt(System(11, 0.2f));
  const auto b = platform::SparksAt(System(11, 0.2f));
  const auto c = platform::SparksAt(System(12, 0.2f));
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].y, b[i].y);
  }
  ASSERT_FALSE(c.empty());
  EXPECT_NE(a[0].x, c[0].x);
}

TEST(SparksTest, SparksFlyUpThenFallAndDieWithinTheLifetime) {
  const engine::ParticleSystem born = System(5, 0.f);
  EXPECT_EQ(platform::SparksAt(born).size(), static_cast<std::size_t>(born.count));
  for (const auto& s : platform::SparksAt(born)) EXPECT_GT(s.vy, 0.f);
  EXPECT_TRUE(platform::SparksAt(System(5, born.lifetime)).empty());

  // With a long life every spark lives on: gravity turns each one downwards.
  engine::ParticleSystem slow = System(5, 0.1f);
  slow.lifetime = 100.f;
  const auto early = platform::SparksAt(slow);
  slow.age = 3.f;
  const auto late = platform::SparksAt(slow);
  // Index i must mean the same spark in both lists for the comparisons below.
  ASSERT_EQ(early.size(), late.size());
  for (std::size_t i = 0; i < early.size(); ++i) {
    EXPECT_LT(late[i].vy, 0.f);
    EXPECT_LT(late[i].y, early[i].y);
    // Only 0.1 of 100 seconds has passed, so any fade has barely begun.
    EXPECT_NEAR(early[i].color.g, born.startColor.g, 0.01f);
  }
}

}  // namespace
