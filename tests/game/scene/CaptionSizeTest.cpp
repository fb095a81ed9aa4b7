#include <gtest/gtest.h>

#include "game/CanvasSize.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;
struct CaptionSizeTest : WorkshopFixture {};

// About 8 pt on a phone at arm's length: 14 px at a 450-pixel-wide window.
constexpr float kSmallestCaption = 22.f;

// Every label of the real scene, shown now or later (hidden panels, done
// buttons), and the ones made in play, such as the floating karma texts.
TEST_F(CaptionSizeTest, NoCaptionIsSmallerThanThePhoneFloor) {
  Build();
  c().KarmaScript->PlusKarma = 100;
  Press();
  Step();
  int labels = 0;
  for (const auto& o : scene().objects()) {
    const engine::Label* label = o->label();
    if (!label) continue;
    ++labels;
    EXPECT_GE(label->fontSize, kSmallestCaption) << o->name() << " \"" << label->text << "\"";
  }
  EXPECT_GT(labels, 100);  // the walk saw the scene
}

}  // namespace
