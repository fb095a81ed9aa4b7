#pragma once

#include <vector>

#include "engine/Widgets.h"

namespace platform {

// One spark of a particle copy at its current age: offset from the emitter in
// pixels (y up), velocity, size and colour.
struct Spark {
  float x = 0.f;
  float y = 0.f;
  float vx = 0.f;
  float vy = 0.f;
  float size = 0.f;
  engine::Color color;
};

// The living sparks of a system, derived from its seed and age alone, so a
// copy looks the same however often it is drawn.
std::vector<Spark> SparksAt(const engine::ParticleSystem& system);

}  // namespace platform
