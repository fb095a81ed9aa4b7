#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DrawOps.h"
#include "support/MonoMetrics.h"
#include "support/WorkshopFixture.h"

namespace {

using platform::DrawOp;
using platform::DrawOps;
using testing_support::WorkshopFixture;

// Counts what the ops ask to be measured.
struct CountingMetrics : testing_support::MonoMetrics {
  int TextWidth(const std::string& font, int px, const std::string& text) override {
    ++widths;
    return MonoMetrics::TextWidth(font, px, text);
  }
  int widths = 0;
};

struct DrawOpsTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    Step();
  }
  const DrawOps::Item& Built(const std::string& name, const platform::OpView& view = {}) {
    ops.Build(platform::BuildDrawList(scene()), {}, view, metrics);
    for (const DrawOps::Item& item : ops.items()) {
      if (item.frame.object == &Obj(name)) return item;
    }
    ADD_FAILURE() << name << " is not drawn";
    return ops.items().front();
  }
  const DrawOp* FirstOf(const DrawOps::Item& item, DrawOp::Kind kind) {
    for (std::uint32_t k = item.first; k < item.first + item.count; ++k) {
      if (ops.ops()[k].kind == kind) return &ops.ops()[k];
    }
    return nullptr;
  }
  CountingMetrics metrics;
  DrawOps ops;
};

// A phone taller than the canvas shows 138 logical pixels above and below it,
// at half a canvas pixel each: the backdrop's picture carries on to the
// page's edges, unclipped, and its bounds say so; on a screen of the canvas's
// own shape nothing carries on.
TEST_F(DrawOpsTest, TheBackdropCarriesOnToTheScreensEdgesWhereTheScreenShowsMore) {
  const platform::OpView tall{1.f, 0.5f, 0.f, 69.f, {0.f, -138.f, 720.f, 1418.f}};
  const DrawOps::Item& back = Built("Background", tall);
  EXPECT_TRUE(back.carries);
  const DrawOp* picture = FirstOf(back, DrawOp::Kind::Picture);
  ASSERT_NE(picture, nullptr);
  EXPECT_FLOAT_EQ(picture->carry.up, 138.f);
  EXPECT_FLOAT_EQ(picture->carry.down, 138.f);
  EXPECT_LE(back.bounds.y0, 0.f);
  EXPECT_GE(back.bounds.y1, 69.f + 1418.f * 0.5f);

  Built("Background");
  for (const DrawOps::Item& item : ops.items()) EXPECT_FALSE(item.carries);
  for (const DrawOp& op : ops.ops()) EXPECT_FALSE(op.carry.any());
}

// A text is measured when it is first shown, not every frame, and a block no
// longer shown is let go after a while; a new text is a new block.
TEST_F(DrawOpsTest, TextsAreLaidOutOnceWhileShown) {
  engine::GameObject& score = Obj("ButtonClicker.MachineScore");
  const DrawOp* text = FirstOf(Built(score.name()), DrawOp::Kind::Text);
  ASSERT_NE(text, nullptr);
  const std::uint64_t id = text->textId;
  const std::size_t blocks = ops.textBlocks();
  EXPECT_GT(metrics.widths, 0);

  metrics.widths = 0;
  text = FirstOf(Built(score.name()), DrawOp::Kind::Text);
  EXPECT_EQ(text->textId, id);
  EXPECT_EQ(metrics.widths, 0);

  score.label()->text += "1";
  text = FirstOf(Built(score.name()), DrawOp::Kind::Text);
  EXPECT_NE(text->textId, id);
  EXPECT_GT(metrics.widths, 0);
  EXPECT_EQ(ops.textBlocks(), blocks + 1);
  for (int frame = 0; frame < 100; ++frame) Built(score.name());
  EXPECT_EQ(ops.textBlocks(), blocks);
}

}  // namespace

// The pixels with alpha decide the shown part; an empty raster shows nothing.
TEST(ShownOfTest, FindsThePixelsWithAlpha) {
  constexpr std::uint32_t A = 0xff000000u;
  struct Case {
    const char* what;
    std::vector<std::uint32_t> pixels;  // 4 x 2, rows 5 apart (one pixel of slack)
    platform::Shown shown;
  };
  const Case cases[] = {
      {"empty", {0, 0, 0, 0, A, 0, 0, 0, 0, A}, {0.f, 0.f, 0.f, 0.f}},
      {"one pixel", {0, 0, 0, 0, 0, 0, 0, 0, 0x01000000u, 0}, {0.75f, 0.5f, 1.f, 1.f}},
      {"colour only", {0, 0x00ffffffu, 0, 0, 0, 0, A, 0, 0, 0}, {0.25f, 0.5f, 0.5f, 1.f}},
      {"corners", {A, 0, 0, 0, 0, 0, 0, 0, A, 0}, {0.f, 0.f, 1.f, 1.f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ShownOf(c.pixels.data(), 5, 4, 2, A), c.shown) << c.what;
  }
}

// Shows the right half's lower half of every picture.
struct HalfShownMetrics : testing_support::MonoMetrics {
  platform::Shown ShownPart(const engine::Sprite&, float, float) override {
    return {0.25f, 0.5f, 0.5f, 1.f};
  }
};

// A picture's bounds hold the part of it that shows, a few pixels around it,
// flipped and turned with its item; the op paints the whole rectangle still.
TEST_F(DrawOpsTest, PictureBoundsHoldOnlyWhatShows) {
  engine::GameObject& anvil = Obj("Anvil");
  ASSERT_TRUE(anvil.spriteRenderer() && anvil.spriteRenderer()->sprite);
  struct Case {
    const char* what;
    bool flipX, flipY;
    float rotation;
    platform::Box bounds;  // the shown part, 4 px around it, then the 3 px of smoothing
  };
  const Case cases[] = {
      {"upright", false, false, 0.f, {100 + 16 - 3, 200 + 16 - 3, 100 + 44 + 3, 200 + 40 + 3}},
      {"flipped across", true, false, 0.f, {100 + 36 - 3, 200 + 16 - 3, 100 + 64 + 3, 243}},
      {"flipped down", false, true, 0.f, {100 + 16 - 3, 200 - 3, 100 + 44 + 3, 200 + 24 + 3}},
      {"turned a quarter", false, false, 90.f, {60 - 3, 216 - 3, 84 + 3, 244 + 3}},
  };
  for (const Case& c : cases) {
    platform::DrawItem item;
    item.object = &anvil;
    item.x = 100.f;
    item.y = 200.f;
    item.w = 80.f;
    item.h = 40.f;
    item.pivotX = item.pivotY = 0.f;
    item.flipX = c.flipX;
    item.flipY = c.flipY;
    item.rotation = c.rotation;
    HalfShownMetrics half;
    ops.Build({item}, {}, {}, half);
    const DrawOp* picture = FirstOf(ops.items().front(), DrawOp::Kind::Picture);
    ASSERT_NE(picture, nullptr) << c.what;
    EXPECT_FLOAT_EQ(picture->rect.w, 80.f) << c.what;
    const platform::Box& b = picture->bounds;
    EXPECT_NEAR(b.x0, c.bounds.x0, 1e-3f) << c.what;
    EXPECT_NEAR(b.y0, c.bounds.y0, 1e-3f) << c.what;
    EXPECT_NEAR(b.x1, c.bounds.x1, 1e-3f) << c.what;
    EXPECT_NEAR(b.y1, c.bounds.y1, 1e-3f) << c.what;
    // Not known (the metrics' default): all of it.
    ops.Build({item}, {}, {}, metrics);
    if (c.rotation == 0.f) {
      EXPECT_EQ(FirstOf(ops.items().front(), DrawOp::Kind::Picture)->bounds,
                (platform::Box{97.f, 197.f, 183.f, 243.f}))
          << c.what;
    }
  }
}
