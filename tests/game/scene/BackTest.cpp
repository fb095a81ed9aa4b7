#include <gtest/gtest.h>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

// Escape closes what lies on top first: the help or trophy panel, the
// emerald panel's new-game question or time-warp result over an open shop
// goes before the shop does.
struct BackTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    Step();
  }
  void Back() {
    ASSERT_TRUE(scene().Call("UI.Back"));
    Step();
  }
  bool ShopOpen() { return !c().ShopMenu->ButtonClose; }
  bool TrophiesOpen() { return Obj("TrophyCanvas").canvas()->enabled; }
  bool HelpOpen() { return c().Helpers->isItActive; }
  bool ResetAsked() { return Obj("ResetDialog").activeSelf(); }
  bool WarpShown() { return Obj("TimeWarpResult").animation()->current() == "TimeWarp1"; }
};

TEST_F(BackTest, OverlaysCloseBeforeTheShop) {
  const struct {
    const char* open;
    bool (BackTest::*isOpen)();
  } overlays[] = {
      {"TrophyPanel.Open", &BackTest::TrophiesOpen},
      {"Helpers.Helper_APTotal", &BackTest::HelpOpen},
      {"ResetDialog.Ask", &BackTest::ResetAsked},
      {"DnUpgTimeWarps.ClickOnButton1", &BackTest::WarpShown},
  };
  c().DonatScript->TotalEmeralds = 100;  // the warp's price
  for (const auto& o : overlays) {
    SCOPED_TRACE(o.open);
    ASSERT_TRUE(scene().Call("ShopPanel.Open"));
    ASSERT_TRUE(scene().Call(o.open));
    Step();
    ASSERT_TRUE((this->*o.isOpen)());
    Back();
    EXPECT_FALSE((this->*o.isOpen)());
    EXPECT_TRUE(ShopOpen());
    Back();
    EXPECT_FALSE(ShopOpen());
  }
}

}  // namespace
