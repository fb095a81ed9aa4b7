/*
 * Plays one generated script twice, with scientific notation off and then on, and compares the
 * printed labels line by line. Session writes the script from a fixed seed, and Play puts an
 * optional settings line before it and runs the whole in a new runner with its own fixed seed. The
 * setting is thus the one input that differs, so the two outputs can be paired by position.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>

#include "engine/DebugLog.h"
#include "tools/headless/HeadlessRunner.h"

namespace {

// A few minutes of play over every shop, orders, karma and emeralds, richer
// and richer, with every label printed now and then (as tools/labels does).
std::string Session() {
  // Each name must be one that the runner's "call" accepts, as Play expects a clean exit status.
  // Adding or removing an entry changes which calls the same seed picks.
  const char* ops[] = {"UpgradeClick.ButtonPress",
                       "UpgradeCPS1.ButtonPress1",
                       "UpgradeCPS3.ButtonPress1",
                       "Button1.ButtonPress1",
                       "Button5.ButtonPress1",
                       "Ham1.PressBut",
                       "WAIST.ButtonClick",
                       "BadKarma.HalfButton",
                       "BadKarma.Sacrifice",
                       "BuyAPScript.SetMoneyUP",
                       "BuyAPScript.Set1",
                       "DnUpg1.ButtonPress",
                       "DnUpgTimeWarps.ClickOnButton1",
                       "OfflineScript.ShowRewardedVideo2",
                       "ShopMenu.OpenMenu",
                       "KarmaPanel.Open",
                       "HamPanel.Open",
                       "EmeraldPanel.Open",
                       "UI.Back",
                       "LevelsMenu.OpenOrders",
                       "LevelsSwordGenerator.PressOnOrder",
                       "LevelsSwordGenerator.PressAccept",
                       "LevelsSwordGenerator.PressDone",
                       "LevelsMenu.CloseOrders",
                       "Statistics.Open",
                       "TrophyPanel.Open"};
  // Plain remainders of mt19937, whose sequence the standard fixes, give the same script on every
  // platform; the standard distributions would not.
  std::mt19937 r(7);
  std::ostringstream s;
  s << "pref FirstStart False\npref CurrentMoney 5000\npref TotalEmeralds 40\n"
       "pref CurKarma 300\npref CurAP 2000\nrestart\n";
  for (int round = 0; round < 40; ++round) {
    for (unsigned i = r() % 10; i > 0; --i)
      s << "press Anvil\nstep 0.0166667 " << 1 + r() % 6 << "\n";
    for (unsigned i = 1 + r() % 3; i > 0; --i) {
      s << "call " << ops[r() % std::size(ops)] << "\nstep 0.0166667 " << 1 + r() % 20 << "\n";
    }
    // Rounds 7, 15, 23, 31 and 39 raise the balances: round 7 sets money to 1 and 7 zeros, round
    // 39 to 1 and 23 zeros.
    if (round % 8 == 7) {
      s << "pref CurrentMoney 1" << std::string(static_cast<std::size_t>(round / 2 + 4), '0')
        << "\npref CurAP 3" << std::string(static_cast<std::size_t>(round / 3 + 3), '0')
        << "\nrestart\n";
    }
    s << "step 0.0166667 120\nlabels\n";
  }
  return s.str();
}

std::string Play(const std::string& first) {
  tools::HeadlessRunner runner(3);
  std::istringstream in(first + Session());
  std::ostringstream out, err;
  runner.Run(in, out, err);
  EXPECT_EQ(runner.exitCode(), 0) << err.str();
  return out.str();
}

// Scientific notation reaches the header's three balances and nothing else:
// every other label of the session reads the same with it on and off.
TEST(NotationLabels, OnlyTheHeadersThreeAmountsChange) {
  engine::DebugLog::SetSink(nullptr);
  // The fourth name is no balance but a button's caption, exempt from the comparison as well.
  const std::set<std::string> header = {"ButtonClicker.MachineScore", "KarmaScript.KarmaText",
                                        "AnvilPointsScript.TotalAPText",
                                        "PlayerSettings.NotationButton.Caption"};
  std::istringstream off(Play("")), on(Play("settings settings.notation scientific\n"));
  int lines = 0, differing = 0;
  for (std::string a, b; std::getline(off, a) && std::getline(on, b); ++lines) {
    const std::string name = a.substr(0, a.find('='));
    // Stops at the first mismatch, since later lines would pair unrelated labels.
    ASSERT_EQ(name, b.substr(0, b.find('='))) << "line " << lines;
    if (header.count(name)) {
      differing += a != b;
      continue;
    }
    EXPECT_EQ(a, b) << "line " << lines;
  }
  // Empty outputs would pass the loop, so a minimum is required.
  EXPECT_GT(lines, 1000);
  EXPECT_GT(differing, 20);  // the header did change
}

}  // namespace
