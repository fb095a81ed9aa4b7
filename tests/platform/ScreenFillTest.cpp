#include <gtest/gtest.h>

#include "platform/SceneLayout.h"
#include "platform/ScreenFill.h"
#include "support/WorkshopFixture.h"

namespace {

using platform::Reach;
using platform::ScreenArea;
using testing_support::WorkshopFixture;

struct ScreenFillTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    Step();
  }
  Reach Of(const std::string& name, const ScreenArea& screen) {
    const auto items = platform::BuildDrawList(scene());
    const platform::DrawItem* item = platform::FindItem(items, &Obj(name));
    EXPECT_NE(item, nullptr) << name;
    return item ? platform::ReachOf(*item, screen) : Reach{};
  }
};

// A 390x844 phone shows 138 logical pixels above and below the canvas; an
// 844x390 one 1024 on either side.
constexpr ScreenArea kTall{0.f, -138.f, 720.f, 1418.f};
constexpr ScreenArea kWide{-1024.f, 0.f, 1744.f, 1280.f};

TEST_F(ScreenFillTest, BackdropAndHeaderCarryOnToTheEdgesButNothingElse) {
  const Reach back = Of("Background", kTall);
  EXPECT_FLOAT_EQ(back.up, 138.f);
  EXPECT_FLOAT_EQ(back.down, 138.f);
  EXPECT_FLOAT_EQ(back.left + back.right, 0.f);
  const Reach wide = Of("Background", kWide);
  EXPECT_FLOAT_EQ(wide.left, 1024.f);
  EXPECT_FLOAT_EQ(wide.right, 1024.f);

  // The header reaches the top edge (from its few pixels under it), not the sides.
  const Reach header = Of("HeaderBar", kTall);
  EXPECT_GT(header.up, 138.f);
  EXPECT_LT(header.up, 160.f);
  EXPECT_FLOAT_EQ(header.down, 0.f);
  EXPECT_FALSE(Of("HeaderBar", kWide).any());

  // Buttons and labels stay within the canvas; on a screen of its own shape nothing carries on.
  EXPECT_FALSE(Of("MarketButton", kTall).any());
  EXPECT_FALSE(Of("ButtonClicker.MachineScore", kTall).any());
  EXPECT_FALSE(Of("Background", ScreenArea{}).any());
}

TEST_F(ScreenFillTest, PiecesOnTheirWayInStayWithinTheCanvas) {
  engine::GameObject& header = Obj("HeaderBar");
  header.alpha = 0.5f;  // fading in
  EXPECT_FALSE(Of("HeaderBar", kTall).any());
  header.alpha = 1.f;
  header.transform.position.y += 100.f;  // still above the canvas, coming down
  EXPECT_FALSE(Of("HeaderBar", kTall).any());
  header.transform.position.y -= 100.f;
  header.transform.position.x += 300.f;  // sliding in from the side
  EXPECT_FALSE(Of("HeaderBar", kTall).any());
}

TEST(ScreenFillGrown, TheGrownBoxKeepsThePivotsShareAndCoversTheReach) {
  platform::DrawItem item;
  item.x = 100.f;
  item.y = 50.f;
  item.w = 200.f;
  item.h = 100.f;
  item.pivotX = 0.5f;
  item.pivotY = 0.f;
  const platform::DrawItem g = platform::Grown(item, {10.f, 20.f, 30.f, 40.f});
  EXPECT_FLOAT_EQ(g.left(), item.left() - 30.f);
  EXPECT_FLOAT_EQ(g.top(), item.top() - 10.f);
  EXPECT_FLOAT_EQ(g.w, 270.f);
  EXPECT_FLOAT_EQ(g.h, 130.f);
}

}  // namespace
