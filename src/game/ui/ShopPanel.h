#pragma once

#include <array>

#include "game/core/GameComponent.h"

namespace game {

class ShopMenu;

// What the four shop panels share: a tab that toggles the panel, open and
// close clips, and a canvas drawn while the panel is open in an open shop or
// while one of its clips still slides it. Each panel lists its own clips.
class ShopPanel : public engine::Component {
 public:
  bool ShopOpenBool = false;  // the panel is open
  game::ShopMenu* ShopMenu = nullptr;
  engine::Canvas* Panel = nullptr;  // the panel's canvas
  // The tab's object; others (the level unlocks) may make its button
  // non-interactable.
  engine::GameObject* Tab = nullptr;
  engine::Color tabColor{};
  engine::Color openTabColor{};

  // Bound to the tab: closes the open panel, opens the closed one (and then
  // closes the other three).
  virtual void OpenStandartMenu();
  virtual void AnimPlay();
  virtual void AnimStop();
  bool IsOpen() const { return ShopOpenBool; }
  // Whether a clip of the panel is running (it slides in or out).
  bool Sliding() const;

  // Draws the panel's canvas (and so lets it take clicks) while the panel
  // is open in an open shop or still sliding; colours the tab. Every frame,
  // and at once when the shop or a panel opens or closes.
  void Refresh();
  void Update(float) override { Refresh(); }

 protected:
  // One animation player with its open and close clip; a panel has up to
  // three (unused ones have no player).
  struct Clip {
    engine::AnimationPlayer* player = nullptr;
    const char* open = "";
    const char* close = "";
  };
  using Clips3 = std::array<Clip, 3>;
  virtual int Number() const = 0;  // 1 standard, 2 hammers, 3 karma, 4 emeralds
  virtual Clips3 Clips() const = 0;
  void RegisterOperations() override;
};

}  // namespace game
