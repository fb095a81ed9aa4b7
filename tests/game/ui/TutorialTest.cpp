/*
 * Checks how the workshop opens up to a new player: the level climbs as money, karma, AP and
 * emeralds reach their thresholds, and buttons, tabs, banners, tips and the goal line follow it.
 * The tests write amounts straight into the components, step the scene so the tutorial reads them,
 * then compare the whole set of gates at once. Gates follow the level a frame began with, so a new
 * level shows in them one frame later. Saved progress has to be in the prefs before the scene is
 * built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneLayout.h"
#include "game/CanvasSize.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

// What the player can use at the current level.
struct Gates {
  // Cases fill these by position, so the order here, in Open() and in the tables must stay the
  // same: {false, true, true, false, false} means only the exchange and the AP tab are open.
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
  // Orders count as open only when both their button and their bar are active. The tabs stay on
  // screen when locked, so they are judged by whether they take clicks.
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
    // Six frames of 0.01 s end at 0.06 s, before the saved level is brought back at 0.1 s. The
    // first frame begins at level 0, so it ends at level 1 with everything still closed.
    Step(0.01f);
    EXPECT_EQ(Level(), f.level);
    EXPECT_EQ(Open(), f.gates);
  }
  // Announced in the frame that moves on to 5; the banners then come in turn.
  EXPECT_TRUE(t().Lvl4AnimPlay);
  EXPECT_EQ(Text("Tutorial.UnlockedTxt"), "You unlocked:\nThe Hammer Store!");
  EXPECT_EQ(Banner().current(), "UnlockedAnim1");
  // One banner plays and three wait, four in all; the text above is still the first one's.
  EXPECT_EQ(c().BannerQueue->Waiting(), 3u);
}

TEST_F(TutorialTest, MoneyFallingBackKeepsTheLevel) {
  // The twelve short frames below last 0.12 s in all, so without this step the return at 0.1 s
  // would fall among them.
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
    // Karma of 2 is short of the 5 that level 2 asks, so the first case can reach it only through
    // what was saved.
    prefs_.SetString("CurKarma", "2");
    for (const char* flag : k.flags) prefs_.SetString(flag, "True");
    if (k.savedLevel) prefs_.SetString("playerlevel", k.savedLevel);
    Build();
    Step(0.05f);
    EXPECT_EQ(Level(), 0);
    // Counted before the level returns; a higher count afterwards would mean an old unlock was
    // announced again.
    const int played = Banner().playCount();
    Step(0.1f);
    Step(0.01f);
    EXPECT_EQ(Level(), k.level);
    EXPECT_EQ(Open(), k.gates);
    EXPECT_EQ(Banner().playCount(), played);
  }
}

// What a locked tab answers and what the main screen's goal line says, by
// level, from the level table's thresholds and the player's amounts.
TEST_F(TutorialTest, LockedTabsAndTheGoalLineSayWhatOpensNext) {
  using Tab = game::Tutorial::Tab;
  const struct {
    const char* what;
    int level;
    std::function<void(game::WorkshopComponents&)> set;
    // An empty lock text means the tab is open, an empty goal that nothing is left to unlock.
    // Amounts lose their fraction: 320.9 reads 320.
    const char* forge;
    const char* karma;
    const char* emeralds;
    const char* goal;
  } cases[] = {
      {"a new game", 0, [](game::WorkshopComponents& c) { c.ButtonClicker->TotalClicks = 320.9; },
       "FORGE opens at 500 money \u2014 320 / 500", "KARMA opens at 5 karma, after FORGE",
       "EMERALDS opens at 3 emeralds, after orders", "Next: FORGE at 500 money \u2014 320 / 500"},
      {"the forge open", 1, [](game::WorkshopComponents& c) { c.KarmaScript->TotalKarma = 2; }, "",
       "KARMA opens at 5 karma \u2014 2 / 5", "EMERALDS opens at 3 emeralds, after orders",
       "Next: KARMA at 5 karma \u2014 2 / 5"},
      {"the first hammer to buy, money short of the exchange", 2,
       [](game::WorkshopComponents& c) { c.ButtonClicker->TotalClicks = 1150; }, "", "",
       "EMERALDS opens at 3 emeralds, after orders",
       "Next: orders with the first hammer\nTrade money for AP in FORGE \u2014 1.15K / 50K"},
      {"the first exchange running, a video ends it", 2,
       [](game::WorkshopComponents& c) {
         c.BuyAPScript->TimerSet = true;
         // 1799 s reads 29:59, less than the 30 minutes a video takes off, so the line says it
         // finishes.
         c.BuyAPScript->IdleBuyTimer1 = 1799.f;
       },
       "", "", "EMERALDS opens at 3 emeralds, after orders",
       "Next: orders with the first hammer\nExchange: 29:59 left \u2014 a video finishes it now"},
      {"a doubled exchange running, a video cuts it", 2,
       [](game::WorkshopComponents& c) {
         c.BuyAPScript->TimerSet = true;
         c.BuyAPScript->IdleBuyTimer1 = 3600.f;
       },
       "", "", "EMERALDS opens at 3 emeralds, after orders",
       "Next: orders with the first hammer\nExchange: 1:00:00 left \u2014 a video cuts 30 min"},
      {"the AP paid", 2,
       [](game::WorkshopComponents& c) { c.AnvilPointsScript->TotalAnvilPoints = 1000; }, "", "",
       "EMERALDS opens at 3 emeralds, after orders",
       "Next: orders with the first hammer\nBuy a hammer with your AP in FORGE"},
      {"orders open", 3, [](game::WorkshopComponents& c) { c.DonatScript->TotalEmeralds = 1; }, "",
       "", "EMERALDS opens at 3 emeralds \u2014 1 / 3",
       "Next: EMERALDS at 3 emeralds \u2014 1 / 3"},
      {"everything open", 5, [](game::WorkshopComponents&) {}, "", "", "", ""},
  };
  prefs_.SetString("FirstStart", "False");
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Build();
    Step(0.2f);
    // Forced only after the 0.2 s step, when the saved level has already come back and cannot
    // overwrite it. The check below then makes sure the amounts set did not raise it further.
    t().player.Level = k.level;
    k.set(c());
    Step(0.01f);
    ASSERT_EQ(Level(), k.level);
    EXPECT_EQ(t().LockText(Tab::AP), k.forge);
    EXPECT_EQ(t().LockText(Tab::Karma), k.karma);
    EXPECT_EQ(t().LockText(Tab::Donat), k.emeralds);
    EXPECT_EQ(Text("Tutorial.GoalTxt"), k.goal);
  }
}

// A tap where a locked tab is drawn (or on the emerald wallet) answers with
// the tip; taps again replace it instead of queueing more.
TEST_F(TutorialTest, TappingALockedTabShowsWhatOpensIt) {
  prefs_.SetString("FirstStart", "False");  // the workshop, not the setup screen
  Build();
  Step(0.2f);
  c().ButtonClicker->TotalClicks = 120;
  Press("MarketButton");
  Step();
  // Clicks whatever lies on top at the middle of the named object, as a finger would, so a cover
  // over a locked tab gets the click instead of the tab. The asserts leave only this lambda, and
  // the test goes on after a failure.
  auto tap = [this](const char* name) {
    const auto items = engine::BuildDrawList(scene(), {game::kCanvasWidth, game::kCanvasHeight});
    const engine::DrawItem* item = engine::FindItem(items, &Obj(name));
    ASSERT_NE(item, nullptr) << name;
    const engine::Hit hit = engine::HitTest(items, item->centerX(), item->centerY());
    ASSERT_EQ(hit.kind, engine::Hit::Kind::Click) << name;
    Click(hit.object->name());
    Step();
  };
  tap("OpenHamButton");
  EXPECT_EQ(Text("Tutorial.TipText"), "FORGE opens at 500 money \u2014 120 / 500");
  EXPECT_EQ(Obj("TipBanner").animation()->current(), "TipIn");
  tap("OpenKarmaButton");
  tap("OpenKarmaButton");
  EXPECT_EQ(Text("Tutorial.TipText"), "KARMA opens at 5 karma, after FORGE");
  EXPECT_EQ(c().BannerQueue->Waiting(), 0u);
  EXPECT_FALSE(c().HamButtonScript->ShopOpenBool);
  EXPECT_FALSE(c().KarmaButtonScript->ShopOpenBool);
  // Three seconds, enough for the tip to start leaving and free the banner queue.
  Step(0.5f, 6);
  EXPECT_EQ(Obj("TipBanner").animation()->current(), "TipOut");
  EXPECT_EQ(c().BannerQueue->Showing(), "");

  // Once the tab works, its cover is gone and a tap opens the panel.
  Press("MarketButton");
  Step();
  ASSERT_TRUE(scene().Call("EmeraldWallet.Open"));
  Step();
  EXPECT_EQ(Text("Tutorial.TipText"), "EMERALDS opens at 3 emeralds, after orders");
  c().ButtonClicker->TotalClicks = 500;
  // Level 1 comes in the first frame, the working tab in the second; after one frame the tab would
  // still be locked.
  Step(0.01f, 2);
  Press("MarketButton");
  Step();
  tap("OpenHamButton");
  EXPECT_TRUE(c().HamButtonScript->ShopOpenBool);
}

}  // namespace
