#pragma once

#include <functional>
#include <vector>

#include "game/core/GameComponent.h"

namespace game {

class DonatButtonScript;
class ShopPanel;
class HamButtonScript;
class KarmaButtonScript;
class LevelsMenu;
class StandartShopMenu;
class UpgradeClick;

// The market button and the switching of the shop's four panels: the button
// opens the shop on the standard panel and reads "BACK" while it is open; an
// open shop keeps presses off the anvil; opening one panel closes the others.
class ShopMenu : public engine::Component {
  TF_COMPONENT(ShopMenu)
 public:
  engine::GameObject* Canvas = nullptr;                // not acted on
  game::ShopMenu* ShopMenu1 = nullptr;                 // its ButtonClose follows this one's
  engine::AnimationPlayer* AnimationButton = nullptr;  // taken from obj1 at start
  engine::GameObject* obj1 = nullptr;                  // the market button
  engine::GameObject* ClickerButton = nullptr;         // the anvil
  game::UpgradeClick* UpgradeClick = nullptr;
  engine::Label* TextMarket = nullptr;
  game::StandartShopMenu* StanShM = nullptr;
  game::HamButtonScript* HamMenu = nullptr;
  game::KarmaButtonScript* KarmaMenu = nullptr;
  game::DonatButtonScript* DonatMenu = nullptr;
  bool ButtonClose = true;  // the shop is closed

  // Scene extras: the tab bar, shown while the shop is open, and the orders
  // screen, which the way back closes after the shop.
  engine::GameObject* Tabs = nullptr;
  game::LevelsMenu* LevelsMenu = nullptr;
  // Shown while the shop is open with no panel in or on its way.
  engine::GameObject* EmptyHint = nullptr;
  // Panels drawn over everything (help, trophies): the way back closes the
  // first one open (each returns whether it closed something) before the shop.
  std::vector<std::function<bool()>> Overlays;

  void Start() override;
  void Update(float dt) override;

  // Bound to the market button: opens or closes the shop.
  void OpenMenu();
  // Closes every open panel but panel `Number` (1 to 4; others do nothing).
  void CloseExceptOne(int Number);
  // The market button takes presses again.
  void MarketButtonBack();

  // Shortcuts (the header's emerald wallet, the orders screen, tests): opens
  // the shop if it is closed, without its standard panel, then panel
  // `number` unless it is open already.
  void OpenPanel(int number);
  // Closes the shop if it is open, as the market button does.
  void CloseShop();
  // The way back (Escape): the shop, then the orders screen.
  void Back();

 protected:
  void RegisterOperations() override;

 private:
  ShopPanel* PanelNumber(int number) const;  // null outside 1 to 4
  // Also shows the tab bar and redraws the panels at once, so what opened
  // takes clicks in the next frame.
  void SetClosed(bool closed);
  // The open shop without a panel: the button's clip, "BACK", the anvil off.
  void ShowOpen();
};

}  // namespace game
