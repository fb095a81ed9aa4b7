/*
 * Checks the code field: a submitted text is compared with the codes from the settings, answered
 * with a message and, on a match, rewarded. Enter queues the text and steps one frame, after which
 * the message, the emptied field and the rewards can be read. Codes are always taken from the
 * settings by their index, so the tests hold whatever the codes are. The remaining tests cover the
 * order code's effect on work in progress, the time a message stays, and the new-game button.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "PremiumFixture.h"

namespace {

using game::Passwords;
using testing_support::PremiumFixture;

struct PasswordsTest : PremiumFixture {
  const std::string& Code(Passwords::Code code) { return tuning().Codes[code]; }
  void Enter(const std::string& text) {
    scene().QueueSubmit(Obj("Passwords.PassField"), text);
    Step();
  }
  // Replies appear in the placeholder, which can show because the field itself is emptied after
  // each entry.
  std::string Message() { return Text("Passwords.Placeholder"); }
};

// An empty code would accept an empty submission, and two equal codes could not be told apart. The
// inner loop stops before i, so a code is not compared with itself.
TEST_F(PasswordsTest, TheSettingsHoldFourDistinctCodes) {
  for (int i = 0; i < Passwords::kCodes; ++i) {
    EXPECT_FALSE(tuning().Codes[i].empty());
    for (int j = 0; j < i; ++j) EXPECT_NE(tuning().Codes[i], tuning().Codes[j]);
  }
}

// One text to submit and what a single entry of it must add. The text is a function because the
// table is built before any test has its settings to read.
struct Entry {
  const char* what;
  // The text typed, made from the codes.
  std::string (*text)(const game::Tuning&);
  const char* message;
  double emeralds;
  double karma;
  double ap;
};

// The cast to unsigned char is needed because std::tolower is undefined for negative char values.
// The OtherCase row only works while the gift code contains a capital letter; otherwise the
// lowered text is the code itself.
std::string Lowered(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// Blanks are not trimmed and case counts, so a near miss is refused like any wrong code.
const Entry kEntries[] = {
    {"Developer", [](const game::Tuning& s) { return s.Codes[Passwords::Developer]; },
     "DevMode is activated", 0, 100, 0},
    {"Gift", [](const game::Tuning& s) { return s.Codes[Passwords::Gift]; }, "Code is activated", 1,
     0, 0},
    {"AP", [](const game::Tuning& s) { return s.Codes[Passwords::AP]; }, "Code is activated", 10, 0,
     10000},
    {"Empty", [](const game::Tuning&) { return std::string(); }, "Invalid code", 0, 0, 0},
    {"TrailingBlank", [](const game::Tuning& s) { return s.Codes[Passwords::Gift] + " "; },
     "Invalid code", 0, 0, 0},
    {"LeadingBlank", [](const game::Tuning& s) { return " " + s.Codes[Passwords::AP]; },
     "Invalid code", 0, 0, 0},
    {"OtherCase", [](const game::Tuning& s) { return Lowered(s.Codes[Passwords::Gift]); },
     "Invalid code", 0, 0, 0},
};

class PasswordEntryTest : public PasswordsTest, public ::testing::WithParamInterface<Entry> {};

// The second round shows that a code is not used up. The balances are read anew each round, so the
// expected values are gains per entry, not totals.
TEST_P(PasswordEntryTest, MatchesExactlyAndGrantsEveryTime) {
  const Entry& e = GetParam();
  const std::string text = e.text(tuning());
  for (int round = 1; round <= 2; ++round) {
    const double emeralds = Emeralds();
    const double karma = c().KarmaScript->TotalKarma;
    const double ap = c().AnvilPointsScript->TotalAnvilPoints;
    Enter(text);
    EXPECT_EQ(Message(), e.message);
    EXPECT_EQ(c().Passwords->EnteredPass, text);
    EXPECT_EQ(c().Passwords->PassField->text, "");
    EXPECT_EQ(Emeralds() - emeralds, e.emeralds);
    EXPECT_EQ(c().KarmaScript->TotalKarma - karma, e.karma);
    EXPECT_EQ(c().AnvilPointsScript->TotalAnvilPoints - ap, e.ap);
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, PasswordEntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.what); });

// With no order in work there are no points to complete, so DeltaAnvilPoints stays at 0 while the
// 10 emeralds are still paid.
TEST_F(PasswordsTest, OrderCodeWithoutAnOrderStillPays) {
  Enter(Code(Passwords::Order));
  EXPECT_EQ(Message(), "Code is activated");
  EXPECT_EQ(Emeralds(), 10);
  EXPECT_EQ(c().AnvilPointsScript->DeltaAnvilPoints, 0);
}

TEST_F(PasswordsTest, OrderCodeFinishesTheOrderInWork) {
  // The fixture leaves the emerald panel open, so it is closed to reach the orders and opened
  // again before the code is entered.
  ASSERT_TRUE(scene().Call("UI.CloseTopPanel"));
  Click("OrdersButton");
  Step();
  Click("LevelsSwordGenerator.CurButton1");
  Step();
  Click("LevelsSwordGenerator.AcceptButton");
  Step();
  ASSERT_GT(c().AnvilPointsScript->ReqAPToLevelUp, 0);
  ASSERT_FALSE(Obj("LevelsSwordGenerator.DoneButton").activeSelf());
  ASSERT_TRUE(scene().Call("EmeraldPanel.Open"));
  Enter(Code(Passwords::Order));
  // Enter has already stepped once; this further frame comes before the check of the done button,
  // which depends on the points just filled in.
  Step();
  EXPECT_EQ(c().AnvilPointsScript->DeltaAnvilPoints, c().AnvilPointsScript->ReqAPToLevelUp);
  EXPECT_TRUE(Obj("LevelsSwordGenerator.DoneButton").activeSelf());
}

// Each entry starts its own two seconds, and a later entry does not cancel an earlier one. The
// gift's message, entered one second after the first, is therefore replaced after about one
// second, and the last message is cut short by the gift's timer in the same way.
TEST_F(PasswordsTest, EachEntryReturnsToTheNormalLineTwoSecondsLater) {
  EXPECT_EQ(Message(), "Enter the code...");
  Enter("nope");
  Step(0.5f, 2);  // one second after the first entry
  Enter(Code(Passwords::Gift));
  EXPECT_EQ(Message(), "Code is activated");
  Step(0.25f, 4);  // the first entry's two seconds are up
  EXPECT_EQ(Message(), "Enter the code...");
  Enter("again wrong");
  EXPECT_EQ(Message(), "Invalid code");
  Step(0.25f, 4);  // the gift's two seconds are up, the last entry's not yet
  EXPECT_EQ(Message(), "Enter the code...");
}

// The button only opens a question. Answering No closes the dialog and leaves the button
// available.
TEST_F(PasswordsTest, DeveloperCodeShowsTheNewGameButtonWhichAsksFirst) {
  EXPECT_FALSE(Obj("Passwords.ResetButton").activeSelf());
  Enter(Code(Passwords::Developer));
  ASSERT_TRUE(Interactable("Passwords.ResetButton"));
  ClickInOneFrame("Passwords.ResetButton", 1);
  EXPECT_TRUE(Obj("ResetDialog").activeSelf());
  EXPECT_EQ(Text("ResetDialog.Question"), "Start a new game? All progress is lost.");
  ClickInOneFrame("ResetDialog.NoButton", 1);
  EXPECT_FALSE(Obj("ResetDialog").activeSelf());
  EXPECT_TRUE(Obj("Passwords.ResetButton").activeSelf());
}

}  // namespace
