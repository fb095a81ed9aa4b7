#include <optional>
#include <string>

#include "engine/DebugLog.h"
#include "support/WorkshopFixture.h"

namespace {

using engine::AdResult;

class AdToBonusTest : public testing_support::WorkshopFixture {
 protected:
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    Step();  // the services' start callbacks
  }
  game::AdToBonus& bonus() { return *c().AdToBonus; }
  game::OfflineScript& off() { return *c().OfflineScript; }
  game::BuyAPScript& ex() { return *c().BuyAPScript; }
  double& money() { return c().ButtonClicker->TotalClicks; }
  // The click lands in one frame, the service's answer at the next one's start.
  void Watch(const std::string& button) {
    Click(button);
    Step(1.f / 60.f, 2);
  }
  void StartExchange(float secondsLeft) {
    ex().TimerSet = true;
    ex().IdleBuyTimer1 = secondsLeft;
    ex().DoAnvilPoints1 = 1000;
  }
  bool Logged(const std::string& line) {
    for (const auto& l : engine::DebugLog::History())
      if (l.ends_with(": " + line)) return true;
    return false;
  }
};

TEST_F(AdToBonusTest, TwoVideosDoubleOnceAndAddFourHoursEach) {
  auto& bc = *c().ButtonClicker;
  auto& karma = *c().KarmaScript;
  auto& ap = *c().AnvilPointsScript;
  bc.UpgradedCPS = 3;
  bc.PlusTotalClicks = 5;
  karma.PlusKarma = 1.5;
  karma.UpgradedKarma = 0.75f;
  ap.PlusAnvilPoints = 2;
  Watch("AdToBonus.TVButton");
  EXPECT_TRUE(Logged("Nice.TwiceTheSparksForFourHours"));
  EXPECT_TRUE(bonus().isSet);
  EXPECT_EQ(bonus().TimeAll, 14400);
  EXPECT_EQ(bc.UpgradedCPS, 6);
  EXPECT_EQ(bc.PlusTotalClicks, 10);
  EXPECT_EQ(karma.PlusKarma, 3);
  EXPECT_EQ(karma.UpgradedKarma, 1.5f);
  EXPECT_EQ(ap.PlusAnvilPoints, 4);

  Step(0.5f, 9);  // a tick each time a whole second has gathered: 3 ticks
  EXPECT_EQ(bonus().TimeAll, 14400 - 3);
  Step(0.5f);  // the label shows the last tick from the next frame on
  EXPECT_EQ(Text("AdToBonus.TimerImage"), "00:03:59:57");
  Watch("AdToBonus.TVIcon");  // the icon is the same button
  EXPECT_EQ(bonus().TimeAll, 2 * 14400 - 3);
  EXPECT_EQ(bc.UpgradedCPS, 6);
  EXPECT_EQ(ap.PlusAnvilPoints, 4);
}

// The bonus ends on the first frame that finds no time left, whoever cut it,
// and leaves what was bought meanwhile whole: 10, doubled 20, +4 bought 28,
// halved 14.
TEST_F(AdToBonusTest, TheEndHalvesInPlaceOnTheNextFrameAndKeepsWhatWasBought) {
  const struct {
    const char* name;
    bool byAbsence;  // a day away (the offline computation) or the countdown
  } cases[] = {{"countdown", false}, {"a day away", true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Build();
    Step();
    auto& bc = *c().ButtonClicker;
    bc.UpgradedCPS = 10;
    bonus().GetTime();
    EXPECT_EQ(bc.UpgradedCPS, 20);
    money() = 1e9;
    ASSERT_TRUE(scene().Call("UpgradeCPS2.ButtonPress1"));  // +4 income per tick
    Step();
    EXPECT_EQ(bc.UpgradedCPS, 28);
    if (k.byAbsence) {
      c().NastrokiaPers->FirstStart = false;
      off().Save();
      clock_.Advance(86400);
      Build();
      EXPECT_EQ(c().ButtonClicker->UpgradedCPS, 28);  // saved doubled
      EXPECT_EQ(bonus().TimeAll, 0);
      EXPECT_TRUE(bonus().isSet);
    } else {
      bonus().TimeAll = 1;
      Step(0.6f, 3);  // a tick once a whole second has gathered
    }
    Step();
    EXPECT_FALSE(bonus().isSet);
    EXPECT_EQ(c().ButtonClicker->UpgradedCPS, 14);
    Step();
    EXPECT_EQ(Text("AdToBonus.TimerImage"), "00:00:00:00");
    EXPECT_EQ(c().ButtonClicker->UpgradedCPS, 14);
  }
}

// Every purchase that changes one of the five doubled values, adds and
// multiplies: bought during the bonus and the bonus ended, the values are
// exactly those of the same purchase made without the bonus.
TEST_F(AdToBonusTest, EveryPurchaseDuringTheBonusOutlivesItWhole) {
  using Components = game::WorkshopComponents;
  const struct {
    const char* operation;
    void (*prepare)(Components&);
  } purchases[] = {
      // Level 14: money, karma chance and AP per tap at once (it needs a hammer).
      {"UpgradeClick.ButtonPress",
       [](Components& c) {
         c.UpgradeClick->PlaceUpgrade = 14;
         c.Ham1->SpriteRenderInt = 1;
       }},
      {"UpgradeCPS2.ButtonPress1", nullptr},
      {"Button1.ButtonPress1", nullptr},  // x money per tap
      {"Button2.ButtonPress1", nullptr},  // x income
      {"Button3.ButtonPress1", nullptr},  // x karma per win, single precision
      {"Button4.ButtonPress1", nullptr},  // x karma chance
      {"Button7.ButtonPress1", nullptr},  // x AP per tap
      {"Ham1.PressBut", nullptr},         // + AP per tap
      {"Ham2.PressBut", nullptr},         // x AP per tap
      {"DnUpgGHam.PressBut", nullptr},    // (AP per tap + 1) x 100
      {"WAIST.ButtonClick", nullptr},
      {"DnUpg1.ButtonPress", nullptr},
      {"DnUpgKarma.ClickOnButton1", nullptr},
  };
  struct Values {
    double cps, perTap, chance;
    float karma;
    double ap;
    bool operator==(const Values&) const = default;
  };
  const Values start{3, 5, 1.5, 0.75f, 2};
  const auto buy = [&](const char* operation, void (*prepare)(Components&), bool duringBonus) {
    Build();
    Step();
    auto& bc = *c().ButtonClicker;
    auto& ks = *c().KarmaScript;
    auto& ap = *c().AnvilPointsScript;
    bc.UpgradedCPS = start.cps;
    bc.PlusTotalClicks = start.perTap;
    ks.PlusKarma = start.chance;
    ks.UpgradedKarma = start.karma;
    ap.PlusAnvilPoints = start.ap;
    bc.TotalClicks = ks.TotalKarma = ap.TotalAnvilPoints = c().DonatScript->TotalEmeralds = 1e30;
    if (prepare) prepare(c());
    if (duringBonus) bonus().GetTime();
    EXPECT_TRUE(scene().Call(operation));
    Step();
    if (duringBonus) {
      EXPECT_TRUE(bonus().isSet);
      bonus().TimeAll = 0;
      Step();
      EXPECT_FALSE(bonus().isSet);
    }
    return Values{bc.UpgradedCPS, bc.PlusTotalClicks, ks.PlusKarma, ks.UpgradedKarma,
                  ap.PlusAnvilPoints};
  };
  for (const auto& p : purchases) {
    SCOPED_TRACE(p.operation);
    const Values plain = buy(p.operation, p.prepare, false);
    EXPECT_NE(plain, start);  // the purchase was made
    const Values bonused = buy(p.operation, p.prepare, true);
    EXPECT_EQ(bonused.cps, plain.cps);
    EXPECT_EQ(bonused.perTap, plain.perTap);
    EXPECT_EQ(bonused.chance, plain.chance);
    EXPECT_EQ(bonused.karma, plain.karma);
    EXPECT_EQ(bonused.ap, plain.ap);
  }
}

TEST_F(AdToBonusTest, TheFreeExchangeButtonCutsHalfAnHourThroughAVideo) {
  const struct {
    const char* name;
    bool noAds;
    std::optional<float> exchange;  // seconds left, none: no exchange running
    std::optional<float> after;     // none: unchanged
  } cases[] = {
      {"1000 s left", false, 1000.f, 0.f},
      {"an hour left", false, 3600.f, 1800.f},
      {"no exchange", false, std::nullopt, std::nullopt},
      {"no-ads reward, no exchange", true, std::nullopt, std::nullopt},
      {"no-ads reward, 1000 s left", true, 1000.f, 0.f},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Build();
    Step();
    off().NoAds = k.noAds;
    if (k.exchange) StartExchange(*k.exchange);
    ads_.SetDefaultOutcome(k.noAds ? std::nullopt : std::optional(AdResult::Finished));
    const float before = ex().IdleBuyTimer1;
    // Called, not clicked: without an exchange the button is off.
    off().ShowRewardedVideo2();
    EXPECT_FALSE(ads_.showing());  // a video ended at once, or none was shown
    Step(1.f / 60.f);
    EXPECT_EQ(ex().IdleBuyTimer1, k.after.value_or(before));
    EXPECT_EQ(ex().TimerSet, k.exchange.has_value());
    ads_.SetDefaultOutcome(AdResult::Finished);
  }
  // Through the exchange's button on the hammer panel; a timer at 0 pays on the next tick.
  Build();
  Step();
  StartExchange(1000.f);
  OpenTab("OpenHamButton");
  Step();
  Watch("BuyAPScript.buttons[0]");
  EXPECT_EQ(ex().IdleBuyTimer1, 0.f);
  Step(0.5f, 4);
  EXPECT_FALSE(ex().TimerSet);
  EXPECT_EQ(c().AnvilPointsScript->TotalAnvilPoints, 1000);
}

TEST_F(AdToBonusTest, TheNoAdsRewardGrantsWithoutAVideo) {
  off().NoAds = true;
  ads_.SetDefaultOutcome(std::nullopt);  // a shown video would stay on
  Click("AdToBonus.TVButton");
  Step();
  EXPECT_FALSE(ads_.showing());
  EXPECT_TRUE(bonus().isSet);
  EXPECT_EQ(bonus().TimeAll, 14400);
}

// Only a video watched to the end pays; a skip says so on the box's line.
TEST_F(AdToBonusTest, SkippedFailedAndUnreadyVideosNeverPay) {
  const struct {
    const char* name;
    std::optional<AdResult> outcome;  // none: the placement is not ready
    const char* statusLine;
  } cases[] = {
      {"skipped", AdResult::Skipped, "Skip"},
      {"failed", AdResult::Failed, ""},
      {"not ready", std::nullopt, ""},
  };
  for (const auto& k : cases) {
    for (const char* placement : {"rewardedVideo1", "rewardedVideo2"}) {
      SCOPED_TRACE(std::string(k.name) + " " + placement);
      Build();
      Step();
      StartExchange(3600.f);
      ads_.SetReady(placement, k.outcome.has_value());
      if (k.outcome) ads_.SetNextOutcome(*k.outcome);
      scene().Call(std::string("OfflineScript.ShowRewardedVideo") + placement[13]);
      Step(1.f / 60.f, 2);
      EXPECT_FALSE(bonus().isSet);
      EXPECT_EQ(bonus().TimeAll, 0);
      EXPECT_EQ(ex().IdleBuyTimer1, 3600.f);
      EXPECT_EQ(Text("OfflineScript.TheoryError"), k.statusLine);
    }
  }
}

class OfflineBoxAdTest : public AdToBonusTest {
 protected:
  // A box for 100 s away at 1 money a second; nothing else pays afterwards.
  void SetUp() override {
    AdToBonusTest::SetUp();
    c().ButtonClicker->UpgradedCPS = 1;
    c().NastrokiaPers->FirstStart = false;
    off().Save();
    clock_.Advance(100);
    Build();
    c().ButtonClicker->UpgradedCPS = 0;
    Step(0.05f, 3);
    ASSERT_TRUE(Obj("OfflineScript.BoxObj").activeSelf());
  }
};

// After each x2 press the status line says how the video ended: a finished
// one pays (again each time) and says so, a skip says "Skip", and only a video
// that never answered (failed, not ready) is an error. The buttons come back
// 2 s after the press, the box stays.
TEST_F(OfflineBoxAdTest, TheStatusLineSaysHowEachX2VideoEnded) {
  const struct {
    const char* name;
    std::optional<AdResult> outcome;  // none: the placement is not ready
    const char* line;
    double paid;
  } cases[] = {
      {"finished", AdResult::Finished, "x2 collected!", 2 * 100},
      {"skipped", AdResult::Skipped, "Skip", 0},
      {"finished again", AdResult::Finished, "x2 collected!", 2 * 100},
      {"failed", AdResult::Failed, "ERROR. Please try again...", 0},
      {"not ready", std::nullopt, "ERROR. Please try again...", 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const double before = money();
    ads_.SetReady("rewardedVideo", k.outcome.has_value());
    if (k.outcome) ads_.SetNextOutcome(*k.outcome);
    Watch("OfflineScript.X2");
    EXPECT_FALSE(Interactable("OfflineScript.X2"));
    EXPECT_DOUBLE_EQ(money(), before + k.paid);
    Step(0.5f, 5);
    EXPECT_TRUE(Interactable("OfflineScript.X1"));
    EXPECT_TRUE(Interactable("OfflineScript.X2"));
    EXPECT_EQ(Text("OfflineScript.TheoryError"), k.line);
    EXPECT_TRUE(Obj("OfflineScript.BoxObj").activeSelf());
  }
  EXPECT_TRUE(Logged("Nice.Thanks"));

  // A video still running when the buttons return: no answer yet is an
  // error, until the finished video pays and says so.
  ads_.SetReady("rewardedVideo", true);
  ads_.SetDefaultOutcome(std::nullopt);
  const double before = money();
  Watch("OfflineScript.X2");
  Step(0.5f, 5);
  EXPECT_EQ(Text("OfflineScript.TheoryError"), "ERROR. Please try again...");
  ads_.EndShow(AdResult::Finished);
  Step();
  EXPECT_EQ(Text("OfflineScript.TheoryError"), "x2 collected!");
  EXPECT_DOUBLE_EQ(money(), before + 2 * 100);
}

TEST_F(OfflineBoxAdTest, TheFollowUpVideoClosesTheBoxAndPaysOnceMore) {
  const double before = money();
  off().NotWatchVideoAd = true;
  Watch("OfflineScript.X2");  // "rewardedVideo", then "video" at once
  EXPECT_FALSE(off().NotWatchVideoAd);
  EXPECT_FALSE(Obj("OfflineScript.BoxObj").activeSelf());
  EXPECT_TRUE(Obj("MainCanvas").activeSelf());
  Step();
  EXPECT_TRUE(Logged("Nice.ImSorry U should skip it"));
  EXPECT_DOUBLE_EQ(money(), before + 4 * 100);
}

}  // namespace
