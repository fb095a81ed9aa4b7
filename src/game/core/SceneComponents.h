#pragma once

// Every component of the scene once: its class (also the name of its slot in
// WorkshopComponents) and the object that hosts it, in scene order. Scene
// order is start order and update order: components whose start sets a
// default on a saved field come first; the two that call the load come last.
// The player's settings and statistics follow the loads: they start from what
// the loads paid and write the header after its owners.
// Slot 2's start writes the shared order labels; slot 1's, run after it,
// empties them, so the details panel stays blank until an order is opened.
#define TF_SCENE_COMPONENTS(X)                      \
  X(RenderParticlesEffect, "ParticlesCamera")       \
  X(KarmaScript, "KarmaScript")                     \
  X(UpgradeClick, "UpgradeClick")                   \
  X(UpgradeCPS1, "UpgradeCPS1")                     \
  X(UpgradeCPS2, "UpgradeCPS2")                     \
  X(UpgradeCPS3, "UpgradeCPS3")                     \
  X(UpgradeCPS4, "UpgradeCPS4")                     \
  X(UpgradeCPS5, "UpgradeCPS5")                     \
  X(UpgradeCPS6, "UpgradeCPS6")                     \
  X(UpgradeCPS7, "UpgradeCPS7")                     \
  X(UpgradeCPS8, "UpgradeCPS8")                     \
  X(Button1, "Button1")                             \
  X(Button2, "Button2")                             \
  X(Button3, "Button3")                             \
  X(Button4, "Button4")                             \
  X(Button5, "Button5")                             \
  X(Button6, "Button6")                             \
  X(Button7, "Button7")                             \
  X(Button8, "Button8")                             \
  X(Button9, "Button9")                             \
  X(AnvilPointsScript, "AnvilPointsScript")         \
  X(LevelSwordGenerator2, "LevelSwordGenerator2")   \
  X(LevelSwordGenerator3, "LevelSwordGenerator3")   \
  X(LevelsSwordGenerator, "LevelsSwordGenerator")   \
  X(LevelsMenu, "LevelsMenu")                       \
  X(BuyAPScript, "BuyAPScript")                     \
  X(Ham1, "Ham1")                                   \
  X(Ham2, "Ham2")                                   \
  X(Ham3, "Ham3")                                   \
  X(Ham4, "Ham4")                                   \
  X(Ham5, "Ham5")                                   \
  X(Ham6, "Ham6")                                   \
  X(Ham7, "Ham7")                                   \
  X(Ham8, "Ham8")                                   \
  X(WAIST, "WAIST")                                 \
  X(BASE, "BASE")                                   \
  X(HORN, "HORN")                                   \
  X(HEEL, "HEEL")                                   \
  X(DnUpgGHam, "DnUpgGHam")                         \
  X(DonatScript, "DonatScript")                     \
  X(DnUpg1, "DnUpg1")                               \
  X(DnUpg2, "DnUpg2")                               \
  X(DnUpg3, "DnUpg3")                               \
  X(DnUpg4, "DnUpg4")                               \
  X(DnUpg5, "DnUpg5")                               \
  X(DnUpg6, "DnUpg6")                               \
  X(DnUpgKarma, "DnUpgKarma")                       \
  X(DnUpgTimeWarps, "DnUpgTimeWarps")               \
  X(BadKarma, "BadKarma")                           \
  X(Achivements, "Achivements")                     \
  X(Passwords, "Passwords")                         \
  X(OfflineScript, "OfflineScript")                 \
  X(AdToBonus, "AdToBonus")                         \
  X(PuechaseDollares, "PuechaseDollares")           \
  X(PurchuaseInGame, "PurchuaseInGame")             \
  X(ShopMenu, "ShopMenu")                           \
  X(StandartShopMenu, "StandartShopMenu")           \
  X(HamButtonScript, "HamButtonScript")             \
  X(KarmaButtonScript, "KarmaButtonScript")         \
  X(DonatButtonScript, "DonatButtonScript")         \
  X(BoxOutColliderScript, "BoxOutColliderScript")   \
  X(StartStopButtonUpAnim, "StartStopButtonUpAnim") \
  X(BannerQueue, "BannerQueue")                     \
  X(Tutorial, "Tutorial")                           \
  X(Helpers, "Helpers")                             \
  X(ClicksPerSecond, "Anvil")                       \
  X(ButtonClicker, "Anvil")                         \
  X(NastrokiaPers, "NastrokiaPers")                 \
  X(PlayerSettings, "PlayerSettings")               \
  X(Statistics, "Statistics")                       \
  X(SaveBox, "SaveBox")

namespace game {

#define TF_DECLARE_COMPONENT(Type, host) class Type;
TF_SCENE_COMPONENTS(TF_DECLARE_COMPONENT)
#undef TF_DECLARE_COMPONENT

// The one instance of every component class, as built by the Workshop. The
// Workshop sets every slot, so users never check them for null.
struct WorkshopComponents {
#define TF_COMPONENT_SLOT(Type, host) game::Type* Type = nullptr;
  TF_SCENE_COMPONENTS(TF_COMPONENT_SLOT)
#undef TF_COMPONENT_SLOT
};

}  // namespace game
