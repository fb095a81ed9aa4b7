#pragma once

#include <vector>

#include "game/core/GameComponent.h"

namespace game {

class AnvilPointsScript;
class BadKarma;
class ButtonClicker;
class BuyAPScript;
class LevelsMenu;
class LevelsSwordGenerator;
class LevelSwordGenerator2;
class LevelSwordGenerator3;

// What tells the three order slots apart. Everything else is shared.
struct OrderSlotConfig {
  int number = 1;  // the slot's place in WhichBut, 1..3
  // Big-number slots of the money and AP labels written when the order opens.
  int moneyTextSlot = 40;
  int apTextSlot = 42;
  // AP of work scale with (r + 1); otherwise with r, plus 1.
  bool apTimesNextRating = true;
  // The start steps this slot runs, in this order.
  struct StartSteps {
    bool writeOrderLabels = false;
    bool loadSwordSheets = false;
    bool clearButtonSword = false;
    bool clearShownSwords = false;
    bool clearDetailLabels = false;
    bool lockAcceptButton = false;
    bool recordButtonPositions = false;
    bool resumeAfterOffline = false;
  } start;
};

// One order slot: draws a sword from the rating, shows it on its order
// button, opens it in the details panel, is accepted, forged and handed in.
// The details panel, the anvil sword and the order buttons are one set of
// objects shared by the three slots. Slot 1 owns the rating and the order
// opened last; the others read them there.
class OrderSlot : public engine::Component {
 public:
  explicit OrderSlot(OrderSlotConfig config) : config_(config) {}

  game::BuyAPScript* BuyAPScript = nullptr;
  game::LevelsMenu* LevelsMenu = nullptr;  // wired; the slot's logic does not use it
  game::AnvilPointsScript* AnvilPointsScript = nullptr;
  game::ButtonClicker* ButtonClicker = nullptr;
  game::BadKarma* BadKarma = nullptr;
  // The three slots (slot 1 points at itself here).
  game::LevelsSwordGenerator* LevelsSwordGenerator = nullptr;
  game::LevelSwordGenerator2* LevelSwordGenerator2 = nullptr;
  game::LevelSwordGenerator3* LevelSwordGenerator3 = nullptr;

  std::vector<int> SwordArray{0, 0, 0};  // hilt, guard, blade
  // Hilt, guard and blade sheets, loaded at start.
  std::vector<const engine::Sprite*> Sword1, Sword2, Sword3;
  engine::GameObject* CurButton1 = nullptr;
  engine::GameObject* CurButton2 = nullptr;
  engine::GameObject* CurButton3 = nullptr;
  // The sword on this slot's order button (images).
  engine::GameObject* Sword1Sprite = nullptr;
  engine::GameObject* Sword2Sprite = nullptr;
  engine::GameObject* Sword3Sprite = nullptr;
  // The sword of the opened order in the details panel.
  engine::GameObject* NullSword1 = nullptr;
  engine::GameObject* NullSword2 = nullptr;
  engine::GameObject* NullSword3 = nullptr;
  // The sword lying on the anvil while it is forged.
  engine::GameObject* AnvilSword1 = nullptr;
  engine::GameObject* AnvilSword2 = nullptr;
  engine::GameObject* AnvilSword3 = nullptr;
  engine::GameObject* AcceptButton = nullptr;
  engine::GameObject* InProgressButton = nullptr;
  engine::GameObject* DoneButton = nullptr;
  engine::Label* GoodSpec = nullptr;
  engine::Label* BadSpec = nullptr;
  engine::Label* TotalMoney = nullptr;
  engine::Label* APTxt = nullptr;

  bool isGenerated = false;
  bool isFirst = false;  // this slot's order button stands highest (set by LevelsMenu)
  bool isDone = false;
  bool StartedWork = false;
  int i_test = 0;  // passes of the label refresh in PressOnOrder
  double BadKarmaBonus = 0;
  double MoneyToGet = 0;
  double APToGet = 0;
  std::vector<double> SwordSpec{1, 1, 1, 1, 0};
  // Where the order buttons stood before the list moved.
  engine::Vec3 But1Pos, But2Pos, But3Pos;

  void Start() override;
  void Update(float dt) override;

  // Returns SwordArray, unchanged when the draw is not accepted.
  const std::vector<int>& SwordToCraft();
  void PressOnOrder();
  void StartWork();
  void Mathing();
  void OutOfOffline();

  // The slot's accepted flag (Accepted, Accepted2 or Accepted3).
  virtual bool& AcceptedFlag() = 0;

  static constexpr const char* kHiltSheet = "Sprites/Sword1/4x";
  static constexpr const char* kGuardSheet = "Sprites/Sword2/4x";
  static constexpr const char* kBladeSheet = "Sprites/Sword3/4x";

 protected:
  void RegisterOperations() override;
  int& PlayerRating();
  int& WhichBut();
  OrderSlot* Slot(int number) const;
  engine::GameObject* OwnButton() const;
  void ShowOnOrderButton();
  void RecordButtonPositions();
  // Empties the details panel's and the anvil's sword, and the four labels.
  void ClearShownSwords();
  void ClearDetailLabels();

 private:
  OrderSlotConfig config_;
};

}  // namespace game
