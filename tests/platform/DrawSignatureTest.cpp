#include <gtest/gtest.h>

#include <functional>

#include "platform/DrawSignature.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct DrawSignatureTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    Step();
  }
  bool Changed(const platform::PointerLook& look = {}, int width = 720) {
    return signature.Changed(platform::BuildDrawList(scene()), look, width, 1280);
  }
  platform::DrawSignature signature;
};

// A frame is skipped only when nothing it paints moved: each change a player
// can see must make the next signature differ, and an idle frame must not.
TEST_F(DrawSignatureTest, MovesWithWhatIsPaintedOnly) {
  engine::GameObject& score = Obj("ButtonClicker.MachineScore");
  engine::GameObject& anvil = Obj("Anvil");
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"label text", [&] { score.label()->text += "1"; }},
      {"label colour", [&] { score.label()->color.a *= 0.5f; }},
      {"position", [&] { anvil.transform.position.x += 1.f; }},
      {"scale", [&] { score.transform.scale.y *= 1.1f; }},
      {"group alpha", [&] { anvil.alpha *= 0.5f; }},
      {"hidden", [&] { score.SetActive(false); }},
      {"shown again", [&] { score.SetActive(true); }},
  };
  EXPECT_TRUE(Changed());  // the first frame is always drawn
  EXPECT_FALSE(Changed());
  for (const auto& c : changes) {
    c.change();
    EXPECT_TRUE(Changed()) << c.what;
    EXPECT_FALSE(Changed()) << c.what << ", the frame after";
  }
  EXPECT_TRUE(Changed({.hovered = &score})) << "hover";
  EXPECT_TRUE(Changed({}, 360)) << "target size";
  signature.Forget();
  EXPECT_TRUE(Changed({}, 360)) << "after Forget";
}

}  // namespace
