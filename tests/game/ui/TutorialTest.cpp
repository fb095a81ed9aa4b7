#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

// What the player can use at the current level.
struct Gates {
  bool orders, exchange, apTab, karmaTab, donatTab;
  bool operator==(const Gates&) const = default;
};

struct TutorialTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    firstStart = true;
    Build();
  }
  game::Tutorial& t() { return *c().Tutorial; }
  int Level() { return t().player.Level; }
  Gates Open() {
    return {Obj("OrdersButton").activeSelf() && Obj("OrderBar").activeSelf(),
            Obj("Tutorial.BuyApsTimer").activeSelf(), Obj("OpenHamButton").button()->interactable,
            Obj("OpenKarmaButton").button()->interactable,
            Obj("OpenEmeraldButton").button()->interactable};
  }
  const engine::AnimationPlayer& Banner() { return *Obj("UnlockBanner").animation(); }
};

TEST_F(TutorialTest, AllThresholdsMetClimbOneLevelAFrameWithABannerEach) {
  c().ButtonClicker->TotalClicks = 500;
  c().KarmaScript->TotalKarma = 5;
  c().AnvilPointsScript->PlusAnvilPoints = 1;
  c().DonatScript->TotalEmeralds = 3;
  const struct {
    int level;    // after the frame
    Gates gates;  // as set in the frame, by the level it began with
  } frames[] = {
      {1, {false, false, false, false, false}}, {2, {false, true, true, false, false}},
      {3, {false, true, true, true, false}},    {4, {true, true, true, true, false}},
      {5, {true, true, true, true, true}},      {5, {true, true, true, true, true}},
  };
  for (const auto& f : frames) {
    SCOPED_TRACE(f.level);
    Step(0.01f);
    EXPECT_EQ(Level(), f.level);
    EXPECT_EQ(Open(), f.gates);
  }
  // Announced in the frame that moves on to 5; the banners then come in turn.
  EXPECT_TRUE(t().Lvl4AnimPlay);
  EXPECT_EQ(Text("Tutorial.UnlockedTxt"), "You unlocked:\nThe Hammer Store!");
  EXPECT_EQ(Banner().current(), "UnlockedAnim1");
  EXPECT_EQ(c().BannerQueue->Waiting(), 3u);
}

TEST_F(TutorialTest, MoneyFallingBackKeepsTheLevel) {
  Step(0.2f);  // past the saved level's return
  c().ButtonClicker->TotalClicks = 500;
  Step(0.01f, 2);
  ASSERT_EQ(Level(), 1);
  c().ButtonClicker->TotalClicks = 20;
  Step(0.01f, 10);
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Open(), (Gates{false, true, true, false, false}));
}

// A restart rebuilds the level from the flags 0.1 s in, and from the saved level.
TEST_F(TutorialTest, ARestartComesBackToTheUnlockedLevel) {
  const struct {
    const char* what;
    std::vector<const char*> flags;
    const char* savedLevel;
    int level;  // after 0.15 s and one more frame
    Gates gates;
  } cases[] = {
      {"flags 1 and 2, 2 karma, no AP a tap",
       {"lvl1anim", "lvl2anim"},
       "2",
       2,
       {false, true, true, true, false}},
      {"level 5 reached, every flag: on to 5 without a new banner",
       {"lvl1anim", "lvl2anim", "lvl3anim", "lvl4anim"},
       "4",
       5,
       {true, true, true, true, true}},
      {"no flag", {}, nullptr, 0, {false, false, false, false, false}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    prefs_.DeleteAll();
    prefs_.SetString("FirstStart", "False");
    prefs_.SetString("CurKarma", "2");
    for (const char* flag : k.flags) prefs_.SetString(flag, "True");
    if (k.savedLevel) prefs_.SetString("playerlevel", k.savedLevel);
    Build();
    Step(0.05f);
    EXPECT_EQ(Level(), 0);
    const int played = Banner().playCount();
    Step(0.1f);
    Step(0.01f);
    EXPECT_EQ(Level(), k.level);
    EXPECT_EQ(Open(), k.gates);
    EXPECT_EQ(Banner().playCount(), played);
  }
}

}  // namespace
