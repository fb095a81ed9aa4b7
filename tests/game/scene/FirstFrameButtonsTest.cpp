#include <gtest/gtest.h>

#include <string>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct FirstFrameButtonsTest : WorkshopFixture {
  // The button's own state, whether or not its panel is open.
  bool Live(const std::string& name) { return Obj(name).button()->interactable; }
};

// Buttons whose state a component sets every frame take no click before the
// first frame has set it, however rich the store says the player is.
TEST_F(FirstFrameButtonsTest, ButtonsSetEachFrameStartOff) {
  const char* const buttons[] = {"ButtonClicker.PlusButton", "UpgradeClick.CurrObj1",
                                 "UpgradeCPS1.CurrObj1", "Button1", "Ham1.HamButton"};
  Build();
  for (const char* b : buttons) EXPECT_FALSE(Live(b)) << b;
  c().DonatScript->TotalEmeralds = 5;
  c().ButtonClicker->TotalClicks = 1e12;
  c().AnvilPointsScript->TotalAnvilPoints = 1e12;
  c().KarmaScript->TotalKarma = 1e12;
  Step();
  for (const char* b : buttons) EXPECT_TRUE(Live(b)) << b;
}

TEST_F(FirstFrameButtonsTest, AClickQueuedBeforeTheFirstFrameSpendsNothing) {
  Build();
  Click("ButtonClicker.PlusButton");
  Step();
  EXPECT_EQ(c().DonatScript->TotalEmeralds, 0);
  EXPECT_EQ(c().ButtonClicker->TotalClicks, 0);
}

}  // namespace
