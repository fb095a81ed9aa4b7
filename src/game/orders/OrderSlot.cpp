/*
 * Takes one order from a random draw to its payout. Update draws while isGenerated is false and
 * shows the sword once a draw passes; PressOnOrder prices it and fills the shared panel. The
 * accepted flag makes Update reorder the buttons and call StartWork; Mathing pays and clears
 * isGenerated, so the next Update draws again. MoneyToGet and APToGet are computed in
 * PressOnOrder, which therefore has to run before StartWork and Mathing read them. The order
 * buttons are re-enabled only while none of the three slots has StartedWork set.
 */
#include "game/orders/OrderSlot.h"

#include <fmt/format.h>

#include "game/core/Amounts.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/orders/BuyAPScript.h"
#include "game/orders/LevelsSwordGenerator.h"
#include "game/orders/SwordForge.h"
#include "game/premium/BadKarma.h"
#include "game/ui/WidgetText.h"

namespace game {
namespace {

// The image wins when an object has both an image and a sprite renderer, whereas SetPicture writes
// to both.
const engine::Sprite* PictureOf(const engine::GameObject* obj) {
  if (!obj) return nullptr;
  if (obj->image()) return obj->image()->sprite;
  if (obj->spriteRenderer()) return obj->spriteRenderer()->sprite;
  return nullptr;
}

// An image without a sprite would be drawn as a plain panel, so an emptied
// sword image is made transparent.
void SetPicture(engine::GameObject* obj, const engine::Sprite* sprite) {
  if (!obj) return;
  if (engine::Image* image = obj->image()) {
    image->sprite = sprite;
    image->color.a = sprite ? 1.f : 0.f;
  }
  if (engine::SpriteRenderer* renderer = obj->spriteRenderer()) renderer->sprite = sprite;
}

// `which` picks the part (0 hilt, 1 guard, 2 blade) and parts[which] its index in that part's
// sheet: parts {2, 0, 1} with which 0 gives sheet[2]. A short list, a negative index or an empty
// sheet gives null, which blanks the picture.
const engine::Sprite* SheetPicture(const std::vector<const engine::Sprite*>& sheet,
                                   const std::vector<int>& parts, std::size_t which) {
  if (which >= parts.size()) return nullptr;
  const int index = parts[which];
  if (index < 0 || index >= static_cast<int>(sheet.size())) return nullptr;
  return sheet[index];
}

// `slot` is a big-number text slot, not one of the three order slots.
std::string Big(double value, int slot) {
  return ArrayToText::TextInArrays(value, slot);
}

}  // namespace

void OrderSlot::RegisterOperations() {
  Operation("PressOnOrder", [this] { PressOnOrder(); });
  Operation("StartWork", [this] { StartWork(); });
  Operation("Mathing", [this] { Mathing(); });
  Operation("OutOfOffline", [this] { OutOfOffline(); });
  Operation("SwordToCraft", [this] { SwordToCraft(); });
}

// Returns a reference to slot 1's field, so the increment in Mathing raises the rating for all
// three slots. LevelsSwordGenerator must be wired before any call.
int& OrderSlot::PlayerRating() {
  return LevelsSwordGenerator->PlayerRating;
}

int& OrderSlot::WhichBut() {
  return LevelsSwordGenerator->WhichBut;
}

OrderSlot* OrderSlot::Slot(int number) const {
  switch (number) {
    case 1:
      return LevelsSwordGenerator;
    case 2:
      return LevelSwordGenerator2;
    case 3:
      return LevelSwordGenerator3;
    default:
      return nullptr;
  }
}

// config_.number has to lie in 1..3, as it indexes the array directly: number 2 gives CurButton2.
engine::GameObject* OrderSlot::OwnButton() const {
  engine::GameObject* buttons[] = {CurButton1, CurButton2, CurButton3};
  return buttons[config_.number - 1];
}

void OrderSlot::RecordButtonPositions() {
  if (CurButton1) But1Pos = CurButton1->WorldPosition();
  if (CurButton2) But2Pos = CurButton2->WorldPosition();
  if (CurButton3) But3Pos = CurButton3->WorldPosition();
}

void OrderSlot::ClearShownSwords() {
  for (engine::GameObject* o :
       {NullSword1, NullSword2, NullSword3, AnvilSword1, AnvilSword2, AnvilSword3}) {
    SetPicture(o, nullptr);
  }
}

void OrderSlot::ClearDetailLabels() {
  for (engine::Label* l : {GoodSpec, BadSpec, TotalMoney, APTxt}) SetText(l, "");
}

void OrderSlot::Start() {
  // ClearDetailLabels below empties these same two labels, so a slot with both flags set ends with
  // them blank.
  if (config_.start.writeOrderLabels) {
    SetText(TotalMoney, Big(MoneyToGet, config_.moneyTextSlot));
    SetText(APTxt, fmt::format("{0} AP", Big(APToGet, config_.apTextSlot)));
  }
  if (config_.start.loadSwordSheets) {
    if (engine::Resources* res = scene().services().resources) {
      Sword1 = res->LoadAll(kHiltSheet);
      Sword2 = res->LoadAll(kGuardSheet);
      Sword3 = res->LoadAll(kBladeSheet);
    }
  }
  if (config_.start.clearButtonSword) {
    SetPicture(Sword1Sprite, nullptr);
    SetPicture(Sword2Sprite, nullptr);
    SetPicture(Sword3Sprite, nullptr);
  }
  if (config_.start.clearShownSwords) ClearShownSwords();
  if (config_.start.clearDetailLabels) ClearDetailLabels();
  if (config_.start.lockAcceptButton) SetInteractable(AcceptButton, false);
  if (config_.start.recordButtonPositions) RecordButtonPositions();
  if (config_.start.resumeAfterOffline) Invoke("OutOfOffline", 1.f);
}

void OrderSlot::ShowOnOrderButton() {
  SetPicture(Sword1Sprite, SheetPicture(Sword1, SwordArray, 0));
  SetPicture(Sword2Sprite, SheetPicture(Sword2, SwordArray, 1));
  SetPicture(Sword3Sprite, SheetPicture(Sword3, SwordArray, 2));
}

void OrderSlot::Update(float /*dt*/) {
  if (BadKarma) BadKarmaBonus = BadKarma->TotalBadKarma;

  if (isGenerated) {
    ShowOnOrderButton();
  } else {
    // One draw per frame: a refused one leaves isGenerated false, and the next Update tries again.
    SwordToCraft();
  }

  // All three positions are stored before any button moves. Read live, button 2 would follow
  // button 1 to the third place instead of taking the first.
  if (AcceptedFlag()) {
    // The top order goes to the bottom and the other two move up.
    RecordButtonPositions();
    if (CurButton1) CurButton1->SetWorldPosition(But3Pos);
    if (CurButton2) CurButton2->SetWorldPosition(But1Pos);
    if (CurButton3) CurButton3->SetWorldPosition(But2Pos);
    StartWork();
    return;
  }

  const bool anyInWork = LevelsSwordGenerator->StartedWork || LevelSwordGenerator2->StartedWork ||
                         LevelSwordGenerator3->StartedWork;
  if (!anyInWork) SetInteractable(OwnButton(), true);
}

const std::vector<int>& OrderSlot::SwordToCraft() {
  const int r = PlayerRating();
  const auto parts = sword::DrawParts(scene().random(), r);
  if (sword::Accepts(parts, r)) {
    SwordSpec = sword::SwordSpecs(r, parts[0], parts[1], parts[2], BadKarmaBonus);
    isGenerated = true;
    SwordArray.assign(parts.begin(), parts.end());
  }
  return SwordArray;
}

void OrderSlot::PressOnOrder() {
  // Any order can be opened, but only the one standing highest can be accepted.
  SetInteractable(AcceptButton, isFirst);
  WhichBut() = config_.number;
  SetPicture(NullSword1, PictureOf(Sword1Sprite));
  SetPicture(NullSword2, PictureOf(Sword2Sprite));
  SetPicture(NullSword3, PictureOf(Sword3Sprite));

  const sword::OrderValue value =
      sword::ValueOf(PlayerRating(), SwordSpec, config_.apTimesNextRating);
  MoneyToGet = value.MoneyToGet;
  APToGet = value.APToGet;

  // Each pass moves the big-number slots' unit memory; the last pass stays.
  for (i_test = 0; i_test < 20; ++i_test) {
    SetText(TotalMoney, Big(MoneyToGet, config_.moneyTextSlot));
    SetText(APTxt, fmt::format("{0} AP", Big(APToGet, config_.apTextSlot)));
    SetText(BadSpec, fmt::format("- {0}x from Bad Karma", Big(sword::SpecAt(SwordSpec, 4), 62)));
    // SwordSpec runs rating, hilt, guard, blade, bad karma, the order in which SwordSpecs builds
    // it.
    SetText(
        GoodSpec,
        fmt::format("+ {0}x from rating \n+ {1}x from Hilt \n+ {2}x from Guard \n+ {3}x from "
                    "Blade",
                    Big(sword::SpecAt(SwordSpec, 0), 50), Big(sword::SpecAt(SwordSpec, 1), 51),
                    Big(sword::SpecAt(SwordSpec, 2), 52), Big(sword::SpecAt(SwordSpec, 3), 53)));
  }
}

// An order that is already done only swaps the two buttons. Otherwise the AP needed and the
// anvil's pictures are copied from this slot, so APToGet and the order button's sprites must be
// current.
void OrderSlot::StartWork() {
  if (isDone) {
    SetShown(InProgressButton, false);
    SetShown(DoneButton, true);
  } else {
    SetShown(DoneButton, false);
    StartedWork = true;
    AnvilPointsScript->ReqAPToLevelUp = APToGet;
    SetShown(InProgressButton, true);
    for (engine::GameObject* b : {CurButton1, CurButton2, CurButton3}) SetInteractable(b, false);
    SetPicture(AnvilSword1, PictureOf(Sword1Sprite));
    SetPicture(AnvilSword2, PictureOf(Sword2Sprite));
    SetPicture(AnvilSword3, PictureOf(Sword3Sprite));
  }
  // Cleared on both paths, or the next Update would move the buttons and start the work again.
  AcceptedFlag() = false;
}

void OrderSlot::Mathing() {
  amounts::Add(ButtonClicker->TotalClicks, MoneyToGet);
  PlayerRating() += 1;
  if (!BuyAPScript->TimerSet) BuyAPScript->SetToZero();
  isGenerated = false;
  isDone = false;
}

// Restores a forging in progress. The button's pictures come first because the next two calls copy
// them, and PressOnOrder comes before StartWork because it computes the APToGet that StartWork
// hands on.
void OrderSlot::OutOfOffline() {
  if (!StartedWork) return;
  ShowOnOrderButton();
  PressOnOrder();
  StartWork();
}

}  // namespace game
