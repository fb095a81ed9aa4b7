/*
 * Gathers a pointer to each scene component in one struct, through which the Workshop's builders
 * connect them. The pointers are null until Workshop::CreateComponents fills them, so a builder
 * that follows one has to run after that step. They are plain pointers to components on scene
 * objects and must not be used once the scene is gone. Including this header also brings in the
 * component classes themselves.
 */
#pragma once

#include "game/core/ButtonClicker.h"
#include "game/core/ClicksPerSecond.h"
#include "game/core/Destroy.h"
#include "game/core/KarmaScript.h"
#include "game/core/RenderParticlesEffect.h"
#include "game/forge/AnvilPart.h"
#include "game/forge/DnUpgGHam.h"
#include "game/forge/HammerLadder.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/orders/BuyAPScript.h"
#include "game/orders/LevelsMenu.h"
#include "game/orders/LevelsSwordGenerator.h"
#include "game/persistence/OfflineScript.h"
#include "game/premium/Achivements.h"
#include "game/premium/BadKarma.h"
#include "game/premium/DnUpg.h"
#include "game/premium/DnUpgKarma.h"
#include "game/premium/DnUpgTimeWarps.h"
#include "game/premium/DonatScript.h"
#include "game/premium/Passwords.h"
#include "game/services/AdToBonus.h"
#include "game/services/PuechaseDollares.h"
#include "game/services/PurchuaseInGame.h"
#include "game/ui/BoxOutColliderScript.h"
#include "game/ui/DonatButtonScript.h"
#include "game/ui/HamButtonScript.h"
#include "game/ui/Helpers.h"
#include "game/ui/KarmaButtonScript.h"
#include "game/ui/NastrokiaPers.h"
#include "game/ui/ShopMenu.h"
#include "game/ui/StandartShopMenu.h"
#include "game/ui/StartStopButtonUpAnim.h"
#include "game/ui/Tutorial.h"
#include "game/upgrades/AutoClickerLadder.h"
#include "game/upgrades/Button5.h"
#include "game/upgrades/Button8.h"
#include "game/upgrades/KarmaStoreLadder.h"
#include "game/upgrades/UpgradeClick.h"

namespace game {

// The one instance of every component class, as built by the Workshop.
struct WorkshopComponents {
  // Every member carries the name of its class, because CreateComponents writes to c_.Type from
  // that one name. Inside the struct the member name hides the class, so the types are written
  // with game:: in front.
  game::ButtonClicker* ButtonClicker = nullptr;
  game::ClicksPerSecond* ClicksPerSecond = nullptr;
  game::RenderParticlesEffect* RenderParticlesEffect = nullptr;
  game::KarmaScript* KarmaScript = nullptr;
  game::UpgradeClick* UpgradeClick = nullptr;
  game::UpgradeCPS1* UpgradeCPS1 = nullptr;
  game::UpgradeCPS2* UpgradeCPS2 = nullptr;
  game::UpgradeCPS3* UpgradeCPS3 = nullptr;
  game::UpgradeCPS4* UpgradeCPS4 = nullptr;
  game::UpgradeCPS5* UpgradeCPS5 = nullptr;
  game::UpgradeCPS6* UpgradeCPS6 = nullptr;
  game::UpgradeCPS7* UpgradeCPS7 = nullptr;
  game::UpgradeCPS8* UpgradeCPS8 = nullptr;
  game::Button1* Button1 = nullptr;
  game::Button2* Button2 = nullptr;
  game::Button3* Button3 = nullptr;
  game::Button4* Button4 = nullptr;
  game::Button5* Button5 = nullptr;
  game::Button6* Button6 = nullptr;
  game::Button7* Button7 = nullptr;
  // Shared by the whole forge: the eight hammers, the emerald hammer and the four anvil parts all
  // receive this pointer.
  game::Button8* Button8 = nullptr;
  game::Button9* Button9 = nullptr;
  // The forge items, the exchange cues and ButtonClicker all work on this one instance.
  game::AnvilPointsScript* AnvilPointsScript = nullptr;
  // Handed to ButtonClicker under its own name and to the order cues as their Rating.
  game::LevelsSwordGenerator* LevelsSwordGenerator = nullptr;
  game::LevelSwordGenerator2* LevelSwordGenerator2 = nullptr;
  game::LevelSwordGenerator3* LevelSwordGenerator3 = nullptr;
  game::LevelsMenu* LevelsMenu = nullptr;
  game::BuyAPScript* BuyAPScript = nullptr;
  // Ham1 to Ham8 are used as HammerLadder in BuildForgePanel, where their order picks icon, hint
  // and price: Ham3 sits at index 2 and gets icon 3 and "x20 AP per tap". Ham1 also holds the
  // hammer sprites of the main screen and is the HamLegacy of all eight, itself included.
  game::Ham1* Ham1 = nullptr;
  game::Ham2* Ham2 = nullptr;
  game::Ham3* Ham3 = nullptr;
  game::Ham4* Ham4 = nullptr;
  game::Ham5* Ham5 = nullptr;
  game::Ham6* Ham6 = nullptr;
  game::Ham7* Ham7 = nullptr;
  game::Ham8* Ham8 = nullptr;
  // WireForgeWorld pairs these four with ScreenObjects::anvilParts by position, so waist, base,
  // horn, heel must stay in the same order in both arrays. Each part's own object becomes its shop
  // card.
  game::WAIST* WAIST = nullptr;
  game::BASE* BASE = nullptr;
  game::HORN* HORN = nullptr;
  game::HEEL* HEEL = nullptr;
  // Wired apart from the eight hammers by BuildEmeraldHammerCard, with its price in emeralds and
  // an extra EQUIP button.
  game::DnUpgGHam* DnUpgGHam = nullptr;
  game::DonatScript* DonatScript = nullptr;
  game::DnUpg1* DnUpg1 = nullptr;
  game::DnUpg2* DnUpg2 = nullptr;
  game::DnUpg3* DnUpg3 = nullptr;
  game::DnUpg4* DnUpg4 = nullptr;
  game::DnUpg5* DnUpg5 = nullptr;
  game::DnUpg6* DnUpg6 = nullptr;
  game::DnUpgKarma* DnUpgKarma = nullptr;
  game::DnUpgTimeWarps* DnUpgTimeWarps = nullptr;
  game::BadKarma* BadKarma = nullptr;
  game::Achivements* Achivements = nullptr;
  game::Passwords* Passwords = nullptr;
  game::OfflineScript* OfflineScript = nullptr;
  game::AdToBonus* AdToBonus = nullptr;
  game::PuechaseDollares* PuechaseDollares = nullptr;
  game::PurchuaseInGame* PurchuaseInGame = nullptr;
  game::ShopMenu* ShopMenu = nullptr;
  game::StandartShopMenu* StandartShopMenu = nullptr;
  // Its Panel is the forge canvas, which BuildForgePanel leaves disabled until the shop menu opens
  // it.
  game::HamButtonScript* HamButtonScript = nullptr;
  game::KarmaButtonScript* KarmaButtonScript = nullptr;
  game::DonatButtonScript* DonatButtonScript = nullptr;
  game::BoxOutColliderScript* BoxOutColliderScript = nullptr;
  game::StartStopButtonUpAnim* StartStopButtonUpAnim = nullptr;
  game::NastrokiaPers* NastrokiaPers = nullptr;
  game::Tutorial* Tutorial = nullptr;
  game::Helpers* Helpers = nullptr;
};

}  // namespace game
