// Speed of the hot paths: the big-number text and one whole frame.
#include <benchmark/benchmark.h>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "engine/Resources.h"
#include "game/core/ArrayToText.h"
#include "game/core/KarmaScript.h"
#include "game/AllComponents.h"
#include "game/scene/Workshop.h"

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
    workshop.scene().Begin();
  }
  engine::MemoryPrefsStore prefs;
  engine::ManualClock clock;
  engine::Resources resources{game::Settings::DefaultAssetsDir()};
  game::Workshop workshop{
      {&resources, &prefs, &clock},
      game::Settings::Load(game::Settings::DefaultAssetsDir() / "settings.toml")};
};

void BM_FrameWithPress(benchmark::State& state) {
  BenchScene bench;
  game::Workshop& workshop = bench.workshop;
  engine::GameObject& anvil = workshop.object("Anvil");
  for (auto _ : state) {
    workshop.scene().QueuePress(anvil);
    workshop.scene().Frame(1.f / 60.f);
  }
}
BENCHMARK(BM_FrameWithPress);

// A karma win on every press at ten thousand frames a second: every living
// floating text schedules a task each frame, so the queue grows long.
void BM_FrameWithKarmaWinsAtHighFrameRate(benchmark::State& state) {
  BenchScene bench;
  game::Workshop& workshop = bench.workshop;
  workshop.components().KarmaScript->PlusKarma = 100;
  engine::GameObject& anvil = workshop.object("Anvil");
  for (auto _ : state) {
    workshop.scene().QueuePress(anvil);
    workshop.scene().Frame(1e-4f);
  }
}
BENCHMARK(BM_FrameWithKarmaWinsAtHighFrameRate)->Iterations(40000);

}  // namespace
