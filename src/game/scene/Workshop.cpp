#include "game/scene/Workshop.h"

#include <stdexcept>

#include "engine/DebugLog.h"
#include "game/scene/SceneBuilder.h"

namespace game {

Workshop::Workshop(engine::Services services, Settings settings, std::uint64_t seed)
    : settings_(settings), scene_(std::make_unique<engine::Scene>(services, seed)) {
  BuildMainScreen();
  CreateComponents();
  BuildShopPanels();
  BuildOrdersPanel();
  WireCore();
}

engine::GameObject& Workshop::object(const std::string& name) {
  engine::GameObject* o = scene_->Find(name);
  if (!o) throw std::logic_error("Workshop: no object named " + name);
  return *o;
}

engine::GameObject& Workshop::Host(const std::string& name, engine::GameObject* parent) {
  if (engine::GameObject* existing = scene_->Find(name)) return *existing;
  engine::GameObject& host = scene_->CreateObject(name, parent);
  host.SetActive(true);
  return host;
}

// Scene order is start order and update order. Components whose start sets a
// default on a saved field come first; the two that call the load come last.
void Workshop::CreateComponents() {
  auto add = [this](auto*& slot, const std::string& hostName) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
    slot = &Host(hostName).template AddComponent<T>();
  };
  add(c_.RenderParticlesEffect, "ParticlesCamera");
  add(c_.KarmaScript, "KarmaScript");
  add(c_.UpgradeClick, "UpgradeClick");
  add(c_.UpgradeCPS1, "UpgradeCPS1");
  add(c_.UpgradeCPS2, "UpgradeCPS2");
  add(c_.UpgradeCPS3, "UpgradeCPS3");
  add(c_.UpgradeCPS4, "UpgradeCPS4");
  add(c_.UpgradeCPS5, "UpgradeCPS5");
  add(c_.UpgradeCPS6, "UpgradeCPS6");
  add(c_.UpgradeCPS7, "UpgradeCPS7");
  add(c_.UpgradeCPS8, "UpgradeCPS8");
  add(c_.Button1, "Button1");
  add(c_.Button2, "Button2");
  add(c_.Button3, "Button3");
  add(c_.Button4, "Button4");
  add(c_.Button5, "Button5");
  add(c_.Button6, "Button6");
  add(c_.Button7, "Button7");
  add(c_.Button8, "Button8");
  add(c_.Button9, "Button9");
  add(c_.AnvilPointsScript, "AnvilPointsScript");
  // Slot 2's start writes the shared order labels; slot 1's, run after it,
  // empties them, so the details panel stays blank until an order is opened.
  add(c_.LevelSwordGenerator2, "LevelSwordGenerator2");
  add(c_.LevelSwordGenerator3, "LevelSwordGenerator3");
  add(c_.LevelsSwordGenerator, "LevelsSwordGenerator");
  add(c_.LevelsMenu, "LevelsMenu");
  add(c_.BuyAPScript, "BuyAPScript");
  add(c_.Ham1, "Ham1");
  add(c_.Ham2, "Ham2");
  add(c_.Ham3, "Ham3");
  add(c_.Ham4, "Ham4");
  add(c_.Ham5, "Ham5");
  add(c_.Ham6, "Ham6");
  add(c_.Ham7, "Ham7");
  add(c_.Ham8, "Ham8");
  add(c_.WAIST, "WAIST");
  add(c_.BASE, "BASE");
  add(c_.HORN, "HORN");
  add(c_.HEEL, "HEEL");
  add(c_.DnUpgGHam, "DnUpgGHam");
  add(c_.DonatScript, "DonatScript");
  add(c_.DnUpg1, "DnUpg1");
  add(c_.DnUpg2, "DnUpg2");
  add(c_.DnUpg3, "DnUpg3");
  add(c_.DnUpg4, "DnUpg4");
  add(c_.DnUpg5, "DnUpg5");
  add(c_.DnUpg6, "DnUpg6");
  add(c_.DnUpgKarma, "DnUpgKarma");
  add(c_.DnUpgTimeWarps, "DnUpgTimeWarps");
  add(c_.BadKarma, "BadKarma");
  add(c_.Achivements, "Achivements");
  add(c_.Passwords, "Passwords");
  add(c_.OfflineScript, "OfflineScript");
  add(c_.AdToBonus, "AdToBonus");
  add(c_.PuechaseDollares, "PuechaseDollares");
  add(c_.PurchuaseInGame, "PurchuaseInGame");
  add(c_.ShopMenu, "ShopMenu");
  add(c_.StandartShopMenu, "StandartShopMenu");
  add(c_.HamButtonScript, "HamButtonScript");
  add(c_.KarmaButtonScript, "KarmaButtonScript");
  add(c_.DonatButtonScript, "DonatButtonScript");
  add(c_.BoxOutColliderScript, "BoxOutColliderScript");
  add(c_.StartStopButtonUpAnim, "StartStopButtonUpAnim");
  add(c_.Tutorial, "Tutorial");
  add(c_.Helpers, "Helpers");
  add(c_.ClicksPerSecond, "Anvil");
  add(c_.ButtonClicker, "Anvil");
  add(c_.NastrokiaPers, "NastrokiaPers");
}

void Workshop::WireCore() {
  ButtonClicker& bc = *c_.ButtonClicker;
  bc.DonatScript = c_.DonatScript;
  bc.ShopMenu = &object("ShopMenu");
  bc.MainCamera = &object("MainCamera");
  bc.PlusButton = &object("ButtonClicker.PlusButton");
  bc.objAnim = &object("Smith");
  bc.LevelsSwordGenerator = c_.LevelsSwordGenerator;
  bc.KarmaScript = c_.KarmaScript;
  bc.OfflineScript = c_.OfflineScript;
  bc.ParticleSystem = &object("AnvilParticles");
  bc.MachineScore = object("ButtonClicker.MachineScore").label();
  bc.InShopTxt = object("ButtonClicker.InShopTxt").label();
  bc.SecondsToCPS = settings_.SecondsToCPS;
  bc.APScript = c_.AnvilPointsScript;

  c_.ClicksPerSecond->Seconds = settings_.RateWindowSeconds;
  c_.ClicksPerSecond->TextCPS = object("ClicksPerSecond.TextCPS").label();

  KarmaScript& ks = *c_.KarmaScript;
  ks.Canvas1 = &object("KarmaCanvas");
  ks.KarmaText = object("KarmaScript.KarmaText").label();
  ks.KarmaTextMarket = object("KarmaScript.KarmaTextMarket").label();

  RenderParticlesEffect& rpe = *c_.RenderParticlesEffect;
  rpe.targetImage = object("RenderParticlesEffect.targetImage").rawImage();

  scene_->Bind(object("ButtonClicker.PlusButton"), "ButtonClicker.GiveMEMONEY");
  // The mute button shows whether the sound is on.
  scene_->RegisterOperation("UI.ToggleSound", [&bc, music = object("MainCamera").audioSource(),
                                               caption = object("MuteButton.Caption").label(),
                                               face = object("MuteButton").image()] {
    bc.MuteMusic();
    const bool muted = music && music->mute;
    caption->text = muted ? "OFF" : "\u266A";
    face->color = muted ? build::palette::kMuted : build::palette::kButtonAlt;
  });
  scene_->Bind(object("MuteButton"), "UI.ToggleSound");
}

}  // namespace game
