#pragma once

#include <memory>
#include <string>

#include "game/core/ArrayToText.h"
#include "game/core/GameComponent.h"

namespace game {

// Karma, the second currency: rolls for karma on every anvil press, shows a
// floating "+N Karma" text that rises and fades, and keeps the two karma
// labels current.
class KarmaScript : public engine::Component {
  TF_COMPONENT(KarmaScript)
 public:
  engine::GameObject* Canvas1 = nullptr;  // the floating texts are created on it
  std::string Sec = "DejaVuSans-Bold";    // font of the floating texts
  double TotalKarma = 0;
  double PlusKarma = 0;       // chance in percent that a press wins
  float UpgradedKarma = 1.f;  // karma per winning press (single precision)
  float SecondsToKarma = 0.f;
  engine::Label* KarmaText = nullptr;
  engine::Label* KarmaTextMarket = nullptr;
  std::weak_ptr<engine::GameObject> _TextObj;     // the floating text created last
  std::weak_ptr<engine::GameObject> Placeholder;  // the one being animated

  void Update(float dt) override;

  void TotalKarmaPlus();
  void SetTextUnVis(const std::weak_ptr<engine::GameObject>& _TextObj1);
  void destObj(std::weak_ptr<engine::GameObject> RotObj);

  static constexpr engine::Color kFloatingTextColor{0.972549f, 0.57254905f, 0.85882354f, 1.f};
  static constexpr float kFloatingTextSize = 35.f;

 private:
  SlotLabel karmaTextMarket_;
  SlotLabel karmaText_;
};

}  // namespace game
