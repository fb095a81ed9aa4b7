#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/SceneLayout.h"
#include "game/AllComponents.h"
#include "game/CanvasSize.h"
#include "tools/headless/HeadlessRunner.h"

namespace {

// A player from a first start who only taps what is drawn and lets time
// pass. Every decision reads what the screen shows (labels, whether a button
// is live); when it cannot go on it throws with what it was trying.
class Bot {
 public:
  // Frames of at most 0.125 s: some eight taps a second, a brisk player.
  static constexpr double kTapFrame = 0.125;
  static constexpr long kFrameBudget = 60000;

  explicit Bot(std::uint64_t seed) : runner_(seed) {}

  long taps() const { return taps_; }
  long frames() const { return frames_; }
  double seconds() const { return seconds_; }
  const std::vector<std::string>& banners() const { return banners_; }
  // The frame and the second of play at which each banner appeared.
  const std::vector<std::pair<long, double>>& bannerTimes() const { return bannerTimes_; }
  long purchases = 0;

  std::string Run(const std::string& line) {
    std::ostringstream out, err;
    runner_.Execute(line, out, err);
    if (!err.str().empty()) Stuck("the runner refused \"" + line + "\": " + err.str());
    return out.str();
  }
  std::string Text(const std::string& object) {
    std::string t = Run("text " + object);
    if (!t.empty() && t.back() == '\n') t.pop_back();
    return t;
  }
  bool Live(const std::string& object) { return Run("interactable " + object) == "true\n"; }
  void Tap(const std::string& object) {
    Run("tap " + object);
    ++taps_;
  }
  void Step(double dt, long n = 1) {
    // Frame by frame: two banners can follow each other on consecutive frames.
    for (; n > 0; --n) {
      Run("step " + std::to_string(dt));
      ++frames_;
      seconds_ += dt;
      ReadBanner();
    }
    if (frames_ > kFrameBudget) Stuck("out of frames");
  }
  // Taps `object` and waits for it to show `done`; gives up after a few tries.
  template <class Done>
  void TapUntil(const std::string& object, Done done, const std::string& what) {
    for (int attempt = 0; attempt < 40; ++attempt) {
      if (done()) return;
      Tap(object);
      Step(0.05, 2);
    }
    if (!done()) Stuck(what + " (tapping " + object + ")");
  }

  [[noreturn]] void Stuck(const std::string& what) {
    std::ostringstream out, err;
    runner_.Execute("state", out, err);
    throw std::runtime_error("stuck after " + std::to_string(seconds_) + " s and " +
                             std::to_string(taps_) + " taps: " + what + "\nstate:\n" + out.str());
  }

  // Whether a player pointing at the middle of `object` would focus it.
  bool WouldFocus(const std::string& object) {
    engine::Scene& scene = runner_.workshop().scene();
    const auto items = engine::BuildDrawList(scene, {game::kCanvasWidth, game::kCanvasHeight});
    const engine::DrawItem* item = engine::FindItem(items, scene.Find(object));
    if (!item) return false;
    const engine::Hit hit = engine::HitTest(items, item->centerX(), item->centerY());
    return hit.kind == engine::Hit::Kind::Focus && hit.object == item->object;
  }

 private:
  void ReadBanner() {
    const std::string t = Text("Tutorial.UnlockedTxt");
    if (!t.empty() && (banners_.empty() || banners_.back() != t)) {
      banners_.push_back(t);
      bannerTimes_.emplace_back(frames_, seconds_);
    }
  }

  tools::HeadlessRunner runner_;
  long taps_ = 0;
  long frames_ = 0;
  double seconds_ = 0;
  std::vector<std::string> banners_;
  std::vector<std::pair<long, double>> bannerTimes_;
};

// The first start: a look, a name and Enter, which confirms with the look
// on show.
void SetUpSmith(Bot& bot) {
  bot.Step(0.05, 6);  // the setup screen comes 0.2 s after start
  if (bot.Live("NastrokiaPers.ConfirmBut")) bot.Stuck("confirm is live before a look is picked");
  bot.Tap("NastrokiaPers.Skin3");
  bot.Step(0.05);
  if (bot.Live("NastrokiaPers.ConfirmBut")) bot.Stuck("confirm is live before a name is typed");
  // A player clicks the field, types and presses Enter; the runner's "type"
  // is that typing and its Enter.
  if (!bot.WouldFocus("NastrokiaPers.NameField")) bot.Stuck("the name field cannot be focused");
  bot.Tap("NastrokiaPers.NameField");
  bot.Run("type NastrokiaPers.NameField Brand");
  bot.Step(0.05);
  if (bot.WouldFocus("NastrokiaPers.NameField")) bot.Stuck("Enter in the name did not confirm");
}

const char* const kShopCards[] = {
    "UpgradeClick.CurrObj1", "UpgradeCPS1.CurrObj1", "UpgradeCPS2.CurrObj1",
    "UpgradeCPS3.CurrObj1",  "UpgradeCPS4.CurrObj1", "UpgradeCPS5.CurrObj1",
    "UpgradeCPS6.CurrObj1",  "UpgradeCPS7.CurrObj1", "UpgradeCPS8.CurrObj1"};
const char* const kHammerCards[] = {"Ham1.HamButton", "Ham2.HamButton", "Ham3.HamButton"};

// Taps every live card of the open panel on every page, cheapest first as
// they come; turns the pages back afterwards.
void BuyWhatIsLive(Bot& bot, const char* const* cards, std::size_t count, const std::string& next,
                   const std::string& prev) {
  int pages = 0;
  for (;;) {
    for (int round = 0; round < 20; ++round) {
      bool bought = false;
      for (std::size_t i = 0; i < count; ++i) {
        if (!bot.Live(cards[i])) continue;
        // A bought card shows its next level.
        const std::string card(cards[i]);
        const std::string level = card.substr(0, card.find('.')) + ".Level";
        const std::string before = bot.Text(level);
        bot.Tap(card);
        bot.Step(0.05, 2);  // the card's state follows a frame after the purchase
        if (bot.Text(level) != before) {
          ++bot.purchases;
          bought = true;
        }
      }
      if (!bought) break;
    }
    if (!bot.Live(next)) break;
    bot.Tap(next);
    bot.Step(0.05, 2);
    ++pages;
  }
  for (; pages > 0 && bot.Live(prev); --pages) {
    bot.Tap(prev);
    bot.Step(0.05, 2);
  }
}

struct Visits {
  bool shop = false, hammers = false, karma = false, emeralds = false, exchanged = false;
  std::vector<std::string> tips;  // what the locked tabs said, once each
  int videos = 0;                 // watched to finish the first exchange
};

// A locked tab, tapped once as a curious player would: it says what opens it.
void AskLockedTab(Bot& bot, Visits& v, const std::string& tab) {
  const std::string name = bot.Text(tab + ".Caption");
  for (const std::string& tip : v.tips) {
    if (tip.starts_with(name)) return;
  }
  bot.Tap(tab);
  bot.Step(0.05, 2);
  const std::string tip = bot.Text("Tutorial.TipText");
  if (!tip.starts_with(name + " opens at ")) bot.Stuck("the locked " + name + " tab said " + tip);
  v.tips.push_back(tip);
}

// Opens a tab (the hammer, karma and emerald tabs close the panel before); a
// locked one is asked what opens it.
bool OpenTab(Bot& bot, Visits& v, const std::string& tab) {
  if (!bot.Live(tab)) {
    AskLockedTab(bot, v, tab);
    return false;
  }
  bot.Tap(tab);
  bot.Step(0.05, 8);  // the panel slides in
  return true;
}

// One trip through the market: buy on the standard tab, then the forge
// (hammers, the exchange), a look at karma and emeralds, and back.
void ShoppingTrip(Bot& bot, Visits& v) {
  bot.TapUntil(
      "MarketButton", [&] { return bot.Text("ShopMenu.TextMarket") == "BACK"; },
      "opening the market");
  bot.Step(0.05, 8);
  v.shop = true;
  BuyWhatIsLive(bot, kShopCards, std::size(kShopCards), "ShopPanelNextPage", "ShopPanelPrevPage");
  if (OpenTab(bot, v, "OpenHamButton")) {
    v.hammers = true;
    BuyWhatIsLive(bot, kHammerCards, std::size(kHammerCards), "HamPanelNextPage",
                  "HamPanelPrevPage");
    // Money into AP while no exchange runs and the cheapest tariff is paid.
    if (bot.Live("BuyAPScript.MoneyButton1")) {
      bot.Tap("BuyAPScript.MoneyButton1");
      bot.Step(0.05);
      if (bot.Live("BuyAPScript.MoneyButton1")) bot.Stuck("the exchange did not start");
      v.exchanged = true;
    }
    bot.Tap("OpenHamButton");  // closes it again
    bot.Step(0.05, 8);
  }
  if (OpenTab(bot, v, "OpenKarmaButton")) {
    v.karma = true;
    bot.Tap("OpenKarmaButton");
    bot.Step(0.05, 8);
  }
  if (OpenTab(bot, v, "OpenEmeraldButton")) {
    v.emeralds = true;
    bot.Tap("OpenEmeraldButton");
    bot.Step(0.05, 8);
  }
  bot.TapUntil(
      "MarketButton", [&] { return bot.Text("ShopMenu.TextMarket").empty(); },
      "closing the market");
  bot.Step(0.05, 8);
}

// The goal line says a video finishes the exchange now: to the forge, and
// the free cut.
void VideoTrip(Bot& bot, Visits& v) {
  bot.TapUntil(
      "MarketButton", [&] { return bot.Text("ShopMenu.TextMarket") == "BACK"; },
      "opening the market for the video");
  bot.Step(0.05, 8);
  if (!OpenTab(bot, v, "OpenHamButton")) bot.Stuck("the forge is locked while its exchange runs");
  bot.TapUntil(
      "BuyAPScript.buttons[0]", [&] { return !bot.Live("BuyAPScript.buttons[0]"); },
      "cutting the exchange with a video");
  ++v.videos;
  bot.Tap("OpenHamButton");
  bot.Step(0.05, 8);
  bot.TapUntil(
      "MarketButton", [&] { return bot.Text("ShopMenu.TextMarket").empty(); },
      "closing the market after the video");
  bot.Step(0.05, 8);
}

int Rating(const std::string& title) {
  const char* names[] = {"Newbie", "Apprentice", "Amateur", "Specialist", "Expert"};
  for (int i = 0; i < 5; ++i) {
    if (title == std::string("You're a ") + names[i]) return i;
  }
  return -1;
}

// On the orders screen: hand in a finished order, or take the next one.
void OrdersTrip(Bot& bot, int& rating) {
  bot.TapUntil(
      "OrdersButton", [&] { return bot.Live("CloseOrdersButton"); }, "opening the orders");
  bot.Step(0.05, 10);  // the camera slides over
  if (bot.Live("LevelsSwordGenerator.DoneButton")) {
    const int before = Rating(bot.Text("LevelsMenu.CurLevel"));
    bot.TapUntil(
        "LevelsSwordGenerator.DoneButton",
        [&] { return Rating(bot.Text("LevelsMenu.CurLevel")) > before; }, "handing in an order");
  } else {
    // Only the top order (they move after each acceptance) makes ACCEPT live.
    for (int n = 1; n <= 3 && !bot.Live("LevelsSwordGenerator.AcceptButton"); ++n) {
      bot.Tap("LevelsSwordGenerator.CurButton" + std::to_string(n));
      bot.Step(0.05, 2);
    }
    if (!bot.Live("LevelsSwordGenerator.AcceptButton")) bot.Stuck("no order can be accepted");
    bot.TapUntil(
        "LevelsSwordGenerator.AcceptButton",
        [&] { return bot.Text("AnvilPointsScript.ReqAP") != "NO ORDERS"; }, "accepting the order");
  }
  rating = Rating(bot.Text("LevelsMenu.CurLevel"));
  bot.TapUntil(
      "CloseOrdersButton", [&] { return !bot.Live("CloseOrdersButton"); }, "leaving the orders");
  bot.Step(0.05, 10);
}

TEST(Playthrough, FromAFirstStartToRatingThreeWithTapsAlone) {
  engine::DebugLog::SetSink(nullptr);
  Bot bot(7);
  Visits visits;
  int rating = 0;
  int handIns = 0;
  try {
    SetUpSmith(bot);
    double nextTrip = 0;
    while (rating < 3) {
      const bool ordersOpen = bot.Live("OrdersButton");
      const std::string progress = bot.Text("AnvilPointsScript.ReqAP");
      if (ordersOpen && (progress == "NO ORDERS" || progress == "100%")) {
        const int before = rating;
        OrdersTrip(bot, rating);
        if (rating > before) ++handIns;
        continue;
      }
      if (bot.Text("Tutorial.GoalTxt").ends_with("a video finishes it now")) {
        VideoTrip(bot, visits);
        continue;
      }
      if (bot.seconds() >= nextTrip) {
        ShoppingTrip(bot, visits);
        nextTrip = bot.seconds() + 20;
        continue;
      }
      bot.Tap("Anvil");
      bot.Step(Bot::kTapFrame);
    }
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  std::printf("playthrough: rating 3 after %.0f s of play, %ld taps, %ld frames, %ld purchases\n",
              bot.seconds(), bot.taps(), bot.frames(), bot.purchases);
  for (std::size_t i = 0; i < bot.banners().size(); ++i) {
    std::printf("  banner at %.1f s (frame %ld): %s\n", bot.bannerTimes()[i].second,
                bot.bannerTimes()[i].first, bot.banners()[i].c_str());
  }
  const std::vector<std::string> expected = {
      "You unlocked:\\nThe Hammer Store!", "You unlocked:\\nThe Karma Store!",
      "You unlocked:\\nOrders!", "You unlocked:\\nThe Emerald Store!"};
  EXPECT_EQ(bot.banners(), expected);
  EXPECT_TRUE(visits.shop && visits.hammers && visits.karma && visits.emeralds);
  EXPECT_TRUE(visits.exchanged);
  // Each locked tab was asked once and said what opens it; the goal line's
  // video ended the first exchange.
  EXPECT_EQ(visits.tips.size(), 3u);
  EXPECT_EQ(visits.videos, 1);
  EXPECT_GT(bot.purchases, 0);
  EXPECT_EQ(handIns, 3);
}

}  // namespace
