#include "tools/balance/BalanceBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/SceneLayout.h"
#include "game/AllComponents.h"
#include "game/CanvasSize.h"

namespace tools::balance {
namespace {

constexpr double kThinkSeconds = 1;      // how often the bot looks up from the anvil
constexpr double kPanelSeconds = 0.4;    // a panel slides in or out
constexpr double kButtonSeconds = 0.05;  // a tapped card answers within a few frames
constexpr double kWallSeconds = 3600;    // no new rating for this long: the wall
constexpr float kVideoCutSeconds = 600;  // the exchange's wait worth a video

// The pager of each shop tab; the emerald panel has none.
std::string_view PagerOf(std::string_view tab) {
  if (tab == "OpenShopButton") return "ShopPanel";
  if (tab == "OpenHamButton") return "HamPanel";
  if (tab == "OpenKarmaButton") return "KarmaPanel";
  return "";
}

const char* const kLevelNames[] = {"",
                                   "level 1: FORGE tab and the exchange",
                                   "level 2: KARMA tab",
                                   "level 3: orders",
                                   "level 4: EMERALDS tab",
                                   "level 5"};

bool IsForge(const std::string& what) {
  for (const Offer& o : Offers()) {
    const bool forge = o.currency == Currency::AP || o.kind == Kind::EmeraldHammer;
    if (forge && what.starts_with(o.name)) return true;
  }
  return false;
}

std::string Clock(double seconds) {
  const long s = std::lround(seconds);
  return fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

}  // namespace

BalanceBot::BalanceBot(const Options& options)
    : options_(options), runner_(options.seed, nullptr, {}, options.settings) {}

void BalanceBot::Execute(const std::string& line) {
  std::ostringstream out, err;
  runner_.Execute(line, out, err);
  if (!err.str().empty())
    throw std::runtime_error("the runner refused \"" + line + "\": " + err.str());
}

std::string BalanceBot::Text(const std::string& object) {
  const engine::GameObject* o = runner_.workshop().scene().Find(object);
  return o && o->label() ? o->label()->text : "";
}

void BalanceBot::Pass(double seconds) {
  const long frames = std::max(1L, std::lround(seconds / options_.frameSeconds));
  Execute(fmt::format("step {} {}", options_.frameSeconds, frames));
  active_ += frames * options_.frameSeconds;
  clock_ += frames * options_.frameSeconds;
  Observe();
}

void BalanceBot::TapAnvil() {
  Execute("tap Anvil");
  ++taps_;
}

// Whether the runner's "tap" would land: the object is drawn on the screen,
// on top where its middle is, and takes it (a live button, a collider, a
// text box), as the runner's "interactable" and hit test say.
bool BalanceBot::Tappable(const std::string& object) {
  const engine::GameObject* o = runner_.workshop().scene().Find(object);
  if (!o) return false;
  const engine::Hit hit = runner_.Reach(*o);
  using Kind = engine::Hit::Kind;
  if (hit.object != o || hit.kind == Kind::None || hit.kind == Kind::Blocked) return false;
  return hit.kind != Kind::Click || engine::Scene::Clickable(*o);
}

bool BalanceBot::Tap(const std::string& object) {
  if (!Tappable(object)) return false;
  Execute("tap " + object);
  return true;
}

void BalanceBot::SetUpSmith() {
  Pass(0.3);  // the setup screen comes 0.2 s after start
  Tap("NastrokiaPers.NameField");
  Execute("type NastrokiaPers.NameField Balance");
  Pass(kButtonSeconds);
  for (int i = 0; i < 10 && !Tappable("NastrokiaPers.ConfirmBut"); ++i) {
    Tap("NastrokiaPers.Skin3");
    Pass(kButtonSeconds);
  }
  for (int i = 0; i < 10 && Tap("NastrokiaPers.ConfirmBut"); ++i) Pass(kButtonSeconds);
  if (Tappable("NastrokiaPers.ConfirmBut")) throw std::runtime_error("cannot confirm the smith");
  Pass(0.5);
}

void BalanceBot::Event(const std::string& what, bool countsForStretch) {
  if (std::find(seen_.begin(), seen_.end(), what) == seen_.end()) {
    seen_.push_back(what);
    report_.milestones.push_back({what, active_, clock_, taps_});
  }
  if (countsForStretch) events_.emplace_back(active_, what);
}

void BalanceBot::Observe() {
  game::WorkshopComponents& c = this->c();
  for (; level_ < c.Tutorial->player.Level && level_ < 5; ++level_) {
    Event(kLevelNames[level_ + 1], true);
    lockedTabs_.clear();
  }
  if (!forgeDone_) {
    forgeDone_ = std::all_of(Offers().begin(), Offers().end(), [&](const Offer& o) {
      return o.currency != Currency::AP || QuoteOf(o, c).finished;
    });
  }
  for (; rating_ < c.LevelsSwordGenerator->PlayerRating; ++rating_) {
    // The wall: with every hammer and anvil part bought (the AP per tap at
    // its top), the first rating after which an hour of play brings no next.
    if (!report_.wall && forgeDone_ && rating_ > 0 && active_ - report_.ratingAt >= kWallSeconds) {
      report_.wall = true;
    }
    if (!report_.wall) report_.rating = rating_ + 1, report_.ratingAt = active_;
    Event(fmt::format("rating {}", rating_ + 1), false);
  }
  for (int i = 0; i < game::Achivements::kCount; ++i) {
    if (c.Achivements->Achivement[i]) {
      std::string title = game::Achivements::TextsOf(i + 1).title;
      std::replace(title.begin(), title.end(), '\n', ' ');
      Event(fmt::format("achievement {}: {}", i + 1, title), false);
    }
  }
  if (c.BuyAPScript->TimerSet) Event("first exchange", false);
  if (options_.trace && active_ - traced_ >= 60) {
    traced_ = active_;
    *options_.trace << fmt::format(
        "{:.0f} {:.0f} {} {} {} {} {} {}\n", active_, clock_, c.LevelsSwordGenerator->PlayerRating,
        c.AnvilPointsScript->PlusAnvilPoints, c.AnvilPointsScript->TotalAnvilPoints,
        c.ButtonClicker->TotalClicks, c.KarmaScript->TotalKarma, c.DonatScript->TotalEmeralds);
  }
}

// Takes the purchases the wallets allow, one card at a time.
void BalanceBot::Shop() {
  std::vector<const Offer*> skipped;
  for (int round = 0; round < 60; ++round) {
    if (Exchange()) continue;
    std::vector<const Offer*> wanted = Wanted();
    std::erase_if(wanted, [&](const Offer* o) {
      return std::find(skipped.begin(), skipped.end(), o) != skipped.end() ||
             std::find(lockedTabs_.begin(), lockedTabs_.end(), o->tab) != lockedTabs_.end();
    });
    if (wanted.empty()) break;
    if (!Buy(*wanted.front())) skipped.push_back(wanted.front());
  }
  CloseMarket();
}

bool BalanceBot::Buy(const Offer& offer) {
  const Quote before = QuoteOf(offer, c());
  const double wallet = offer.currency == Currency::Emeralds ? c().DonatScript->TotalEmeralds : 0;
  const std::string button(offer.button);
  if (!ShowCard(offer.tab, button) || !Tap(button)) return false;
  Pass(kButtonSeconds);
  const Quote after = QuoteOf(offer, c());
  const bool bought = after.level != before.level || after.finished != before.finished ||
                      (offer.kind == Kind::TapBoost && c().DonatScript->TotalEmeralds < wallet);
  if (!bought) return false;
  ++report_.purchases;
  const bool once = offer.kind == Kind::Hammer || offer.kind == Kind::EmeraldHammer;
  const bool part = offer.kind == Kind::AnvilPart;
  if (report_.purchases == 1) Event("first purchase: " + std::string(offer.name), false);
  if (once) Event(std::string(offer.name), false);
  if (part) Event(fmt::format("{} {}", offer.name, before.level), false);
  events_.emplace_back(active_, fmt::format("{} {}", offer.name, before.level));
  return true;
}

// The exchange while none runs and its price is in hand; with videos, a
// running one is cut by the free button.
bool BalanceBot::Exchange() {
  game::BuyAPScript& x = *c().BuyAPScript;
  if (c().Tutorial->player.Level < 1) return false;
  if (!x.TimerSet && c().ButtonClicker->TotalClicks >= x.ReqMoney1) {
    if (ShowCard("OpenHamButton", "BuyAPScript.MoneyButton1") && Tap("BuyAPScript.MoneyButton1")) {
      Pass(kButtonSeconds);
      return x.TimerSet;
    }
    return false;
  }
  // A 15-second video is worth it against a long wait, not a short one.
  if (options_.videos && x.TimerSet && x.IdleBuyTimer1 > kVideoCutSeconds) {
    if (ShowCard("OpenHamButton", "BuyAPScript.buttons[0]") && Tap("BuyAPScript.buttons[0]")) {
      ++report_.videos;
      Pass(VideoSeconds());
      return true;
    }
  }
  return false;
}

bool BalanceBot::MarketOpen() {
  return Text("ShopMenu.TextMarket") == "BACK";
}

// The tab whose panel is on the screen, read from what is drawn.
std::string_view BalanceBot::OpenTab() {
  static constexpr std::pair<std::string_view, const char*> kPanels[] = {
      {"OpenShopButton", "ShopPanelBackdrop"},
      {"OpenHamButton", "HamPanelBackdrop"},
      {"OpenKarmaButton", "KarmaPanelBackdrop"},
      {"OpenEmeraldButton", "EmeraldPanelBackdrop"}};
  engine::Scene& scene = runner_.workshop().scene();
  const auto items = engine::BuildDrawList(scene, {game::kCanvasWidth, game::kCanvasHeight});
  for (const auto& [tab, backdrop] : kPanels) {
    const engine::DrawItem* item = engine::FindItem(items, scene.Find(backdrop));
    if (item && item->centerX() >= 0 && item->centerX() <= game::kCanvasWidth) return tab;
  }
  return "";
}

void BalanceBot::OpenMarket() {
  for (int i = 0; i < 3 && !MarketOpen(); ++i) {
    if (!Tap("MarketButton")) return;
    Pass(kPanelSeconds);
  }
}

void BalanceBot::CloseMarket() {
  for (int i = 0; i < 3 && MarketOpen(); ++i) {
    Tap("MarketButton");
    Pass(kPanelSeconds);
  }
}

// Opens the tab and turns its pages until the card is on the screen.
bool BalanceBot::ShowCard(std::string_view tab, const std::string& button) {
  OpenMarket();
  if (!MarketOpen()) return false;
  if (OpenTab() != tab) {
    if (!Tap(std::string(tab))) {
      // A locked tab (drawn dim) is not worth a look again before the next
      // level; one covered for a moment is.
      const engine::GameObject* tabButton = runner_.workshop().scene().Find(std::string(tab));
      if (tabButton && !engine::Scene::Clickable(*tabButton)) lockedTabs_.push_back(tab);
      return false;
    }
    Pass(kPanelSeconds);
    if (OpenTab() != tab) return false;
  }
  const std::string pager(PagerOf(tab));
  for (const char* way : {"NextPage", "PrevPage"}) {
    for (int page = 0; page < 8; ++page) {
      if (Tappable(button)) return true;
      if (pager.empty() || !Tap(pager + way)) break;
      Pass(kButtonSeconds * 2);
    }
  }
  return Tappable(button);
}

double BalanceBot::MoneyPerSecond() {
  const game::ButtonClicker& b = *c().ButtonClicker;
  return b.PlusTotalClicks * b.BadMoney * options_.tapsPerSecond +
         b.UpgradedCPS / static_cast<double>(b.SecondsToCPS);
}

// Money per second one purchase at `level` adds, at the bot's tapping rate.
double BalanceBot::MoneyRateGain(const Offer& offer, int level) {
  const double gain = MoneyGain(offer, level, c());
  return offer.kind == Kind::UpgradeClick ? gain * options_.tapsPerSecond : gain;
}

// At most one card per currency: the one that pays back soonest, counting
// the wait until it is affordable, if it is affordable now.
std::vector<const Offer*> BalanceBot::Wanted() {
  game::WorkshopComponents& c = this->c();
  const double money = c.ButtonClicker->TotalClicks;
  const double ap = c.AnvilPointsScript->TotalAnvilPoints;
  const double perTap = c.AnvilPointsScript->PlusAnvilPoints;
  // Until the first AP per tap, the exchange is the way on: save for it.
  const bool saveForExchange =
      c.Tutorial->player.Level >= 1 && !c.BuyAPScript->TimerSet && perTap <= 0;
  const double reserve = saveForExchange ? c.BuyAPScript->ReqMoney1 : 0;
  const double moneyRate = std::max(MoneyPerSecond(), 1e-9);
  const double apRate = std::max(perTap * options_.tapsPerSecond, 1e-9);

  const Offer* bestMoney = nullptr;
  const Offer* bestAP = nullptr;
  const Offer* cheapestKarma = nullptr;
  const Offer* emerald = nullptr;
  double moneyScore = std::numeric_limits<double>::infinity(), apScore = moneyScore;
  double karmaPrice = moneyScore, emeraldPrice = moneyScore;
  const bool hammerOwned = c.DnUpgGHam->ButActive;
  for (const Offer& o : Offers()) {
    const Quote q = QuoteOf(o, c);
    if (q.finished) continue;
    switch (o.currency) {
      case Currency::Money: {
        const double gain = MoneyRateGain(o, q.level);
        if (gain <= 0) break;
        const double score = q.price / gain + std::max(0.0, q.price - money) / moneyRate;
        if (score < moneyScore) moneyScore = score, bestMoney = &o;
        break;
      }
      case Currency::AP: {
        const double f = APFactor(o, c);
        if (f <= 1) break;
        const double gain = (f - 1) * std::max(perTap, 1.0) * options_.tapsPerSecond;
        const double score = q.price / gain + std::max(0.0, q.price - ap) / apRate;
        if (score < apScore) apScore = score, bestAP = &o;
        break;
      }
      case Currency::Karma:
        if (q.affordable && q.price < karmaPrice) karmaPrice = q.price, cheapestKarma = &o;
        break;
      case Currency::Emeralds:
        if (!q.affordable) break;
        if (o.kind == Kind::EmeraldHammer && perTap > 0) {
          emerald = &o, emeraldPrice = -1;  // first, whatever the mode
        } else if (o.kind == Kind::TapBoost && (!options_.keepEmeralds || hammerOwned) &&
                   q.price < emeraldPrice) {
          emeraldPrice = q.price, emerald = &o;
        }
        break;
    }
  }
  std::vector<const Offer*> wanted;
  if (bestAP && QuoteOf(*bestAP, c).affordable) wanted.push_back(bestAP);
  if (bestMoney) {
    // While saving, an upgrade is worth it when it pays for itself before
    // the savings would have been complete without it.
    const Quote q = QuoteOf(*bestMoney, c);
    if (q.affordable &&
        (money - q.price >= reserve ||
         q.price / MoneyRateGain(*bestMoney, q.level) <= (reserve + q.price - money) / moneyRate)) {
      wanted.push_back(bestMoney);
    }
  }
  if (cheapestKarma) wanted.push_back(cheapestKarma);
  if (emerald) wanted.push_back(emerald);
  return wanted;
}

void BalanceBot::Videos() {
  if (!options_.videos || c().AdToBonus->isSet) return;
  if (Tap("AdToBonus.TVButton")) {
    ++report_.videos;
    Pass(VideoSeconds());
  }
}

// Hands in a forged order and takes the next one.
void BalanceBot::Orders() {
  const game::AnvilPointsScript& ap = *c().AnvilPointsScript;
  const bool none = ap.ReqAPToLevelUp <= 0;
  const bool forged = !none && ap.DeltaAnvilPoints >= ap.ReqAPToLevelUp;
  if ((!none && !forged) || active_ < ordersAgain_ || !Tappable("OrdersButton")) return;
  Tap("OrdersButton");
  Pass(kPanelSeconds);
  if (Tap("LevelsSwordGenerator.DoneButton")) Pass(kPanelSeconds);
  if (c().AnvilPointsScript->ReqAPToLevelUp <= 0) {
    for (int n = 1; n <= 3 && !Tappable("LevelsSwordGenerator.AcceptButton"); ++n) {
      Tap(fmt::format("LevelsSwordGenerator.CurButton{}", n));
      Pass(kButtonSeconds * 2);
    }
    if (Tap("LevelsSwordGenerator.AcceptButton")) Pass(kButtonSeconds * 2);
  }
  if (c().AnvilPointsScript->ReqAPToLevelUp <= 0) ordersAgain_ = active_ + 30;
  Tap("CloseOrdersButton");
  Pass(kPanelSeconds);
}

void BalanceBot::Think() {
  CloseMarket();  // left open by a tap that came too late: it covers the anvil
  // Back from an absence: the offline box, doubled by a video when watching.
  if (c().OfflineScript->BoxObj->ActiveInHierarchy()) {
    if (options_.videos && Tap("OfflineScript.X2")) {
      ++report_.videos;
      Pass(VideoSeconds());
    } else if (Tap("OfflineScript.X1")) {
      Pass(kPanelSeconds);
    }
  }
  Videos();
  Orders();
  Shop();
}

void BalanceBot::GoAway() {
  CloseMarket();
  Execute("quit");  // the game saves as it is closed
  const double away = options_.awayHours * 3600;
  Execute(fmt::format("clock +{}", away));
  Execute("restart");
  clock_ += away;
  sessionStart_ = active_;
  Pass(kPanelSeconds);
}

Report BalanceBot::Run() {
  SetUpSmith();
  const double end = options_.hours * 3600;
  const double gap = 1 / options_.tapsPerSecond;
  const bool away = options_.activeHours > 0 && options_.awayHours > 0;
  double lastThink = active_;
  while (clock_ < end) {
    if (away && active_ - sessionStart_ >= options_.activeHours * 3600) {
      GoAway();
      continue;
    }
    TapAnvil();
    Pass(gap);
    if (active_ - lastThink >= kThinkSeconds) {
      Think();
      lastThink = active_;
    }
  }
  if (options_.events) {
    for (const auto& [when, what] : events_) *options_.events << Clock(when) << ' ' << what << '\n';
  }
  report_.active = active_;
  report_.clock = clock_;
  report_.taps = taps_;
  report_.emeralds = c().DonatScript->TotalEmeralds;
  report_.wall = report_.wall || (forgeDone_ && active_ - report_.ratingAt >= kWallSeconds);

  // The stretches between purchases and unlocks, from the first hammer to the
  // wall (or the end of the run).
  const auto first = std::find_if(events_.begin(), events_.end(),
                                  [](const auto& e) { return e.second == "Stone Hammer 1"; });
  if (first != events_.end()) {
    const double stop = report_.wall ? report_.ratingAt : active_;
    for (auto e = first; e != events_.end() && e->first <= stop; ++e) {
      const auto next = std::next(e);
      const bool last = next == events_.end() || next->first > stop;
      report_.stretches.push_back(
          {e->first, last ? stop : next->first, e->second,
           last ? (report_.wall ? "rating wall" : "end of run") : next->second});
    }
    // The same for the forge alone: hammers, anvil parts, the emerald hammer.
    double last = first->first;
    for (const auto& [when, what] : events_) {
      if (when < first->first || when > stop || !IsForge(what)) continue;
      report_.forgeGap = std::max(report_.forgeGap, when - last);
      last = when;
    }
    report_.forgeGap = std::max(report_.forgeGap, stop - last);
    std::sort(report_.stretches.begin(), report_.stretches.end(),
              [](const Stretch& a, const Stretch& b) { return a.length() > b.length(); });
    if (report_.stretches.size() > 5) report_.stretches.resize(5);
  }
  return report_;
}

void Report::Print(std::ostream& out, const Options& o) const {
  out << fmt::format("# {} h, {} taps/s, videos {}, {}, seed {}\n", o.hours, o.tapsPerSecond,
                     o.videos ? "watched" : "not watched",
                     o.keepEmeralds ? "emeralds kept for the emerald hammer" : "emeralds spent",
                     o.seed);
  if (o.activeHours > 0 && o.awayHours > 0) {
    out << fmt::format("# {} h on, {} h away\n", o.activeHours, o.awayHours);
  }
  out << "\n| milestone | active play | clock | taps |\n|---|---|---|---|\n";
  for (const Milestone& m : milestones) {
    out << fmt::format("| {} | {} | {} | {} |\n", m.what, Clock(m.active), Clock(m.clock), m.taps);
  }
  out << fmt::format(
      "\nhighest rating {} at {} of play{}\n", rating, Clock(ratingAt),
      wall ? " (the wall: every hammer and part bought, no next rating for an hour of play)" : "");
  out << fmt::format(
      "{} of play, {} on the clock, {} taps, {} purchases, {} videos, {} emeralds held\n",
      Clock(active), Clock(clock), taps, purchases, videos, emeralds);
  out << fmt::format("longest wait for the next hammer or anvil part, from the first hammer: {}\n",
                     Clock(forgeGap));
  out << "longest stretches without a purchase or unlock, from the first hammer:\n";
  for (const Stretch& s : stretches) {
    out << fmt::format("  {} from {} (after {}) to {} ({})\n", Clock(s.length()), Clock(s.from),
                       s.after, Clock(s.to), s.before);
  }
}

}  // namespace tools::balance
