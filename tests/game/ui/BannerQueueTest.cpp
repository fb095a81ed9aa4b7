#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneLayout.h"
#include "game/CanvasSize.h"
#include "game/scene/SceneBuilder.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

constexpr float kFrame = 0.05f;

struct BannerQueueTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    firstStart = true;
  }
  // A returning player with these announcement flags and saved level.
  void Start(const std::vector<const char*>& flags, const char* level) {
    prefs_.DeleteAll();
    prefs_.SetString("FirstStart", "False");
    for (const char* flag : flags) prefs_.SetString(flag, "True");
    prefs_.SetString("playerlevel", level);
    Build();
    Step(0.2f);    // past the level's return
    Step(kFrame);  // and its gates
  }

  // One banner as it was on show: its text, and the times it came and went.
  struct Shown {
    std::string text;
    double from = 0;
    double to = -1;
    bool operator==(const Shown&) const = default;
  };
  // Steps `seconds` and notes every banner shown; while one is on show its
  // own labels say it.
  std::vector<Shown> Record(float seconds) {
    std::vector<Shown> seen;
    for (int frames = static_cast<int>(seconds / kFrame); frames > 0; --frames) {
      Step(kFrame);
      const std::string now = c().BannerQueue->Showing();
      const double at = scene().time();
      if (!seen.empty() && seen.back().to < 0 && now != seen.back().text) seen.back().to = at;
      if (now.empty()) continue;
      if (seen.empty() || seen.back().to >= 0) seen.push_back({now, at});
      if (now.starts_with("You unlocked:")) {
        EXPECT_EQ(Text("Tutorial.UnlockedTxt"), now);
        EXPECT_EQ(Obj("UnlockBanner").animation()->current(), "UnlockedAnim1");
      } else {
        EXPECT_EQ(Text("Achivements.TaskText") + " " + Text("Achivements.ResultText"), now);
        EXPECT_EQ(Obj("AchievementBanner").animation()->current(), "Achivement1");
      }
    }
    return seen;
  }
};

// Levels climbing on consecutive frames, achievements beside them: every
// banner is shown in turn, each for its three seconds, the next once the
// last has gone out.
TEST_F(BannerQueueTest, BannersComeOneAfterAnotherEachForItsTime) {
  const struct {
    const char* what;
    std::vector<const char*> flags;
    const char* level;
    std::function<void(game::WorkshopComponents&)> then;
    std::vector<std::string> banners;
  } cases[] = {
      {"holding 3 emeralds, the first hammer bought",
       {"lvl1anim", "lvl2anim"},
       "2",
       [](game::WorkshopComponents& c) {
         c.DonatScript->TotalEmeralds = 3;
         c.AnvilPointsScript->PlusAnvilPoints = 1;
       },
       {"You unlocked:\nOrders!", "You unlocked:\nThe Emerald Store!"}},
      {"every threshold met at once",
       {},
       "0",
       [](game::WorkshopComponents& c) {
         c.ButtonClicker->TotalClicks = 500;
         c.KarmaScript->TotalKarma = 5;
         c.AnvilPointsScript->PlusAnvilPoints = 1;
         c.DonatScript->TotalEmeralds = 3;
       },
       {"You unlocked:\nThe Hammer Store!", "You unlocked:\nThe Karma Store!",
        "You unlocked:\nOrders!", "You unlocked:\nThe Emerald Store!"}},
      {"an achievement a frame before an unlock",
       {},
       "0",
       [](game::WorkshopComponents& c) { c.ButtonClicker->TotalClicks = 50000; },
       {"50K \nClicks! +1 Emerald", "You unlocked:\nThe Hammer Store!"}},
      {"two achievements in one frame: the last one's banner",
       {"lvl1anim", "lvl2anim", "lvl3anim", "lvl4anim"},
       "5",
       [](game::WorkshopComponents& c) { c.ButtonClicker->TotalClicks = 2000000; },
       {"1M \nClicks! +2 Emeralds"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Start(k.flags, k.level);
    k.then(c());
    const std::vector<Shown> seen = Record(20.f);
    std::vector<std::string> texts;
    for (const Shown& s : seen) texts.push_back(s.text);
    EXPECT_EQ(texts, k.banners);
    for (std::size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(seen[i].text);
      EXPECT_NEAR(seen[i].to - seen[i].from, 3.0, kFrame + 1e-4);
      if (i > 0) {
        EXPECT_NEAR(seen[i].from - seen[i - 1].to, 0.4, kFrame + 1e-4);
      }
    }
    EXPECT_EQ(c().BannerQueue->Waiting(), 0u);
  }
}

// A banner that stays while its cause lasts, over whatever is on show.
TEST_F(BannerQueueTest, TheStandingBannerStaysUntilItsCauseEnds) {
  Start({}, "0");
  game::BannerQueue& q = *c().BannerQueue;
  EXPECT_FALSE(Obj("BannerQueue.StandingStrip").activeSelf());
  q.Stand("Progress cannot be saved right now");
  c().ButtonClicker->TotalClicks = 500;  // an unlock banner meanwhile
  Step(kFrame, 3);
  EXPECT_EQ(q.Showing(), "You unlocked:\nThe Hammer Store!");
  EXPECT_TRUE(Obj("BannerQueue.StandingStrip").activeSelf());
  EXPECT_EQ(Text("BannerQueue.StandingText"), "Progress cannot be saved right now");
  Step(kFrame, 100);
  EXPECT_TRUE(Obj("BannerQueue.StandingStrip").activeSelf());
  q.Stand("");
  EXPECT_FALSE(Obj("BannerQueue.StandingStrip").activeSelf());
}

// Over the orders screen too: the banners stand where the camera looks.
TEST_F(BannerQueueTest, ABannerIsDrawnOverTheOrdersScreen) {
  Start({"lvl1anim", "lvl2anim", "lvl3anim", "lvl4anim"}, "5");
  Click("OrdersButton");
  Step(0.1f, 15);  // the camera slides over
  ASSERT_NE(Obj("MainCamera").transform.position.x, game::build::kWorkshopX);
  c().ButtonClicker->TotalClicks = 50000;
  Step(0.1f, 6);  // dropped in
  const auto items = engine::BuildDrawList(scene(), {game::kCanvasWidth, game::kCanvasHeight});
  const engine::DrawItem* title = engine::FindItem(items, &Obj("Achivements.TaskText"));
  ASSERT_NE(title, nullptr);
  EXPECT_GT(title->centerX(), 0.f);
  EXPECT_LT(title->centerX(), game::kCanvasWidth);
  EXPECT_GT(title->centerY(), 0.f);
}

}  // namespace
