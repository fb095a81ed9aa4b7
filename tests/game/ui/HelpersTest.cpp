/*
 * Checks the help box that several help buttons share: opening it, swapping its text while open,
 * and closing it. The clip's play count tells a replay from a clip that is merely still current.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct HelpersTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
  }
  game::Helpers& h() { return *c().Helpers; }
  bool Drawn() { return Obj("HelpCanvas").canvas()->enabled; }
};

TEST_F(HelpersTest, ASecondHelpButtonOnlyReplacesTheText) {
  OpenTab("OpenKarmaButton");  // both buttons are on the karma panel
  Click("Helpers.Helper_KarmaTotal");
  Step();
  EXPECT_TRUE(h().isItActive);
  EXPECT_TRUE(Drawn());
  EXPECT_EQ(h().Animation->current(), "HelpAnim1");
  EXPECT_EQ(Text("Helpers.HelpTextInCanvas").rfind("Karma\nThis is one of the main resources", 0),
            0u);
  // Taken after the box has opened, so an unchanged count shows that the second button swapped the
  // text without replaying the opening clip.
  const int clips = h().Animation->playCount();
  Click("Helpers.Helper_BadKarma");
  Step();
  EXPECT_EQ(h().Animation->playCount(), clips);
  EXPECT_EQ(Text("Helpers.HelpTextInCanvas"), h().Helper6.HelpText);
  EXPECT_EQ(h().Helper6.HelpText.substr(0, 16), "Bad karma...\n\n N");
}

TEST_F(HelpersTest, BackClosesAndBackWhileClosedReplaysTheClosingClip) {
  Click("Helpers.Helper_SwordPercent");
  Step();
  Click("Helpers.BackButton");
  // Closing is checked after 0.4 s, which leaves the closing clip time to run before the canvas
  // must be off.
  Step(0.1f, 4);
  EXPECT_FALSE(h().isItActive);
  EXPECT_FALSE(Drawn());
  const int clips = h().Animation->playCount();
  ASSERT_TRUE(scene().Call("Helpers.BackButton"));
  Step(0.1f, 4);
  EXPECT_EQ(h().Animation->playCount(), clips + 1);
  EXPECT_EQ(h().Animation->current(), "HelpAnim2");
  EXPECT_FALSE(h().isItActive);
  EXPECT_FALSE(Drawn());
}

TEST_F(HelpersTest, RecordsAreNumberedInTheOrderTheyAreMade) {
  const game::InHelp* order[] = {&h().Helper4, &h().Helper1, &h().Helper3, &h().Helper2,
                                 &h().Helper5, &h().Helper6, &h().Helper7};
  // Numbers are compared with the first record's, so the test does not depend on where the count
  // starts. Helper4 comes first, ahead of Helper1.
  for (int i = 1; i < 7; ++i) EXPECT_EQ(order[i]->SelfNum, order[0]->SelfNum + i);
  EXPECT_EQ(h().Helper4.HelpText.substr(0, 20), "AP - Anvil Points\n\nW");
}

}  // namespace
