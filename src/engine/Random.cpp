#include "engine/Random.h"

namespace engine {

float Random::Range(float a, float b) {
  // 2^24 + 1 equally likely steps, so both ends can come out.
  constexpr std::uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<std::uint32_t> step(0, kSteps);
  const std::uint32_t n = step(generator_);
  if (n == kSteps) return b;  // exact ends, whatever the float rounding of b - a
  const float t = static_cast<float>(n) / static_cast<float>(kSteps);
  return a + (b - a) * t;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int> dist(a, b - 1);
  return dist(generator_);
}

}  // namespace engine
