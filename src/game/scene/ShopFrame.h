#pragma once

#include <string>

#include "game/scene/SceneBuilder.h"

namespace game {
class CardPager;
}

// The frame the shop panels share and the main screen's bottom strip.
namespace game::build {

namespace palette {
inline constexpr engine::Color kHint{0.85f, 0.78f, 0.68f, 1.f};
inline constexpr engine::Color kBackdrop{0.13f, 0.09f, 0.07f, 1.f};  // hides the main screen
}  // namespace palette

inline constexpr float kStripY = -590.f;  // bottom strip of buttons

// Button `slot` (0 to 3, left to right) of the main screen's bottom strip.
Rect MainStripButton(int slot);

// Where a panel puts its page buttons, close button and page number.
struct FrameLayout {
  float stripY = kStripY;
  float pageTextY = kStripY + 70.f;
};

// The canvas of one panel: backdrop, title, the strip with the page buttons
// and the close button, and the operations "<name>.PrevPage"/".NextPage".
engine::GameObject& PanelFrame(engine::Scene& s, engine::GameObject& canvas,
                               const std::string& name, const char* title, CardPager& pages,
                               FrameLayout layout = {});

}  // namespace game::build
