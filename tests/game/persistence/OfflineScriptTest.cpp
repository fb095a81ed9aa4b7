/*
 * Exercises the save and what a start makes of it: defaults on an empty store, the text forms of
 * values, payment for time away, the box that reports it, and unreadable entries. State travels
 * from the scene through Save into the fixture's store, prefs_, and a further Build makes a new
 * start that loads it, with the fixture's clock supplying the time away. Values meant for the next
 * session must therefore be set before Save, and those set after Build act on the new one. The
 * last test checks the order in which keys are loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "game/persistence/OfflineScript.h"
#include "game/persistence/SaveFile.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct OfflineScriptTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    firstStart = true;  // the save is under test from an empty store
    Build();
  }
  game::OfflineScript& off() { return *c().OfflineScript; }
  double& money() { return c().ButtonClicker->TotalClicks; }
  bool Logged(const std::string& part) {
    for (const auto& line : engine::DebugLog::History())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // A save made by a confirmed game, then `away` seconds on the device clock
  // and a new start.
  void SaveAndComeBack(double away) {
    // The flag has to be cleared before Save, since a first start shows no box. Save also stamps
    // the time, so the clock moves after it.
    c().NastrokiaPers->FirstStart = false;
    off().Save();
    clock_.Advance(away);
    Build();
  }
};

TEST_F(OfflineScriptTest, AFirstStartRestoresTheDefaults) {
  auto& bc = *c().ButtonClicker;
  EXPECT_EQ(bc.TotalClicks, 0);
  EXPECT_EQ(bc.PlusTotalClicks, 1);
  EXPECT_EQ(bc.BadMoney, 1);
  EXPECT_EQ(c().KarmaScript->UpgradedKarma, 1.f);
  EXPECT_EQ(c().UpgradeClick->PlaceUpgrade, 1);
  EXPECT_EQ(c().UpgradeCPS5->PlaceUpgrade1, 1);
  EXPECT_EQ(c().Button9->PlaceUpgrade1, 1);
  EXPECT_EQ(c().BuyAPScript->ReqMoney1, 50000.f);
  EXPECT_EQ(c().Button5->TempTime, 60.f);
  EXPECT_EQ(c().Button8->SaleOnEverything, 1.f);
  EXPECT_TRUE(c().NastrokiaPers->FirstStart);
  EXPECT_FALSE(off().OfflineProgressCheck);
  EXPECT_EQ(c().HORN->APToBuy, c().HORN->StartAPToBuy);
  for (game::OrderSlot* slot :
       std::vector<game::OrderSlot*>{c().LevelsSwordGenerator, c().LevelSwordGenerator3}) {
    // No frame has run yet, so these are the load's defaults rather than a drawn sword.
    EXPECT_EQ(slot->SwordArray, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(slot->SwordSpec, (std::vector<double>{1, 1, 1, 1, 0}));
  }
}

TEST_F(OfflineScriptTest, ASaveComesBackThroughItsTextForms) {
  // Money is written with 15 significant digits, so the last four of these 19 are lost.
  money() = 1234567890123456789.0;
  // 16777217 is 2^24 + 1, which single precision cannot hold, so it comes back as 16777216.
  c().DonatScript->TotalEmeralds = 16777217.0;
  c().Button5->TempTime = 20.f;
  c().UpgradeClick->PlaceUpgrade = 7;
  c().Achivements->Achivement[17] = true;
  c().Tutorial->player.name = "Smith Jo";
  c().Tutorial->player.Level = 4;
  off().Save();
  EXPECT_EQ(prefs_.GetString("CurrentMoney", ""), "1.23456789012346E+18");
  EXPECT_EQ(prefs_.GetString("Button5TempTime", ""), "20");
  EXPECT_EQ(prefs_.GetInt("UpdateMoney", 0), 7);
  EXPECT_EQ(prefs_.GetString("OfflineProgressCheck", ""), "True");
  EXPECT_LT(std::stoll(prefs_.GetString("OfflineTime", "0")), -(1LL << 62));

  Build();
  EXPECT_EQ(money(), 1.23456789012346e18);
  EXPECT_EQ(c().DonatScript->TotalEmeralds, 16777216.0);
  EXPECT_EQ(c().Button5->TempTime, 20.f);
  EXPECT_EQ(c().UpgradeClick->PlaceUpgrade, 7);
  EXPECT_TRUE(c().Achivements->Achivement[17]);
  // The player record comes back 0.1 s after the load.
  EXPECT_EQ(c().Tutorial->player.Level, 0);
  Step(0.2f);
  EXPECT_EQ(c().Tutorial->player.Level, 4);
  EXPECT_EQ(c().Tutorial->player.name, "Smith Jo");
}

TEST_F(OfflineScriptTest, TheAutosaveWritesEveryFiveSeconds) {
  money() = 5;
  // Four seconds write nothing and the fifth does. FirstStart is still True then, so the autosave
  // does not wait for the first start to be confirmed.
  Step(1.f, 4);
  EXPECT_FALSE(prefs_.HasKey("CurrentMoney"));
  Step(1.f);
  EXPECT_EQ(prefs_.GetString("CurrentMoney", ""), "5");
  EXPECT_EQ(prefs_.GetString("FirstStart", ""), "True");
}

struct AwayCase {
  const char* what;
  double away;
  double cps;
  float secondsToKarma;
  bool firstStart;
  double money;  // paid
  double karma;  // paid
  bool box;
};

TEST_F(OfflineScriptTest, TheAbsenceIsPaidOnceAndShownAfterThirtySeconds) {
  // Money is away * cps, as in 30 * 2.5 = 75. Karma counts the periods, 9 / 4 = 2.25, rounds them
  // to one decimal, 2.2, and multiplies by UpgradedKarma, 3, giving 6.6.
  const AwayCase cases[] = {
      {"30 s: paid, no box", 30, 2.5, 0.f, false, 75, 0, false},
      {"31 s: box", 31, 2.5, 0.f, false, 77.5, 0, true},
      {"karma halves to even: 9/4 = 2.25 -> 2.2", 9, 0, 4.f, false, 0, 2.2 * 3, false},
      {"karma timer longer than the absence", 9, 0, 10.f, false, 0, 0, false},
      {"a first start pays but shows no box", 100, 1, 0.f, true, 100, 0, false},
      {"clock set back: nothing", -500, 2.5, 1.f, false, 0, 0, false},
  };
  for (const AwayCase& k : cases) {
    SCOPED_TRACE(k.what);
    prefs_.DeleteAll();
    Build();
    money() = 1000;
    c().KarmaScript->TotalKarma = 10;
    c().ButtonClicker->UpgradedCPS = k.cps;
    c().KarmaScript->SecondsToKarma = k.secondsToKarma;
    c().KarmaScript->UpgradedKarma = 3.f;
    SaveAndComeBack(k.away);
    if (k.firstStart) {
      // SaveAndComeBack stores the flag as cleared, so this case sets it in the store and starts
      // again from the same save; the expected pay is still a single 100.
      prefs_.SetString("FirstStart", "True");
      Build();
    }
    // Two loads at start, one payout.
    EXPECT_DOUBLE_EQ(money(), 1000 + k.money);
    EXPECT_DOUBLE_EQ(c().KarmaScript->TotalKarma, 10 + k.karma);
    Step(0.05f, 4);
    EXPECT_EQ(Obj("OfflineScript.BoxObj").activeSelf(), k.box);
    EXPECT_EQ(Obj("MainCanvas").activeSelf(), !k.box);
  }
}

TEST_F(OfflineScriptTest, TheBoxReportsTheAbsenceAndCollects) {
  c().ButtonClicker->UpgradedCPS = 10;
  c().BuyAPScript->TimerSet = true;
  c().BuyAPScript->IdleBuyTimer1 = 60;
  c().BuyAPScript->DoAnvilPoints1 = 64000;
  c().AdToBonus->isSet = true;
  c().AdToBonus->TimeAll = 100;
  // 7200 + 780 + 5.4 = 7985.4 s at 10 a second earn 79854, shown as 79.85K; the time text drops
  // the 0.4 s. Both timers, 60 and 100, run out on the way, and the first brings in the 64000 AP.
  SaveAndComeBack(2 * 3600 + 13 * 60 + 5.4);
  EXPECT_EQ(c().BuyAPScript->IdleBuyTimer1, 0.f);
  EXPECT_EQ(c().AdToBonus->TimeAll, 0);
  Step(0.05f, 3);
  EXPECT_EQ(Text("OfflineScript.OfflineTimeText"), "00:02:13:05");
  EXPECT_EQ(Text("OfflineScript.EarnGold"), "+79.85K $");
  EXPECT_EQ(Text("OfflineScript.EarnAP"), "+64K AP");
  Click("OfflineScript.X1");
  Step();
  EXPECT_FALSE(Obj("OfflineScript.BoxObj").activeSelf());
  EXPECT_TRUE(Obj("MainCanvas").activeSelf());
}

TEST_F(OfflineScriptTest, X2PaysFourTimesEachPressWithoutAdverts) {
  c().ButtonClicker->UpgradedCPS = 1;
  SaveAndComeBack(100);
  c().ButtonClicker->UpgradedCPS = 0;  // only the box pays from here
  // With NoAds the press pays at once, four times the 100 earned away. The button stays usable, so
  // a second press pays the same again.
  off().NoAds = true;
  const double before = money();
  Step(0.05f, 3);
  Click("OfflineScript.X2");
  Step();
  EXPECT_DOUBLE_EQ(money(), before + 4 * 100);
  Click("OfflineScript.X2");
  Step();
  EXPECT_DOUBLE_EQ(money(), before + 8 * 100);

  // With advertisements: wait, then the buttons come back.
  off().NoAds = false;
  ads_.SetDefaultOutcome(std::nullopt);  // the video stays on
  Click("OfflineScript.X2");
  Step();
  EXPECT_EQ(ads_.showing(), "rewardedVideo");
  EXPECT_FALSE(Interactable("OfflineScript.X1"));
  EXPECT_EQ(Text("OfflineScript.TheoryError"), "Please Wait...");
  // After 2.5 s without an outcome from the video the buttons return with an error, and nothing is
  // paid.
  Step(0.5f, 5);
  EXPECT_TRUE(Interactable("OfflineScript.X2"));
  EXPECT_EQ(Text("OfflineScript.TheoryError"), "ERROR. Please try again...");
  EXPECT_DOUBLE_EQ(money(), before + 8 * 100);
}

TEST_F(OfflineScriptTest, ANewGameResetsAndSavesALoadableState) {
  money() = 99;
  c().Achivements->Achivement[3] = true;
  c().HEEL->APToBuy = 12345.f;
  c().NastrokiaPers->FirstStart = false;
  off().LoadNull();
  EXPECT_EQ(money(), 0);
  EXPECT_EQ(c().HEEL->APToBuy, c().HEEL->StartAPToBuy);
  EXPECT_TRUE(c().LevelsSwordGenerator->SwordArray.empty());
  // The order lists are stored as their load defaults, the rest as reset.
  EXPECT_EQ(prefs_.GetString("SwordArray11", "?"), "0");
  // The first digit is the slot and the second the position in the list, both from 1: SwordSpec35
  // is the fifth entry of slot 3.
  EXPECT_EQ(prefs_.GetString("SwordSpec14", "?"), "1");
  EXPECT_EQ(prefs_.GetString("SwordSpec35", "?"), "0");
  // Achivement keys count from 1, so this is index 3, set to true above.
  EXPECT_EQ(prefs_.GetString("Achivement4", "?"), "False");
  EXPECT_EQ(prefs_.GetString("FirstStart", "?"), "False");
  EXPECT_EQ(prefs_.GetString("OfflineProgressCheck", "?"), "True");
  EXPECT_EQ(prefs_.GetString("IdleBuyT", "?"), "1800");
}

TEST_F(OfflineScriptTest, DamagedTextsNeitherLoadNorGetSaved) {
  prefs_.SetString("CurAP", "lots");
  // The start is held back so that 7 is in the field before the load; text that cannot be parsed
  // must leave it there.
  Build(1, false);
  c().AnvilPointsScript->TotalAnvilPoints = 7;
  scene().Begin();
  EXPECT_EQ(c().AnvilPointsScript->TotalAnvilPoints, 7);
  EXPECT_TRUE(Logged("CurAP = \"lots\""));

  prefs_.SetString("CurrentMoney", "42");
  // Infinity and NaN are not written: the older 42 stays, and UpgradedKarma, which has no stored
  // entry, still gives the fallback.
  money() = std::numeric_limits<double>::infinity();
  c().KarmaScript->UpgradedKarma = std::nanf("");
  off().Save();
  EXPECT_EQ(prefs_.GetString("CurrentMoney", ""), "42");
  EXPECT_EQ(prefs_.GetString("UpgradedKarma", "kept"), "kept");
  EXPECT_TRUE(Logged("save: CurrentMoney"));
  EXPECT_TRUE(Logged("save: UpgradedKarma"));
  EXPECT_EQ(prefs_.GetString("CurAP", ""), "7");
}

// A megabyte number or a text with control bytes: the log shows a short,
// escaped quote, and the text is kept whole before the save writes over it.
TEST_F(OfflineScriptTest, AnUnreadableEntryIsQuotedShortAndKeptWholeBeforeTheSave) {
  // A million nines lie far beyond the range of a double; the second text holds an escape byte, a
  // byte that is not valid UTF-8 and a line break.
  const std::pair<std::string, std::string> cases[] = {
      {"CurrentMoney", std::string(1000000, '9')},
      {"CurAP", "lots\x1b[2J\xff\n"},
  };
  for (const auto& [key, text] : cases) {
    SCOPED_TRACE(key);
    engine::DebugLog::ClearHistory();
    prefs_.SetString(key, text);
    Build();
    int lines = 0;
    for (const std::string& line : engine::DebugLog::History()) {
      if (line.find("load: " + key) == std::string::npos) continue;
      ++lines;
      EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
      EXPECT_EQ(line.find_first_of("\x1b\xff\n"), std::string::npos) << line;
    }
    // There may be more than one such line, since a start loads twice.
    EXPECT_GE(lines, 1);
    // The whole save is kept, in save order, the bad text raw: repaired, it
    // imports as an export does.
    const std::vector<engine::PrefsStore::Entry> kept = prefs_.unreadable();
    ASSERT_EQ(kept.size(), off().keys().size());
    std::string repaired;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(kept[i].first, off().keys()[i].key);
      if (kept[i].first == key) {
        EXPECT_EQ(kept[i].second, text);
      }
      // Replacing only the bad text by 5 and writing key=value lines gives a form SaveFile::Check
      // accepts, where an empty error means success.
      repaired += kept[i].first + "=" + (kept[i].first == key ? "5" : kept[i].second) + "\n";
    }
    EXPECT_EQ(game::SaveFile::Check(repaired, off().keys()).error, "");
    off().Save();
    EXPECT_NE(prefs_.GetString(key, ""), text);
    // Save overwrites the live entry but must leave the kept copy as it was.
    EXPECT_EQ(prefs_.unreadable(), kept);
    prefs_ = engine::MemoryPrefsStore();
  }
}

}  // namespace

namespace {

TEST_F(OfflineScriptTest, TheLoadReadsInItsOwnOrderClicksPerUpgradeLast) {
  const auto sequence = game::LoadSequence(off().keys());
  ASSERT_EQ(sequence.size(), 124u);  // all but the player record and the time stamp
  std::set<std::string> distinct;
  for (const auto* row : sequence) {
    distinct.insert(row->key);
    EXPECT_NE(row->readBack, game::ReadBack::PlayerStats) << row->key;
  }
  EXPECT_EQ(distinct.size(), 124u);
  // The written order around the integer entry and the two CPS keys.
  auto at = [&](const char* key) {
    for (std::size_t i = 0; i < sequence.size(); ++i)
      if (sequence[i]->key == key) return i;
    return sequence.size();
  };
  EXPECT_LT(at("noads"), at("lvl4anim"));
  EXPECT_LT(at("IdleBuyT"), at("DoAP"));
  EXPECT_LT(at("UpgradedKarma"), at("SecondsToKarma"));
  EXPECT_LT(at("CPSOffline"), at("THumanC"));
  EXPECT_EQ(sequence[55]->key, "lvl1anim");
  EXPECT_EQ(sequence.back()->key, "OfflineProgressCheck");
  // Both keys end up in UpgradedCPS; ClicksPerUpgrade is read later, so its 7 replaces the 5.
  prefs_.SetString("CPSOffline", "5");
  prefs_.SetString("ClicksPerUpgrade", "7");
  Build();
  EXPECT_EQ(c().ButtonClicker->UpgradedCPS, 7);
}

}  // namespace
