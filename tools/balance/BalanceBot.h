#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/balance/Offers.h"
#include "tools/headless/HeadlessRunner.h"

namespace tools::balance {

// How the bot plays.
struct Options {
  double hours = 20;  // simulated hours, away time included
  double tapsPerSecond = 5;
  double frameSeconds = 1.0 / 60;
  bool videos = false;        // watch every video offered (each costs its length in taps)
  bool keepEmeralds = false;  // save the emeralds for the emerald hammer
  double activeHours = 0;     // with awayHours: play this long, then close the game
  double awayHours = 0;
  std::uint64_t seed = 1;
  std::ostream* trace = nullptr;   // a line every minute of play: the wallets and rates
  std::ostream* events = nullptr;  // a line for every purchase and unlock
  std::string settings;            // a settings file in place of the shipped one
};

// One first time: when (in active play and on the clock) and after how many
// taps on the anvil.
struct Milestone {
  std::string what;
  double active = 0;
  double clock = 0;
  long taps = 0;
};

// A stretch of active play with no purchase and no unlock.
struct Stretch {
  double from = 0;  // active seconds
  double to = 0;
  std::string after;   // what came before it
  std::string before;  // what ended it ("end of run", "rating wall")
  double length() const { return to - from; }
};

struct Report {
  std::vector<Milestone> milestones;
  std::vector<Stretch> stretches;  // the longest first, from the first hammer on
  int rating = 0;                  // the highest reached before the wall
  double ratingAt = 0;             // active seconds when it was reached
  bool wall = false;               // an hour of play passed after it without a new rating
  double forgeGap = 0;             // the longest wait between forge purchases up to the wall
  double active = 0;
  double clock = 0;
  long taps = 0;
  long purchases = 0;
  long videos = 0;
  double emeralds = 0;  // held at the end

  double longest() const { return stretches.empty() ? 0 : stretches.front().length(); }
  void Print(std::ostream& out, const Options& options) const;
};

// A player from a first start, through the headless runner: it taps only
// what is drawn and takes the tap (the runner's hit test), buys greedily by
// payback in each currency, takes and hands in orders, runs the exchange,
// optionally watches the videos and keeps away from the game for hours.
class BalanceBot {
 public:
  explicit BalanceBot(const Options& options);

  Report Run();

 private:
  // Frames of play: the clock moves, nothing is tapped.
  void Pass(double seconds);
  void TapAnvil();
  bool Tappable(const std::string& object);
  bool Tap(const std::string& object);
  std::string Text(const std::string& object);
  void Execute(const std::string& line);

  void SetUpSmith();
  void Observe();
  void Event(const std::string& what, bool countsForStretch);

  void Think();
  void Videos();
  void Orders();
  void Shop();
  bool Buy(const Offer& offer);
  bool Exchange();
  bool ShowCard(std::string_view tab, const std::string& button);
  bool MarketOpen();
  std::string_view OpenTab();
  void OpenMarket();
  void CloseMarket();
  void GoAway();

  std::vector<const Offer*> Wanted();
  double MoneyPerSecond();
  double MoneyRateGain(const Offer& offer, int level);

  // The components of the running scene (a restart builds them anew).
  game::WorkshopComponents& c() { return runner_.workshop().components(); }
  // The runner has loaded the tuning already; no second read of the file.
  float VideoSeconds() { return runner_.workshop().tuning().AdVideoSeconds; }

  Options options_;
  HeadlessRunner runner_;
  double ordersAgain_ = 0;  // active second before which no orders trip is tried
  double active_ = 0;
  double clock_ = 0;
  double sessionStart_ = 0;
  long taps_ = 0;
  double tapDebt_ = 0;
  std::vector<std::string_view> lockedTabs_;  // found locked at the current level

  Report report_;
  std::vector<std::pair<double, std::string>> events_;  // active time, what
  std::vector<std::string> seen_;
  int rating_ = 0;
  int level_ = 0;  // the player level as last seen
  double traced_ = -1e9;
  bool forgeDone_ = false;  // every hammer and anvil part bought
};

}  // namespace tools::balance
