#pragma once

#include <array>
#include <vector>

namespace engine {
class Random;
}

// How an order slot draws its sword from the rating and what the sword is
// worth. Pure arithmetic, shared by the three order slots.
namespace game::sword {

inline constexpr int kParts = 3;  // hilt, guard, blade

// Range of part indexes a draw may pick at rating r: lo included, hi excluded.
struct PartRange {
  int lo = 0;
  int hi = 1;
};
PartRange PartsFor(int rating);

// One draw of hilt, guard and blade (in that order) from `random`.
std::array<int, kParts> DrawParts(engine::Random& random, int rating);

// A draw is kept only when its parts add up to at most twice the rating.
bool Accepts(const std::array<int, kParts>& parts, int rating);

// The five multipliers of a sword, each rounded through single precision.
std::vector<double> SwordSpecs(int PlayerRating1, int Sword1Cur1, int Sword2Cur1, int Sword3Cur1,
                               double BadKarmaBonus1);

struct OrderValue {
  double MoneyToGet = 0;
  double APToGet = 0;
};

// A multiplier of a sword's list, 0 where the list is short (a removed sword).
double SpecAt(const std::vector<double>& spec, std::size_t i);

// What an order pays and needs at `rating`. `apTimesNextRating`: the AP scale
// with (r + 1) (order slot 1) rather than with r, plus 1 (slots 2 and 3).
// Missing multipliers (a list shorter than five) count as 0.
OrderValue ValueOf(int rating, const std::vector<double>& spec, bool apTimesNextRating);

}  // namespace game::sword
