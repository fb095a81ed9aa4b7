#pragma once

// Money, karma and AP never become infinite or NaN: an overflowing result
// stays at the largest finite value, which the save and the labels can hold.
namespace game::amounts {

// `x` with infinities turned into the largest finite value of their sign
// (NaN stays NaN: callers never produce it from finite inputs).
double Finite(double x);

// `x` rounded through single precision where the float holds it; beyond the
// float range the double is kept (itself kept finite).
double SingleWhereFinite(double x);

// total += amount, saturating at the largest finite value; a NaN amount is
// dropped, so one bad term cannot destroy the total.
void Add(double& total, double amount);

// Every positive amount Add takes into a watched total is also added to its
// tally, so the statistics count gains where they are paid, whoever pays them.
void Watch(const double& total, double& tally);
void Unwatch(const double& tally);

}  // namespace game::amounts
