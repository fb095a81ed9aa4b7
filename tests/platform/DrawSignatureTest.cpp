#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/scene/SceneBuilder.h"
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
        if (o == &root) all = platform::Union(all, item.bounds);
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
// button lit by the pointer repaints that button, a label hidden or shown
// again that label, nothing else.
TEST_F(DrawSignatureTest, DamageLiesAroundTheItemsThatChanged) {
  Changed();
  EXPECT_FALSE(signature.Damage()) << "the first frame is painted whole";
  Changed();
  const auto idle = signature.Damage();
  ASSERT_TRUE(idle);
  EXPECT_TRUE(idle->empty()) << "nothing moved";

  auto expectWithin = [&](const platform::Box& a, const platform::Box& b, const char* what) {
    const auto damage = signature.Damage();
    ASSERT_TRUE(damage) << what;
    ASSERT_FALSE(damage->empty()) << what;
    for (const platform::Box& d : *damage) {
      EXPECT_GE(d.x0, std::min(a.x0, b.x0)) << what;
      EXPECT_GE(d.y0, std::min(a.y0, b.y0)) << what;
      EXPECT_LE(d.x1, std::max(a.x1, b.x1)) << what;
      EXPECT_LE(d.y1, std::max(a.y1, b.y1)) << what;
    }
  };
  engine::GameObject& mute = Obj("MuteButton");
  const platform::Box button = BoundsUnder(mute);
  ASSERT_FALSE(button.empty());
  for (const platform::PointerLook& look :
       {platform::PointerLook{.hovered = &mute},
        platform::PointerLook{.hovered = &mute, .pressed = &mute}, platform::PointerLook{}}) {
    ASSERT_TRUE(Changed(look));
    expectWithin(button, BoundsUnder(mute), "the button lit, sunk, let go");  // sunk: it drops
  }

  engine::GameObject& score = Obj("ButtonClicker.MachineScore");
  const platform::Box label = BoundsUnder(score);
  ASSERT_FALSE(label.empty());
  score.SetActive(false);
  ASSERT_TRUE(Changed());
  expectWithin(label, label, "the label hidden");
  score.SetActive(true);
  ASSERT_TRUE(Changed());
  expectWithin(label, label, "the label shown again");
}

// A change wholly under an opaque panel drawn after it does not show, so it
// is not painted; under a panel that lets it through, or reaching past one,
// it is.
TEST_F(DrawSignatureTest, ChangesHiddenUnderAnOpaquePanelAreNotPainted) {
  engine::GameObject& score = Obj("ButtonClicker.MachineScore");
  // A panel of a canvas above everything, as the shop opens.
  engine::GameObject& canvas = scene().CreateObject("Cover");
  canvas.AddCanvas().sortOrder = 100;
  canvas.canvas()->worldScale = 0.1f;
  canvas.transform.position.x = game::build::kWorkshopX;
  engine::GameObject& panel = scene().CreateObject("Cover.Panel", &canvas);
  engine::Image& image = panel.AddImage();
  const struct {
    const char* what;
    engine::Vec2 size;
    float alpha;
    bool painted;
  } cases[] = {
      {"an opaque panel over the screen", {720.f, 1280.f}, 1.f, false},
      {"a panel a little see-through", {720.f, 1280.f}, 0.9f, true},
      {"an opaque panel away from the label", {40.f, 40.f}, 1.f, true},
  };
  for (const auto& c : cases) {
    panel.transform.size = c.size;
    image.color = {0.3f, 0.2f, 0.1f, c.alpha};
    Changed();
    signature.Damage();
    score.label()->text += "1";
    ASSERT_TRUE(Changed()) << c.what;
    const auto damage = signature.Damage();
    ASSERT_TRUE(damage) << c.what;
    EXPECT_EQ(!damage->empty(), c.painted) << c.what;
  }
}

// Changes near each other are painted as one box only where that box adds
// little: a small change over the corner of a large one keeps its own box,
// rather than the union's waste above the large one.
TEST_F(DrawSignatureTest, NearChangesShareABoxOnlyWhereItPaysOff) {
  engine::GameObject& canvas = scene().CreateObject("Parts");
  canvas.AddCanvas().sortOrder = 100;
  canvas.canvas()->worldScale = 0.1f;
  canvas.transform.position.x = game::build::kWorkshopX;
  engine::GameObject& large = scene().CreateObject("Parts.Large", &canvas);
  engine::GameObject& small = scene().CreateObject("Parts.Small", &canvas);
  large.AddImage();
  small.AddImage();
  large.transform.size = {400.f, 200.f};
  small.transform.size = {40.f, 40.f};
  const struct {
    const char* what;
    engine::Vec2 smallAt;
    std::size_t boxes;
  } cases[] = {
      {"just above the large one's corner", {-180.f, 125.f}, 2},
      {"within it", {0.f, 30.f}, 1},
      {"poking a little past its edge", {0.f, 90.f}, 1},
  };
  for (const auto& c : cases) {
    small.transform.position.x = c.smallAt.x;
    small.transform.position.y = c.smallAt.y;
    Changed();
    signature.Damage();
    large.image()->color.r *= 0.5f;
    small.image()->color.g *= 0.5f;
    ASSERT_TRUE(Changed()) << c.what;
    const auto damage = signature.Damage();
    ASSERT_TRUE(damage) << c.what;
    EXPECT_EQ(damage->size(), c.boxes) << c.what;
    float area = 0.f;
    for (const platform::Box& b : *damage) area += platform::Area(b);
    const float parts = platform::Area(BoundsUnder(large)) + platform::Area(BoundsUnder(small));
    EXPECT_LE(area, parts + 64.f * 64.f) << c.what;
  }
}

// The upgrade card's slow pulse is drawn in scale steps: over a whole beat it
// grows and shrinks through several sizes, but most frames paint nothing new.
TEST_F(DrawSignatureTest, ASlowPulseIsPaintedOnAFewOfItsFrames) {
  Press("MarketButton");
  Step(1.f / 60.f, 90);  // the panel slides in, the pulse starts
  Changed();
  signature.Damage();
  const engine::GameObject& card = Obj("UpgradeClick.CurrObj1");
  std::set<float> widths;
  int painted = 0;
  constexpr int kBeat = 72;  // 1.2 s
  for (int i = 0; i < kBeat; ++i) {
    Step();
    Changed();
    const auto damage = signature.Damage();
    painted += !damage || !damage->empty();
    widths.insert(BoundsUnder(card).x1 - BoundsUnder(card).x0);
  }
  EXPECT_GE(widths.size(), 8u) << "the card pulses";
  EXPECT_LE(painted, kBeat / 2);
}

// A hammer stroke is drawn at the same few angles stroke after stroke, the
// frame times however they fall, so a turned picture kept for one stroke
// serves the next.
TEST_F(DrawSignatureTest, HammerStrokesPassTheSameFewAngles) {
  const engine::GameObject& head = Obj("Ham1.HamSprite");
  std::set<float> angles;
  for (int i = 0; i < 300; ++i) {
    if (i % 8 == 0) Press();  // about 7 taps a second
    Step(1.f / (52.f + static_cast<float>(i % 13)));  // frames of uneven length
    const auto items = platform::BuildDrawList(scene());
    const engine::DrawItem* item = engine::FindItem(items, &head);
    ASSERT_NE(item, nullptr);
    angles.insert(item->rotation);
  }
  EXPECT_GE(angles.size(), 20u) << "the hammer strikes";
  // The stroke spans 52 degrees: at most one angle a half degree.
  EXPECT_LE(angles.size(), 105u);
}

}  // namespace
