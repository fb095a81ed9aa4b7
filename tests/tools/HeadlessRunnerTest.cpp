#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "game/AllComponents.h"
#include "tools/headless/HeadlessRunner.h"

namespace {

std::string Feed(tools::HeadlessRunner& runner, const std::string& script,
                 std::string* errors = nullptr) {
  std::istringstream in(script);
  std::ostringstream out, err;
  runner.Run(in, out, err);
  if (errors) *errors = err.str();
  return out.str();
}

TEST(HeadlessRunner, BadCommandsGetOneLineErrorsAndAFailingExit) {
  engine::DebugLog::SetSink(nullptr);
  tools::HeadlessRunner runner(1);
  std::string err;
  const std::string out =
      Feed(runner,
           "frobnicate\nstep\nstep -1\nstep x\npress Nowhere\nclick Anvil\n"
           "text Anvil\ncall Nobody.Nothing\nclock soon\ntext ButtonClicker.MachineScore\n",
           &err);
  // The query among them answers with its error; the good one still answers.
  EXPECT_EQ(out, "error: Anvil has no label\n0\n");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 9);
  EXPECT_NE(err.find("unknown command: frobnicate"), std::string::npos);
  EXPECT_NE(err.find("no object named Nowhere"), std::string::npos);
  EXPECT_EQ(runner.exitCode(), 1);
}

// Each line alone: one error line, on the output too for a query, the
// scene's time untouched; a huge frame count is refused at once instead of
// being run.
TEST(HeadlessRunner, OutOfRangeNumbersAndStrayArgumentsAreRefused) {
  engine::DebugLog::SetSink(nullptr);
  const char* lines[] = {
      "step nan",
      "step inf",
      "step -1e-9",
      "step 1e30",
      "step 3600.5",
      "step 0x10",
      "step 0.02 1e12",
      "step 0.02 1.5",
      "step 0.02 -1",
      "step 0.02 nan",
      "step 0.02 1e300",
      "step 0.02 3 extra",
      "clock nan",
      "clock 1e300",
      "clock -1e12",
      "press Anvil twice",
      "text ButtonClicker.MachineScore extra",
      "call ButtonClicker.MuteMusic again",
      "state now",
      "quit please",
      "help me",
      "type",
  };
  for (const char* line : lines) {
    tools::HeadlessRunner runner(1);
    std::string err;
    const std::string out = Feed(runner, std::string(line) + "\n", &err);
    const std::string word(line, 0, std::string(line).find(' '));
    const bool query = word == "text" || word == "state" || word == "help";
    EXPECT_EQ(out, query ? err : "") << line;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << line << ": " << err;
    EXPECT_EQ(runner.exitCode(), 1) << line;
    EXPECT_EQ(runner.workshop().scene().frameCount(), 0u) << line;
  }
}

TEST(HeadlessRunner, LimitsThemselvesAreAccepted) {
  engine::DebugLog::SetSink(nullptr);
  tools::HeadlessRunner runner(1);
  std::string err;
  Feed(runner, "step 3600\nstep 0 2e0\nstep +0.5 0\nclock 1e10\nclock -1e10\n", &err);
  EXPECT_EQ(err, "");
  EXPECT_EQ(runner.exitCode(), 0);
  EXPECT_EQ(runner.workshop().scene().frameCount(), 3u);
  EXPECT_DOUBLE_EQ(runner.workshop().scene().time(), 3600.0);
}

// One usage line per command, in table order, and every name it prints is a
// command the runner takes.
TEST(HeadlessRunner, HelpPrintsEveryCommandsUsage) {
  engine::DebugLog::SetSink(nullptr);
  tools::HeadlessRunner runner(1);
  std::string err;
  std::istringstream help(Feed(runner, "help\n", &err));
  EXPECT_EQ(err, "");
  EXPECT_EQ(runner.exitCode(), 0);
  std::vector<std::string> names;
  for (std::string line; std::getline(help, line);) {
    names.push_back(line.substr(0, line.find(' ')));
    if (names.back() == "step") {
      EXPECT_EQ(line.rfind("step DT [N] ", 0), 0u) << line;
    }
    tools::HeadlessRunner fresh(1);
    std::string unknown;
    Feed(fresh, names.back() + "\n", &unknown);
    EXPECT_EQ(unknown.find("unknown command"), std::string::npos) << line;
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "step",         "press",  "click",  "tap",  "call",  "type",  "text",    "labels",
                "interactable", "quote",  "look",   "list", "state", "clock", "restart", "pref",
                "settings",     "export", "import", "quit", "ad",    "store", "help"}));
}

// A script reads one line per query, whatever went wrong: the answer, or the
// error (also on the error stream, and the exit status says so).
TEST(HeadlessRunner, EveryQueryAnswersExactlyOneLine) {
  engine::DebugLog::SetSink(nullptr);
  const struct {
    const char* query;
    const char* answer;  // its start; errors whole
  } cases[] = {
      {"text ButtonClicker.MachineScore", "0"},
      {"interactable AdToBonus.TVButton", "true"},
      {"look Anvil", "shown=true "},
      {"text Nowhere", "error: no object named Nowhere"},
      {"text Anvil", "error: Anvil has no label"},
      {"text", "error: usage: text OBJECT"},
      {"interactable Anvil", "error: Anvil has no button"},
      {"look Nowhere", "error: no object named Nowhere"},
      {"look Anvil twice", "error: usage: look OBJECT"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.query);
    tools::HeadlessRunner runner(1);
    std::string err;
    const std::string out = Feed(runner, std::string(k.query) + "\n", &err);
    ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_EQ(out.rfind(k.answer, 0), 0u) << out;
    const bool error = out.starts_with("error: ");
    EXPECT_EQ(err, error ? out : "");
    EXPECT_EQ(runner.exitCode(), error ? 1 : 0);
  }
}

// What a picture test needs on one line: drawn or not, alpha, sprite, clip, rectangle.
TEST(HeadlessRunner, LookShowsHowAnObjectIsDrawn) {
  engine::DebugLog::SetSink(nullptr);
  tools::HeadlessRunner runner(1);
  Feed(runner, "pref FirstStart False\nrestart\nstep 0.25\n");
  EXPECT_EQ(Feed(runner, "look Anvil\n"),
            "shown=true alpha=1 sprite=World/stump.svg clip=- rect=190,815,420,250\n");
  // Struck, it plays its clip (and squashes, so the rectangle moves).
  const std::string struck = Feed(runner, "press Anvil\nstep 0.02\nlook Anvil\n");
  EXPECT_EQ(struck.rfind("shown=true alpha=1 sprite=World/stump.svg clip=AnvilHit rect=", 0), 0u)
      << struck;
  // Level 0: the orders are hidden.
  EXPECT_EQ(Feed(runner, "look OrdersButton\n"), "shown=false alpha=1 sprite=- clip=- rect=-\n");
  // An auto-clicker card too dear for an empty wallet is dimmed.
  const std::string card =
      Feed(runner, "call ShopPanel.Open\nstep 0.25 8\nlook UpgradeCPS1.CurrObj1\n");
  EXPECT_EQ(card.rfind("shown=true alpha=0.5 sprite=- clip=- rect=", 0), 0u) << card;
  EXPECT_EQ(runner.exitCode(), 0);
}

TEST(HeadlessRunner, LabelsPrintsEveryLabelOnOneLine) {
  engine::DebugLog::SetSink(nullptr);
  tools::HeadlessRunner runner(1);
  std::istringstream labels(Feed(runner, "pref FirstStart False\nrestart\nlabels\n"));
  std::map<std::string, std::string> texts;
  for (std::string line; std::getline(labels, line);) {
    const auto eq = line.find('=');
    ASSERT_NE(eq, std::string::npos) << line;  // a text with a line break stays on its line
    texts[line.substr(0, eq)] = line.substr(eq + 1);
  }
  EXPECT_GT(texts.size(), 100u);
  std::string score = Feed(runner, "text ButtonClicker.MachineScore\n");
  score.pop_back();
  EXPECT_EQ(texts["ButtonClicker.MachineScore"], score);
}

TEST(HeadlessRunner, TypeSubmitsEverythingAfterTheObjectName) {
  engine::DebugLog::SetSink(nullptr);
  tools::HeadlessRunner runner(1);
  // A field whose name also appears inside the command word.
  engine::GameObject& field = runner.workshop().scene().CreateObject("ty");
  std::vector<std::string> submitted;
  field.AddInputField().onSubmit = [&](const std::string& text) { submitted.push_back(text); };
  Feed(runner,
       "type ty hello  there\nstep 0.02\n  type\tty CODE42\r\nstep 0.02\ntype ty\nstep 0.02\n");
  EXPECT_EQ(submitted, (std::vector<std::string>{"hello  there", "CODE42", ""}));
  EXPECT_EQ(runner.exitCode(), 0);
}

TEST(HeadlessRunner, SameSeedSameRun) {
  engine::DebugLog::SetSink(nullptr);
  const std::string script =
      "call KarmaScript.TotalKarmaPlus\n"  // not an operation: errors are part of the output
      "step 0.02\n";
  std::string a, b;
  for (std::string* out : {&a, &b}) {
    tools::HeadlessRunner runner(9);
    runner.workshop().components().KarmaScript->PlusKarma = 50;
    std::string s;
    for (int i = 0; i < 200; ++i) s += "press Anvil\nstep 0.02\n";
    *out = Feed(runner, s + "state\n");
  }
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("CurKarma="), std::string::npos);
}

TEST(HeadlessRunner, RestartKeepsThePrefsAndQuitStops) {
  engine::DebugLog::SetSink(nullptr);
  tools::HeadlessRunner runner(1);
  const std::string out = Feed(runner,
                               "press Anvil\nstep 0.02\nrestart\nstep 0.02\n"
                               "text ButtonClicker.MachineScore\nquit\ntext Anvil\n");
  EXPECT_EQ(out, "0\n");  // nothing saved yet, so the restart starts afresh; nothing after quit
  EXPECT_EQ(runner.exitCode(), 0);
}

// A tap goes where the object is drawn and reaches whatever a finger would
// there; a click by name reaches the named button whatever covers it.
TEST(HeadlessRunner, TapReachesOnlyWhatAPlayerCouldPress) {
  engine::DebugLog::SetSink(nullptr);
  const struct {
    const char* name;
    const char* setup;  // runner lines before the tap
    void (*change)(game::Workshop&);
    const char* tapped;
    bool ordersOpen;
  } cases[] = {
      {"shown", "", nullptr, "OrdersButton", true},
      {"covered by the shop", "call ShopPanel.Open\nstep 0.02\n", nullptr, "OrdersButton", false},
      {"not interactable", "",
       [](game::Workshop& w) { w.object("OrdersButton").button()->interactable = false; },
       "OrdersButton", false},
      {"hidden", "", [](game::Workshop& w) { w.object("OrdersButton").SetActive(false); },
       "OrdersButton", false},
      {"its caption passes the tap on", "", nullptr, "OrdersButton.Caption", true},
      {"off the screen, as a card of another page", "",
       [](game::Workshop& w) { w.object("OrdersButton").transform.position.x = 4000; },
       "OrdersButton", false},
  };
  for (const auto& k : cases) {
    tools::HeadlessRunner runner(1);
    Feed(runner, k.setup);
    if (k.change) k.change(runner.workshop());
    Feed(runner, std::string("tap ") + k.tapped + "\nstep 0.02\n");
    EXPECT_EQ(runner.workshop().object("OrdersCanvas").canvas()->enabled, k.ordersOpen) << k.name;
    EXPECT_EQ(runner.exitCode(), 0) << k.name;
  }

  // The anvil: a tap earns, and not through a switched-off collider.
  tools::HeadlessRunner runner(1);
  game::WorkshopComponents& c = runner.workshop().components();
  Feed(runner, "tap Anvil\nstep 0.02\n");
  const double earned = c.ButtonClicker->TotalClicks;
  EXPECT_GT(earned, 0);
  runner.workshop().object("Anvil").collider()->enabled = false;
  Feed(runner, "tap Anvil\nstep 0.02\n");
  EXPECT_EQ(c.ButtonClicker->TotalClicks, earned);

  std::string err;
  Feed(runner, "tap Nowhere\ntap\n", &err);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2);
}

}  // namespace
