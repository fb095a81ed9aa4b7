/*
 * Walks a fixed table of goals every frame and pays out each row whose flag is still unset and
 * whose test passes. A payout adds emeralds, turns the anvil parts golden or schedules the final
 * reward, and the flag is set in the same pass. Banners go through the shared queue, while a
 * delayed GobletCheck copies the flags into AchivementsAll and lights the trophies. The final row
 * tests that copy, so it can't pass until a GobletCheck has run after the other seventeen were
 * earned.
 */
#include "game/premium/Achivements.h"

#include <algorithm>

#include "engine/Animation.h"
#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"
#include "game/forge/AnvilPart.h"
#include "game/forge/HammerLadder.h"
#include "game/orders/LevelsSwordGenerator.h"
#include "game/persistence/OfflineScript.h"
#include "game/premium/DonatScript.h"
#include "game/services/AdToBonus.h"
#include "game/ui/BannerQueue.h"
#include "game/ui/WidgetText.h"

namespace game {
namespace {

// Selects the branch Update takes for a row that has been reached.
enum class Reward {
  Emeralds,
  GoldenAnvil,  // the parts move beyond their purchasable levels
  Final,        // LastAchiv, 2 s later
};

// One goal with its banner texts and payout. The result text is written by hand and not built from
// the emerald count, so change the two together.
struct Row {
  int flag;  // Achivement1 ... Achivement18
  // A plain function pointer: the table's lambdas capture nothing and get the component as an
  // argument, which lets the table be constexpr.
  bool (*reached)(const Achivements&);
  const char* title;
  const char* result;
  // Paid in the Emeralds branch alone; the other two kinds carry 0.
  int emeralds;
  Reward reward = Reward::Emeralds;
};

bool Money(const Achivements& a, double goal) {
  return a.ButtonClicker->TotalClicks >= goal;
}
bool Presses(const Achivements& a, double goal) {
  return a.ButtonClicker->TotalHumanClicks >= goal;
}
// An exact match, unlike the thresholds around it: a rating of 4 meets neither the goal of 3 nor
// that of 5.
bool Rating(const Achivements& a, int rating) {
  return a.LevelsSwordGenerator->PlayerRating == rating;
}
bool Karma(const Achivements& a, double goal) {
  return a.KarmaScript->TotalKarma >= goal;
}

// The 77T goal is a single-precision constant widened to double.
constexpr double k77T = static_cast<double>(7.7e13f);

// Tested in this order every frame; the banner shows the last that fired.
constexpr Row kRows[] = {
    {1, [](const Achivements& a) { return Money(a, 50000); }, "50K \nClicks!", "+1 Emerald", 1},
    {2, [](const Achivements& a) { return Money(a, 1000000); }, "1M \nClicks!", "+2 Emeralds", 2},
    {10, [](const Achivements& a) { return Money(a, 1000000000); }, "1B \nClicks!", "+4 Emeralds",
     4},
    {11, [](const Achivements& a) { return Money(a, k77T); }, "77T \nClicks!", "+10 Emeralds", 10},
    {3, [](const Achivements& a) { return Presses(a, 1000); }, "1K \nPresses!", "+1 Emerald", 1},
    {4, [](const Achivements& a) { return Presses(a, 5000); }, "5K \nPresses!", "+2 Emeralds", 2},
    {5, [](const Achivements& a) { return Presses(a, 10000); }, "10K \nPresses!", "+5 Emeralds", 5},
    // The game gives the 20000-press row the 10000-press title.
    {12, [](const Achivements& a) { return Presses(a, 20000); }, "10K \nPresses!", "+15 Emeralds",
     15},
    {6, [](const Achivements& a) { return Rating(a, 1); }, "You're an \nApprentice!", "+1 Emerald",
     1},
    {7, [](const Achivements& a) { return Rating(a, 3); }, "You're a \nSpecialist!", "+2 Emeralds",
     2},
    {8, [](const Achivements& a) { return Rating(a, 5); }, "You're a \nPro!", "+3 Emeralds", 3},
    {9, [](const Achivements& a) { return Rating(a, 7); }, "You're a \nDemiGod!", "+5 Emeralds", 5},
    {13, [](const Achivements& a) { return a.AdToBonus->isSet; }, "Thanks \nYou", "+1 Emeralds", 1},
    {14, [](const Achivements& a) { return Karma(a, 100); }, "100 \nKarma!", "+1 Emeralds", 1},
    {15, [](const Achivements& a) { return Karma(a, 1000000); }, "1M \nKarma!", "+5 Emeralds", 5},
    // Hammer 9 is the emerald hammer, not the top of the ladder.
    {16,
     [](const Achivements& a) {
       return a.Ham1->SpriteRenderInt >= 8 && a.Ham1->SpriteRenderInt != 9;
     },
     "So \nClose..", "+5 Emeralds", 5},
    {17,
     [](const Achivements& a) {
       // The reward moves these parts on to 2 and 5, so this test stops holding once it has paid;
       // the flag is what keeps the achievement.
       return a.WAIST->SpriteRenderInt == 1 && a.HEEL->SpriteRenderInt == 4 &&
              a.HORN->SpriteRenderInt == 4 && a.BASE->SpriteRenderInt == 4;
     },
     "FULL \nAnvil!", "GOLDEN ANVIL", 0, Reward::GoldenAnvil},
    {18,
     [](const Achivements& a) {
       // The last element is this row's own flag. Including it would make the goal wait for itself
       // and never pass.
       return std::all_of(a.AchivementsAll.begin(), a.AchivementsAll.end() - 1,
                          [](bool earned) { return earned; });
     },
     "Congrats! \nFinally!", "NO ADS!", 0, Reward::Final},
};
// Guards the number of rows, not their flags: each flag must still be unique and within 1 to 18,
// because Update uses flag - 1 as an array index.
static_assert(std::size(kRows) == Achivements::kCount);

// The golden pictures of the anvil parts.
constexpr float kBannerSeconds = 3.f;  // on show, before "Achivement2"
// Each golden value is one above what row 17 requires: the waist goes from 1 to 2, the other parts
// from 4 to 5.
constexpr int kGoldenWaist = 2;
constexpr int kGoldenPart = 5;

}  // namespace

// Searches by flag because the table is in test order, not number order: the third row is
// achievement 10. An unknown number gives two empty texts, not null pointers.
Achivements::Texts Achivements::TextsOf(int number) {
  for (const Row& row : kRows) {
    if (row.flag == number) return {row.title, row.result};
  }
  return {"", ""};
}

// Update and ShowAchivement pass "LastAchiv" and "GobletCheck" to Invoke as strings, so a rename
// has to be made in both places.
void Achivements::RegisterOperations() {
  Operation("CloseAnim", [this] { CloseAnim(); });
  Operation("GobletCheck", [this] { GobletCheck(); });
  Operation("LastAchiv", [this] { LastAchiv(); });
}

// Without this first snapshot the trophies would not follow flags already set until the next
// banner's GobletCheck.
void Achivements::Start() {
  GobletCheck();
}

// Several rows can pay in one frame: if TotalClicks jumps from 40,000 to 2,000,000, rows 1 and 2
// both fire and add 3 emeralds.
void Achivements::Update(float /*dt*/) {
  for (const Row& row : kRows) {
    bool& earned = Achivement[static_cast<std::size_t>(row.flag - 1)];
    if (earned || !row.reached(*this)) continue;
    switch (row.reward) {
      case Reward::Emeralds:
        ShowAchivement(row.title, row.result);
        DonatScript->TotalEmeralds += row.emeralds;
        break;
      case Reward::GoldenAnvil:
        ShowAchivement(row.title, row.result);
        WAIST->SpriteRenderInt = kGoldenWaist;
        HEEL->SpriteRenderInt = kGoldenPart;
        HORN->SpriteRenderInt = kGoldenPart;
        BASE->SpriteRenderInt = kGoldenPart;
        break;
      case Reward::Final:
        // No banner here: LastAchiv posts it when the delay is over.
        Invoke("LastAchiv", 2.f);
        break;
    }
    // Set at once for the final row too, or each frame of the 2 s delay would schedule LastAchiv
    // again.
    earned = true;
  }
}

void Achivements::ShowAchivement(const std::string& task, const std::string& result) {
  BannerQueue::Banner banner;
  banner.text = task + " " + result;
  // The texts are captured by value because the banner may be shown long after this call has
  // returned.
  banner.show = [this, task, result] {
    SetText(TaskText, task);
    SetText(ResultText, result);
    if (Animation1) Animation1->Play("Achivement1");
  };
  banner.hide = [this] { CloseAnim(); };
  banner.seconds = kBannerSeconds;
  banner.key = "achievement";
  banner.merge = BannerQueue::Merge::SameFrame;
  // The scene always wires the line.
  if (Banners) Banners->Post(std::move(banner));
  // The snapshot keeps its time from the achievement, whenever its banner comes.
  Invoke("GobletCheck", 1.f);
}

void Achivements::CloseAnim() {
  if (Animation1) Animation1->Play("Achivement2");
}

// The loop stops at the shorter of the two lists, so a scene may have fewer trophies than
// achievements, but each listed trophy must exist.
void Achivements::GobletCheck() {
  AchivementsAll = Achivement;
  for (std::size_t i = 0; i < goblets.size() && i < AchivementsAll.size(); ++i) {
    goblets[i]->SetActive(AchivementsAll[i]);
  }
}

// Takes its texts from the last table row, so the Final row has to stay at the end. Its banner
// schedules one more GobletCheck, which lights trophy 18 about 3 s after the goal was met (2 s
// here plus 1 s there).
void Achivements::LastAchiv() {
  const Row& last = kRows[std::size(kRows) - 1];
  ShowAchivement(last.title, last.result);
  OfflineScript->NoAds = true;
  OfflineScript->Save();  // the no-ads reward is stored at once
}

}  // namespace game
