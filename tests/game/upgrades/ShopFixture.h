#pragma once

#include <string>

#include "support/WorkshopFixture.h"

namespace testing_support {

// The scene with one shop panel open, so its cards take clicks.
class ShopFixture : public WorkshopFixture {
 protected:
  void Open(const std::string& panel) {
    Build();
    ASSERT_TRUE(scene().Call(panel + ".Open"));
  }
  // A click on a card's button, seen by the next frame.
  void Buy(const std::string& button) {
    Click(button);
    Step();
  }
};

}  // namespace testing_support
