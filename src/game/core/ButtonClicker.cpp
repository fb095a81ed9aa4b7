#include "game/core/ButtonClicker.h"

#include <string>

#include "game/core/Amounts.h"
#include "game/core/ArrayToText.h"
#include "game/core/ClicksPerSecond.h"
#include "game/core/Destroy.h"
#include "game/core/KarmaScript.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/orders/LevelsSwordGenerator.h"
#include "game/persistence/OfflineScript.h"
#include "game/premium/DonatScript.h"
#include "game/premium/EmeraldOffer.h"

namespace game {

void ButtonClicker::RegisterOperations() {
  Operation("StartAnvilParticle", [this] { StartAnvilParticle(); });
  Operation("GiveMEMONEY", [this] { GiveMEMONEY(); });
  Operation("MuteMusic", [this] { MuteMusic(); });
}

void ButtonClicker::Awake() {
  CPS1 = gameObject().GetComponent<ClicksPerSecond>();
  Animator = objAnim ? objAnim->animator() : nullptr;
  // The frame's step sets it; a click queued before the first frame finds it off.
  if (PlusButton) PlusButton->AddButton().interactable = false;
  if (Animator) {
    cpsParameter_ = &Animator->Float("CPS");
    cpsMultiParameter_ = &Animator->Float("CPSMulti");
  }
}

void ButtonClicker::Start() {
  OfflineScript->Load();
}

void ButtonClicker::OnPress() {
  amounts::Add(APScript->DeltaAnvilPoints, APScript->PlusAnvilPoints);
  amounts::Add(APScript->TotalAnvilPoints, APScript->PlusAnvilPoints);
  amounts::Add(TotalClicks, PlusTotalClicks * BadMoney);
  TotalHumanClicks += 1;
  KarmaScript->TotalKarmaPlus();
  if (CPS1->CPSBool) FloatTotalClicks += 1;
}

void ButtonClicker::Update(float dt) {
  if (PlusButton) {
    if (LevelsSwordGenerator->PlayerRating < 8) {
      PlusButton->SetActive(true);
      PlusButton->AddButton().interactable = DonatScript->TotalEmeralds >= 1;
      ShowEmeraldOffer(LevelsSwordGenerator->PlayerRating);
    } else {
      PlusButton->SetActive(false);
    }
  }

  CPS = CPS1->CPS;
  if (cpsParameter_) {
    *cpsParameter_ = CPS;
    *cpsMultiParameter_ = CPS / 10.f + 1.f;
  }

  if (MachineScore) MachineScore->text = ArrayToText::TextInArrays(TotalClicks, 77);
  if (InShopTxt) InShopTxt->text = ArrayToText::TextInArrays(TotalClicks, 100);

  if (!CPS1->CPSBool) FloatTotalClicks = 0;

  // The paying frame adds no time of its own and the overshoot is dropped.
  if (Counter < SecondsToCPS) {
    Counter += dt;
  } else {
    amounts::Add(TotalClicks, UpgradedCPS);
    Counter = 0;
  }
}

void ButtonClicker::StartAnvilParticle() {
  // The threshold is the single-precision 0.1 widened: a plain 0.1 is below it.
  if (APScript->PlusAnvilPoints < static_cast<double>(0.1f) || !ParticleSystem) return;
  engine::GameObject& copy =
      scene().Instantiate(*ParticleSystem, ParticleSystem->name() + "(Clone)");
  copy.SetActive(true);
  if (auto* ps = copy.particleSystem()) {
    ps->playing = true;
    ps->age = 0.f;
    sparkSeed_ = sparkSeed_ * 1664525u + 1013904223u;
    ps->seed = sparkSeed_;
  }
  copy.AddComponent<Destroy>().time = copy.particleSystem() ? copy.particleSystem()->lifetime : 1.f;
}

void ButtonClicker::GiveMEMONEY() {
  // Checked here, not only by the button: two clicks in one frame must not
  // take the wallet below zero.
  if (!Spend(DonatScript->TotalEmeralds, 1)) return;
  TotalClicks += static_cast<double>(MoneyForAnEmerald(LevelsSwordGenerator->PlayerRating));
}

float ButtonClicker::MoneyForAnEmerald(int rating) {
  // In single precision, as the amount is added.
  const float r = static_cast<float>(rating + 1);
  return r * 1000.f * r;
}

void ButtonClicker::ShowEmeraldOffer(int rating) {
  if (rating == offerShown_) return;
  for (engine::GameObject* child : PlusButton->children()) {
    if (!child->label()) continue;
    // Whole thousands below rating 8: 1K to 64K.
    const int thousands = static_cast<int>(MoneyForAnEmerald(rating) / 1000.f);
    child->label()->text = "1 Emerald: +$" + std::to_string(thousands) + "K";
    offerShown_ = rating;
    return;
  }
}

void ButtonClicker::MuteMusic() {
  if (MainCamera && MainCamera->audioSource()) {
    MainCamera->audioSource()->mute = !MainCamera->audioSource()->mute;
  }
  if (ShopMenu && ShopMenu->audioSource()) {
    ShopMenu->audioSource()->mute = !ShopMenu->audioSource()->mute;
  }
}

}  // namespace game
