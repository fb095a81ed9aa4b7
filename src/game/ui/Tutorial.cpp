#include "game/ui/Tutorial.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/DebugLog.h"
#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/orders/BuyAPScript.h"
#include "game/premium/DonatScript.h"
#include "game/ui/BannerQueue.h"
#include "game/ui/NastrokiaPers.h"
#include "game/ui/WidgetText.h"

namespace game {
namespace {

// What a level asks for the next one.
enum class Need { Money, Karma, ApPerTap, Emeralds, Nothing, Never };

// What a level opens, and what it takes to leave it: at least `threshold` of
// `need` (Nothing: the next frame; Never: the top level).
struct LevelRow {
  bool orders;
  bool exchange;
  bool apTab;
  bool karmaTab;
  bool donatTab;
  Need need;
  double threshold;
  const char* opens;  // what this level opens, as the player knows it
};

constexpr LevelRow kLevels[] = {
    {false, false, false, false, false, Need::Money, 500, ""},
    {false, true, true, false, false, Need::Karma, 5, "FORGE"},
    {false, true, true, true, false, Need::ApPerTap, 1, "KARMA"},
    {true, true, true, true, false, Need::Emeralds, 3, "orders"},
    {true, true, true, true, true, Need::Nothing, 0, "EMERALDS"},
    {true, true, true, true, true, Need::Never, 0, ""},
};
static_assert(std::size(kLevels) == Tutorial::kTopLevel + 1);

// A damaged save may hold any level; outside the table it counts as the nearest row.
int Row(int level) {
  return std::clamp(level, 0, Tutorial::kTopLevel);
}

bool Opens(const LevelRow& row, Tutorial::Tab tab) {
  switch (tab) {
    case Tutorial::Tab::AP:
      return row.apTab;
    case Tutorial::Tab::Karma:
      return row.karmaTab;
    case Tutorial::Tab::Donat:
      return row.donatTab;
  }
  return false;
}

// The first level at which `tab` works.
int OpeningLevel(Tutorial::Tab tab) {
  for (int level = 0; level <= Tutorial::kTopLevel; ++level) {
    if (Opens(kLevels[level], tab)) return level;
  }
  return Tutorial::kTopLevel;
}

double Have(const Tutorial& t, Need need) {
  switch (need) {
    case Need::Money:
      return t.ButtonClicker->TotalClicks;
    case Need::Karma:
      return t.KarmaScript->TotalKarma;
    case Need::ApPerTap:
      return t.AnvilPointsScript->PlusAnvilPoints;
    case Need::Emeralds:
      return t.DonatScript->TotalEmeralds;
    case Need::Nothing:
    case Need::Never:
      break;
  }
  return 0;
}

bool Met(const Tutorial& t, const LevelRow& row) {
  if (row.need == Need::Nothing) return true;
  if (row.need == Need::Never) return false;
  return Have(t, row.need) >= row.threshold;
}

// An amount as the hints show it: whole units, then thousands and up with
// the big-number suffixes, never rounded up to a goal not yet reached.
// What Amount shows of `value`: its power of 1000 and the digits before it.
// The goal line is built again only when these move, not with every coin.
std::pair<int, double> Shown(double value) {
  if (!(value > 0)) return {0, 0.0};
  int level = 0;
  double scaled = value;
  while (scaled >= 1000 && level + 1 < ArrayToText::kLevels) {
    scaled /= 1000;
    ++level;
  }
  // The small margin keeps 1150 at 1.15K (1.15 x 100 falls a hair short).
  return {level, level == 0 ? std::floor(scaled + 1e-9) : std::floor(scaled * 100 + 1e-9) / 100};
}

std::string Amount(double value) {
  const auto [level, shown] = Shown(value);
  return engine::GeneralDouble(shown) + std::string(ArrayToText::ArrayNumb[level]);
}

// "at 500 money", or how the AP per tap comes.
std::string Requirement(const LevelRow& row) {
  switch (row.need) {
    case Need::Money:
      return "at " + Amount(row.threshold) + " money";
    case Need::Karma:
      return "at " + Amount(row.threshold) + " karma";
    case Need::Emeralds:
      return "at " + Amount(row.threshold) + " emeralds";
    case Need::ApPerTap:
      return "with the first hammer";
    case Need::Nothing:
    case Need::Never:
      break;
  }
  return "";
}

std::string Progress(const Tutorial& t, const LevelRow& row) {
  return Amount(Have(t, row.need)) + " / " + Amount(row.threshold);
}

// Minutes and seconds, hours in front once there are any.
std::string Clock(float seconds) {
  const long total = std::lround(std::max(0.f, seconds));
  if (total >= 3600) {
    return fmt::format("{0}:{1:02}:{2:02}", total / 3600, total / 60 % 60, total % 60);
  }
  return fmt::format("{0}:{1:02}", total / 60, total % 60);
}

// Levels 1 to 4 are announced once each.
struct Announcement {
  int level;
  bool Tutorial::*played;
  const char* text;
};

constexpr Announcement kAnnouncements[] = {
    {1, &Tutorial::Lvl1AnimPlay, "The Hammer Store!"},
    {2, &Tutorial::Lvl2AnimPlay, "The Karma Store!"},
    {3, &Tutorial::Lvl3AnimPlay, "Orders!"},
    {4, &Tutorial::Lvl4AnimPlay, "The Emerald Store!"},
};

constexpr Tutorial::Tab kTabs[] = {Tutorial::Tab::AP, Tutorial::Tab::Karma, Tutorial::Tab::Donat};

}  // namespace

void Tutorial::RegisterOperations() {
  Operation("CheckOnLevel", [this] { CheckOnLevel(); });
  Operation("undoAnim", [this] { undoAnim(); });
  Operation("StartLvlCheck", [this] { StartLvlCheck(); });
  ArgOperation("ExplainLock", [this](int tab) {
    if (tab >= 0 && tab < static_cast<int>(std::size(kTabs))) {
      ExplainLock(kTabs[tab]);
    } else {
      engine::DebugLog::Warning("Tutorial.ExplainLock: no gated tab " + std::to_string(tab));
    }
  });
}

void Tutorial::Start() {
  player = TutorialPlayer(NastrokiaPers->PlayerName);
  Invoke("StartLvlCheck", 0.1f);
}

void Tutorial::StartLvlCheck() {
  for (const Announcement& a : kAnnouncements) {
    if (this->*a.played) player.Level = a.level;
  }
}

void Tutorial::CheckOnLevel() {
  for (const Announcement& a : kAnnouncements) {
    if (player.Level == a.level && !(this->*a.played)) {
      Unlocked(a.text);
      this->*a.played = true;
    }
  }
  const LevelRow& row = kLevels[Row(player.Level)];
  for (engine::GameObject* orders : SwordGenerator) SetShown(orders, row.orders);
  SetShown(BuyApsTimer, row.exchange);
  SetInteractable(AP_inShop, row.apTab);
  SetInteractable(Karma_inShop, row.karmaTab);
  SetInteractable(Donat_inShop, row.donatTab);
  for (std::size_t i = 0; i < std::size(kTabs); ++i) SetShown(TabLocks[i], !Opens(row, kTabs[i]));
  if (Met(*this, row)) ++player.Level;
  const LevelRow& now = kLevels[Row(player.Level)];
  const bool exchange = BuyAPScript && BuyAPScript->TimerSet;
  goal_.Write(
      GoalTxt, [this] { return GoalText(); }, player.Level, Shown(Have(*this, now.need)),
      Shown(ButtonClicker->TotalClicks), exchange,
      exchange ? std::lround(BuyAPScript->IdleBuyTimer1) : 0L,
      AnvilPointsScript->TotalAnvilPoints > 0, BuyAPScript ? BuyAPScript->ReqMoney1 : 0.f);
}

void Tutorial::Unlocked(const std::string& unlockedStuff) {
  const std::string text = fmt::format("You unlocked:\n{0}", unlockedStuff);
  BannerQueue::Banner banner;
  banner.text = text;
  banner.show = [this, text] {
    if (UnlockedTxt) UnlockedTxt->text = text;
    if (Animation) Animation->Play("UnlockedAnim1");
  };
  banner.hide = [this] { undoAnim(); };
  banner.seconds = kBannerSeconds;
  // The scene always wires the line.
  if (Banners) Banners->Post(std::move(banner));
}

std::string Tutorial::LockText(Tab tab) const {
  const int level = Row(player.Level);
  if (Opens(kLevels[level], tab)) return "";
  const int opening = OpeningLevel(tab);
  const LevelRow& gate = kLevels[opening - 1];
  const std::string head = std::string(kLevels[opening].opens) + " opens " + Requirement(gate);
  if (opening == level + 1) return head + " \u2014 " + Progress(*this, gate);
  return head + ", after " + gate.opens;
}

std::string Tutorial::GoalText() const {
  const LevelRow& row = kLevels[Row(player.Level)];
  if (row.need == Need::Nothing || row.need == Need::Never) return "";
  const std::string next = std::string("Next: ") + kLevels[Row(player.Level) + 1].opens;
  if (row.need != Need::ApPerTap) {
    return next + " " + Requirement(row) + " \u2014 " + Progress(*this, row);
  }
  // The AP for the first hammer come through the exchange, which waits.
  std::string how;
  if (BuyAPScript && BuyAPScript->TimerSet) {
    how = "Exchange: " + Clock(BuyAPScript->IdleBuyTimer1) + " left \u2014 a video " +
          (BuyAPScript->IdleBuyTimer1 <= BuyAPScript::kCutSeconds ? "finishes it now"
                                                                  : "cuts 30 min");
  } else if (AnvilPointsScript->TotalAnvilPoints > 0) {
    how = "Buy a hammer with your AP in FORGE";
  } else if (BuyAPScript) {
    how = "Trade money for AP in FORGE \u2014 " + Amount(ButtonClicker->TotalClicks) + " / " +
          Amount(BuyAPScript->ReqMoney1);
  }
  return next + " " + Requirement(row) + (how.empty() ? "" : "\n" + how);
}

void Tutorial::ExplainLock(Tab tab) {
  const std::string text = LockText(tab);
  if (text.empty() || !Banners || !TipText) return;
  BannerQueue::Banner tip;
  tip.text = text;
  tip.show = [this, text] {
    TipText->text = text;
    if (TipAnimation) TipAnimation->Play("TipIn");
  };
  tip.hide = [this] {
    if (TipAnimation) TipAnimation->Play("TipOut");
  };
  tip.seconds = kTipSeconds;
  tip.outSeconds = 0.25f;
  tip.key = "tip";
  tip.merge = BannerQueue::Merge::Replace;
  Banners->Post(std::move(tip));
}

void Tutorial::undoAnim() {
  if (Animation) Animation->Play("UnlockedAnim2");
}

}  // namespace game
