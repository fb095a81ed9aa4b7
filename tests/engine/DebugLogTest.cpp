#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DebugLog.h"

namespace {

using engine::DebugLog;

struct DebugLogTest : ::testing::Test {
  void SetUp() override {
    DebugLog::SetSink([this](DebugLog::Level, std::string_view line) { sunk.emplace_back(line); });
    DebugLog::SetClock([this] { return now; });
    DebugLog::ClearHistory();
  }
  void TearDown() override {
    DebugLog::SetClock(nullptr);
    DebugLog::SetSink(nullptr);
    DebugLog::ClearHistory();
  }
  int Lines(const std::string& part) const {
    const auto& h = DebugLog::History();
    return static_cast<int>(std::count_if(h.begin(), h.end(), [&](const std::string& l) {
      return l.find(part) != std::string::npos;
    }));
  }
  // The repeats that the count lines report for `part`.
  int Counted(const std::string& part) const {
    int total = 0;
    for (const std::string& l : DebugLog::History()) {
      const auto at = l.find(part + " (");
      if (at != std::string::npos) total += std::stoi(l.substr(at + part.size() + 2));
    }
    return total;
  }
  double now = 1000;
  std::vector<std::string> sunk;
};

TEST_F(DebugLogTest, ALineEveryFrameIsWrittenOnceThenCountedAMinuteAtATime) {
  const std::string repeated = "save: SwordSpec11 holds inf; the stored value is kept";
  const int frames = 3 * 60 * 60 + 30;  // three minutes and a half at 60 frames a second
  for (int frame = 0; frame < frames; ++frame) {
    now = 1000 + frame / 60.0;
    DebugLog::Error(repeated);
    if (frame % 600 == 0) DebugLog::Info("frame " + std::to_string(frame));  // distinct lines
  }
  // One line and one count a minute; every distinct line on its own.
  EXPECT_EQ(Lines(repeated), 1 + 3);
  EXPECT_EQ(Lines("frame "), frames / 600 + 1);
  EXPECT_EQ(1 + Counted(repeated), 3 * 3600 + 1);  // the last half minute is still counting
  DebugLog::FlushRepeats();
  EXPECT_EQ(1 + Counted(repeated), frames);
  EXPECT_EQ(sunk.size(), DebugLog::History().size());  // the sink sees what the history keeps
}

TEST_F(DebugLogTest, ALineThatStopsRepeatingHasItsCountWrittenWithTheNextLineAfterTheMinute) {
  for (int save = 0; save < 5; ++save) {
    DebugLog::Warning("load: CurAP = \"lots\" does not parse");
    now += 5;
  }
  DebugLog::Info("within the minute");
  EXPECT_EQ(Lines("does not parse"), 1);
  now += 60;
  DebugLog::Info("a minute on");
  const auto& h = DebugLog::History();
  ASSERT_EQ(h.size(), 4u);
  EXPECT_EQ(h[2], "warning: load: CurAP = \"lots\" does not parse (4 more times in 85 s)");
  EXPECT_EQ(h[3], "info: a minute on");
  // Quiet for a minute: the next one is written whole again.
  DebugLog::Warning("load: CurAP = \"lots\" does not parse");
  EXPECT_EQ(DebugLog::History().back(), "warning: load: CurAP = \"lots\" does not parse");
}

TEST_F(DebugLogTest, DistinctLinesAreNeverHeldBack) {
  // The same text at another level, and more distinct lines than are remembered.
  DebugLog::Warning("same text");
  DebugLog::Error("same text");
  for (int i = 0; i < 400; ++i) {
    now += 0.01;
    DebugLog::Info("line " + std::to_string(i));
  }
  EXPECT_EQ(Lines("same text"), 2);
  EXPECT_EQ(Lines("line "), 400);
  // Forgotten lines come again whole; nothing was counted for them.
  DebugLog::Info("line 0");
  EXPECT_EQ(Lines("line 0"), 2);
  DebugLog::ClearHistory();
  DebugLog::Warning("same text");
  EXPECT_EQ(Lines("same text"), 1);
}

}  // namespace
