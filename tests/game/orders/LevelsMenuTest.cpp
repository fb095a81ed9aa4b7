/*
 * Drives the orders panel in a built workshop scene: how the three order buttons are ranked, which
 * title the rating gives, and what opening and closing do to the camera, the canvases and the
 * anvil. Each test changes a field, clicks an object or calls an action by name, then runs Step so
 * that the scene's update can react before the result is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct LevelsMenuTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    Step();
  }
  game::LevelsMenu& menu() { return *c().LevelsMenu; }
  // Only the heights change here; the ranking is worked out in an update, so a Step must follow
  // before WhichIsFirst is read.
  void PlaceButtons(float y1, float y2, float y3) {
    const float ys[] = {y1, y2, y3};
    for (int i = 0; i < 3; ++i) {
      Obj("LevelsSwordGenerator.CurButton" + std::to_string(i + 1)).transform.position.y = ys[i];
    }
  }
};

TEST_F(LevelsMenuTest, HighestButtonIsTheTopOrderAndTiesGoToTheLaterOne) {
  // With heights 2, 2, 1 the first two buttons tie and the later one wins, so top is 2; three
  // equal heights give 3.
  const struct {
    float y1, y2, y3;
    int top;
  } cases[] = {{3, 2, 1, 1}, {1, 3, 2, 2}, {1, 2, 3, 3}, {2, 2, 2, 3},
               {2, 2, 1, 2}, {2, 1, 2, 3}, {1, 2, 2, 3}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.y1 << " " << k.y2 << " " << k.y3);
    PlaceButtons(k.y1, k.y2, k.y3);
    Step();
    EXPECT_EQ(menu().WhichIsFirst, k.top);
    EXPECT_EQ(c().LevelsSwordGenerator->isFirst, k.top == 1);
    EXPECT_EQ(c().LevelSwordGenerator2->isFirst, k.top == 2);
    EXPECT_EQ(c().LevelSwordGenerator3->isFirst, k.top == 3);
  }
}

TEST_F(LevelsMenuTest, TitleFollowsTheRating) {
  const char* titles[] = {"Newbie",       "Apprentice", "Amateur", "Specialist", "Expert",
                          "Professional", "Master",     "DemiGod", "Svarog",     "Hephaestus"};
  for (int r = 0; r < 10; ++r) {
    c().LevelsSwordGenerator->PlayerRating = r;
    Step();
    EXPECT_EQ(Text("LevelsMenu.CurLevel"), std::string("You're a ") + titles[r]);
  }
  // Ratings past the last title, index 9, keep showing it.
  c().LevelsSwordGenerator->PlayerRating = 25;
  Step();
  EXPECT_EQ(Text("LevelsMenu.CurLevel"), "You're a Hephaestus");
}

TEST_F(LevelsMenuTest, OpeningSlidesToThePanelAndLocksTheAnvil) {
  auto& camera = *Obj("MainCamera").animation();
  const auto cameraX = [this] { return Obj("MainCamera").transform.position.x; };
  Click("OrdersButton");
  Step();
  EXPECT_TRUE(menu().isOpen);
  EXPECT_EQ(camera.current(), "ToListLevels");
  EXPECT_FALSE(Obj("MainCanvas").canvas()->enabled);
  EXPECT_TRUE(Obj("OrdersCanvas").canvas()->enabled);
  EXPECT_FALSE(Obj("Anvil").collider()->enabled);
  // Ten frames of 0.1 s give the camera animation one second to reach its end.
  Step(0.1f, 10);
  // The camera ends where the panel is.
  EXPECT_EQ(cameraX(), Obj("OrdersCanvas").WorldPosition().x);

  // The first pass closes the panel opened above; the second has to open it again before
  // Orders.Close can close it.
  for (const char* close : {"button", "escape"}) {
    SCOPED_TRACE(close);
    if (std::string(close) == "button") {
      Click("CloseOrdersButton");
    } else {
      Click("OrdersButton");
      Step();
      ASSERT_TRUE(scene().Call("Orders.Close"));
    }
    Step(0.1f, 10);
    EXPECT_FALSE(menu().isOpen);
    EXPECT_EQ(camera.current(), "ToListLevels1");
    EXPECT_EQ(cameraX(), Obj("MainCanvas").WorldPosition().x);
    EXPECT_TRUE(Obj("MainCanvas").canvas()->enabled);
    EXPECT_FALSE(Obj("OrdersCanvas").canvas()->enabled);
    EXPECT_TRUE(Obj("Anvil").collider()->enabled);
  }
}

TEST_F(LevelsMenuTest, EscapeWithThePanelClosedLeavesEverythingAlone) {
  auto& camera = *Obj("MainCamera").animation();
  // The play count also reveals a clip that was started again, which the current clip's name would
  // not.
  const int plays = camera.playCount();
  Obj("MainCanvas").canvas()->enabled = false;  // another panel is open
  Obj("Anvil").collider()->enabled = false;
  ASSERT_TRUE(scene().Call("Orders.Close"));
  Step();
  EXPECT_EQ(camera.playCount(), plays);
  EXPECT_FALSE(Obj("MainCanvas").canvas()->enabled);
  EXPECT_FALSE(Obj("Anvil").collider()->enabled);
}

}  // namespace
