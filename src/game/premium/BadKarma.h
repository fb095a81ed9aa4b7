#pragma once

#include "game/core/ArrayToText.h"
#include "game/core/GameComponent.h"

namespace game {

class ButtonClicker;
class KarmaScript;

// The bad-karma sacrifice: the player picks an amount of karma with four
// buttons and sacrifices it; the karma joins the lifetime bad karma and raises
// the money per press, by less each time as the total grows.
class BadKarma : public engine::Component {
  TF_COMPONENT(BadKarma)
 public:
  game::KarmaScript* KarmaScript = nullptr;
  game::ButtonClicker* ButtonClicker = nullptr;
  engine::Button* ButSacrifice = nullptr;
  engine::Label* BadMoneyTxt = nullptr;
  engine::Label* BKText = nullptr;
  engine::Label* TBadKarma = nullptr;
  double TotalBadKarma = 0;   // every karma ever sacrificed
  double TheoryBadKarma = 0;  // the amount chosen; not saved

  void Start() override;
  void Update(float dt) override;

  void HalfButton();
  void AllButton();
  void UpButton();
  void DownButton();
  void Sacrifice();
  void ShowSmth();

 protected:
  void RegisterOperations() override;

 private:
  bool CanSacrifice() const;
  SlotLabel bkText_, theoryText_, badMoneyText_;
};

}  // namespace game
