/*
 * Covers the feedback for taps and for a held button. The fixture builds the scene first and then
 * puts a TapPops on it; the tests spawn pops and move time on through Update. The hold tests need
 * no scene: they add up the repeats due in consecutive frames.
 */
#include <gtest/gtest.h>

#include "platform/HoldRepeat.h"
#include "platform/SceneLayout.h"
#include "platform/TapPops.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct TapPopsTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    pops = std::make_unique<platform::TapPops>(scene());
  }
  std::unique_ptr<platform::TapPops> pops;
};

TEST_F(TapPopsTest, APopRisesFromTheTapPointFadesAndIsFreedAgain) {
  pops->Spawn(platform::kLogicalWidth / 2.f, platform::kLogicalHeight / 2.f, "+5");
  engine::GameObject& pop = Obj("TapPops.Pop1");
  ASSERT_TRUE(pop.activeSelf());
  EXPECT_EQ(pop.label()->text, "+5");
  const float y0 = pop.transform.position.y;
  EXPECT_NEAR(y0, 30.f, 1.f);  // just above the middle of the canvas
  pops->Update(0.5f);
  EXPECT_GT(pop.transform.position.y, y0 + 50.f);
  EXPECT_LT(pop.label()->color.a, 1.f);
  pops->Update(0.3f);
  EXPECT_FALSE(pop.activeSelf());
  EXPECT_EQ(pops->live(), 0);
}

TEST_F(TapPopsTest, FastTapsNeverTakeMoreThanThePool) {
  // Counted once the pops exist, so an equal count at the end shows that Spawn adds no objects to
  // the scene.
  const std::size_t objects = scene().objects().size();
  for (int i = 0; i < 100; ++i) {
    pops->Spawn(300.f, 900.f, "+1");
    // A hundred frames last about 1.67 seconds, longer than the 0.8 seconds after which a pop is
    // gone, so slots are also freed and reused during the run.
    pops->Update(1.f / 60.f);
    ASSERT_LE(pops->live(), platform::TapPops::kPool);
  }
  EXPECT_EQ(pops->live(), platform::TapPops::kPool);
  EXPECT_EQ(scene().objects().size(), objects);
}

// Held from 0 to `t` seconds: the repeats so far, at 60 frames a second.
int RepeatsHeldFor(float t) {
  int n = 0;
  float held = 0.f;
  // The small tolerance keeps rounding in the summed frame times from dropping the last frame.
  while (held + 1.f / 60.f <= t + 1e-6f) {
    n += platform::HoldRepeatsDue(held, held + 1.f / 60.f);
    held += 1.f / 60.f;
  }
  return n;
}

TEST(HoldRepeat, PausesThenRepeatsAboutEightASecondAndSpeedsUp) {
  EXPECT_EQ(RepeatsHeldFor(0.35f), 0);  // a tap is a tap
  EXPECT_EQ(RepeatsHeldFor(0.45f), 1);
  const int firstSecond = RepeatsHeldFor(1.4f) - RepeatsHeldFor(0.4f);
  EXPECT_GE(firstSecond, 8);
  EXPECT_LE(firstSecond, 14);
  const int laterSecond = RepeatsHeldFor(4.f) - RepeatsHeldFor(3.f);
  EXPECT_GT(laterSecond, firstSecond);
  EXPECT_LE(laterSecond, 21);
}

}  // namespace
