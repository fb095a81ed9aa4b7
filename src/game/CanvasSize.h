#pragma once

namespace game {

// The logical canvas of every screen, in pixels (portrait). The client fits
// it into the window.
inline constexpr float kCanvasWidth = 720.f;
inline constexpr float kCanvasHeight = 1280.f;

}  // namespace game
