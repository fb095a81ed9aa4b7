#pragma once

#include <string>

#include "support/WorkshopFixture.h"

namespace testing_support {

// The scene with the emerald panel open, so its offers take clicks.
class PremiumFixture : public WorkshopFixture {
 protected:
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    // Earned achievements pay no emeralds of their own into the wallets checked here.
    c().Achivements->Achivement.fill(true);
    ASSERT_TRUE(scene().Call("EmeraldPanel.Open"));
    Step();
  }
  double& Emeralds() { return c().DonatScript->TotalEmeralds; }
  // Sets the wallet and lets the offers see it.
  void Hold(double emeralds) {
    Emeralds() = emeralds;
    Step();
  }
  // `times` clicks on one button, all delivered in the same frame.
  void ClickInOneFrame(const std::string& button, int times) {
    for (int i = 0; i < times; ++i) Click(button);
    Step();
  }
};

}  // namespace testing_support
