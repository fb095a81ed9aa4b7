// A drawn frame's shared work beside its floor: the draw list, the op list
// and the damage of a mid-game workshop tapped ten times a second, against
// copying that frame's items once (the least a frame that reads them costs).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "game/AllComponents.h"
#include "game/host/GameHost.h"
#include "platform/DrawOps.h"
#include "platform/DrawSignature.h"
#include "platform/SceneLayout.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 0.0166667f;

// Every glyph 10 pixels a size-20 em, every picture square and whole.
struct FixedMetrics : platform::PaintMetrics {
  int TextWidth(const std::string&, int px, const std::string& text) override {
    return static_cast<int>(text.size()) * px / 2;
  }
  int LineSkip(const std::string&, int px) override { return px + px / 6; }
  float Aspect(const engine::Sprite&, float, float) override { return 1.f; }
};

void DrawFrameVsFloor(benchmark::State& state, bool shopOpen) {
  engine::DebugLog::SetSink(nullptr);
  engine::MemoryPrefsStore prefs;
  engine::ManualClock clock;
  game::GameHost host{{.prefs = &prefs, .clock = &clock}};
  host.Begin();
  engine::Scene& scene = host.scene();
  scene.Call("OfflineScript.LoadNull");
  host.Frame(kFrame);
  if (shopOpen) {
    scene.QueueClick(host.workshop().object("MarketButton"));
    for (int i = 0; i < 90; ++i) host.Frame(kFrame);  // the panel slides in, the pulse runs
  }
  FixedMetrics metrics;
  platform::DrawOps ops;
  platform::DrawSignature signature;
  std::vector<platform::DrawItem> copy;
  double frameSeconds = 0, floorSeconds = 0;
  long frames = 0;
  for (auto _ : state) {
    if (!shopOpen && frames % 6 == 0) scene.QueuePress(host.workshop().object("Anvil"));
    host.Frame(kFrame);
    const auto t0 = Clock::now();
    const auto items = platform::BuildDrawList(scene);
    ops.Build(items, {}, {}, metrics);
    if (signature.Changed(ops, 720, 1280)) benchmark::DoNotOptimize(signature.Damage());
    const auto t1 = Clock::now();
    copy.assign(items.begin(), items.end());
    benchmark::DoNotOptimize(copy.data());
    const auto t2 = Clock::now();
    ++frames;
    frameSeconds += std::chrono::duration<double>(t1 - t0).count();
    floorSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["draw_us"] = 1e6 * frameSeconds / static_cast<double>(frames);
  state.counters["floor_us"] = 1e6 * floorSeconds / static_cast<double>(frames);
  state.counters["ratio"] = frameSeconds / floorSeconds;
}
BENCHMARK_CAPTURE(DrawFrameVsFloor, Tapping, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFrameVsFloor, ShopOpen, true)->Unit(benchmark::kMicrosecond);

}  // namespace
