#include "game/ui/Tutorial.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/premium/DonatScript.h"
#include "game/ui/NastrokiaPers.h"
#include "game/ui/WidgetText.h"

namespace game {
namespace {

// What a level opens, and what it takes to leave it.
struct LevelRow {
  bool orders;
  bool exchange;
  bool apTab;
  bool karmaTab;
  bool donatTab;
  bool (*next)(const Tutorial&);  // null: the top level
};

constexpr LevelRow kLevels[] = {
    {false, false, false, false, false,
     [](const Tutorial& t) { return t.ButtonClicker->TotalClicks >= 500; }},
    {false, true, true, false, false,
     [](const Tutorial& t) { return t.KarmaScript->TotalKarma >= 5; }},
    {false, true, true, true, false,
     [](const Tutorial& t) { return t.AnvilPointsScript->PlusAnvilPoints >= 1; }},
    {true, true, true, true, false,
     [](const Tutorial& t) { return t.DonatScript->TotalEmeralds >= 3; }},
    {true, true, true, true, true, [](const Tutorial&) { return true; }},
    {true, true, true, true, true, nullptr},
};
static_assert(std::size(kLevels) == Tutorial::kTopLevel + 1);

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

}  // namespace

void Tutorial::RegisterOperations() {
  Operation("CheckOnLevel", [this] { CheckOnLevel(); });
  Operation("undoAnim", [this] { undoAnim(); });
  Operation("StartLvlCheck", [this] { StartLvlCheck(); });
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
  // A damaged save may hold any level; outside the table it counts as the nearest row.
  const LevelRow& row = kLevels[std::clamp(player.Level, 0, kTopLevel)];
  for (engine::GameObject* orders : SwordGenerator) SetShown(orders, row.orders);
  SetShown(BuyApsTimer, row.exchange);
  SetInteractable(AP_inShop, row.apTab);
  SetInteractable(Karma_inShop, row.karmaTab);
  SetInteractable(Donat_inShop, row.donatTab);
  if (row.next && row.next(*this)) ++player.Level;
}

void Tutorial::Unlocked(const std::string& unlockedStuff) {
  if (UnlockedTxt) UnlockedTxt->text = fmt::format("You unlocked:\n{0}", unlockedStuff);
  if (Animation) Animation->Play("UnlockedAnim1");
  Invoke("undoAnim", kBannerSeconds);
}

void Tutorial::undoAnim() {
  if (Animation) Animation->Play("UnlockedAnim2");
}

}  // namespace game
