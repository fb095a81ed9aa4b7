/*
 * Lets the player set an amount, TheoryBadKarma, and trade that much karma for BadMoney. Update
 * redraws the labels and enables the button by the same test that Sacrifice repeats before it
 * moves anything.
 */
#include "game/premium/BadKarma.h"

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"
#include "game/ui/WidgetText.h"

namespace game {

void BadKarma::RegisterOperations() {
  Operation("HalfButton", [this] { HalfButton(); });
  Operation("AllButton", [this] { AllButton(); });
  Operation("UpButton", [this] { UpButton(); });
  Operation("DownButton", [this] { DownButton(); });
  Operation("Sacrifice", [this] { Sacrifice(); });
}

void BadKarma::Start() {
  TheoryBadKarma = 0;
}

void BadKarma::Update(float /*dt*/) {
  ShowSmth();
  SetInteractable(ButSacrifice, CanSacrifice());
}

// UpButton has no upper limit, so the amount can exceed the karma owned; this test holds such a
// sacrifice back.
bool BadKarma::CanSacrifice() const {
  return TheoryBadKarma != 0 && TheoryBadKarma <= KarmaScript->TotalKarma;
}

// The four amount buttons refresh the labels first, so they show the amount
// from before the press until the next frame.
void BadKarma::HalfButton() {
  ShowSmth();
  // Halving stops below 4: 4 becomes 2 and then stays there.
  if (TheoryBadKarma >= 4 && KarmaScript->TotalKarma != 0) TheoryBadKarma *= 0.5;
}

void BadKarma::AllButton() {
  ShowSmth();
  TheoryBadKarma = KarmaScript->TotalKarma;
}

void BadKarma::UpButton() {
  ShowSmth();
  TheoryBadKarma += 10;
}

void BadKarma::DownButton() {
  ShowSmth();
  // Never goes negative: 15 becomes 5, and a further press leaves it.
  if (TheoryBadKarma >= 10) TheoryBadKarma -= 10;
}

void BadKarma::Sacrifice() {
  const double T = TheoryBadKarma;
  if (CanSacrifice()) {
    TotalBadKarma += T;
    // The total already includes T, so the gain stays under 10. From a total of 0, sacrificing 100
    // adds 100 / 10.1, about 9.9; a second 100 adds 100 / 20.1, about 4.98.
    ButtonClicker->BadMoney += T / ((TotalBadKarma + 1) / 10);
    KarmaScript->TotalKarma -= T;
  }
  // Cleared after a refused sacrifice as well.
  TheoryBadKarma = 0;
}

void BadKarma::ShowSmth() {
  bkText_.Show(BKText, "{0}", engine::RoundHalfEven(TotalBadKarma, 2), 9);
  theoryText_.Show(TBadKarma, "+{0}", engine::RoundHalfEven(TheoryBadKarma, 2), 10);
  badMoneyText_.Show(BadMoneyTxt, "{0}x", engine::RoundHalfEven(ButtonClicker->BadMoney, 3), 11);
}

}  // namespace game
