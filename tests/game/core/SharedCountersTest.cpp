/*
 * Pins the values that the components' shared counters hold right after construction. The scene is
 * built but not begun, the fields are read once into a table, and one loop compares them with the
 * expected numbers. A failure prints the field's name, so one run reports each counter that has
 * moved.
 */
#include <gtest/gtest.h>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

// Every counter other components read or write, as the scene is built and
// before any start step or load has touched it.
struct SharedCountersTest : WorkshopFixture {};

TEST_F(SharedCountersTest, ANewSceneHoldsTheConstructorValues) {
  // With begin set to false no start step runs, so the table sees what the constructors left and
  // nothing computed later.
  Build(/*seed=*/1, /*begin=*/false);
  const game::WorkshopComponents& k = c();
  // Numbers, flags and indices share one double column so that a single loop can check them. Brace
  // initialization refuses an implicit conversion from an int or bool variable to double, hence
  // the explicit double(...) on those rows.
  const struct {
    const char* field;
    double value;
    // Amounts and factors that have to work from the first press start at 1: PlusTotalClicks,
    // BadMoney, UpgradedKarma and SaleOnEverything. At 0 a karma win would add nothing and a
    // discounted price would be free. The other rows start at 0.
    double initial;
  } cases[] = {
      {"ButtonClicker.TotalClicks", k.ButtonClicker->TotalClicks, 0},
      {"ButtonClicker.PlusTotalClicks", k.ButtonClicker->PlusTotalClicks, 1},
      {"ButtonClicker.BadMoney", k.ButtonClicker->BadMoney, 1},
      {"ButtonClicker.UpgradedCPS", k.ButtonClicker->UpgradedCPS, 0},
      {"ButtonClicker.TotalHumanClicks", k.ButtonClicker->TotalHumanClicks, 0},
      {"ButtonClicker.Counter", k.ButtonClicker->Counter, 0},
      {"ButtonClicker.FloatTotalClicks", k.ButtonClicker->FloatTotalClicks, 0},
      {"ButtonClicker.CPS", k.ButtonClicker->CPS, 0},
      {"ClicksPerSecond.CPS", k.ClicksPerSecond->CPS, 0},
      {"ClicksPerSecond.CPSBool", double(k.ClicksPerSecond->CPSBool), 0},
      {"KarmaScript.TotalKarma", k.KarmaScript->TotalKarma, 0},
      {"KarmaScript.PlusKarma", k.KarmaScript->PlusKarma, 0},
      {"KarmaScript.UpgradedKarma", k.KarmaScript->UpgradedKarma, 1},
      {"KarmaScript.SecondsToKarma", k.KarmaScript->SecondsToKarma, 0},
      {"AnvilPointsScript.TotalAnvilPoints", k.AnvilPointsScript->TotalAnvilPoints, 0},
      {"AnvilPointsScript.PlusAnvilPoints", k.AnvilPointsScript->PlusAnvilPoints, 0},
      {"AnvilPointsScript.DeltaAnvilPoints", k.AnvilPointsScript->DeltaAnvilPoints, 0},
      {"AnvilPointsScript.ReqAPToLevelUp", k.AnvilPointsScript->ReqAPToLevelUp, 0},
      {"DonatScript.TotalEmeralds", k.DonatScript->TotalEmeralds, 0},
      {"LevelsSwordGenerator.PlayerRating", double(k.LevelsSwordGenerator->PlayerRating), 0},
      {"BadKarma.TotalBadKarma", k.BadKarma->TotalBadKarma, 0},
      {"Button8.SaleOnEverything", k.Button8->SaleOnEverything, 1},
      {"BuyAPScript.TimerSet", double(k.BuyAPScript->TimerSet), 0},
      {"AdToBonus.isSet", double(k.AdToBonus->isSet), 0},
      {"AdToBonus.TimeAll", k.AdToBonus->TimeAll, 0},
      {"Ham1.SpriteRenderInt", double(k.Ham1->SpriteRenderInt), 0},
      {"WAIST.SpriteRenderInt", double(k.WAIST->SpriteRenderInt), 0},
      {"BASE.SpriteRenderInt", double(k.BASE->SpriteRenderInt), 0},
      {"HORN.SpriteRenderInt", double(k.HORN->SpriteRenderInt), 0},
      {"HEEL.SpriteRenderInt", double(k.HEEL->SpriteRenderInt), 0},
      {"OfflineScript.NoAds", double(k.OfflineScript->NoAds), 0},
      {"Ham1.ButActive", double(k.Ham1->ButActive), 0},
      {"Ham8.ButActive", double(k.Ham8->ButActive), 0},
      {"DnUpgGHam.ButActive", double(k.DnUpgGHam->ButActive), 0},
      {"NastrokiaPers.FirstStart", double(k.NastrokiaPers->FirstStart), 0},
      {"NastrokiaPers.SkinInt", double(k.NastrokiaPers->SkinInt), 0},
      {"Tutorial.Lvl1AnimPlay", double(k.Tutorial->Lvl1AnimPlay), 0},
      {"Tutorial.Lvl4AnimPlay", double(k.Tutorial->Lvl4AnimPlay), 0},
  };
  // Exact comparison is fine here, as 0 and 1 have exact floating-point forms.
  for (const auto& f : cases) EXPECT_EQ(f.value, f.initial) << f.field;
  // Checked apart from the table because it is a string. The expected start value is the two
  // characters "00", not an empty name.
  EXPECT_EQ(k.NastrokiaPers->PlayerName, "00");
}

}  // namespace
