/*
 * Adds to running totals without letting them leave the finite range, and copies gains into
 * tallies. Watch stores the addresses of both variables in one shared list that Add searches, so
 * both must stay in place until Unwatch drops the pair.
 */
#include "game/core/Amounts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace game::amounts {
namespace {

struct Watched {
  const double* total;
  double* tally;
};
std::vector<Watched> watched;

}  // namespace

double Finite(double x) {
  constexpr double kMax = std::numeric_limits<double>::max();
  if (std::isinf(x)) return x > 0 ? kMax : -kMax;
  return x;
}

double SingleWhereFinite(double x) {
  // Checked first: converting a double beyond the float range is undefined.
  if (std::fabs(x) <= std::numeric_limits<float>::max()) {
    return static_cast<double>(static_cast<float>(x));
  }
  return Finite(x);
}

void Add(double& total, double amount) {
  const double sum = Finite(total + amount);
  if (std::isnan(sum)) return;
  total = sum;
  if (!(amount > 0)) return;
  for (const Watched& w : watched) {
    // Matched by address, not value. The tally takes the full amount even when the total has
    // saturated.
    if (w.total == &total) *w.tally = Finite(*w.tally + amount);
  }
}

void Watch(const double& total, double& tally) {
  watched.push_back({&total, &tally});
}

void Unwatch(const double& tally) {
  std::erase_if(watched, [&tally](const Watched& w) { return w.tally == &tally; });
}

}  // namespace game::amounts
