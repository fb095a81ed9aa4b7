#include <gtest/gtest.h>

#include "game/persistence/TextForms.h"
#include "support/WorkshopFixture.h"

namespace {

using game::Statistics;
using testing_support::WorkshopFixture;

struct StatisticsTest : WorkshopFixture {
  Statistics& st() { return *c().Statistics; }
  double Stored(const char* key) {
    return game::TextForms::ParseDouble(prefs_.GetString(std::string("stats.") + key, "-1"))
        .value_or(-2);
  }
};

// A scripted run: taps, automatic income, an order, a video, a code, an
// absence; every count exact, kept by the save, and not reset by a new game.
TEST_F(StatisticsTest, CountsExactlyAndSurvivesARestartAndANewGame) {
  prefs_.SetString("PlusAP", "2");
  prefs_.SetString("ClicksPerUpgrade", "3");  // money per automatic tick
  prefs_.SetString("OfflineProgressCheck", "False");
  Build();
  EXPECT_EQ(st().Taps, 0);
  EXPECT_EQ(st().FirstStart, clock_.NowUtcSeconds());
  const double perTap = c().ButtonClicker->PlusTotalClicks * c().ButtonClicker->BadMoney;
  for (int i = 0; i < 7; ++i) {
    Press();
    Step(0.25f);
  }
  ASSERT_TRUE(scene().Call("LevelsSwordGenerator.Mathing"));
  ASSERT_TRUE(scene().Call("LevelsSwordGenerator.Mathing"));
  ASSERT_TRUE(scene().Call("OfflineScript.ShowRewardedVideo1"));  // watched to the end
  Step(0.25f);
  EXPECT_EQ(st().Taps, 7);
  EXPECT_EQ(st().APEarned, 14);
  EXPECT_EQ(st().OrdersHandedIn, 2);
  EXPECT_EQ(st().BestRating, 2);
  EXPECT_EQ(st().VideosWatched, 1);
  EXPECT_DOUBLE_EQ(st().TimePlayed, 2.0);
  EXPECT_EQ(st().Taps, 7);
  EXPECT_DOUBLE_EQ(st().MoneyEarned, c().ButtonClicker->TotalClicks);
  EXPECT_GT(st().MoneyEarned, 7 * perTap);  // the ticks too
  // Money spent in the frame of a tap takes nothing from what was earned.
  const double earned = st().MoneyEarned;
  const double tick = c().ButtonClicker->UpgradedCPS;
  c().ButtonClicker->UpgradedCPS = 0;  // no tick in that frame
  c().ButtonClicker->TotalClicks -= 4;
  Press();
  Step(0.01f);
  // The video's x2 doubled the tap.
  EXPECT_DOUBLE_EQ(st().MoneyEarned, earned + 2 * perTap);
  c().ButtonClicker->UpgradedCPS = tick;
  EXPECT_EQ(st().KarmaWon, c().KarmaScript->TotalKarma);

  // The save writes them in its commit; a restart reads them back, and an
  // absence the load pays for counts once, though the load runs twice.
  ASSERT_TRUE(scene().Call("OfflineScript.Save"));
  Step();
  EXPECT_EQ(Stored("taps"), 8);
  const double money = st().MoneyEarned;
  clock_.Advance(600);
  Build();
  EXPECT_EQ(st().Taps, 8);
  EXPECT_EQ(st().OrdersHandedIn, 2);
  EXPECT_EQ(st().TimeAwayPaid, 600);
  EXPECT_DOUBLE_EQ(st().MoneyEarned, money + c().OfflineScript->TempaCPS);
  EXPECT_GT(c().OfflineScript->TempaCPS, 0);

  // A new game keeps the record; only its own reset clears it.
  ASSERT_TRUE(scene().Call("OfflineScript.LoadNull"));
  Step();
  EXPECT_EQ(st().Taps, 8);
  EXPECT_EQ(st().BestRating, 2);
  Press();
  Step();
  EXPECT_EQ(st().Taps, 9);
  clock_.Advance(86400);
  ASSERT_TRUE(scene().Call("Statistics.Reset"));
  Step();
  EXPECT_EQ(st().Taps, 0);
  EXPECT_EQ(Stored("taps"), 0);
  EXPECT_EQ(st().FirstStart, clock_.NowUtcSeconds());
}

TEST_F(StatisticsTest, AnOldStoreWithoutTheEntriesLoadsAndStartsAtZero) {
  prefs_.SetString("CurrentMoney", "500");
  prefs_.SetString("THumanC", "40");
  Build();
  Step();
  EXPECT_EQ(c().ButtonClicker->TotalClicks, 500);
  EXPECT_EQ(st().Taps, 0);
  EXPECT_EQ(st().MoneyEarned, 0);
  EXPECT_EQ(c().PlayerSettings->MusicVolume, 100);
  // The record begins at this start and is on the store at once.
  EXPECT_EQ(Stored("firstStart"), clock_.NowUtcSeconds());
  ASSERT_TRUE(scene().Call("Statistics.Open"));
  Step();
  EXPECT_EQ(Text("Statistics.taps.Value"), "0");
  EXPECT_EQ(Text("Statistics.firstStart.Value"), "2027-01-01");
  EXPECT_EQ(Text("Statistics.timePlayed.Value"), "0 min 00 s");
}

}  // namespace
