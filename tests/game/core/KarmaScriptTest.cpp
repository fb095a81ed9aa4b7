/*
 * Drives the karma roll through presses and checks the balance, the labels and the floating texts
 * that wins leave in the scene. Presses queue up until the next Step, which rolls them, adds the
 * winnings to TotalKarma and creates one "Text2" object per win. Placeholder then gives the newest
 * text. A text fades by frame but leaves by time, so the tests pick the step length to look at one
 * or the other.
 */
#include <gtest/gtest.h>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct KarmaScriptTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    // The fixed seed makes the rolls repeat, so the win counts below come out the same on each
    // run.
    Build(/*seed=*/42);
  }
  game::KarmaScript& ks() { return *c().KarmaScript; }
  // Counts by object name over the whole scene, since Placeholder reaches just one of the texts.
  int FloatingTexts() {
    int n = 0;
    for (const auto& o : scene().objects()) n += o->name() == "Text2";
    return n;
  }
  // Derives the number of wins from the balance, so UpgradedKarma must not be zero or change
  // meanwhile. Adding 0.5 rounds to the nearest whole before the cast truncates: a gain of 7.5 at
  // 2.5 per win gives 3.
  int Wins(int presses) {
    const double before = ks().TotalKarma;
    for (int i = 0; i < presses; ++i) {
      Press();
      Step();
    }
    return static_cast<int>((ks().TotalKarma - before) / ks().UpgradedKarma + 0.5);
  }
};

TEST_F(KarmaScriptTest, ChanceBounds) {
  ks().PlusKarma = 0;
  EXPECT_EQ(Wins(300), 0);
  ks().PlusKarma = 100;
  EXPECT_EQ(Wins(300), 300);
  ks().PlusKarma = 0.05;  // below the lowest roll of 0.1
  EXPECT_EQ(Wins(300), 0);
  ks().PlusKarma = 50;
  const int wins = Wins(1000);
  // At 50 % the mean is 500 with a standard deviation near 16, so the bounds lie more than four
  // deviations out.
  EXPECT_GT(wins, 430);
  EXPECT_LT(wins, 570);
}

TEST_F(KarmaScriptTest, AWinAddsTheKarmaPerRollAndShowsIt) {
  ks().PlusKarma = 100;
  ks().UpgradedKarma = 2.5f;
  Press();
  Step();
  EXPECT_EQ(ks().TotalKarma, 2.5);
  ASSERT_EQ(FloatingTexts(), 1);
  auto text = ks().Placeholder.lock();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->label()->text, "+2.5 Karma");
  EXPECT_EQ(text->label()->fontSize, 35.f);
  EXPECT_EQ(text->parent(), &Obj("KarmaCanvas"));
  // Placed at x in [-100, 100], y in [-400, -350], then moved once this frame.
  EXPECT_GE(text->transform.position.x, -100.f);
  EXPECT_LE(text->transform.position.x, 100.f);
  EXPECT_GE(text->transform.position.y, -400.f + 2.f);
  EXPECT_LE(text->transform.position.y, -350.f + 2.f);
  EXPECT_FLOAT_EQ(text->label()->color.a, 1.f - 0.01f);
}

TEST_F(KarmaScriptTest, KarmaLabelsSettleOnTheBigNumberText) {
  ks().TotalKarma = 50000;
  Step();
  EXPECT_EQ(Text("KarmaScript.KarmaText"), "Karma:50000");
  // The number's shortening follows one frame behind the value, so a label needs a second step to
  // settle.
  Step();
  EXPECT_EQ(Text("KarmaScript.KarmaText"), "Karma:50K");
  EXPECT_EQ(Text("KarmaScript.KarmaTextMarket"), "50K");
  ks().TotalKarma = 12.346;  // rounded to 2 decimals before the text
  Step();
  Step();
  EXPECT_EQ(Text("KarmaScript.KarmaText"), "Karma:12.35");
}

TEST_F(KarmaScriptTest, FloatingTextIsGoneTwoSecondsAfterItsFirstFrameEvenAtLowFrameRate) {
  ks().PlusKarma = 100;
  Press();
  Step(0.1f);  // created and first animated at t = 0.1
  // Held weakly, because a shared pointer here would keep the text alive and expired() could not
  // turn true.
  std::weak_ptr<engine::GameObject> text = ks().Placeholder;
  Step(0.1f, 19);  // t = 2.0: still alive, partly visible
  ASSERT_FALSE(text.expired());
  EXPECT_GT(text.lock()->label()->color.a, 0.f);
  Step(0.1f);  // t = 2.1
  EXPECT_TRUE(text.expired());
  EXPECT_EQ(FloatingTexts(), 0);
}

TEST_F(KarmaScriptTest, AlphaReachesZeroInThe101stFrame) {
  ks().PlusKarma = 100;
  Press();
  Step(0.001f);
  auto text = ks().Placeholder.lock();
  // A hundred frames last just 0.1 s, so the text fades out long before its two seconds end.
  Step(0.001f, 99);
  EXPECT_GT(text->label()->color.a, 0.f);  // single-precision remainder after 100 steps
  Step(0.001f);
  EXPECT_LE(text->label()->color.a, 0.f);
}

TEST_F(KarmaScriptTest, OlderTextDriftsOnWhenANewOneArrives) {
  ks().PlusKarma = 100;
  Press();
  Step(0.5f);  // first text animated from t = 0.5
  auto first = ks().Placeholder.lock();
  Step(0.5f);
  const float y = first->transform.position.y;
  const float a = first->label()->color.a;
  Press();
  Step(0.5f);  // second text created at t = 1.5
  std::weak_ptr<engine::GameObject> second = ks().Placeholder;
  EXPECT_NE(second.lock(), first);
  Step(0.5f);
  EXPECT_GT(first->transform.position.y, y);
  EXPECT_LT(first->label()->color.a, a);
  std::weak_ptr<engine::GameObject> firstHandle = first;
  // The test's own reference has to go first, or the handle could not expire.
  first.reset();
  Step(0.5f);  // t = 2.5: the first is gone, the second lives on
  EXPECT_TRUE(firstHandle.expired());
  EXPECT_FALSE(second.expired());
  Step(0.5f, 2);  // t = 3.5
  EXPECT_TRUE(second.expired());
}

TEST_F(KarmaScriptTest, ManyWinsInOneFrameAllRiseFadeAndLeave) {
  ks().PlusKarma = 100;
  for (int i = 0; i < 12; ++i) Press();
  Step();
  ASSERT_EQ(FloatingTexts(), 12);
  std::vector<std::pair<std::shared_ptr<engine::GameObject>, float>> texts;
  for (const auto& o : scene().objects()) {
    if (o->name() == "Text2") texts.emplace_back(o, o->transform.position.y);
  }
  Step(1.f / 60.f, 30);
  for (const auto& [text, y] : texts) {
    EXPECT_GT(text->transform.position.y, y);
    // Thirty more frames at 0.01 each bring alpha to about 0.7.
    EXPECT_LT(text->label()->color.a, 0.8f);
    EXPECT_TRUE(text->label()->outline);
  }
  texts.clear();
  Step(0.1f, 30);  // 3 s more
  EXPECT_EQ(FloatingTexts(), 0);
}

TEST_F(KarmaScriptTest, ObjectCountStaysFlatOverALongRunOfWins) {
  ks().PlusKarma = 100;
  auto run = [&](int frames) {
    std::size_t most = 0;
    for (int i = 0; i < frames; ++i) {
      for (int p = 0; p < 3; ++p) Press();
      Step();
      most = std::max(most, scene().objects().size());
    }
    return most;
  };
  const std::size_t settled = run(300);  // past the 2 s life of the first texts
  // The slack of 3 is one frame's wins. Texts that were not removed would add up to 9000 objects
  // over this run.
  EXPECT_LE(run(3000), settled + 3);
}

}  // namespace
