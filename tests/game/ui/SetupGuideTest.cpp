#include <gtest/gtest.h>

#include <string>

#include "game/ui/SetupGuide.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct SetupGuideTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    firstStart = true;
    Build();
    Step(0.25f);  // past the setup step
  }
  game::NastrokiaPers& np() { return *c().NastrokiaPers; }
  game::SetupGuide& guide() { return *Obj("SettingsCanvas").GetComponent<game::SetupGuide>(); }
  void PickLook(int n) {
    Click("NastrokiaPers.Skin" + std::to_string(n));
    Step();
  }
  // Enter in the name field, as the clients deliver it.
  void Enter(const std::string& name) {
    scene().QueueSubmit(Obj("NastrokiaPers.NameField"), name);
    Step();
  }
  // Which look buttons are lit as chosen, as "1000" for the first.
  std::string Lit() {
    std::string lit;
    for (int n = 1; n <= 4; ++n) {
      const engine::Color color = Obj("NastrokiaPers.Skin" + std::to_string(n)).image()->color;
      lit += color.r == guide().chosen.r ? '1' : '0';
    }
    return lit;
  }
  bool WhyShown() { return Obj("SetupGuide.Why").ActiveInHierarchy(); }
};

// The look on show is lit, and until CONFIRM is live a line says what it
// waits for.
TEST_F(SetupGuideTest, TheLookOnShowIsLitAndTheWhyLineLastsUntilConfirmIsLive) {
  EXPECT_EQ(Lit(), "1000");
  EXPECT_TRUE(WhyShown());
  EXPECT_EQ(Text("SetupGuide.Why"), "type a name, then pick a look");
  PickLook(3);  // no name yet: the preview changes only
  EXPECT_EQ(Lit(), "0010");
  EXPECT_TRUE(WhyShown());
  np().NameField->text = "Anna";
  PickLook(2);
  EXPECT_EQ(Lit(), "0100");
  EXPECT_TRUE(Interactable("NastrokiaPers.ConfirmBut"));
  EXPECT_FALSE(WhyShown());
}

// Enter in the name field takes the look on show, as its button would, and
// confirms; with an empty name it does nothing and the why line stays.
TEST_F(SetupGuideTest, EnterInTheNameFieldTakesTheLookOnShowAndConfirms) {
  Enter("");
  EXPECT_TRUE(np().FirstStart);
  EXPECT_TRUE(Obj("SettingsCanvas").canvas()->enabled);
  EXPECT_TRUE(WhyShown());

  PickLook(3);  // picked before the name was typed
  Enter("Anna");
  EXPECT_FALSE(np().FirstStart);
  EXPECT_EQ(np().PlayerName, "Anna");
  EXPECT_EQ(np().SkinInt, 2);
  EXPECT_FALSE(Obj("SettingsCanvas").canvas()->enabled);
  EXPECT_TRUE(Obj("MainCanvas").canvas()->enabled);
}

}  // namespace
