/*
 * Takes emerald pack purchases through a simulated store, from the request through the grant to
 * the closed transaction. The fixture builds the scene and runs one frame so that the store is
 * initialised; the tests then ask for a product by click or by index, step the frames that carry
 * the answer and the grant, and compare the emeralds, the log and mostly the ledger. Granted
 * transaction ids are saved, and a delivery that comes twice is told by its id. The last test
 * needs no scene and checks event subscriptions alone.
 */
#include <string>

#include "engine/DebugLog.h"
#include "support/WorkshopFixture.h"

namespace {

using Answer = platform::SimulatedStore::Answer;
using State = platform::PurchaseLedger::State;

class PurchaseTest : public testing_support::WorkshopFixture {
 protected:
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    c().Achivements->Achivement.fill(true);  // only the packs pay emeralds here
    Step();  // the store's initialised callback
  }
  double& emeralds() { return c().DonatScript->TotalEmeralds; }
  game::PuechaseDollares& shop() { return *c().PuechaseDollares; }
  // The request and the store's answer in one frame, the grant at the next one's start.
  void Buy(int index) {
    // The index counts from 0, so 1 asks for "emeralds_purchase2". The call's result is not
    // checked, which lets refused indexes take the same path.
    scene().Call("PuechaseDollares.BuyConsumable", index);
    Step(1.f / 60.f, 2);
  }
  bool Logged(const std::string& line) {
    // Only the end of an entry has to match, and the whole history is searched, so an equal line
    // logged earlier counts as well.
    for (const auto& l : engine::DebugLog::History())
      if (l.ends_with(": " + line)) return true;
    return false;
  }
  int LogLines() { return static_cast<int>(engine::DebugLog::History().size()); }
};

TEST_F(PurchaseTest, EachPackGrantsItsEmeraldsOnceSavedThenCompleted) {
  const struct {
    const char* product;
    double emeralds;
  } packs[] = {{"emeralds_purchase1", 10},
               {"emeralds_purchase2", 70},
               {"emeralds_purchase3", 170},
               {"emeralds_purchase4", 450}};
  // The balance carries over from pack to pack: 10, 80, 250, 700.
  double total = 0;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(packs[i].product);
    Click("EmeraldPacks.Pack" + std::to_string(i + 1) + ".Buy");  // the panel is closed
    Step();
    EXPECT_EQ(emeralds(), total);
    scene().Call("EmeraldPanel.Open");
    Click("EmeraldPacks.Pack" + std::to_string(i + 1) + ".Buy");
    // One frame more than in Buy, as the request starts from a click here and not from a direct
    // call.
    Step(1.f / 60.f, 3);
    total += packs[i].emeralds;
    EXPECT_EQ(emeralds(), total);
    EXPECT_TRUE(
        Logged(std::string("Purchasing product asychronously: '") + packs[i].product + "'"));
    EXPECT_TRUE(Logged(std::string(packs[i].product) + " Buyed!"));
    scene().Call("UI.CloseTopPanel");
    // The next round begins with a click that has to find the panel closed.
    Step(0.5f, 2);  // past the panel's closing slide
  }
  // Saved, with the paid transactions, and every transaction closed.
  EXPECT_EQ(prefs_.GetString("PurchasesGranted", ""), "tx-000001\ntx-000002\ntx-000003\ntx-000004");
  EXPECT_TRUE(ledger_.Pending().empty());
  EXPECT_EQ(ledger_.Find("tx-000004")->state, State::Completed);
}

TEST_F(PurchaseTest, RequestsTheStoreTurnsDownPayNothing) {
  const struct {
    const char* name;
    Answer answer;
    const char* line;
  } cases[] = {
      {"cancelled", Answer::Cancel,
       "OnPurchaseFailed: FAIL. Product: 'sim.emeralds_purchase2', PurchaseFailureReason: "
       "UserCancelled"},
      {"declined", Answer::Fail,
       "OnPurchaseFailed: FAIL. Product: 'sim.emeralds_purchase2', PurchaseFailureReason: "
       "PaymentDeclined"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    store_.SetNextAnswer(k.answer);
    Buy(1);
    EXPECT_TRUE(Logged(k.line));
    EXPECT_EQ(emeralds(), 0);
  }
  // A request turned down must leave no transaction behind for a later start to deliver.
  EXPECT_TRUE(ledger_.Pending().empty());
}

TEST_F(PurchaseTest, BeforeTheStoreStartsNothingHappensOrIsLogged) {
  Build(1, false);
  host_->Begin();  // the initialised callback waits for the first frame
  const int lines = LogLines();
  scene().Call("PuechaseDollares.BuyConsumable", 2);
  // Compared before the first frame, which logs lines of its own.
  EXPECT_EQ(LogLines(), lines);
  Step();
  EXPECT_TRUE(Logged("OnInitialized: PASS"));
  // A request wrongly kept from before the start would have its grant by now.
  Step();
  EXPECT_EQ(emeralds(), 0);
}

TEST_F(PurchaseTest, TwoRequestsInARowPayEachItsOwnPack) {
  scene().Call("PuechaseDollares.BuyConsumable", 0);
  scene().Call("PuechaseDollares.BuyConsumable", 3);
  // Both requests are out before a frame runs, so a shop that remembered only the latest product
  // would miss the sum of 460.
  Step(1.f / 60.f, 2);
  EXPECT_EQ(emeralds(), 10 + 450);
  EXPECT_TRUE(Logged("emeralds_purchase1 Buyed!"));
  EXPECT_TRUE(Logged("emeralds_purchase4 Buyed!"));
}

TEST_F(PurchaseTest, UnknownProductsAndIndexesOutsideTheListAreRefused) {
  Build(1, false);
  shop().C_PRODUCTS.push_back("emeralds_purchase9");  // not sold by the store
  host_->Begin();
  Step();
  // Index 4 lies inside the lengthened list, so it passes the range check and fails on the product
  // itself.
  Buy(4);
  EXPECT_TRUE(Logged(
      "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
      "purchase"));
  EXPECT_TRUE(
      Logged("OnPurchaseFailed: FAIL. Product: 'sim.emeralds_purchase9', PurchaseFailureReason: "
             "ProductUnavailable"));
  // The nearest values on either side of the valid 0 to 4.
  for (int index : {-1, 5}) {
    SCOPED_TRACE(index);
    Buy(index);
    EXPECT_TRUE(Logged("BuyProductID: index " + std::to_string(index) +
                       " is outside C_PRODUCTS (5 products)"));
  }
  EXPECT_EQ(emeralds(), 0);
  // A delivery of a product in neither list is closed without reward.
  shop().ProcessPurchase({{"gold_bars", "sim.gold_bars"}, "tx-900"});
  Step();
  EXPECT_TRUE(Logged("ProcessPurchase: FAIL. Unrecognized product: 'gold_bars'"));
  EXPECT_EQ(emeralds(), 0);
}

TEST_F(PurchaseTest, ACrashBetweenGrantAndCompletionPaysExactlyOnce) {
  bool crashed = false;
  store_.CrashBeforeNextCompletion([&] { crashed = true; });
  Buy(2);
  ASSERT_TRUE(crashed);
  EXPECT_EQ(emeralds(), 170);
  ASSERT_EQ(ledger_.Pending().size(), 1u);
  // Copied now, since the pending list is empty after the re-delivery and the id is needed twice
  // more.
  const std::string tx = ledger_.Pending().front().id;

  Build();  // no save: the process died; the grant was already committed
  EXPECT_EQ(emeralds(), 170);
  Step(1.f / 60.f, 2);  // re-delivered at start, completed without paying
  EXPECT_EQ(emeralds(), 170);
  EXPECT_TRUE(Logged("ProcessPurchase: '" + tx + "' was granted before"));
  EXPECT_TRUE(ledger_.Pending().empty());

  // A store that hands over a completed transaction again does not pay either.
  shop().ProcessPurchase({{"emeralds_purchase3", "sim.emeralds_purchase3"}, tx});
  Step();
  EXPECT_EQ(emeralds(), 170);
}

TEST(StaticEventTest, SubscribersComeAndGoByToken) {
  engine::StaticEvent<int> event;
  int a = 0, b = 0;
  const auto ta = event.Subscribe([&](int x) { a += x; });
  // The token is dropped here, yet the subscription lasts: b gets 2 and 3, while a stops at 2.
  event.Subscribe([&](int x) { b += x; });
  event.Raise(2);
  event.Unsubscribe(ta);
  event.Raise(3);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 5);
}

}  // namespace
