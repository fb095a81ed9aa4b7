/*
 * Checks the achievement table by writing the components' fields directly, stepping the scene and
 * reading back three results: the earned flags, the emerald wallet and the banner texts. The flags
 * double as setup: a row marked beforehand neither fires nor pays, so a test can single out one
 * goal. Rows are evaluated during a frame, so nothing written to a component counts until the next
 * Step. The last tests follow the two rows that pay no emeralds, where time matters as well as
 * state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Animation.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct AchivementsTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
  }
  game::Achivements& a() { return *c().Achivements; }
  // Achievement numbers run from 1 to 18 while the array starts at 0, so 0 must not be passed: the
  // cast would turn it into a huge index. The reference lets tests set a flag as well as read it.
  bool& earned(int number) { return a().Achivement[static_cast<std::size_t>(number - 1)]; }
  double emeralds() { return c().DonatScript->TotalEmeralds; }
  // The numbers come out in ascending order, so a list compared with this one must be sorted too.
  std::vector<int> Earned() {
    std::vector<int> out;
    for (int n = 1; n <= 18; ++n) {
      if (earned(n)) out.push_back(n);
    }
    return out;
  }
  void ExpectBanner(const std::string& title, const std::string& result) {
    EXPECT_EQ(Text("Achivements.TaskText"), title);
    EXPECT_EQ(Text("Achivements.ResultText"), result);
  }
};

// Two million clicks pass both goals at once, and both pay in that frame: 1 + 2 = 3 emeralds. The
// banner has room for one row and shows the later one.
TEST_F(AchivementsTest, MoneyJumpEarnsTheFirstTwoInOneFrame) {
  c().ButtonClicker->TotalClicks = 2000000;
  Step();
  EXPECT_EQ(Earned(), (std::vector<int>{1, 2}));
  EXPECT_EQ(emeralds(), 3);
  ExpectBanner("1M \nClicks!", "+2 Emeralds");
  EXPECT_EQ(a().Animation1->current(), "Achivement1");
  Step(0.1f, 30);  // the banner leaves 3 s later
  EXPECT_EQ(a().Animation1->current(), "Achivement2");
  Step();
  EXPECT_EQ(emeralds(), 3);  // paid once
}

TEST_F(AchivementsTest, GoalsOfTheTable) {
  using C = game::WorkshopComponents;
  struct Case {
    const char* what;
    void (*set)(C&);
    std::vector<int> before;  // earned already, so only the row under test pays
    std::vector<int> fired;
    double emeralds;
  };
  // The 77T goal is 77e12 rounded to a float, 76999997521920, and it is inclusive. One click less
  // must not fire, which also shows that the clicks are not rounded to a float before the
  // comparison. Rating and hammer goals match one exact value: rating 7 fires 9 but leaves 6
  // unearned, and hammers 7 and 9 fire nothing.
  const Case cases[] = {
      {"20000 presses",
       [](C& c) { c.ButtonClicker->TotalHumanClicks = 20000; },
       {3, 4, 5},
       {12},
       15},
      {"77T in single precision",
       [](C& c) { c.ButtonClicker->TotalClicks = 76999997521920.0; },
       {1, 2, 10},
       {11},
       10},
      {"just under 77T",
       [](C& c) { c.ButtonClicker->TotalClicks = 76999997521919.0; },
       {1, 2, 10},
       {},
       0},
      {"rating 1", [](C& c) { c.LevelsSwordGenerator->PlayerRating = 1; }, {}, {6}, 1},
      {"rating 2 is no goal", [](C& c) { c.LevelsSwordGenerator->PlayerRating = 2; }, {}, {}, 0},
      {"rating 7", [](C& c) { c.LevelsSwordGenerator->PlayerRating = 7; }, {}, {9}, 5},
      {"x2 bonus running", [](C& c) { c.AdToBonus->isSet = true; }, {}, {13}, 1},
      {"1M karma", [](C& c) { c.KarmaScript->TotalKarma = 1000000; }, {14}, {15}, 5},
      {"eighth hammer", [](C& c) { c.Ham1->SpriteRenderInt = 8; }, {}, {16}, 5},
      {"emerald hammer", [](C& c) { c.Ham1->SpriteRenderInt = 9; }, {}, {}, 0},
      {"seventh hammer", [](C& c) { c.Ham1->SpriteRenderInt = 7; }, {}, {}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A new scene for each row keeps flags and emeralds of the previous row out of the totals.
    Build();
    for (int n : k.before) earned(n) = true;
    k.set(c());
    Step();
    std::vector<int> expected = k.before;
    expected.insert(expected.end(), k.fired.begin(), k.fired.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Earned(), expected);
    EXPECT_EQ(emeralds(), k.emeralds);
  }
}

// The goals below each final one fire in the same frame and pay as well: 3, 4 and 5 give 8
// together, 12 gives 15, 14 gives 1 and 15 gives 5. The karma row comes last in the table, so its
// banner is the one that stays.
TEST_F(AchivementsTest, BannerOfTheLastRowThatFired) {
  c().ButtonClicker->TotalHumanClicks = 20000;
  c().KarmaScript->TotalKarma = 1000000;
  Step();
  ExpectBanner("1M \nKarma!", "+5 Emeralds");
  EXPECT_EQ(emeralds(), 1 + 2 + 5 + 15 + 1 + 5);
}

// The goal needs the waist at 1 and the other three parts at 4; a base at 3 holds it back. Earning
// it moves each of the four sprites up by one, to 2 and 5.
TEST_F(AchivementsTest, FullAnvilTurnsGoldenAndPaysNothing) {
  c().WAIST->SpriteRenderInt = 1;
  c().HEEL->SpriteRenderInt = 4;
  c().HORN->SpriteRenderInt = 4;
  c().BASE->SpriteRenderInt = 3;
  Step();
  EXPECT_FALSE(earned(17));
  c().BASE->SpriteRenderInt = 4;
  Step();
  EXPECT_TRUE(earned(17));
  ExpectBanner("FULL \nAnvil!", "GOLDEN ANVIL");
  EXPECT_EQ(c().WAIST->SpriteRenderInt, 2);
  EXPECT_EQ(c().HEEL->SpriteRenderInt, 5);
  EXPECT_EQ(c().HORN->SpriteRenderInt, 5);
  EXPECT_EQ(c().BASE->SpriteRenderInt, 5);
  EXPECT_EQ(emeralds(), 0);
}

TEST_F(AchivementsTest, TheLastComesFromTheSnapshotAboutThreeSecondsAfterTheSeventeenth) {
  for (int n = 1; n <= 16; ++n) earned(n) = true;
  // Draws the trophies from the flags set by hand, so 16 shows and 17 does not before the anvil is
  // completed.
  ASSERT_TRUE(scene().Call("Achivements.GobletCheck"));
  EXPECT_TRUE(Obj("Trophy16").activeSelf());
  EXPECT_FALSE(Obj("Trophy17").activeSelf());
  c().WAIST->SpriteRenderInt = 1;
  c().HEEL->SpriteRenderInt = c().HORN->SpriteRenderInt = c().BASE->SpriteRenderInt = 4;
  Step(0.1f);  // t = 0.1: the seventeenth
  ASSERT_TRUE(earned(17));
  Step(0.1f, 10);  // t = 1.1: the snapshot is taken at the end of this frame
  EXPECT_FALSE(earned(18));
  EXPECT_TRUE(Obj("Trophy17").activeSelf());
  Step(0.1f);  // t = 1.2: the flag at once, the reward 2 s later
  EXPECT_TRUE(earned(18));
  EXPECT_FALSE(c().OfflineScript->NoAds);
  ExpectBanner("FULL \nAnvil!", "GOLDEN ANVIL");
  Step(0.1f, 19);  // t = 3.1
  EXPECT_FALSE(c().OfflineScript->NoAds);
  Step(0.1f);  // t = 3.2
  EXPECT_TRUE(c().OfflineScript->NoAds);
  // Its banner comes once the seventeenth's has had its time and gone.
  Step(0.1f, 4);
  ExpectBanner("Congrats! \nFinally!", "NO ADS!");
  EXPECT_EQ(emeralds(), 0);
  // The flag for 18 was set at t = 1.2, but its trophy is drawn only by a snapshot that follows
  // its own banner.
  Step(0.1f, 10);  // its own banner's snapshot draws the last trophy
  EXPECT_TRUE(Obj("Trophy18").activeSelf());
}

}  // namespace
