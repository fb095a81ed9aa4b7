// The simulated video as the client shows it: a video watched to its end pays
// exactly once, however its card is left; before the end only a skip, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "engine/NumberText.h"
#include "engine/PrefsStore.h"
#include "engine/SceneLayout.h"
#include "game/AllComponents.h"
#include "platform/ClientGame.h"
#include "platform/ServiceOverlays.h"
#include "platform/services/StoreLedger.h"

namespace {

using engine::AdResult;

struct Results final : engine::AdListener {
  std::vector<AdResult> finished;
  void OnAdReady(const std::string&) override {}
  void OnAdStarted(const std::string&) override {}
  void OnAdError(const std::string&) override {}
  void OnAdFinished(const std::string&, AdResult result) override { finished.push_back(result); }
};

struct VideoCardTest : ::testing::Test {
  engine::MemoryPrefsStore prefs;
  engine::ManualClock clock;
  platform::ClientGame game{prefs, clock, std::make_unique<platform::StoreLedger>(), 1};
  Results results;

  void SetUp() override {
    engine::DebugLog::SetSink(nullptr);
    prefs.SetString("FirstStart", "False");  // a returning player, in the workshop
    game.Begin();
    game.Frame(0.25f);
    game.ads().AddListener(results);
    ASSERT_TRUE(game.scene().Call("OfflineScript.ShowRewardedVideo1"));  // the x2 bonus
    ASSERT_TRUE(game.ads().showing());
  }
  void TearDown() override { game.ads().RemoveListener(results); }
  void Play(float seconds) {
    for (float t = 0; t < seconds; t += 0.25f) game.Frame(0.25f);
  }
  // A finger down and up at (x, y) of the drawn scene, or on a drawn object.
  void Tap(float x, float y) {
    game.PointerDown(0, x, y);
    game.PointerUp(0, x, y);
  }
  void Tap(const std::string& object) {
    const engine::DrawItem* item = engine::FindItem(game.items(), game.scene().Find(object));
    if (item) Tap(item->centerX(), item->centerY());  // not drawn: nothing to tap
  }
  void Escape() { game.KeyDown(platform::Key::Escape, false); }
  void TapBeside() { Tap(20.f, 20.f); }  // the backdrop's corner
  bool bonus() { return game.workshop().components().AdToBonus->isSet; }
  std::string Title() { return game.scene().Find("AdVideo.Title")->label()->text; }
};

TEST_F(VideoCardTest, AWatchedVideoPaysOnceHoweverTheCardIsLeft) {
  const struct {
    const char* how;
    void (*leave)(VideoCardTest&);
  } ways[] = {
      {"its CLOSE button", [](VideoCardTest& t) { t.Tap("AdVideo.Close"); }},
      {"Escape", [](VideoCardTest& t) { t.Escape(); }},
      {"a tap beside the card", [](VideoCardTest& t) { t.TapBeside(); }},
      {"the game put away", [](VideoCardTest& t) { t.game.Save(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    results.finished.clear();
    if (!game.ads().showing()) {
      ASSERT_TRUE(game.scene().Call("OfflineScript.ShowRewardedVideo1"));
    }
    Play(0.5f);
    EXPECT_EQ(Title(), "x2 income video");
    Play(16.f);  // the whole video
    EXPECT_TRUE(results.finished.empty());
    way.leave(*this);
    Play(0.5f);
    EXPECT_FALSE(game.ads().showing());
    EXPECT_FALSE(game.scene().Find("AdVideo")->activeSelf());
    EXPECT_EQ(results.finished, std::vector<AdResult>{AdResult::Finished});
    EXPECT_TRUE(bonus());
    way.leave(*this);  // once more: nothing to leave
    Play(0.5f);
    EXPECT_EQ(results.finished.size(), 1u);
  }
  // Put away with the card open, the reward is in the save at once.
  ASSERT_TRUE(game.scene().Call("OfflineScript.ShowRewardedVideo1"));
  Play(16.f);
  const double before = game.workshop().components().AdToBonus->TimeAll;
  game.Save();
  EXPECT_EQ(prefs.GetString("TimeAll", ""), engine::GeneralDouble(before + 14400));
}

// Before the end: Escape is swallowed until the skip is offered, then skips;
// a tap beside the card never throws the video away.
TEST_F(VideoCardTest, BeforeTheEndOnlyTheSkipEndsTheVideo) {
  Escape();  // under 5 s: no skip yet
  TapBeside();
  Play(1.f);
  EXPECT_TRUE(game.ads().showing());
  EXPECT_TRUE(results.finished.empty());
  Play(6.f);
  TapBeside();
  Play(0.5f);
  EXPECT_TRUE(game.ads().showing());
  Escape();
  Play(0.5f);
  EXPECT_FALSE(game.ads().showing());
  EXPECT_EQ(results.finished, std::vector<AdResult>{AdResult::Skipped});
  EXPECT_FALSE(bonus());
  game.Save();  // nothing watched, nothing paid
  Play(0.5f);
  EXPECT_EQ(results.finished.size(), 1u);
  EXPECT_FALSE(bonus());
}

// The anvil's key and Escape belong to what covers the game: the video card,
// and the store's question, which Escape cancels (the panel under it stays).
TEST_F(VideoCardTest, AVideoOrTheStoresQuestionKeepsTheKeysFromTheGame) {
  const double& taps = game.workshop().components().ButtonClicker->TotalHumanClicks;
  const auto strike = [&] {
    game.KeyDown(platform::Key::Space, false);
    game.Frame(0.25f);
  };
  const double before = taps;
  strike();
  EXPECT_EQ(taps, before) << "struck under the video";
  Play(6.f);
  Escape();  // skipped
  Play(0.5f);
  ASSERT_FALSE(game.ads().showing());

  ASSERT_TRUE(game.scene().Call("EmeraldPanel.Open"));
  Play(1.f);
  ASSERT_TRUE(game.scene().Call("PuechaseDollares.BuyConsumable", 0));
  Play(0.5f);
  ASSERT_TRUE(game.store().request());
  strike();
  EXPECT_EQ(taps, before) << "struck under the store's question";
  Escape();
  Play(0.5f);
  EXPECT_FALSE(game.store().request());
  EXPECT_TRUE(game.workshop().components().DonatScript->TotalEmeralds == 0);
  EXPECT_TRUE(game.workshop().components().DonatButtonScript->IsOpen()) << "Escape went past it";
  Escape();  // now the game's: the shop closes
  Play(1.f);
  strike();
  EXPECT_GT(taps, before);
}

}  // namespace
