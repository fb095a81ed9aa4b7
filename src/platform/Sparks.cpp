/*
 * Works out sparks in closed form instead of stepping them: a random stream built from seed and
 * index fixes each spark's path, and age alone moves it along. Nothing is kept between calls, so
 * the order of the draws is part of how a spark looks.
 */
#include "platform/Sparks.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {
namespace {

// splitmix64: a well-spread stream from one seed, cheap enough per spark.
struct Stream {
  std::uint64_t state;
  float Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result runs from 0 to just below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
  }
};

}  // namespace

std::vector<Spark> SparksAt(const engine::ParticleSystem& ps) {
  std::vector<Spark> sparks;
  if (ps.lifetime <= 0.f) return sparks;
  for (int i = 0; i < ps.count; ++i) {
    Stream rng{(static_cast<std::uint64_t>(ps.seed) << 20) ^ static_cast<std::uint64_t>(i)};
    // An upward fan: hammer sparks fly up and out, then fall.
    const float angle =
        (90.f + (rng.Next() * 2.f - 1.f) * 70.f) * std::numbers::pi_v<float> / 180.f;
    const float speed = ps.speed * (0.45f + 0.55f * rng.Next());
    const float life = ps.lifetime * (0.55f + 0.45f * rng.Next());
    const float t = ps.age;
    // Skipping a dead spark shifts no other spark's draws, as each index has its own stream.
    if (t >= life) continue;
    const float u = t / life;
    Spark s;
    const float vx0 = std::cos(angle) * speed;
    const float vy0 = std::sin(angle) * speed;
    s.x = vx0 * t;
    s.y = vy0 * t + 0.5f * ps.gravity * t * t;
    s.vx = vx0;
    s.vy = vy0 + ps.gravity * t;
    s.size = ps.size * (0.6f + 0.4f * rng.Next()) * (1.f - 0.6f * u);
    s.color = engine::Mixed(ps.startColor, ps.endColor, u);
    sparks.push_back(s);
  }
  return sparks;
}

}  // namespace platform
