/*
 * Turns a rating and three random parts into multipliers, and those into money and AP. A slot
 * draws with DrawParts, tests the draw with Accepts and passes an accepted one to SwordSpecs.
 * ValueOf prices that list when the order is opened; nothing is stored here between calls.
 */
#include "game/orders/SwordForge.h"

#include <cmath>

#include "engine/Random.h"
#include "game/core/Amounts.h"

namespace game::sword {
namespace {

// The first four ratings pay fixed amounts.
struct FixedValue {
  double money;
  double ap;
};
constexpr FixedValue kFixedValues[] = {{10000, 150}, {25000, 200}, {30000, 300}, {75000, 500}};

// Works out to (part + 1) to the power rating + 1: part 2 at rating 4 gives 81 * 3 = 243, while
// part 0 gives 1 at every rating.
double PartMultiplier(int part, int rating) {
  const double base = part + 1;
  return amounts::SingleWhereFinite(std::pow(base, rating) * base);
}

}  // namespace

double SpecAt(const std::vector<double>& spec, std::size_t i) {
  return i < spec.size() ? spec[i] : 0.0;
}

PartRange PartsFor(int rating) {
  int lo = rating - 2 < 0 ? 0 : rating - 2;
  // From rating 9 on, lo would reach hi and leave nothing to draw, so it drops back to 5 and the
  // parts are 5 or 6.
  if (lo >= 7) lo = 5;
  const int hi = rating + 1 >= 7 ? 7 : rating + 1;
  return {lo, hi};
}

std::array<int, kParts> DrawParts(engine::Random& random, int rating) {
  const PartRange range = PartsFor(rating);
  std::array<int, kParts> parts{};
  for (int& p : parts) p = random.Range(range.lo, range.hi);
  return parts;
}

bool Accepts(const std::array<int, kParts>& parts, int rating) {
  // At rating 1 the parts are 0 or 1 and the limit is 2, so only 1, 1, 1 is refused.
  return parts[0] + parts[1] + parts[2] <= 2 * rating;
}

std::vector<double> SwordSpecs(int PlayerRating1, int Sword1Cur1, int Sword2Cur1, int Sword3Cur1,
                               double BadKarmaBonus1) {
  const int r = PlayerRating1;
  // At rating 4 this is 32 * 5 = 160; a bonus of 64 then gives karma 64 / 32 + 1 = 3.
  const double ratingFactor = std::pow(2.0, r + 1) * (r + 1);
  // Single precision while it holds the value, the double past it.
  const double karma = amounts::SingleWhereFinite(
      amounts::SingleWhereFinite(BadKarmaBonus1 / std::pow(2.0, r + 1)) + 1.0);
  return {amounts::SingleWhereFinite(ratingFactor), PartMultiplier(Sword1Cur1, r),
          PartMultiplier(Sword2Cur1, r), PartMultiplier(Sword3Cur1, r), karma};
}

OrderValue ValueOf(int rating, const std::vector<double>& spec, bool apTimesNextRating) {
  // These ratings ignore the sword: rating 2 pays 30000 and needs 300 AP whatever `spec` holds.
  if (rating >= 0 && rating < static_cast<int>(std::size(kFixedValues))) {
    return {kFixedValues[rating].money, kFixedValues[rating].ap};
  }
  const int r = rating;
  const double f = static_cast<double>(static_cast<float>(r + 1) * 20.f);
  // With rating 4 and spec {160, 1, 1, 1, 1}, f is 100 and the money 16000 - 2 = 15998. The AP are
  // 15998 / 500 * 3.14 * 5, about 502, or with * 4 + 1 about 403.
  OrderValue v;
  // The bad-karma multiplier is subtracted (plus one) after the product.
  v.MoneyToGet = amounts::Finite(
      amounts::Finite(SpecAt(spec, 0) * f * SpecAt(spec, 1) * SpecAt(spec, 2) * SpecAt(spec, 3)) -
      (SpecAt(spec, 4) + 1));
  const double d = static_cast<double>(static_cast<float>(r + 1) * 100.f);
  const double pi = static_cast<double>(3.14f);
  v.APToGet = amounts::Finite(apTimesNextRating ? v.MoneyToGet / d * pi * (r + 1)
                                                : v.MoneyToGet / d * pi * r + 1);
  return v;
}

}  // namespace game::sword
