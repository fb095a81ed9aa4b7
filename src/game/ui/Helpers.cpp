/*
 * Holds the help texts as records and shows one at a time in a shared panel. The constructor fills
 * the records from kTexts, and RegisterOperations ties each button's operation name to its record
 * through kButtons. A press ends in SetTextInCanvas, which writes the text and opens the panel if
 * isItActive is false; BackButton closes the panel and clears that flag.
 */
#include "game/ui/Helpers.h"

namespace game {
namespace {

// The texts, in the order the records are made.
constexpr const char* kTexts[] = {
    // Helper4
    "AP - Anvil Points\n\nWith the help of them you can buy the polishing of the anvil and a new "
    "and improved hammers. Also below you can see the so-called \"Money to AP\" system, more "
    "information about it is written in the helper on the main screen",
    // Helper1
    "Money To AP\nThis system helps beginners in the workshop quickly get AP, in return for time "
    "and money. You can get this support in the store in the AP section, at the bottom, where you "
    "can choose a tariff for yourself. Also do not forget that you can always shorten the time by "
    "clicking on the button on the left",
    // Helper3
    "Ad To Bonus\n\nBy clicking on the TV screen you will see an ad, after successfully viewing "
    "it, you will get a bonus for x2 ALL (for 4 hours). If you watch the ad again, you will get an "
    "additional 4 hours. You can continue this indefinitely",
    // Helper2
    "This progress bar shows how far you have progressed in creating the sword, if it says NO "
    "ORDERS it means that you should take an order! (look at the button above). But if it shows "
    "100%, you should finish the job and click the DONE button! (by pressing the same button "
    "above)",
    // Helper5
    "Karma\nThis is one of the main resources in the game, it is used to buy upgrades, as well as "
    "sacrifice(see in the helper below). You get karma randomly, to increase the percentage of its "
    "production, increase your strength! Upgrades from the bottom will help you very much in the "
    "progress of the workshop, explore them!",
    // Helper6
    "Bad karma...\n\n Not a very good thing to promote through the workshop, but it gives you "
    "fantastic bonuses, so far. To sacrifice karma, you just need to select the number using the "
    "arrow buttons and click the SACRIFICE button",
    // Helper7
    "Emeralds\nThis is a special currency that you can (if you wish) buy with real money, or it "
    "can be obtained for completing achievements or purchases for karma. For emeralds, you can "
    "buy: increasing money, time warps, increasing karma, a SPECIAL HAMMER, and much more. Also "
    "you can enter the code(if you have one)",
};

// Each help button's operation and the record it shows.
constexpr struct {
  const char* operation;
  // A pointer to member names no object, so one constant table serves every Helpers;
  // RegisterOperations binds it to an instance with this->*record.
  InHelp Helpers::*record;
} kButtons[] = {
    {"Helper_APTimer", &Helpers::Helper1},    {"Helper_SwordPercent", &Helpers::Helper2},
    {"Helper_AdToBonus", &Helpers::Helper3},  {"Helper_APTotal", &Helpers::Helper4},
    {"Helper_KarmaTotal", &Helpers::Helper5}, {"Helper_BadKarma", &Helpers::Helper6},
    {"Helper_Emeralds", &Helpers::Helper7},
};

}  // namespace

// Members are initialised in the order the class declares them, and each InHelp takes the next
// value of a shared counter. This list and kTexts follow that order, so moving a member changes
// its number: with no other records made, Helper4 gets 0 and Helper1 gets 1, and a second Helpers
// starts at 7.
Helpers::Helpers()
    : Helper4(kTexts[0]),
      Helper1(kTexts[1]),
      Helper3(kTexts[2]),
      Helper2(kTexts[3]),
      Helper5(kTexts[4]),
      Helper6(kTexts[5]),
      Helper7(kTexts[6]) {}

void Helpers::RegisterOperations() {
  for (const auto& b : kButtons) {
    // The closure keeps its own copy of the member pointer, so it does not depend on the loop
    // variable.
    Operation(b.operation, [this, record = b.record] { SetTextInCanvas(this->*record); });
  }
  Operation("BackButton", [this] { BackButton(); });
}

void Helpers::SetTextInCanvas(const InHelp& TempHelper) {
  // With the panel already open only the text is swapped; playing HelpAnim1 again would repeat the
  // opening.
  if (isItActive) {
    if (HelpTextInCanvas) HelpTextInCanvas->text = TempHelper.HelpText;
    return;
  }
  if (Animation) Animation->Play("HelpAnim1");
  if (HelpTextInCanvas) HelpTextInCanvas->text = TempHelper.HelpText;
  isItActive = true;
}

void Helpers::BackButton() {
  if (Animation) Animation->Play("HelpAnim2");
  // Cleared without waiting for the clip, so a help button pressed during the closing plays
  // HelpAnim1 again.
  isItActive = false;
}

}  // namespace game
