#pragma once

namespace engine {

struct Vec2 {
  float x = 0.f;
  float y = 0.f;
};

struct Vec3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
};

// Channels are not clamped here; the drawing layer clamps them.
struct Color {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;
  bool operator==(const Color&) const = default;
};

// The colour a fraction `u` of the way from `a` to `b`, alpha included.
inline Color Mixed(const Color& a, const Color& b, float u) {
  return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u,
          a.a + (b.a - a.a) * u};
}

}  // namespace engine
