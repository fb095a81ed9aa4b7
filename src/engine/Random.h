#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's uniform random numbers. One generator per scene, seeded by the
// host, so a seeded run is repeatable.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : generator_(seed) {}

  void Seed(std::uint64_t seed) { generator_.seed(seed); }

  // Single precision in [a, b], both ends included.
  float Range(float a, float b);

  // Integer in [a, b); returns a when the range is empty.
  int Range(int a, int b);

 private:
  std::mt19937_64 generator_;
};

}  // namespace engine
