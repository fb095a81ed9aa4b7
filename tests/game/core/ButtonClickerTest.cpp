/*
 * Plays the main workshop scene through presses, clicks and timed steps and checks the money,
 * anvil points, captions and sounds that result. Each test starts from a freshly built scene,
 * often sets counters directly on the components, then steps so that the frame reacts to them.
 * Presses and clicks are handled by the next Step, while operations invoked by name take effect at
 * once. Frame lengths matter: income and the tapping rate are both gathered over several frames,
 * so their tests count frames exactly.
 */
#include <gtest/gtest.h>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct ButtonClickerTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
  }
  // Looked up on each call, so it stays right after a test builds the scene a second time.
  game::ButtonClicker& bc() { return *c().ButtonClicker; }
};

TEST_F(ButtonClickerTest, FreshSceneHoldsTheInitialCounters) {
  EXPECT_EQ(bc().TotalClicks, 0);
  EXPECT_EQ(bc().PlusTotalClicks, 1);
  EXPECT_EQ(bc().BadMoney, 1);
  EXPECT_EQ(bc().UpgradedCPS, 0);
  EXPECT_EQ(c().KarmaScript->UpgradedKarma, 1.f);
  EXPECT_EQ(c().Button8->SaleOnEverything, 1.f);
  EXPECT_EQ(c().LevelsSwordGenerator->PlayerRating, 0);
  EXPECT_EQ(c().AnvilPointsScript->TotalAnvilPoints, 0);
  EXPECT_EQ(c().DonatScript->TotalEmeralds, 0);

  // Before any start step, every other shared counter is 0 or false and every
  // ladder waits at its first level.
  Build(1, /*begin=*/false);
  // The values are copied while this table is being filled, so the rebuild above has to come
  // first. Flags and whole numbers are cast to double to fit one column.
  const struct {
    const char* name;
    double value, expected;
  } counters[] = {
      {"TotalClicks", c().ButtonClicker->TotalClicks, 0},
      {"TotalHumanClicks", c().ButtonClicker->TotalHumanClicks, 0},
      {"UpgradedCPS", c().ButtonClicker->UpgradedCPS, 0},
      {"TotalKarma", c().KarmaScript->TotalKarma, 0},
      {"PlusKarma", c().KarmaScript->PlusKarma, 0},
      {"UpgradedKarma", c().KarmaScript->UpgradedKarma, 1},
      {"SecondsToKarma", c().KarmaScript->SecondsToKarma, 0},
      {"PlusAnvilPoints", c().AnvilPointsScript->PlusAnvilPoints, 0},
      {"DeltaAnvilPoints", c().AnvilPointsScript->DeltaAnvilPoints, 0},
      {"ReqAPToLevelUp", c().AnvilPointsScript->ReqAPToLevelUp, 0},
      {"TotalBadKarma", c().BadKarma->TotalBadKarma, 0},
      {"SaleOnEverything", c().Button8->SaleOnEverything, 1},
      {"TimerSet", static_cast<double>(c().BuyAPScript->TimerSet), 0},
      {"UpgradeClick", static_cast<double>(c().UpgradeClick->PlaceUpgrade), 1},
      {"UpgradeCPS8", static_cast<double>(c().UpgradeCPS8->PlaceUpgrade1), 1},
      {"Button9", static_cast<double>(c().Button9->PlaceUpgrade1), 1},
      {"Button5", static_cast<double>(c().Button5->PlaceUpgrade1), 1},
      {"TempTime", c().Button5->TempTime, 60},
      {"Button8", static_cast<double>(c().Button8->PlaceUpgrade1), 1},
      {"PlusTotalClicks", c().ButtonClicker->PlusTotalClicks, 1},
      {"BadMoney", c().ButtonClicker->BadMoney, 1},
      {"Counter", c().ButtonClicker->Counter, 0},
      {"FloatTotalClicks", c().ButtonClicker->FloatTotalClicks, 0},
      {"ButtonClicker.CPS", c().ButtonClicker->CPS, 0},
      {"ClicksPerSecond.CPS", c().ClicksPerSecond->CPS, 0},
      {"CPSBool", static_cast<double>(c().ClicksPerSecond->CPSBool), 0},
      {"TotalAnvilPoints", c().AnvilPointsScript->TotalAnvilPoints, 0},
      {"TotalEmeralds", c().DonatScript->TotalEmeralds, 0},
      {"PlayerRating", static_cast<double>(c().LevelsSwordGenerator->PlayerRating), 0},
      {"isSet", static_cast<double>(c().AdToBonus->isSet), 0},
      {"TimeAll", c().AdToBonus->TimeAll, 0},
      {"Ham1.SpriteRenderInt", static_cast<double>(c().Ham1->SpriteRenderInt), 0},
      {"WAIST", static_cast<double>(c().WAIST->SpriteRenderInt), 0},
      {"BASE", static_cast<double>(c().BASE->SpriteRenderInt), 0},
      {"HORN", static_cast<double>(c().HORN->SpriteRenderInt), 0},
      {"HEEL", static_cast<double>(c().HEEL->SpriteRenderInt), 0},
      {"NoAds", static_cast<double>(c().OfflineScript->NoAds), 0},
      {"Ham1.ButActive", static_cast<double>(c().Ham1->ButActive), 0},
      {"Ham8.ButActive", static_cast<double>(c().Ham8->ButActive), 0},
      {"DnUpgGHam.ButActive", static_cast<double>(c().DnUpgGHam->ButActive), 0},
      {"FirstStart", static_cast<double>(c().NastrokiaPers->FirstStart), 0},
      {"SkinInt", static_cast<double>(c().NastrokiaPers->SkinInt), 0},
      {"Lvl1AnimPlay", static_cast<double>(c().Tutorial->Lvl1AnimPlay), 0},
      {"Lvl4AnimPlay", static_cast<double>(c().Tutorial->Lvl4AnimPlay), 0},
  };
  for (const auto& k : counters) EXPECT_EQ(k.value, k.expected) << k.name;
  EXPECT_EQ(c().NastrokiaPers->PlayerName, "00");
}

TEST_F(ButtonClickerTest, PressEarnsMoneyAnvilPointsAndCountsTheTap) {
  // Money is plus times bad: 4 times 2.5 gives 10, and 7 times 0.5 gives 3.5. Anvil points do not
  // enter into it; they are added equally to the total and the delta.
  const struct {
    double plus, bad, ap, money;
  } cases[] = {{1, 1, 0, 1}, {4, 2.5, 3, 10}, {7, 0.5, 0.25, 3.5}};
  for (const auto& k : cases) {
    // All rows share one scene, so what the previous row earned has to be cleared.
    bc().TotalClicks = 0;
    bc().TotalHumanClicks = 0;
    bc().PlusTotalClicks = k.plus;
    bc().BadMoney = k.bad;
    c().AnvilPointsScript->PlusAnvilPoints = k.ap;
    c().AnvilPointsScript->TotalAnvilPoints = 0;
    c().AnvilPointsScript->DeltaAnvilPoints = 0;
    Press();
    Step();
    EXPECT_EQ(bc().TotalClicks, k.money);
    EXPECT_EQ(bc().TotalHumanClicks, 1);
    EXPECT_EQ(c().AnvilPointsScript->TotalAnvilPoints, k.ap);
    EXPECT_EQ(c().AnvilPointsScript->DeltaAnvilPoints, k.ap);
  }
}

TEST_F(ButtonClickerTest, PressIsSeenByTheSameFramesLabels) {
  Press();
  // One short frame is enough: the press is handled before that frame writes its labels.
  Step(0.02f);
  EXPECT_EQ(Text("ButtonClicker.MachineScore"), "1");
  EXPECT_EQ(Text("ButtonClicker.InShopTxt"), "1");
}

TEST_F(ButtonClickerTest, DisabledColliderTakesNoPress) {
  Obj("Anvil").collider()->enabled = false;
  Press();
  Step();
  EXPECT_EQ(bc().TotalClicks, 0);
}

TEST_F(ButtonClickerTest, AutoIncomePaysEveryFifthQuarterSecondFrame) {
  bc().UpgradedCPS = 7;
  std::vector<double> money;
  for (int i = 0; i < 10; ++i) {
    Step(0.25f);
    money.push_back(bc().TotalClicks);
  }
  // Four frames to gather 1 s, one frame to pay; the paying frame adds no time.
  EXPECT_EQ(money, (std::vector<double>{0, 0, 0, 0, 7, 7, 7, 7, 7, 14}));
}

TEST_F(ButtonClickerTest, EmeraldButtonFollowsRatingAndEmeralds) {
  // The amounts fit (rating + 1) squared, in thousands: 1 at rating 0, 16 at 3 and 64 at 7. Half
  // an emerald leaves the button visible but not clickable. At rating 8 the button is hidden and
  // its caption still reads 64K.
  const struct {
    int rating;
    double emeralds;
    bool shown, interactable;
    const char* caption;  // what an emerald buys there, as GiveMEMONEY pays it
  } cases[] = {{0, 1, true, true, "1 Emerald: +$1K"},
               {3, 1, true, true, "1 Emerald: +$16K"},
               {7, 3, true, true, "1 Emerald: +$64K"},
               {7, 0.5, true, false, "1 Emerald: +$64K"},
               {8, 5, false, false, "1 Emerald: +$64K"}};
  engine::GameObject& plus = Obj("ButtonClicker.PlusButton");
  for (const auto& k : cases) {
    c().LevelsSwordGenerator->PlayerRating = k.rating;
    c().DonatScript->TotalEmeralds = k.emeralds;
    Step();
    EXPECT_EQ(plus.activeSelf(), k.shown) << k.rating;
    EXPECT_EQ(Interactable("ButtonClicker.PlusButton"), k.interactable) << k.rating;
    EXPECT_EQ(Obj("ButtonClicker.PlusButton.Caption").label()->text, k.caption) << k.rating;
  }
}

TEST_F(ButtonClickerTest, GiveMoneyForAnEmeraldScalesWithRating) {
  c().Achivements->Achivement.fill(true);  // the rating and money goals would pay emeralds
  c().DonatScript->TotalEmeralds = 2;
  // Runs the operation directly, without the button and without a frame, so its effect can be
  // checked on the next line.
  scene().Call("ButtonClicker.GiveMEMONEY");
  EXPECT_EQ(bc().TotalClicks, 1000);
  EXPECT_EQ(c().DonatScript->TotalEmeralds, 1);
  c().LevelsSwordGenerator->PlayerRating = 7;
  bc().TotalClicks = 0;
  Step();  // the button shows what the wallet holds now
  // Zeroed again so that the final check sees only the click's payment, whatever the step in
  // between may have added.
  bc().TotalClicks = 0;
  Click("ButtonClicker.PlusButton");
  Step();
  EXPECT_EQ(bc().TotalClicks, 64000);
  EXPECT_EQ(c().DonatScript->TotalEmeralds, 0);
}

TEST_F(ButtonClickerTest, SparksNeedAtLeastSinglePrecisionTenth) {
  // Counts the live copies by the name they are given, since the scene keeps them among its
  // ordinary objects.
  auto sparks = [&] {
    int n = 0;
    for (const auto& o : scene().objects()) n += o->name() == "AnvilParticles(Clone)";
    return n;
  };
  c().AnvilPointsScript->PlusAnvilPoints = 0.1;
  bc().StartAnvilParticle();
  EXPECT_EQ(sparks(), 0);
  // This is the single-precision 0.1 widened to double. It lies slightly above the double 0.1, so
  // the plain 0.1 used before falls short of the limit and this value just meets it.
  c().AnvilPointsScript->PlusAnvilPoints = 0.10000000149011612;
  // Rolling a copy of the generator tells what the scene's next number will be without using it
  // up.
  const float nextRoll = engine::Random(scene().random()).Range(0.f, 1.f);
  bc().StartAnvilParticle();
  bc().StartAnvilParticle();
  EXPECT_EQ(sparks(), 2);
  // Sparks leave the game's random numbers alone: karma rolls and sword draws
  // come out the same whether the anvil sparks or not.
  EXPECT_EQ(scene().random().Range(0.f, 1.f), nextRoll);
  // Each copy removes itself once its burst is over.
  Step(0.1f);
  Step(tuning().ParticleDestroyTime + 0.1f);
  EXPECT_EQ(sparks(), 0);
}

TEST_F(ButtonClickerTest, TappingRateDrivesTheAnimator) {
  c().ClicksPerSecond->CPS = 20;
  Step();
  EXPECT_FLOAT_EQ(Obj("Smith").animator()->GetFloat("CPS"), 20.f);
  EXPECT_FLOAT_EQ(Obj("Smith").animator()->GetFloat("CPSMulti"), 3.f);
}

TEST_F(ButtonClickerTest, RateMeterSkipsThePressAfterAWindowEnds) {
  bc().UpgradedCPS = 5;
  // Frame 1: no window has run yet, so this press is not counted.
  Press();
  Step(0.25f);
  EXPECT_EQ(bc().FloatTotalClicks, 0);
  EXPECT_EQ(bc().TotalClicks, 1);  // but it still earns
  // Presses inside the window count.
  Press();
  Press();
  Step(0.25f);
  EXPECT_EQ(bc().FloatTotalClicks, 2);
  Step(0.25f, 2);  // the window (1 s) is full now
  Step(0.25f);     // it ends: rate = income per tick + presses
  EXPECT_FALSE(c().ClicksPerSecond->CPSBool);
  // CPS holds the taps alone, here 2. The label adds the automatic income of 5 and shows 7.
  EXPECT_EQ(c().ClicksPerSecond->CPS, 2);
  EXPECT_EQ(Text("ClicksPerSecond.TextCPS"), "7");
  // The frame after the end: the press earns but is not counted.
  Press();
  Step(0.25f);
  EXPECT_EQ(bc().FloatTotalClicks, 0);
  // All presses are in the human total, 1 + 2 + 1, though the meter counted only the two inside
  // its window.
  EXPECT_EQ(bc().TotalHumanClicks, 4);
}

// The caption says what the meter adds up (7 above: 5 of income and 2 taps),
// for the tick and the window the settings give.
TEST_F(ButtonClickerTest, TheRateCaptionNamesWhatTheMeterAddsUp) {
  // With the tick and the window both at one second the wording shortens to "a second"; other
  // lengths are spelled out, the income tick first and the tap window after it.
  EXPECT_EQ(Text("RateCaption"), "auto income + taps a second");
  EXPECT_EQ(game::RateMeterCaption(2.f, 0.5f), "auto income every 2 s + taps in 0.5 s");
}

TEST_F(ButtonClickerTest, MuteMusicTogglesBothSources) {
  auto& music = *Obj("MainCamera").audioSource();
  auto& click = *Obj("ShopMenu").audioSource();
  // Starting the sources in opposite states shows that each inverts its own flag: setting both to
  // one value would leave them equal.
  click.mute = true;  // each flips on its own
  Click("MuteButton");
  Step();
  EXPECT_TRUE(music.mute);
  EXPECT_FALSE(click.mute);
  // The named operation does the same as the button, but needs no step before the result shows.
  scene().Call("ButtonClicker.MuteMusic");
  EXPECT_FALSE(music.mute);
  EXPECT_TRUE(click.mute);
}

TEST_F(ButtonClickerTest, MuteButtonShowsWhetherTheMusicPlays) {
  // The escape is a musical note, shown while the music plays; OFF replaces it while the music is
  // muted. The caption is read after a step each time, once the click has been handled.
  EXPECT_EQ(Text("MuteButton.Caption"), "\u266A");
  Click("MuteButton");
  Step();
  EXPECT_TRUE(Obj("MainCamera").audioSource()->mute);
  EXPECT_EQ(Text("MuteButton.Caption"), "OFF");
  Click("MuteButton");
  Step();
  EXPECT_FALSE(Obj("MainCamera").audioSource()->mute);
  EXPECT_EQ(Text("MuteButton.Caption"), "\u266A");
}

}  // namespace
