/*
 * Checks the table of save rows that SaveKeys builds over a live game: its order, and what each
 * row's text, read, newGame and fallback do to the field behind it. Tests set game fields
 * directly, then go through the rows and compare texts or fields. The rows work on the game they
 * were made from, so every Build must be followed by a new SaveKeys call. A row may lack read or
 * newGame, and those are tested before they are called.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/persistence/SaveKeys.h"
#include "support/WorkshopFixture.h"

namespace {

using game::ReadBack;
using game::SaveKey;

// The save's keys in the order the save writes them.
const char* const kSaveOrder[] = {
    "PlayerRating",
    "isGenerated1",
    "isGenerated2",
    "isGenerated3",
    "isDone1",
    "isDone2",
    "isDone3",
    "Accept1",
    "Accept2",
    "Accept3",
    "Started1",
    "Started2",
    "Started3",
    "SwordArray11",
    "SwordArray12",
    "SwordArray13",
    "SwordArray21",
    "SwordArray22",
    "SwordArray23",
    "SwordArray31",
    "SwordArray32",
    "SwordArray33",
    "SwordSpec11",
    "SwordSpec12",
    "SwordSpec13",
    "SwordSpec14",
    "SwordSpec15",
    "SwordSpec21",
    "SwordSpec22",
    "SwordSpec23",
    "SwordSpec24",
    "SwordSpec25",
    "SwordSpec31",
    "SwordSpec32",
    "SwordSpec33",
    "SwordSpec34",
    "SwordSpec35",
    "Achivement1",
    "Achivement2",
    "Achivement3",
    "Achivement4",
    "Achivement5",
    "Achivement6",
    "Achivement7",
    "Achivement8",
    "Achivement9",
    "Achivement10",
    "Achivement11",
    "Achivement12",
    "Achivement13",
    "Achivement14",
    "Achivement15",
    "Achivement16",
    "Achivement17",
    "Achivement18",
    "AptoBuy1",
    "AptoBuy2",
    "AptoBuy3",
    "noads",
    "playername",
    "playerlevel",
    "lvl1anim",
    "lvl2anim",
    "lvl3anim",
    "lvl4anim",
    "isSet",
    "TimeAll",
    "FirstStart",
    "SkinInt",
    "TotalEmeralds",
    "collo1",
    "collo2",
    "HornInt",
    "BaseInt",
    "HeelInt",
    "WaistInt",
    "DeltaAP",
    "ReqAPLevelUp",
    "Button8SaleOnEvery",
    "Button5TempTime",
    "Button1Place",
    "Button2Place",
    "Button3Place",
    "Button4Place",
    "Button5Place",
    "Button6Place",
    "Button7Place",
    "Button8Place",
    "Button9Place",
    "TotalBadKarma",
    "Ham1Press",
    "Ham2Press",
    "Ham3Press",
    "Ham4Press",
    "Ham5Press",
    "Ham6Press",
    "Ham7Press",
    "Ham8Press",
    "Ham9Press",
    "HamLegacy",
    "ReqMoney",
    "TimerSet",
    "DoAP",
    "IdleBuyT",
    "CPSUpg8",
    "CPSUpg7",
    "CPSUpg6",
    "CPSUpg5",
    "CPSUpg4",
    "CPSUpg3",
    "CPSUpg2",
    "CPSUpg1",
    "BadMoney",
    "THumanC",
    "PlusTotalClicks",
    "ClicksPerUpgrade",
    "CurrentMoney",
    "CPSOffline",
    "CurKarma",
    "PlusKarma",
    "SecondsToKarma",
    "UpgradedKarma",
    "CurAP",
    "PlusAP",
    "UpdateMoney",
    "OfflineProgressCheck",
    "OfflineTime",
};

class SaveKeysTest : public testing_support::WorkshopFixture {
 protected:
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    keys_ = game::SaveKeys(c());
  }

  // The reference points into keys_ and dies when keys_ is assigned again. An unknown key throws,
  // so a misspelt name fails the test at once.
  const SaveKey& Row(const std::string& key) {
    for (const SaveKey& row : keys_)
      if (row.key == key) return row;
    throw std::logic_error("no save row " + key);
  }
  // An empty optional marks a row that has nothing to write at the moment, such as an item of an
  // emptied list. That keeps it distinct from an empty text.
  std::map<std::string, std::optional<std::string>> Texts() {
    std::map<std::string, std::optional<std::string>> texts;
    for (const SaveKey& row : keys_) texts[row.key] = row.text();
    return texts;
  }
  // Rows without newGame keep their field's value, which is how a new game leaves some keys alone.
  void NewGame() {
    for (const SaveKey& row : keys_)
      if (row.newGame) row.newGame();
  }

  std::vector<SaveKey> keys_;
};

TEST_F(SaveKeysTest, KeysComeInSaveOrderWithTheTimeStampLast) {
  std::vector<std::string> keys;
  for (const SaveKey& row : keys_) keys.push_back(row.key);
  EXPECT_EQ(keys, std::vector<std::string>(std::begin(kSaveOrder), std::end(kSaveOrder)));
  // Stops the test on a wrong count, so back() below is never called on an empty table.
  ASSERT_EQ(keys_.size(), 127u);
  EXPECT_EQ(keys_.back().form, game::TextForms::Form::TimeStamp);
  // A set drops duplicates, so 127 here means that no key occurs twice.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 127u);
  // Only "UpdateMoney" is an integer entry.
  for (const SaveKey& row : keys_)
    EXPECT_EQ(row.form == game::TextForms::Form::IntEntry, row.key == "UpdateMoney") << row.key;
}

// Every value written reads back into the same text after a new game wiped it.
TEST_F(SaveKeysTest, EveryWrittenTextReadsBackIntoItsField) {
  // The values are chosen to differ from what a new game sets, for example 20 against 60 for
  // Button5TempTime and 2.5 against 1 for UpgradedKarma. A field that was not read back would then
  // show up in the last comparison.
  c().ButtonClicker->TotalClicks = 123456789012.5;
  c().KarmaScript->UpgradedKarma = 2.5f;
  c().Achivements->Achivement[16] = true;
  c().LevelSwordGenerator3->SwordArray = {4, 5, 6};
  c().LevelSwordGenerator2->SwordSpec = {1.5, 2, 1, 1, 0.25};
  c().Tutorial->player.name = "Anna";
  c().Button5->TempTime = 20.f;
  c().UpgradeClick->PlaceUpgrade = 7;
  c().BuyAPScript->TimerSet = true;
  const auto saved = Texts();

  NewGame();
  // playername has no newGame, so the name is wiped by hand.
  c().Tutorial->player.name = "00";
  // Guards the test itself: if the wipe changed nothing, the final comparison would pass without
  // any read having worked.
  ASSERT_NE(Texts(), saved);
  for (const SaveKey& row : keys_) {
    // An alias is not read itself, yet its text is still compared at the end, so it has to come
    // back through the reads of other rows.
    if (!row.read || row.readBack == ReadBack::Alias) continue;
    // Must stop the test, because the next line dereferences this optional.
    ASSERT_TRUE(saved.at(row.key)) << row.key;
    EXPECT_TRUE(row.read(*saved.at(row.key))) << row.key;
  }
  EXPECT_EQ(Texts(), saved);
}

TEST_F(SaveKeysTest, NewGameSetsTheResetValuesAndLeavesTheRest) {
  // These fields are moved off their usual values first, so that a reset can be told from a value
  // left alone. The timer must go from 5 to 1800, while the price must stay at 777.
  c().BuyAPScript->IdleBuyTimer1 = 5.f;
  c().HEEL->APToBuy = 777.f;
  c().NastrokiaPers->FirstStart = false;
  c().AnvilPointsScript->collo1 = 0.5f;
  c().ButtonClicker->UpgradedCPS = 40;
  NewGame();
  const auto texts = Texts();
  // The sword items expect no text at all, since a new game empties their lists. CPSOffline is
  // expected at 0 although it has no newGame of its own.
  const std::map<std::string, std::optional<std::string>> expected = {
      {"IdleBuyT", "1800"},
      {"ReqMoney", "50000"},
      {"Button5TempTime", "60"},
      {"UpgradedKarma", "1"},
      {"PlusTotalClicks", "1"},
      {"CPSUpg1", "1"},
      {"ClicksPerUpgrade", "0"},
      {"CPSOffline", "0"},
      {"SwordArray11", std::nullopt},
      {"SwordSpec35", std::nullopt},
      {"AptoBuy1", "777"},
      {"FirstStart", "False"},
      {"collo1", "0.5"},
      {"UpdateMoney", "1"},
      {"OfflineProgressCheck", "False"},
  };
  for (const auto& [key, text] : expected) EXPECT_EQ(texts.at(key), text) << key;

  // A missing price keeps the price the part has.
  EXPECT_EQ(Row("AptoBuy1").fallback(), "777");
  // Lists every row that a new game does not reset. A key added to the save without a newGame has
  // to be added here too.
  std::set<std::string> kept;
  for (const SaveKey& row : keys_)
    if (!row.newGame) kept.insert(row.key);
  EXPECT_EQ(kept,
            (std::set<std::string>{"AptoBuy1", "AptoBuy2", "AptoBuy3", "playername", "FirstStart",
                                   "SkinInt", "collo1", "collo2", "CPSOffline", "OfflineTime"}));
}

TEST_F(SaveKeysTest, ReadsThatDifferFromTheirForm) {
  struct Case {
    const char* key;
    const char* stored;
    bool parses;
    const char* after;  // the row's text after the read
  };
  // 16777217 is 2^24 + 1, one more than a float can hold exactly, so it comes back as 16777216.
  // CurrentMoney is written with 15 significant digits, which rounds ...3456789 to
  // 1.23456789012346E+18. Where `parses` is false, `after` is the value that the fresh game
  // already had.
  const Case cases[] = {
      {"TotalEmeralds", "16777217", true, "16777216"},  // through single precision
      {"Button5TempTime", "50", true, "50"},
      {"Button5TempTime", "50.5", false, "60"},  // the int parse refuses it; field kept
      {"FirstStart", " fAlSe ", true, "False"},
      {"CurrentMoney", "1234567890123456789", true, "1.23456789012346E+18"},
      {"PlayerRating", "x", false, "0"},
  };
  for (const Case& k : cases) {
    // A fresh game for each case: the refused "50.5" expects 60, but would find the 50 left by the
    // case before it.
    Build();
    keys_ = game::SaveKeys(c());
    // Looked up only after keys_ has been replaced, as an earlier reference would dangle.
    const SaveKey& row = Row(k.key);
    EXPECT_EQ(row.read(k.stored), k.parses) << k.key << " " << k.stored;
    EXPECT_EQ(row.text(), std::optional<std::string>(k.after)) << k.key << " " << k.stored;
  }
}

TEST_F(SaveKeysTest, AListItemReadAfterANewGameMakesAWholeList) {
  NewGame();
  ASSERT_TRUE(c().LevelSwordGenerator2->SwordSpec.empty());
  // The first digit picks the generator and the second the item, counted from 1, so SwordSpec23 is
  // index 2 of the second generator. Reading it into an empty list makes all five items, with 0 in
  // the others, and a SwordArray item makes three.
  EXPECT_TRUE(Row("SwordSpec23").read("2.5"));
  EXPECT_EQ(c().LevelSwordGenerator2->SwordSpec, (std::vector<double>{0, 0, 2.5, 0, 0}));
  EXPECT_TRUE(Row("SwordArray33").read("7"));
  EXPECT_EQ(c().LevelSwordGenerator3->SwordArray, (std::vector<int>{0, 0, 7}));
}

TEST_F(SaveKeysTest, WhoReadsEachKeyBack) {
  std::map<std::string, ReadBack> special;
  // Only exceptions to ReadBack::Load are collected, so a row that gains or loses special
  // treatment breaks the comparison.
  for (const SaveKey& row : keys_)
    if (row.readBack != ReadBack::Load) special[row.key] = row.readBack;
  EXPECT_EQ(special, (std::map<std::string, ReadBack>{
                         {"playername", ReadBack::PlayerStats},
                         {"playerlevel", ReadBack::PlayerStats},
                         {"CPSOffline", ReadBack::Alias},
                         {"OfflineTime", ReadBack::OfflineComputation},
                     }));
  // The fallback is an empty text, while text() gives no value at all: this row does not supply
  // the time stamp from a field.
  EXPECT_EQ(Row("OfflineTime").fallback(), "");
  EXPECT_FALSE(Row("OfflineTime").text());
}

}  // namespace
