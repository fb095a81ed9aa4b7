#pragma once

#include <vector>

#include "engine/SceneLayout.h"
#include "game/CanvasSize.h"

// The engine's layout and hit test on the game's logical canvas.
namespace platform {

inline constexpr float kLogicalWidth = game::kCanvasWidth;
inline constexpr float kLogicalHeight = game::kCanvasHeight;

using engine::DrawItem;
using engine::FindItem;
using engine::Hit;
using engine::HitTest;

inline std::vector<DrawItem> BuildDrawList(const engine::Scene& scene) {
  return engine::BuildDrawList(scene, {kLogicalWidth, kLogicalHeight});
}

}  // namespace platform
