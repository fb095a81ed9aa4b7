/*
 * Keeps the player's running totals as doubles, with the Rows() table driving how they are read,
 * written, reset and shown. Start loads the stored values, adds the paid absence and then hooks up
 * the sources of new counts. Money, AP and karma arrive through watches, videos through the ad
 * listener, and taps and orders through Catch, which compares counters with the values last seen.
 * Write runs Catch first, so what is stored includes the latest presses.
 */
#include "game/settings/Statistics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "engine/NumberText.h"
#include "game/core/Amounts.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/orders/LevelsSwordGenerator.h"
#include "game/persistence/OfflineScript.h"
#include "game/persistence/TextForms.h"

namespace game {
namespace {

// Whole seconds, with a negative span counted as 0, shown in the two or three units that matter:
// 65 gives "1 min 05 s", 3725 gives "1 h 02 min" and 90061 gives "1 d 1 h 01 min".
std::string Duration(double seconds) {
  const auto s = static_cast<long long>(std::max(0.0, std::floor(seconds)));
  const long long days = s / 86400, hours = s / 3600 % 24, minutes = s / 60 % 60;
  if (days > 0) return fmt::format("{0} d {1} h {2:02} min", days, hours, minutes);
  if (hours > 0) return fmt::format("{0} h {1:02} min", hours, minutes);
  return fmt::format("{0} min {1:02} s", minutes, s % 60);
}

// The big-number text without a label's memory: the largest power of 1000
// the amount reaches, two decimals.
std::string Amount(double value) {
  if (!std::isfinite(value) || value < 1000) {
    return engine::GeneralDouble(engine::RoundHalfEven(value, 2));
  }
  std::size_t level = 0;
  double scaled = value;
  // The rounded value is tested, not the raw one: 999999 scales to 999.999, which rounds to 1000,
  // so it takes one more step and shows as 1 with the next suffix. The level bound stops at the
  // last suffix, where larger amounts just keep more digits.
  while (level + 1 < ArrayToText::ArrayNumb.size() && engine::RoundHalfEven(scaled, 2) >= 1000) {
    scaled /= 1000;
    ++level;
  }
  return engine::GeneralDouble(engine::RoundHalfEven(scaled, 2)) +
         std::string(ArrayToText::ArrayNumb[level]);
}

std::string Date(double unixSeconds) {
  return engine::UtcText(unixSeconds, "%Y-%m-%d");
}

}  // namespace

// The order is the page's order, since Values is matched to it by index. The key is part of the
// stored entry's name, so renaming one here leaves the old entry unread and starts that count from
// 0.
const std::vector<Statistics::Row>& Statistics::Rows() {
  static const std::vector<Row> kRows = {
      {"timePlayed", "Time played", &Statistics::TimePlayed},
      {"taps", "Taps", &Statistics::Taps},
      {"moneyEarned", "Money earned", &Statistics::MoneyEarned},
      {"apEarned", "AP earned", &Statistics::APEarned},
      {"karmaWon", "Karma won", &Statistics::KarmaWon},
      {"ordersHandedIn", "Orders handed in", &Statistics::OrdersHandedIn},
      {"bestRating", "Best rating", &Statistics::BestRating},
      {"videosWatched", "Videos watched", &Statistics::VideosWatched},
      {"timeAwayPaid", "Time away paid for", &Statistics::TimeAwayPaid},
      {"firstStart", "First start", &Statistics::FirstStart},
  };
  return kRows;
}

void Statistics::RegisterOperations() {
  Operation("Open", [this] { Open(); });
  Operation("Close", [this] { Close(); });
  Operation("AskReset", [this] {
    if (ResetDialog) ResetDialog->SetActive(true);
  });
  Operation("Reset", [this] { Reset(); });
  Operation("KeepStatistics", [this] {
    if (ResetDialog) ResetDialog->SetActive(false);
  });
}

// Ends what Start began. The watched tallies are members of this object, so their watches must end
// before they go.
Statistics::~Statistics() {
  if (ads_) ads_->RemoveListener(*this);
  for (double* tally : {&MoneyEarned, &APEarned, &KarmaWon}) amounts::Unwatch(*tally);
}

void Statistics::Read(const engine::PrefsStore& store) {
  for (const Row& row : Rows()) {
    const std::string key = kPrefix + std::string(row.key);
    // A missing entry keeps the field's default of 0 without a warning, as on a first start.
    if (!store.HasKey(key)) continue;
    const std::string text = store.GetString(key, "");
    const auto value = TextForms::ParseDouble(text);
    // NaN, infinity and negative numbers are refused like text that does not parse; the next Write
    // then stores a good value over the entry.
    if (value && std::isfinite(*value) && *value >= 0) {
      this->*row.field = *value;
    } else {
      engine::DebugLog::Warning(
          fmt::format("statistics: {0} = \"{1}\" does not parse; counted from 0", key, text));
    }
  }
}

void Statistics::Start() {
  engine::PrefsStore& store = *scene().services().prefs;
  Read(store);
  // The loads have run (they come before in scene order): what they paid for
  // the absence counts once, though each load paid it.
  amounts::Add(MoneyEarned, OfflineScript->TempaCPS);
  amounts::Add(KarmaWon, OfflineScript->TempaKarma);
  amounts::Add(TimeAwayPaid, static_cast<double>(OfflineScript->idleTime));
  amounts::Watch(ButtonClicker->TotalClicks, MoneyEarned);
  amounts::Watch(AnvilPointsScript->TotalAnvilPoints, APEarned);
  amounts::Watch(KarmaScript->TotalKarma, KarmaWon);
  // The loaded counters become the starting point. With 500 taps in the save, a counter at 503 on
  // the next look adds 3; without this line it would add 503.
  taps_ = ButtonClicker->TotalHumanClicks;
  rating_ = LevelsSwordGenerator->PlayerRating;
  BestRating = std::max(BestRating, static_cast<double>(rating_));
  ads_ = scene().services().ads;
  if (ads_) ads_->AddListener(*this);
  // An old store (or a first start) begins its record now.
  if (!store.HasKey(kPrefix + std::string("firstStart"))) {
    // Must follow Read and the starting points above, because Write stores every row and calls
    // Catch. Once the entry exists, later starts skip this.
    FirstStart = std::floor(scene().services().clock->NowUtcSeconds());
    Write(store);
  }
  Refresh();
}

// Counts only increases and then adopts the counter's value even if it fell: after a drop from 40
// to 0 nothing is counted, and the next 2 taps add 2. Each point the rating gains counts as one
// order handed in, while BestRating keeps its peak through a drop.
void Statistics::Catch() {
  const double taps = ButtonClicker->TotalHumanClicks;
  if (taps > taps_) Taps += taps - taps_;
  taps_ = taps;
  const int rating = LevelsSwordGenerator->PlayerRating;
  if (rating > rating_) OrdersHandedIn += rating - rating_;
  rating_ = rating;
  BestRating = std::max(BestRating, static_cast<double>(rating));
}

void Statistics::Update(float dt) {
  TimePlayed += static_cast<double>(dt);
  Catch();
  // The texts are formatted each frame only while the page is open; Open refreshes them before
  // showing it.
  if (Page && Page->enabled) Refresh();
}

// Only sets the entries; committing them is left to the caller.
void Statistics::Write(engine::PrefsStore& store) {
  Catch();
  for (const Row& row : Rows()) {
    store.SetString(kPrefix + std::string(row.key), TextForms::Double(this->*row.field));
  }
}

// Being const it cannot run Catch, so presses since the last look are not in these lines yet.
std::vector<std::string> Statistics::Entries() const {
  std::vector<std::string> lines;
  for (const Row& row : Rows()) {
    lines.push_back(
        fmt::format("{0}{1}={2}", kPrefix, row.key, TextForms::Double(this->*row.field)));
  }
  return lines;
}

// The counters' last seen values stay as they are, so presses already counted do not return.
// BestRating restarts from the rating the player holds now, not from 0.
void Statistics::Reset() {
  for (const Row& row : Rows()) this->*row.field = 0;
  FirstStart = std::floor(scene().services().clock->NowUtcSeconds());
  BestRating = LevelsSwordGenerator->PlayerRating;
  Write(*scene().services().prefs);
  if (ResetDialog) ResetDialog->SetActive(false);
  Refresh();
}

void Statistics::Open() {
  if (!Page) return;
  Refresh();
  Page->enabled = true;
}

// Closes one layer a call: the reset dialog first, the page on the next call. False means nothing
// was open.
bool Statistics::Close() {
  if (ResetDialog && ResetDialog->activeSelf()) {
    ResetDialog->SetActive(false);
    return true;
  }
  if (!Page || !Page->enabled) return false;
  Page->enabled = false;
  return true;
}

// The index is not checked here, so it must be below Rows().size(). The key picks the format: a
// duration, a date or a big number.
std::string Statistics::Shown(std::size_t row) const {
  const double value = this->*Rows()[row].field;
  const std::string key = Rows()[row].key;
  if (key == "timePlayed" || key == "timeAwayPaid") return Duration(value);
  if (key == "firstStart") return Date(value);
  return Amount(value);
}

void Statistics::Refresh() {
  // Stops at the shorter of the two lists, skips rows without a label and assigns a text only when
  // it differs.
  for (std::size_t i = 0; i < Values.size() && i < Rows().size(); ++i) {
    if (!Values[i]) continue;
    if (std::string text = Shown(i); Values[i]->text != text) Values[i]->text = std::move(text);
  }
}

void Statistics::OnAdFinished(const std::string&, engine::AdResult result) {
  // A video that ended with another result adds nothing.
  if (result != engine::AdResult::Finished) return;
  // Counted on the main thread, in the frame the reward is paid.
  scene().QueueCallback([this] { VideosWatched += 1; });
}

}  // namespace game
