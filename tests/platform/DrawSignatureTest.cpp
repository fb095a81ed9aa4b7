#include <gtest/gtest.h>

#include <functional>

#include "platform/DrawSignature.h"
#include "support/MonoMetrics.h"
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
    ops.Build(platform::BuildDrawList(scene()), look, {}, metrics);
    return signature.Changed(ops, width, 1280);
  }
  // The boxes of the items `root` or its children paint in the ops built last.
  platform::Box BoundsUnder(const engine::GameObject& root) {
    platform::Box all;
    for (const auto& item : ops.items()) {
      for (const engine::GameObject* o = item.frame.object; o; o = o->parent()) {
        if (o != &root || item.bounds.empty()) continue;
        const platform::Box& b = item.bounds;
        all = all.empty() ? b
                          : platform::Box{std::min(all.x0, b.x0), std::min(all.y0, b.y0),
                                          std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
      }
    }
    return all;
  }
  testing_support::MonoMetrics metrics;
  platform::DrawOps ops;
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
  EXPECT_FALSE(Changed({.hovered = &score})) << "hover over a label: nothing lights up";
  EXPECT_TRUE(Changed({.hovered = &Obj("MuteButton")})) << "hover over a button";
  EXPECT_TRUE(Changed({}, 360)) << "target size";
  signature.Forget();
  EXPECT_TRUE(Changed({}, 360)) << "after Forget";
}

// Damage is where the items whose ops changed paint, before and after: a
// button lit by the pointer repaints that button, nothing else.
TEST_F(DrawSignatureTest, DamageLiesAroundTheItemsThatChanged) {
  engine::GameObject& shop = Obj("MuteButton");
  Changed();
  EXPECT_FALSE(signature.Damage()) << "the first frame is painted whole";
  Changed();
  ASSERT_TRUE(signature.Damage());
  EXPECT_TRUE(signature.Damage()->empty()) << "nothing moved";

  const platform::Box button = BoundsUnder(shop);
  ASSERT_FALSE(button.empty());
  for (const platform::PointerLook& look :
       {platform::PointerLook{.hovered = &shop},
        platform::PointerLook{.hovered = &shop, .pressed = &shop}, platform::PointerLook{}}) {
    ASSERT_TRUE(Changed(look));
    const platform::Box sunk = BoundsUnder(shop);  // a pressed button drops a little
    const auto damage = signature.Damage();
    ASSERT_TRUE(damage);
    ASSERT_FALSE(damage->empty());
    for (const platform::Box& b : *damage) {
      EXPECT_GE(b.x0, std::min(button.x0, sunk.x0));
      EXPECT_GE(b.y0, std::min(button.y0, sunk.y0));
      EXPECT_LE(b.x1, std::max(button.x1, sunk.x1));
      EXPECT_LE(b.y1, std::max(button.y1, sunk.y1));
    }
  }
}

}  // namespace
