#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Widgets.h"
#include "game/core/ArrayToText.h"

namespace {

using game::ArrayToText;

struct ArrayToTextTest : ::testing::Test {
  void SetUp() override { ArrayToText::Reset(); }
  // Successive calls on one slot.
  std::vector<std::string> Calls(const std::vector<double>& values, int slot = 77) {
    std::vector<std::string> out;
    for (double v : values) out.push_back(ArrayToText::TextInArrays(v, slot));
    return out;
  }
};

TEST_F(ArrayToTextTest, FirstCallUsesTheRememberedLevelThenSettles) {
  const struct {
    double value;
    const char* first;
    int level;
    const char* second;
  } cases[] = {
      {50000, "50000", 1, "50K"},
      {2000000, "2000000", 2, "2M"},
      {1000000000, "1000000000", 3, "1B"},
      {999.996, "1000", 1, "1000"},
      {0.5, "0.5", 0, "0.5"},
      {1000, "1000", 1, "1K"},
      {1.5e15, "1.5E+15", 5, "1.5q"},
      {0.125, "0.12", 0, "0.12"},
      {0.375, "0.38", 0, "0.38"},
  };
  for (const auto& c : cases) {
    ArrayToText::Reset();
    EXPECT_EQ(ArrayToText::TextInArrays(c.value, 5), c.first) << c.value;
    EXPECT_EQ(ArrayToText::ArrayCounter[5], c.level) << c.value;
    EXPECT_EQ(ArrayToText::TextInArrays(c.value, 5), c.second) << c.value;
  }
}

TEST_F(ArrayToTextTest, FallingValuesShowOneLevelLowerOnce) {
  EXPECT_EQ(Calls({1e9, 3, 3}), (std::vector<std::string>{"1000000000", "0M", "3"}));
  ArrayToText::Reset();
  EXPECT_EQ(Calls({2e6, 500, 500}), (std::vector<std::string>{"2000000", "0.5K", "500"}));
  ArrayToText::Reset();
  EXPECT_EQ(Calls({2e6, 2e6, 50000}), (std::vector<std::string>{"2000000", "2M", "50K"}));
}

TEST_F(ArrayToTextTest, TwoCallersShareOneSlot) {
  ArrayToText::TextInArrays(2000000, 40);             // an order reward
  EXPECT_EQ(ArrayToText::TextInArrays(5, 40), "0K");  // the next caller's price
  EXPECT_EQ(ArrayToText::TextInArrays(5, 40), "5");
  EXPECT_EQ(ArrayToText::ArrayCounter[41], 0);  // neighbours untouched
}

TEST_F(ArrayToTextTest, JustBelowAPowerSettlesWithTheLowerSuffix) {
  EXPECT_EQ(Calls({999999.5, 999999.5, 999999.5}),
            (std::vector<std::string>{"999999.5", "1000K", "1000K"}));
}

TEST_F(ArrayToTextTest, ZeroResetsTheLevel) {
  Calls({5e9, 5e9});
  EXPECT_EQ(ArrayToText::ArrayCounter[77], 3);
  EXPECT_EQ(ArrayToText::TextInArrays(0, 77), "0");
  EXPECT_EQ(ArrayToText::ArrayCounter[77], 0);
  EXPECT_EQ(ArrayToText::TextInArrays(12, 77), "12");
}

TEST_F(ArrayToTextTest, NegativeValuesNeverMoveTheLevel) {
  Calls({2e6, 2e6});
  EXPECT_EQ(ArrayToText::TextInArrays(-5, 77), "0K");  // -0.005K rounds to zero
  EXPECT_EQ(ArrayToText::ArrayCounter[77], 2);
  ArrayToText::Reset();
  EXPECT_EQ(ArrayToText::TextInArrays(-1234.5, 77), "-1234.5");
  EXPECT_EQ(ArrayToText::ArrayCounter[77], 0);
}

TEST_F(ArrayToTextTest, TheLastSuffixIsTheCeiling) {
  // 1 vV settles like any other level.
  EXPECT_EQ(Calls({2e57, 2e57}).back(), "2vV");
  // From 1000 vV on there is no further suffix: the level stays at the top of the
  // table and the value is written with three significant digits.
  ArrayToText::Reset();
  for (double v : {1e60, 1.234e62, 5e300}) {
    const auto texts = Calls({v, v, v});
    EXPECT_EQ(ArrayToText::ArrayCounter[77], ArrayToText::kLevels - 1);
    EXPECT_EQ(texts[1], texts[2]);
  }
  EXPECT_EQ(Calls({1.234e62}).back(), "1.23E+62");
  EXPECT_EQ(Calls({1e60}).back(), "1E+60");
}

TEST_F(ArrayToTextTest, NonFiniteValuesGiveReadableText) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Calls({inf, inf}), (std::vector<std::string>{"Infinity", "Infinity"}));
  EXPECT_EQ(ArrayToText::ArrayCounter[77], ArrayToText::kLevels - 1);
  EXPECT_EQ(ArrayToText::TextInArrays(-inf, 3), "-Infinity");
  EXPECT_EQ(ArrayToText::TextInArrays(std::nan(""), 4), "NaN");
  EXPECT_EQ(ArrayToText::ArrayCounter[4], 0);
}

}  // namespace

namespace {

// A wrapped label follows its slot as it settles, and takes back its text
// after someone else wrote the label.
TEST(SlotLabelTest, FollowsTheSlotAndWinsOverOtherWriters) {
  game::ArrayToText::Reset();
  engine::Label label;
  game::SlotLabel wrapped;
  const struct {
    double value;
    const char* text;
  } frames[] = {{50000, "50000$"}, {50000, "50K$"}, {50000, "50K$"},
                {51000, "51K$"},   {7, "7$"},       {7, "7$"}};
  for (const auto& f : frames) {
    wrapped.Show(&label, "{0}$", f.value, 5);
    EXPECT_EQ(label.text, f.text) << f.value;
  }
  // Someone else wrote the label: the kept text goes back, as a label
  // rebuilt every frame would.
  label.text = "MAX";
  wrapped.Show(&label, "{0}$", 7, 5);
  EXPECT_EQ(label.text, "7$");
}

}  // namespace
