/*
 * Animates a pool of text labels made once and reused. Spawn restarts one pop by resetting its
 * age, and Update derives height, scale and opacity from that age, then hides the label when its
 * life is over. The pops point at objects in the scene, which must outlive their use here.
 */
#include "platform/TapPops.h"

#include <algorithm>
#include <iterator>

#include "game/scene/SceneBuilder.h"
#include "platform/SceneLayout.h"

namespace platform {
namespace {

// Fast taps on one spot fan out instead of stacking (canvas pixels).
constexpr float kSideways[] = {0.f, -38.f, 30.f, -16.f, 44.f, -30.f, 14.f, -46.f};

}  // namespace

TapPops::TapPops(engine::Scene& scene) {
  engine::GameObject& canvas = game::build::Canvas(scene, "TapPops", 11);
  for (int i = 0; i < kPool; ++i) {
    engine::GameObject& o = game::build::Text(
        scene, "TapPops.Pop" + std::to_string(i + 1), &canvas, {0.f, 0.f, 320.f, 52.f}, "",
        kFontSize, game::build::palette::kGold, engine::TextAlign::Center, true);
    o.label()->outline = true;
    o.SetActive(false);
    pops_.push_back({&o});
  }
}

void TapPops::Spawn(float x, float y, const std::string& text) {
  // A finished pop has an age of kLife or more, so it outranks a live one; the oldest live pop is
  // taken only when none is free.
  auto pop = std::max_element(pops_.begin(), pops_.end(),
                              [](const Pop& a, const Pop& b) { return a.age < b.age; });
  pop->age = 0.f;
  // Turns y from downwards with a top origin to upwards from the centre.
  pop->startY = kLogicalHeight / 2.f - y + 30.f;  // just above the pointer
  const float side = kSideways[spawned_++ % std::size(kSideways)];
  pop->object->transform.position = {x - kLogicalWidth / 2.f + side, pop->startY, 0.f};
  pop->object->label()->text = text;
  pop->object->SetActive(true);
  // A zero step sets the new label's scale and opacity without ageing the others, so no leftovers
  // of its last use show.
  Update(0.f);
}

void TapPops::Update(float dt) {
  for (Pop& pop : pops_) {
    if (pop.age >= kLife) continue;
    pop.age += dt;
    const float u = std::min(1.f, pop.age / kLife);
    engine::GameObject& o = *pop.object;
    // Quick out, slow settle; a small overshoot in size at the start.
    o.transform.position.y = pop.startY + kRise * (1.f - (1.f - u) * (1.f - u));
    // Scale falls from 1.3 to 1 over the first 15 percent of the life.
    const float grow = u < 0.15f ? 1.f + 0.3f * (1.f - u / 0.15f) : 1.f;
    o.transform.scale = {grow, grow};
    o.label()->color.a = u < 0.5f ? 1.f : 1.f - (u - 0.5f) / 0.5f;
    if (pop.age >= kLife) o.SetActive(false);
  }
}

int TapPops::live() const {
  return static_cast<int>(std::count_if(pops_.begin(), pops_.end(), [](const Pop& p) {
    return p.age < kLife && p.object->activeSelf();
  }));
}

}  // namespace platform
