#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/DebugLog.h"
#include "game/AllComponents.h"
#include "tools/headless/HeadlessRunner.h"

namespace {

// Every card of both panels, driven from outside by name: its price and gain
// labels answer `text`, its button answers `click` and buys with the money or
// karma given.
TEST(ShopHeadless, EveryCardCanBeReadAndBoughtByName) {
  engine::DebugLog::SetSink(nullptr);
  const struct {
    const char* panel;
    const char* button;  // the card's button object
    const char* labels;  // prefix of MoneyText and DescriptionText
  } cards[] = {
      {"ShopPanel", "UpgradeClick.CurrObj1", "UpgradeClick"},
      {"ShopPanel", "UpgradeCPS1.CurrObj1", "UpgradeCPS1"},
      {"ShopPanel", "UpgradeCPS2.CurrObj1", "UpgradeCPS2"},
      {"ShopPanel", "UpgradeCPS3.CurrObj1", "UpgradeCPS3"},
      {"ShopPanel", "UpgradeCPS4.CurrObj1", "UpgradeCPS4"},
      {"ShopPanel", "UpgradeCPS5.CurrObj1", "UpgradeCPS5"},
      {"ShopPanel", "UpgradeCPS6.CurrObj1", "UpgradeCPS6"},
      {"ShopPanel", "UpgradeCPS7.CurrObj1", "UpgradeCPS7"},
      {"ShopPanel", "UpgradeCPS8.CurrObj1", "UpgradeCPS8"},
      {"KarmaPanel", "Button1", "Button1"},
      {"KarmaPanel", "Button2", "Button2"},
      {"KarmaPanel", "Button3", "Button3"},
      {"KarmaPanel", "Button4", "Button4"},
      {"KarmaPanel", "Button5", "Button5"},
      {"KarmaPanel", "Button6", "Button6"},
      {"KarmaPanel", "Button7", "Button7"},
      {"KarmaPanel", "Button8", "Button8"},
      {"KarmaPanel", "Button9", "Button9"},
  };
  for (const auto& card : cards) {
    tools::HeadlessRunner runner(1);
    auto& c = runner.workshop().components();
    c.ButtonClicker->TotalClicks = 1e16;
    c.ButtonClicker->SecondsToCPS = 1e9f;
    c.KarmaScript->TotalKarma = 1e16;
    const std::string l = card.labels;
    std::istringstream in("call " + std::string(card.panel) + ".Open\nstep 0.02 2\ntext " + l +
                          ".MoneyText\ntext " + l + ".DescriptionText\ninteractable " +
                          card.button + "\nclick " + card.button + "\nstep 0.02\n");
    std::ostringstream out, err;
    runner.Run(in, out, err);
    EXPECT_EQ(err.str(), "") << card.button;
    std::istringstream lines(out.str());
    std::string price, description, interactable;
    std::getline(lines, price);
    std::getline(lines, description);
    std::getline(lines, interactable);
    EXPECT_FALSE(price.empty()) << card.button;
    EXPECT_FALSE(description.empty()) << card.button;
    EXPECT_EQ(interactable, "true") << card.button;
    const bool spent = c.ButtonClicker->TotalClicks < 1e16 || c.KarmaScript->TotalKarma < 1e16;
    EXPECT_TRUE(spent) << card.button << " was not bought";
  }
}

// A tool reads what an item asks from its quote, not from its labels: the
// level for sale, what buying it takes, and whether a press would buy it.
TEST(ShopHeadless, QuoteAnswersFromTheItemNotItsLabels) {
  engine::DebugLog::SetSink(nullptr);
  tools::HeadlessRunner runner(1);
  auto& c = runner.workshop().components();
  c.ButtonClicker->SecondsToCPS = 1e9f;
  c.ButtonClicker->TotalClicks = 120;
  c.Button8->SaleOnEverything = 0.5f;
  std::istringstream in(
      "step 0.02\nquote UpgradeCPS2\nquote UpgradeCPS1\ncall UpgradeCPS1.ButtonPress1\n"
      "step 0.02\nquote UpgradeCPS1\nquote Ham1\nquote Anvil\n");
  std::ostringstream out, err;
  runner.Run(in, out, err);
  EXPECT_EQ(out.str(),
            "level=1 price=250 affordable=false finished=false\n"
            "level=1 price=25 affordable=true finished=false\n"
            "level=2 price=50 affordable=true finished=false\n"
            "level=1 price=150 affordable=false finished=false\n"
            "error: Anvil sells nothing\n");
  EXPECT_EQ(err.str(), "error: Anvil sells nothing\n");
}

}  // namespace
