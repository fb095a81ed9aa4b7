/*
 * Keeps the shop's open state in ButtonClose and passes each change through SetClosed to the
 * linked menu, the tab bar and the panels. OpenMenu, OpenPanel and CloseShop share these steps, so
 * the button's clip, its text and the anvil's collider change along with the flag. Panels are
 * looked up by number, and a panel that opens calls back into CloseExceptOne.
 */
#include "game/ui/ShopMenu.h"

#include <array>

#include "game/orders/LevelsMenu.h"
#include "game/ui/DonatButtonScript.h"
#include "game/ui/HamButtonScript.h"
#include "game/ui/KarmaButtonScript.h"
#include "game/ui/StandartShopMenu.h"
#include "game/upgrades/UpgradeClick.h"

namespace game {
namespace {

void Play(engine::AnimationPlayer* player, const char* clip) {
  if (player) player->Play(clip);
}

void SetCollider(engine::GameObject* object, bool enabled) {
  if (object && object->collider()) object->collider()->enabled = enabled;
}

}  // namespace

void ShopMenu::RegisterOperations() {
  Operation("OpenMenu", [this] { OpenMenu(); });
  Operation("MarketButtonBack", [this] { MarketButtonBack(); });
}

void ShopMenu::Start() {
  if (obj1) AnimationButton = obj1->animation();
}

void ShopMenu::Update(float) {
  if (Tabs) Tabs->SetActive(!ButtonClose);
  if (EmptyHint) {
    bool empty = !ButtonClose;
    for (int n = 1; n <= 4 && empty; ++n) {
      const ShopPanel* panel = PanelNumber(n);
      empty = !panel || !(panel->ShopOpenBool || panel->Sliding());
    }
    EmptyHint->SetActive(empty);
  }
}

void ShopMenu::SetClosed(bool closed) {
  // The flag is set before the panels redraw, because their Refresh reads it to decide whether the
  // canvas is drawn.
  ButtonClose = closed;
  if (ShopMenu1) ShopMenu1->ButtonClose = closed;
  if (Tabs) Tabs->SetActive(!closed);
  for (int n = 1; n <= 4; ++n) {
    if (ShopPanel* panel = PanelNumber(n)) panel->Refresh();
  }
}

ShopPanel* ShopMenu::PanelNumber(int number) const {
  // The order must match the panels' Number(), since CloseExceptOne spares the caller by that
  // index.
  const std::array<ShopPanel*, 4> panels{StanShM, HamMenu, KarmaMenu, DonatMenu};
  if (number < 1 || number > 4) return nullptr;
  return panels[static_cast<std::size_t>(number - 1)];
}

void ShopMenu::ShowOpen() {
  Play(AnimationButton, "ButtonAnim");
  SetClosed(false);
  SetCollider(ClickerButton, false);
  if (TextMarket) TextMarket->text = "BACK";
}

void ShopMenu::OpenMenu() {
  if (ButtonClose) {
    ShowOpen();
    if (engine::AudioSource* sound = gameObject().audioSource()) sound->Play();
    if (StanShM) StanShM->OpenStandartMenu();
    return;
  }
  SetClosed(true);
  Play(AnimationButton, "DefaultButtonAnim");
  SetCollider(ClickerButton, true);
  if (TextMarket) TextMarket->text = "";
  // Only the standard panel is closed here, so that the toggle in the next OpenMenu opens it
  // again. Another open panel keeps its flag and is merely hidden; that next opening closes it
  // through CloseExceptOne.
  if (StanShM && StanShM->ShopOpenBool) {
    StanShM->AnimStop();
    StanShM->ShopOpenBool = false;
    if (UpgradeClick) UpgradeClick->StopDefaultAnim();
    StanShM->Refresh();
  }
}

void ShopMenu::CloseExceptOne(int Number) {
  if (!PanelNumber(Number)) return;
  for (int n = 1; n <= 4; ++n) {
    ShopPanel* panel = PanelNumber(n);
    if (n == Number || !panel || !panel->ShopOpenBool) continue;
    panel->AnimStop();
    panel->ShopOpenBool = false;
  }
}

void ShopMenu::MarketButtonBack() {
  SetCollider(obj1, true);
}

void ShopMenu::OpenPanel(int number) {
  ShopPanel* panel = PanelNumber(number);
  if (!panel) return;
  // OpenMenu would bring in the standard panel first.
  if (ButtonClose) ShowOpen();
  // OpenStandartMenu toggles, so calling it on an open panel would close it.
  if (!panel->ShopOpenBool) panel->OpenStandartMenu();
}

void ShopMenu::CloseShop() {
  if (!ButtonClose) OpenMenu();
}

void ShopMenu::Back() {
  for (const auto& closed : Overlays) {
    if (closed()) return;
  }
  if (!ButtonClose) {
    OpenMenu();
    return;
  }
  if (LevelsMenu) LevelsMenu->CloseIfOpen();
}

}  // namespace game
