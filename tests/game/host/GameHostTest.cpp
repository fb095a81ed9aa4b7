#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "game/core/ArrayToText.h"
#include "game/host/GameHost.h"

namespace {

struct GameHostTest : ::testing::Test {
  void SetUp() override { engine::DebugLog::SetSink(nullptr); }
  engine::MemoryPrefsStore prefs;
  engine::ManualClock clock;
};

TEST_F(GameHostTest, APlatformWithoutPrefsOrClockIsRefused) {
  const engine::Services missing[] = {{.clock = &clock}, {.prefs = &prefs}, {}};
  for (const auto& platform : missing) {
    EXPECT_THROW(game::GameHost host(platform), std::invalid_argument);
  }
}

// The scene gets the platform's services plus the host's own resources, and
// frames run only what Begin started.
TEST_F(GameHostTest, BeginsAndStepsTheSceneOnThePlatformsServices) {
  game::GameHost host({.prefs = &prefs, .clock = &clock});
  engine::Services& s = host.scene().services();
  EXPECT_EQ(s.prefs, &prefs);
  EXPECT_EQ(s.clock, &clock);
  EXPECT_EQ(s.resources, &host.resources());
  host.Begin();
  host.Frame(0.25f);
  host.Frame(0.25f);
  EXPECT_EQ(host.scene().frameCount(), 2u);
  EXPECT_DOUBLE_EQ(host.scene().time(), 0.5);
}

// A restart is a program start again: a new scene from the same seed on the
// same services, and every big-number text slot back at level 0.
TEST_F(GameHostTest, RestartStartsAFreshSceneFromTheSameSeed) {
  game::GameHost host({.prefs = &prefs, .clock = &clock}, 7);
  const int first = host.scene().random().Range(0, 1 << 30);
  host.Begin();
  host.Frame(0.5f);
  game::ArrayToText::TextInArrays(123456789.0, 5);
  ASSERT_NE(game::ArrayToText::ArrayCounter[5], 0);

  host.Restart();
  EXPECT_EQ(host.scene().frameCount(), 0u);
  EXPECT_EQ(host.scene().time(), 0.0);
  EXPECT_EQ(host.scene().services().prefs, &prefs);
  EXPECT_EQ(host.scene().random().Range(0, 1 << 30), first);
  EXPECT_EQ(game::ArrayToText::ArrayCounter[5], 0);
}

}  // namespace
