#include "game/core/Amounts.h"

#include <cmath>
#include <limits>

namespace game::amounts {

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
  if (!std::isnan(sum)) total = sum;
}

}  // namespace game::amounts
