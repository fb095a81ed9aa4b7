/*
 * Follows sword orders through a running scene: draw, open, accept, forge, hand in, and restore
 * after a restart. The helpers click the scene's buttons and run one frame after each click, so
 * the order of calls matters: an order is opened before it is accepted and finished before it is
 * handed in. The three slots share one details panel, one anvil counter and one rating, so work on
 * one slot also affects the others.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

// The first slot's name is also the prefix of the widgets that serve all three slots, so these
// names hold whichever order is open.
const std::string kSlot1 = "LevelsSwordGenerator";
const std::string kAccept = kSlot1 + ".AcceptButton";
const std::string kDone = kSlot1 + ".DoneButton";
const std::string kInProgress = kSlot1 + ".InProgressButton";

std::string OrderButton(int slot) {
  return kSlot1 + ".CurButton" + std::to_string(slot);
}

// A UI image takes precedence over a sprite renderer. Null means either that the object has
// neither or that no sprite is set, so an empty place is tested by comparing with null.
const engine::Sprite* Picture(const engine::GameObject& o) {
  if (o.image()) return o.image()->sprite;
  return o.spriteRenderer() ? o.spriteRenderer()->sprite : nullptr;
}

struct OrderSlotTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    // Past the start's setup step, which closes the orders canvas.
    Step(0.25f);
  }
  // Slots count from 1 here; n must be 1, 2 or 3, as it indexes the array unchecked.
  game::OrderSlot& slot(int n) {
    game::OrderSlot* slots[] = {c().LevelsSwordGenerator, c().LevelSwordGenerator2,
                                c().LevelSwordGenerator3};
    return *slots[n - 1];
  }
  float Height(int n) { return Obj(OrderButton(n)).WorldPosition().y; }
  // The slot whose button stands highest.
  int Top() {
    // The strict comparison leaves the lower number on a tie, unlike the menu's own rule, so the
    // answer agrees with the menu only while the heights differ.
    int top = 1;
    for (int n = 2; n <= 3; ++n) {
      if (Height(n) > Height(top)) top = n;
    }
    return top;
  }
  void OpenPanel() {
    Click("OrdersButton");
    Step();
  }
  void ClosePanel() {
    Click("CloseOrdersButton");
    Step();
  }
  void Open(int n) {
    Click(OrderButton(n));
    Step();
  }
  void Accept() {
    Click(kAccept);
    Step();
  }
  void HandIn() {
    Click(kDone);
    Step();
  }
  // Finishes the order in work without pressing the anvil.
  void Finish() {
    // Raises the progress to exactly what the accepted order requires, and the following frame
    // marks it done. TotalAnvilPoints is not set here.
    c().AnvilPointsScript->DeltaAnvilPoints = c().AnvilPointsScript->ReqAPToLevelUp;
    Step();
  }
};

TEST_F(OrderSlotTest, NewGameDrawsTheWoodenSwordInEverySlot) {
  Step();  // the drawn sword shows from the next frame on
  const char* names[] = {"LevelsSwordGenerator", "LevelSwordGenerator2", "LevelSwordGenerator3"};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(slot(n).isGenerated);
    EXPECT_EQ(slot(n).SwordArray, (std::vector<int>{0, 0, 0}));
    // The entries are the multipliers for rating, hilt, guard, blade and bad karma, in that order.
    EXPECT_EQ(slot(n).SwordSpec, (std::vector<double>{2, 1, 1, 1, 1}));
    const std::string owner = names[n - 1];
    const char* sheets[] = {"Sword1/4x/00_", "Sword2/4x/00_", "Sword3/4x/00_"};
    for (int p = 0; p < 3; ++p) {
      const engine::Sprite* s = Picture(Obj(owner + ".Sword" + std::to_string(p + 1) + "Sprite"));
      ASSERT_NE(s, nullptr);
      // rfind with position 0 can match only at the start, so this is a prefix test: the sheet is
      // fixed, the rest of the path is free.
      EXPECT_EQ(s->path.rfind(sheets[p], 0), 0u) << s->path;
    }
  }
  EXPECT_FALSE(Interactable(kAccept));
  EXPECT_EQ(Text("AnvilPointsScript.ReqAP"), "NO ORDERS");
  // Nothing is opened yet: the details panel is blank.
  for (const char* label : {".TotalMoney", ".APTxt", ".GoodSpec", ".BadSpec"}) {
    EXPECT_EQ(Text(kSlot1 + label), "") << label;
  }
}

TEST_F(OrderSlotTest, FullCycleFromOpeningToHandingIn) {
  auto& ap = *c().AnvilPointsScript;
  auto& money = c().ButtonClicker->TotalClicks;
  // At 50 AP a press the 150 AP order takes exactly three presses: two give 100 / 150, shown as
  // 66.67%, and the third completes it.
  ap.PlusAnvilPoints = 50;

  OpenPanel();
  EXPECT_TRUE(c().LevelsMenu->isOpen);
  Open(1);
  EXPECT_EQ(Text(kSlot1 + ".TotalMoney"), "10K");
  EXPECT_EQ(Text(kSlot1 + ".APTxt"), "150 AP");
  EXPECT_EQ(Picture(Obj(kSlot1 + ".NullSword2")), Picture(Obj(kSlot1 + ".Sword2Sprite")));
  ASSERT_TRUE(Interactable(kAccept));
  Accept();
  EXPECT_TRUE(slot(1).StartedWork);
  EXPECT_EQ(ap.ReqAPToLevelUp, 150);
  EXPECT_TRUE(Obj(kInProgress).activeSelf());
  EXPECT_FALSE(Obj(kDone).activeSelf());
  EXPECT_EQ(Picture(Obj(kSlot1 + ".AnvilSword3")), Picture(Obj(kSlot1 + ".Sword3Sprite")));
  EXPECT_NE(Picture(Obj(kSlot1 + ".AnvilSword3")), nullptr);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Interactable(OrderButton(n))) << n;

  // The panel keeps the anvil from taking presses.
  Press();
  Step();
  EXPECT_EQ(ap.DeltaAnvilPoints, 0);

  ClosePanel();
  Press();
  Step();
  Press();
  Step();
  EXPECT_EQ(Text("AnvilPointsScript.ReqAP"), "66.67%");
  EXPECT_FALSE(slot(1).isDone);
  Press();
  Step();
  EXPECT_TRUE(slot(1).isDone);
  EXPECT_TRUE(Obj(kDone).activeSelf());
  EXPECT_FALSE(Obj(kInProgress).activeSelf());

  const double before = money;
  OpenPanel();
  HandIn();
  EXPECT_EQ(money, before + 10000);
  EXPECT_EQ(c().LevelsSwordGenerator->PlayerRating, 1);
  EXPECT_EQ(Text("LevelsMenu.CurLevel"), "You're a Apprentice");
  EXPECT_FALSE(slot(1).StartedWork);
  EXPECT_EQ(ap.DeltaAnvilPoints, 0);
  EXPECT_EQ(ap.ReqAPToLevelUp, 0);
  EXPECT_EQ(ap.TotalAnvilPoints, 150);  // the AP earned forging stay
  EXPECT_EQ(Text("AnvilPointsScript.ReqAP"), "NO ORDERS");
  EXPECT_FALSE(Obj(kDone).activeSelf());
  EXPECT_EQ(Picture(Obj(kSlot1 + ".AnvilSword1")), nullptr);
  EXPECT_EQ(Text(kSlot1 + ".TotalMoney"), "");
  EXPECT_FALSE(Interactable(kAccept));
  // The exchange is priced for the new rating.
  EXPECT_EQ(c().BuyAPScript->ReqMoney1, 200000.f);
  EXPECT_EQ(c().BuyAPScript->IdleBuyTimer1, 900.f);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Interactable(OrderButton(n))) << n;
}

TEST_F(OrderSlotTest, EachAcceptShiftsTheListAndOnlyTheTopOrderCanBeAccepted) {
  OpenPanel();
  const float heights[] = {Height(1), Height(2), Height(3)};
  ASSERT_GT(heights[0], heights[1]);
  ASSERT_GT(heights[1], heights[2]);
  // Four rounds take the top through slots 1, 2, 3 and back to 1, which shows that the shift wraps
  // around.
  for (int round = 0; round < 4; ++round) {
    const int top = round % 3 + 1;
    SCOPED_TRACE(testing::Message() << "round " << round);
    ASSERT_EQ(Top(), top);
    for (int n = 1; n <= 3; ++n) {
      Open(n);
      EXPECT_EQ(Interactable(kAccept), n == top) << "slot " << n;
    }
    Open(top);
    Accept();
    ASSERT_TRUE(slot(top).StartedWork);
    // The accepted order goes to the bottom, the other two move up one place.
    EXPECT_EQ(Height(top), heights[2]);
    // With top = 3, the next slot is 3 % 3 + 1 = 1, now first, and the one after is 4 % 3 + 1 = 2,
    // now second.
    EXPECT_EQ(Height(top % 3 + 1), heights[0]);
    EXPECT_EQ(Height((top + 1) % 3 + 1), heights[1]);
    Finish();
    HandIn();
  }
  EXPECT_EQ(c().LevelsSwordGenerator->PlayerRating, 4);
}

TEST_F(OrderSlotTest, HandInReprisesOnlyAnIdleExchange) {
  for (bool running : {false, true}) {
    SCOPED_TRACE(running);
    auto& ex = *c().BuyAPScript;
    // Each pass starts from rating 0, so the hand-in leads to rating 1 both times and the price
    // for it, 200000, can be told from the preset 400000.
    c().LevelsSwordGenerator->PlayerRating = 0;
    ex.TimerSet = running;
    ex.ReqMoney1 = 400000.f;
    ex.IdleBuyTimer1 = 14400.f;
    OpenPanel();
    // Accepting in the first pass moved that order to the bottom, so the second pass works on
    // another slot.
    Open(Top());
    Accept();
    Finish();
    HandIn();
    EXPECT_EQ(ex.TimerSet, running);
    EXPECT_EQ(ex.ReqMoney1, running ? 400000.f : 200000.f);
    ex.TimerSet = false;
    ClosePanel();
  }
}

TEST_F(OrderSlotTest, AtRatingSevenTheEmptiedSlotKeepsItsOldSword) {
  auto& rating = c().LevelsSwordGenerator->PlayerRating;
  rating = 6;
  slot(1).SwordArray = {4, 4, 4};
  slot(1).SwordSpec = {896, 15625, 15625, 15625, 1};
  Step();
  OpenPanel();
  Open(1);
  Accept();
  Finish();
  HandIn();
  ASSERT_EQ(rating, 7);
  // Two seconds of frames give a new draw many chances, yet none passes at rating 7, so the slot
  // keeps its data with isGenerated false.
  Step(1.f / 60.f, 120);
  EXPECT_FALSE(slot(1).isGenerated);
  EXPECT_EQ(slot(1).SwordArray, (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(slot(1).SwordSpec, (std::vector<double>{896, 15625, 15625, 15625, 1}));
  // It can still be opened and is valued with its old multipliers at the new rating.
  Open(1);
  EXPECT_EQ(slot(1).MoneyToGet, 896.0 * 160 * 15625 * 15625 * 15625 - 2);
}

// An order in work when the game closed comes back one second after start.
struct OrderRestoreTest : WorkshopFixture {};

TEST_F(OrderRestoreTest, OrderInWorkIsRestoredOneSecondAfterStart) {
  for (bool done : {false, true}) {
    SCOPED_TRACE(done);
    // The saved state the start loads.
    prefs_.DeleteAll();
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"Started2", "True"},
                                                          {"isGenerated2", "True"},
                                                          {"isDone2", done ? "True" : "False"},
                                                          {"SwordArray21", "1"},
                                                          {"SwordArray22", "0"},
                                                          {"SwordArray23", "1"},
                                                          {"PlayerRating", "1"},
                                                          {"ReqAPLevelUp", "200"},
                                                          {"DeltaAP", done ? "200" : "80"}}) {
      prefs_.SetString(key, value);
    }
    // With false the scene is built but not started; Begin starts it, and the frames below count
    // from there.
    Build(1, false);
    auto& s2 = *c().LevelSwordGenerator2;
    scene().Begin();
    // Three frames reach 0.75 s, before the restore; two more reach 1.25 s, after it.
    Step(0.25f, 3);
    EXPECT_FALSE(Obj(kInProgress).activeSelf());
    Step(0.25f, 2);
    EXPECT_EQ(c().LevelsSwordGenerator->WhichBut, 2);
    EXPECT_EQ(s2.MoneyToGet, 25000);
    EXPECT_EQ(Text(kSlot1 + ".TotalMoney"), "25K");
    EXPECT_EQ(c().AnvilPointsScript->DeltaAnvilPoints, done ? 200 : 80);
    EXPECT_EQ(Obj(kInProgress).activeSelf(), !done);
    EXPECT_EQ(Obj(kDone).activeSelf(), done);
    // A done order only brings back its done button.
    EXPECT_EQ(Picture(Obj(kSlot1 + ".AnvilSword1")) != nullptr, !done);
  }
}

}  // namespace
