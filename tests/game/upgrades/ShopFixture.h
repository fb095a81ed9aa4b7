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
  // A click on a card's button, after a frame in which the cards saw what the
  // test set (a card takes a click only in the state its last step left).
  void Buy(const std::string& button) {
    Step();
    Click(button);
    Step();
  }
};

}  // namespace testing_support
