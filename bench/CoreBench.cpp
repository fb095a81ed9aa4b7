// Speed of the hot paths: the big-number text and one whole frame.
#include <benchmark/benchmark.h>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "game/core/ArrayToText.h"
#include "game/core/KarmaScript.h"
#include "game/AllComponents.h"
#include "game/host/GameHost.h"

namespace {

void BM_TextInArraysSettled(benchmark::State& state) {
  game::ArrayToText::Reset();
  game::ArrayToText::TextInArrays(123456789.0, 77);  // settle the slot at "M"
  for (auto _ : state) benchmark::DoNotOptimize(game::ArrayToText::TextInArrays(123456789.0, 77));
}
BENCHMARK(BM_TextInArraysSettled);

void BM_TextInArraysMoving(benchmark::State& state) {
  game::ArrayToText::Reset();
  double value = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::ArrayToText::TextInArrays(value, 77));
    value = value < 1e30 ? value * 7.3 : 1.0;
  }
}
BENCHMARK(BM_TextInArraysMoving);

// The real scene with in-memory services, started.
struct BenchScene {
  BenchScene() {
    engine::DebugLog::SetSink(nullptr);
    host.Begin();
  }
  engine::MemoryPrefsStore prefs;
  engine::ManualClock clock;
  game::GameHost host{{.prefs = &prefs, .clock = &clock}};
};

void BM_FrameWithPress(benchmark::State& state) {
  BenchScene bench;
  game::GameHost& host = bench.host;
  engine::GameObject& anvil = host.workshop().object("Anvil");
  for (auto _ : state) {
    host.scene().QueuePress(anvil);
    host.Frame(1.f / 60.f);
  }
}
BENCHMARK(BM_FrameWithPress);

// A karma win on every press at ten thousand frames a second: every living
// floating text schedules a task each frame, so the queue grows long.
void BM_FrameWithKarmaWinsAtHighFrameRate(benchmark::State& state) {
  BenchScene bench;
  game::GameHost& host = bench.host;
  host.workshop().components().KarmaScript->PlusKarma = 100;
  engine::GameObject& anvil = host.workshop().object("Anvil");
  for (auto _ : state) {
    host.scene().QueuePress(anvil);
    host.Frame(1e-4f);
  }
}
BENCHMARK(BM_FrameWithKarmaWinsAtHighFrameRate)->Iterations(40000);

}  // namespace
