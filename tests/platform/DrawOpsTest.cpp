#include <gtest/gtest.h>

#include <string>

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
