#pragma once

#include "game/core/GameComponent.h"

namespace game {

class HamButtonScript;
class DonatButtonScript;
class KarmaButtonScript;
class LevelsMenu;
class StandartShopMenu;

// The market buttons and the switching of the shop panels: one panel at a
// time, and an open panel keeps presses off the anvil.
class ShopMenu : public engine::Component {
  TF_COMPONENT(ShopMenu)
 public:
  bool ButtonClose = true;  // the shop is closed
  game::StandartShopMenu* StandartShopMenu = nullptr;
  game::HamButtonScript* HamButtonScript = nullptr;
  game::KarmaButtonScript* KarmaButtonScript = nullptr;
  game::DonatButtonScript* DonatButtonScript = nullptr;
  game::LevelsMenu* LevelsMenu = nullptr;
  engine::Collider2D* AnvilCollider = nullptr;  // may be absent

  void OpenStandard() { Show(Open::Standard); }
  void OpenHammers() { Show(Open::Hammers); }
  void OpenKarma() { Show(Open::Karma); }
  void OpenEmerald() { Show(Open::Emerald); }
  // Closes the open panel, if any.
  void CloseTopPanel();
  // The way back (Escape): the open panel, then the orders screen.
  void Back();

 private:
  enum class Open { None, Standard, Hammers, Karma, Emerald };
  void Show(Open open);
};

}  // namespace game
