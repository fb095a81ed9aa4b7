// One logic frame beside its floor: the cost of writing 60 doubles with
// std::to_chars, measured interleaved in the same run so the shared machine's
// load affects both alike. "ratio" is frame / floor.
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <string>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "game/AllComponents.h"
#include "game/host/GameHost.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 0.0166667f;

struct Game {
  explicit Game(bool midGame) {
    engine::DebugLog::SetSink(nullptr);
    host.Begin();
    engine::Scene& scene = host.scene();
    scene.Call("OfflineScript.LoadNull");  // a new game, as the setup confirms it
    host.Frame(kFrame);
    if (!midGame) return;
    // Auto-clickers, many levels of every ladder, an order in work and money
    // near 1e20: the screen a player sees after a few hours.
    auto& clicker = *host.workshop().components().ButtonClicker;
    clicker.TotalClicks = 1e26;
    for (int round = 0; round < 40; ++round) {
      for (int i = 1; i <= 8; ++i) scene.Call("UpgradeCPS" + std::to_string(i) + ".ButtonPress1");
      scene.Call("UpgradeClick.ButtonPress");
      for (int i = 1; i <= 9; ++i) scene.Call("Button" + std::to_string(i) + ".ButtonPress1");
      host.Frame(kFrame);
    }
    Click("OrdersButton");
    Click("LevelsSwordGenerator.CurButton1");
    Click("LevelsSwordGenerator.AcceptButton");
    scene.Call("Orders.Close");
    clicker.TotalClicks = 1e20;
    for (int i = 0; i < 120; ++i) Tick(i);
  }
  void Click(const char* name) {
    host.scene().QueueClick(host.workshop().object(name));
    host.Frame(kFrame);
  }
  // Ten taps a second keep floating texts alive in the mid-game scene.
  void Tick(long i) {
    if (tapping && i % 6 == 0) host.scene().QueuePress(host.workshop().object("Anvil"));
    host.Frame(kFrame);
  }

  engine::MemoryPrefsStore prefs;
  engine::ManualClock clock;
  game::GameHost host{{.prefs = &prefs, .clock = &clock}};
  bool tapping = true;
};

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void LogicFrameVsFloor(benchmark::State& state, bool midGame) {
  Game game(midGame);
  game.tapping = midGame;
  constexpr int kBatch = 64;
  double frameSeconds = 0, floorSeconds = 0;
  long frames = 0;
  double value = 1.2345678901234e19;
  char buffer[32];
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) game.Tick(frames + i);
    const auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      for (int k = 0; k < 60; ++k) {
        benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value));
        value = value * 1.0000001 + 0.37;
      }
    }
    const auto t2 = Clock::now();
    frames += kBatch;
    frameSeconds += Seconds(t1 - t0);
    floorSeconds += Seconds(t2 - t1);
  }
  state.counters["frame_us"] = 1e6 * frameSeconds / static_cast<double>(frames);
  state.counters["floor_us"] = 1e6 * floorSeconds / static_cast<double>(frames);
  state.counters["ratio"] = frameSeconds / floorSeconds;
  state.counters["goal"] = 2.0;
}
BENCHMARK_CAPTURE(LogicFrameVsFloor, NewGame, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LogicFrameVsFloor, MidGame, true)->Unit(benchmark::kMicrosecond);

// The runner's "step 0.0166667 200000" from each state, as frames a second.
void HeadlessSteps(benchmark::State& state, bool midGame) {
  constexpr long kFrames = 200000;
  for (auto _ : state) {
    state.PauseTiming();
    Game game(midGame);
    game.tapping = false;
    state.ResumeTiming();
    const auto t0 = Clock::now();
    for (long i = 0; i < kFrames; ++i) game.host.Frame(kFrame);
    const double seconds = Seconds(Clock::now() - t0);
    state.counters["frames_per_s"] = static_cast<double>(kFrames) / seconds;
    state.counters["ratio_to_150k"] = static_cast<double>(kFrames) / seconds / 150000.0;
  }
}
BENCHMARK_CAPTURE(HeadlessSteps, NewGame, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessSteps, MidGame, true)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
