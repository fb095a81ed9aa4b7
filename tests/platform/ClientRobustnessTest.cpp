// What the client meets outside the happy path: broken or missing pictures,
// no font, absurd label texts, tiny or changing window sizes and bursts of
// sparks. Drawn on a software renderer, no window or display.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "platform/DrawOps.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"
#include "support/TempDir.h"
#include "support/WorkshopFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WorkshopFixture;

// Tests that expect rendered text depend on this folder being present on the machine.
constexpr const char* kFonts = "/usr/share/fonts/truetype/dejavu";

// Log lines containing `part` since the history was last cleared.
int Logged(const std::string& part) {
  int n = 0;
  // The comparison adds 0 or 1, so a line counts once even if it holds the text twice.
  for (const auto& line : engine::DebugLog::History()) n += line.find(part) != std::string::npos;
  return n;
}

// The cache's own measures, as the renderer hands them to its ops.
struct CacheMetrics : platform::PaintMetrics {
  explicit CacheMetrics(platform::TextCache& c) : cache(c) {}
  int TextWidth(const std::string& font, int px, const std::string& text) override {
    return cache.Width(font, px, text);
  }
  int LineSkip(const std::string& font, int px) override { return cache.LineSkip(font, px); }
  float Aspect(const engine::Sprite&, float, float) override { return 1.f; }
  // Held by reference, so the cache must outlive these metrics.
  platform::TextCache& cache;
};

// Draws into a surface in plain memory, so a test can read the pixels back. Each test declares it
// before the caches and renderers that use its SDL_Renderer; locals are destroyed in reverse
// order, so it outlives them.
struct SoftwareTarget {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  SoftwareTarget(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  }
  ~SoftwareTarget() {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  // Sum of all colour channels: 0 for a black picture.
  long long Ink() const {
    long long sum = 0;
    for (int y = 0; y < surface->h; ++y) {
      // The pitch is in bytes and may exceed the row's pixels, so the offset is added to a byte
      // pointer before the cast to 32-bit pixels.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        // Takes the three low bytes and leaves out alpha in the top one, so the opaque black of
        // Clear adds 0 while a white pixel adds 3 * 255 = 765.
        sum += (row[x] & 0xff) + ((row[x] >> 8) & 0xff) + ((row[x] >> 16) & 0xff);
      }
    }
    return sum;
  }
  void Clear() {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
  }
};

struct ClientRobustnessTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    // Flag 0 starts no subsystem such as video; a software renderer on a surface does without one.
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    engine::DebugLog::SetSink(nullptr);
    // Cleared before Build, so Logged also counts lines written while the scene is built, unless a
    // test clears the history again.
    engine::DebugLog::ClearHistory();
    Build();
    Step();
  }
  void TearDown() override {
    // Caches and renderers are locals of the test bodies, so they are gone before the libraries
    // shut down here, in the reverse order of SetUp.
    TTF_Quit();
    SDL_Quit();
    WorkshopFixture::TearDown();
  }
};

// Sprite files of every broken kind in an assets folder of their own.
struct BrokenSprites : ClientRobustnessTest {
  void SetUp() override {
    ClientRobustnessTest::SetUp();
    root = tmp.path();
    fs::create_directories(root / "Sprites");
    Write("good.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
          "<rect width='40' height='20' fill='#fff'/></svg>");
    // Has no width or height, so its size can only come from the viewBox, written here with commas
    // and after a line break.
    Write("boxed.svg",
          "<svg\n xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0,0,40,20\">"
          "<rect width=\"40\" height=\"20\" fill=\"#fff\"/></svg>\n");
    Write("empty.svg", "");
    Write("cut.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' heig");
    Write("zero.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='0' height='0'></svg>");
    Write(
        "unsized.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 0 5'><rect stroke-width='3'/></svg>");
    // The array holds zero bytes, so the string is built with an explicit length: sizeof less one
    // drops only the closing terminator, where a plain pointer would end the text at the first
    // zero.
    static constexpr char kBinary[] = "\x89PNG\r\n\x1a\n\0\0\xff\xfe";
    Write("garbage.svg", std::string(kBinary, sizeof kBinary - 1));
    Write("garbage.png", "not a picture at all");
    // Hostile but well formed: a huge declared size, a file past the size
    // limit, and garbage that decodes to no shape at all.
    Write("tall.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='100000'>"
          "<rect width='1' height='100000' fill='#fff'/></svg>");
    // The comment pads a drawable 40 by 20 picture with 2 << 20 = 2,097,152 bytes, so size is the
    // only reason to refuse it.
    Write("huge.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><!--" +
                          std::string(2u << 20, 'x') + "--></svg>");
    Write("blank.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
          "@@ not #shapes %% <<<>>> </svg>");
  }
  void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it. Needs root, which SetUp sets first.
    std::ofstream(root / "Sprites" / name, std::ios::binary) << bytes;
  }
  testing_support::TempDir tmp{"broken_assets", TAPFORGE_TEST_TMP};
  fs::path root;
};

TEST_F(BrokenSprites, DrawAsNothingAndAreLoggedOnce) {
  engine::Resources resources(root);
  SoftwareTarget target(200, 200);
  platform::SpriteCache cache(target.sdl, resources);
  // The sound files must draw first; otherwise the null results below could come from a faulty
  // set-up instead of the broken content.
  for (const char* name : {"good.svg", "boxed.svg"}) {
    ASSERT_NE(cache.Get(*resources.Load(name), 80, 40), nullptr) << name;
  }
  engine::DebugLog::ClearHistory();
  // Built by hand to go round Load, so it is the cache that meets the absent file.
  const engine::Sprite missing{"gone.svg", "gone"};  // deleted after it was loaded
  for (const char* name :
       {"empty.svg", "cut.svg", "zero.svg", "unsized.svg", "garbage.svg", "garbage.png"}) {
    const engine::Sprite* sprite = resources.Load(name);
    // Load hands out a sprite even for a broken file; the failure shows only in Get.
    ASSERT_NE(sprite, nullptr) << name;
    // Asking three times shows that a failure is remembered: a cache that tried and reported again
    // each frame would log three lines.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(cache.Get(*sprite, 80.f, 40.f), nullptr);
    EXPECT_EQ(Logged(name), 1) << name;
  }
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(cache.Get(missing, 80.f, 40.f), nullptr);
  EXPECT_EQ(Logged("gone.svg"), 1);
}

TEST_F(BrokenSprites, HostilePicturesAreCappedRefusedOrReported) {
  engine::Resources resources(root);
  SoftwareTarget target(64, 64);
  platform::SpriteCache cache(target.sdl, resources);
  engine::DebugLog::ClearHistory();
  // Rasterised into the box it is drawn in, never at its declared size.
  const platform::SpriteCache::Entry* tall = cache.Get(*resources.Load("tall.svg"), 80.f, 40.f);
  ASSERT_NE(tall, nullptr);
  // 96 by 48 is 1.2 times the 80 by 40 box, which leaves the raster a little room above the drawn
  // size but none for the declared height of 100000.
  EXPECT_LE(tall->width, 96);
  EXPECT_LE(tall->height, 48);
  // With a box this large the box no longer limits the raster, so the cap of 4096 a side has to.
  tall = cache.Get(*resources.Load("tall.svg"), 1e6f, 1e9f);
  ASSERT_NE(tall, nullptr);
  EXPECT_LE(tall->width, 4096);
  EXPECT_LE(tall->height, 4096);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(cache.Get(*resources.Load("huge.svg"), 80.f, 40.f), nullptr);
    // The result is left open, null or not; only the log lines are checked for this file.
    cache.Get(*resources.Load("blank.svg"), 80.f, 40.f);
  }
  EXPECT_EQ(Logged("huge.svg"), 1);
  // One line in total, so the tall picture was capped without being reported as too large.
  EXPECT_EQ(Logged("too large"), 1);
  EXPECT_EQ(Logged("blank.svg"), 1);
  EXPECT_EQ(Logged("blank.svg draws nothing"), 1);
}

TEST_F(BrokenSprites, PicturesDrawnHugeAreRasterisedOnce) {
  engine::Resources resources(root);
  SoftwareTarget target(64, 64);
  platform::SpriteCache cache(target.sdl, resources);
  const engine::Sprite& good = *resources.Load("good.svg");
  // 6000 is past the 4096 cap, so the raster stays smaller than the size asked for. A cache that
  // took this for a raster grown too small would redo it every frame.
  const platform::SpriteCache::Entry* e = cache.Get(good, 6000.f, 3000.f);
  ASSERT_NE(e, nullptr);
  const SDL_Texture* first = e->texture;
  // Drawn past the largest raster again: the texture is reused, not redone.
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_EQ(cache.Get(good, 6000.f, 3000.f)->texture, first);
}

TEST_F(ClientRobustnessTest, AMissingPictureIsDrawnAsAPlaceholder) {
  SoftwareTarget target(720, 1280);
  platform::Renderer renderer(target.sdl, resources(), kFonts);
  // Counts pixels of full red and blue with no green; the mask drops alpha.
  auto magenta = [&] {
    int n = 0;
    for (int y = 0; y < target.surface->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(
          static_cast<const Uint8*>(target.surface->pixels) + y * target.surface->pitch);
      for (int x = 0; x < target.surface->w; ++x) n += (row[x] & 0xffffff) == 0xff00ff;
    }
    return n;
  };
  target.Clear();
  renderer.Draw(platform::BuildDrawList(scene()), {});
  // The intact scene holds no such pixel, so those counted later come from the placeholder.
  EXPECT_EQ(magenta(), 0);
  const engine::Sprite* gone = resources().Load("UI/no-such-anvil.svg");
  ASSERT_NE(gone, nullptr);
  engine::GameObject& anvil = Obj("Anvil");
  // The picture may sit on either component, so whichever is there gets the missing sprite.
  if (anvil.image()) anvil.image()->sprite = gone;
  if (anvil.spriteRenderer()) anvil.spriteRenderer()->sprite = gone;
  target.Clear();
  renderer.Draw(platform::BuildDrawList(scene()), {});
  EXPECT_GT(magenta(), 1000);
  EXPECT_EQ(Logged("no-such-anvil.svg"), 1);
}

TEST_F(ClientRobustnessTest, WithoutAFontLabelsAreSkippedWithOneClearMessage) {
  SoftwareTarget target(720, 1280);
  platform::Renderer renderer(target.sdl, resources(), "/nonexistent/fonts");
  for (int frame = 0; frame < 3; ++frame) {
    target.Clear();
    renderer.Draw(platform::BuildDrawList(scene()), {});
  }
  EXPECT_EQ(renderer.text().renders(), 0);
  // One line for three frames and all labels together, not one for each text that could not be
  // drawn.
  EXPECT_EQ(Logged("/nonexistent/fonts"), 1);
  EXPECT_GT(target.Ink(), 0);  // the pictures are still drawn
}

TEST_F(ClientRobustnessTest, VeryLongTextsStayInsideTheirBoxAndAreRenderedOnce) {
  SoftwareTarget target(720, 1280);
  platform::TextCache cache(target.sdl, kFonts);
  engine::Label label;
  // Without a space there is nowhere to wrap, so this word tests the width limit; the 2000 line
  // breaks added below test the height.
  label.text = std::string(5000, 'W');  // one unbreakable word
  for (int i = 0; i < 4000; ++i) label.text += " word";
  label.text += "\n" + std::string(2000, '\n') + "end";
  CacheMetrics metrics(cache);
  platform::DrawOps layouts;
  const platform::TextBlock* block = layouts.Lay(label, 40, 300, 120, metrics);
  ASSERT_NE(block, nullptr);
  const platform::TextCache::Entry* e = cache.Get(*block);
  ASSERT_NE(e, nullptr);
  EXPECT_LE(e->width, 300);
  EXPECT_LE(e->height, 120);
  const int renders = cache.renders();
  cache.EndFrame();
  // The same pointer means the layout was reused. The Get that follows must find its texture again
  // after EndFrame, so the render count stays put.
  EXPECT_EQ(layouts.Lay(label, 40, 300, 120, metrics), block);
  cache.Get(*block);
  EXPECT_EQ(cache.renders(), renders);
}

TEST_F(ClientRobustnessTest, ALabelChangingEveryFrameStaysWithinTheBudget) {
  SoftwareTarget target(64, 64);
  constexpr std::size_t kBudget = 256u << 10;
  platform::TextCache cache(target.sdl, kFonts, kBudget);
  engine::Label steady;
  steady.text = "Karma:12";
  engine::Label money;
  CacheMetrics metrics(cache);
  platform::DrawOps layouts;
  auto get = [&](const engine::Label& label) {
    const platform::TextBlock* block = layouts.Lay(label, 40, 400, 80, metrics);
    return block ? cache.Get(*block) : nullptr;
  };
  for (int frame = 0; frame < 300; ++frame) {
    // Gives 300 different texts, from 0 up to 299 * 7919 = 2367781, so each frame needs a new
    // render.
    money.text = std::to_string(frame * 7919);
    ASSERT_NE(get(money), nullptr);
    ASSERT_NE(get(steady), nullptr);
    cache.EndFrame();
    // The budget of 256 << 10 = 262144 bytes is checked after EndFrame, so it is the size between
    // frames that is held to it.
    EXPECT_LE(cache.bytes(), kBudget) << frame;
  }
  // The old money texts made room; the label drawn every frame was kept.
  EXPECT_EQ(cache.renders(), 300 + 1);
}

TEST_F(ClientRobustnessTest, AfterAResizeTheCacheShrinksBackToWhatIsShown) {
  SoftwareTarget target(720, 1280);
  platform::Renderer renderer(target.sdl, resources(), kFonts);
  auto draw = [&](float scale) {
    target.Clear();
    renderer.Draw(platform::BuildDrawList(scene()), {}, scale);
  };
  draw(1.f);
  const std::size_t shown = renderer.text().size();
  // Runs from 0.5 to 0.995 and never reaches 1, so the sizes drawn here differ from the one
  // counted in shown.
  for (int frame = 0; frame < 100; ++frame) draw(0.5f + 0.005f * frame);  // dragging the edge
  // Proves that the drag did fill the cache; without this the final comparison could pass with
  // nothing ever dropped.
  EXPECT_GT(renderer.text().size(), 2 * shown);
  // Entries from the drag must be let go within these 70 frames of not being drawn, while those at
  // scale 1 stay.
  for (int frame = 0; frame < 70; ++frame) draw(1.f);
  EXPECT_EQ(renderer.text().size(), shown);
}

TEST_F(ClientRobustnessTest, ZeroAndTinyTargetsDrawWithoutHarm) {
  SoftwareTarget target(720, 1280);
  platform::Renderer renderer(target.sdl, resources(), kFonts);
  // At 1/720 the 720 wide canvas shrinks to a single pixel. Scale 1 comes last, so the ink check
  // also shows that the renderer still works after the degenerate sizes.
  for (float scale : {0.f, 1e-6f, 1.f / 720.f, 0.01f, 1.f}) {
    target.Clear();
    renderer.Draw(platform::BuildDrawList(scene()), {}, scale);
  }
  EXPECT_GT(target.Ink(), 0);  // the last, full-size picture
}

TEST_F(ClientRobustnessTest, HundredsOfSparkCopiesComeAndGo) {
  SoftwareTarget target(720, 1280);
  platform::Renderer renderer(target.sdl, resources(), kFonts);
  c().AnvilPointsScript->PlusAnvilPoints = 1;
  auto copies = [&] {
    int n = 0;
    for (const auto& o : scene().objects()) n += o->particleSystem() != nullptr;
    return n;
  };
  // The scene has particle systems of its own before any press, so later counts are taken relative
  // to this one.
  const int templates = copies();
  for (int frame = 0; frame < 30; ++frame) {
    for (int i = 0; i < 20; ++i) Press();
    Step();
    target.Clear();
    renderer.Draw(platform::BuildDrawList(scene()), {});
  }
  // 30 frames of 20 presses make 600, one copy a press. The exact count also needs every copy to
  // outlast the 30 steps.
  EXPECT_EQ(copies(), templates + 600);
  // They are all drawn: stopping them takes light off the picture.
  const long long lit = target.Ink();
  for (const auto& o : scene().objects()) {
    // The objects stay in the scene and only stop playing, with no step in between, so the loss of
    // light comes from the sparks alone.
    if (o->particleSystem()) o->particleSystem()->playing = false;
  }
  target.Clear();
  renderer.Draw(platform::BuildDrawList(scene()), {});
  EXPECT_LT(target.Ink(), lit);
  // Half a second past the destroy time, so even the copies of the last frame are due to go.
  Step(tuning().ParticleDestroyTime + 0.5f);
  Step();
  EXPECT_EQ(copies(), templates);
}

}  // namespace
