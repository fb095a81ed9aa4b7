#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#include "game/scene/SceneBuilder.h"
#include "platform/DrawSignature.h"
#include "platform/SceneLayout.h"
#include "platform/sdl/Renderer.h"
#include "support/TempDir.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

// Draws the real scene onto a software renderer: no window, no display.
struct RendererTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    Build();
    Step();
    renderer =
        std::make_unique<platform::Renderer>(sdl, resources(), "/usr/share/fonts/truetype/dejavu");
  }
  void TearDown() override {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
    WorkshopFixture::TearDown();
  }
  void Draw(platform::PointerLook look = {}, float scale = 1.f) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    renderer->Draw(platform::BuildDrawList(scene()), look, scale);
  }
  SDL_Color Pixel(int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  // A plain panel on a canvas of its own, above everything else.
  engine::GameObject& Bar(engine::Color color) {
    engine::GameObject& canvas = scene().CreateObject("TestCanvas");
    canvas.AddCanvas().sortOrder = 100;
    canvas.canvas()->worldScale = 0.1f;
    canvas.transform.position.x = game::build::kWorkshopX;
    engine::GameObject& bar = scene().CreateObject("TestBar", &canvas);
    bar.transform.size = {400.f, 60.f};
    bar.AddImage().color = color;
    bar.image()->cornerRadius = 0.f;
    return bar;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(RendererTest, UnchangedLabelsAreRenderedOnceAndChangedOnesAgain) {
  Draw();
  const int first = renderer->text().renders();
  EXPECT_GT(first, 3);
  Draw();
  EXPECT_EQ(renderer->text().renders(), first);
  // A colour or alpha change is applied when drawing, not by rendering.
  Obj("KarmaScript.KarmaText").label()->color.a = 0.5f;
  Draw();
  EXPECT_EQ(renderer->text().renders(), first);
  Press();
  Step();
  Draw();
  EXPECT_EQ(renderer->text().renders(), first + 1);  // the money label only
}

TEST_F(RendererTest, PicturesWarmedOnDiskAreTheOnesDrawn) {
  // Drawn straight from the pictures: the reference.
  Draw();
  const std::vector<Uint32> direct(static_cast<const Uint32*>(surface->pixels),
                                   static_cast<const Uint32*>(surface->pixels) + 720 * 1280);

  const testing_support::TempDir tmp("tapforge-warm-rasters");
  const auto dir = tmp / "rasters";
  std::vector<platform::SpriteCache::Request> requests;
  platform::Renderer::SpriteRequests(platform::BuildDrawList(scene()), 1.f, requests);
  platform::SpriteCache::Warm(resources(), dir, requests);
  const auto warmed = std::distance(std::filesystem::directory_iterator(dir), {});
  EXPECT_GT(warmed, 5);  // the wall, the anvil's parts, the smith, ...

  // A new renderer reading the rasters back paints the same pixels and
  // rasterises nothing the warm-up did not.
  renderer =
      std::make_unique<platform::Renderer>(sdl, resources(), "/usr/share/fonts/truetype/dejavu");
  renderer->sprites().KeepRastersIn(dir);
  Draw();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), warmed);
  EXPECT_TRUE(
      std::equal(direct.begin(), direct.end(), static_cast<const Uint32*>(surface->pixels)));
  std::filesystem::remove_all(dir);
}

// The window repaints only what moved onto the canvas it keeps, so every
// pixel that differs between two whole frames must lie in the damage the
// signature gives for the second one.
TEST_F(RendererTest, DamageCoversEveryPixelThatChanged) {
  platform::DrawSignature signature;
  std::vector<Uint32> before;
  int partial = 0;
  auto frame = [&](const char* what, const platform::PointerLook& look = {}) {
    const platform::DrawOps& ops = renderer->Prepare(platform::BuildDrawList(scene()), look, 1.f);
    signature.Changed(ops, 720, 1280);
    const auto damage = signature.Damage();
    renderer->Paint(ops, {24, 16, 12, 255}, nullptr);
    const auto* now = static_cast<const Uint32*>(surface->pixels);
    if (damage && !before.empty()) {
      ++partial;
      EXPECT_LE(damage->size(), platform::DrawSignature::kMaxBoxes);
      std::vector<SDL_Rect> clips;
      for (const auto& box : *damage) clips.push_back(platform::ClipOf(box));
      int outside = 0;
      for (int y = 0; y < 1280; ++y) {
        for (int x = 0; x < 720; ++x) {
          bool inside = false;
          for (const SDL_Rect& c : clips) {
            inside = inside || (x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h);
          }
          outside += !inside && now[y * 720 + x] != before[y * 720 + x];
        }
      }
      EXPECT_EQ(outside, 0) << what;
    }
    before.assign(now, now + 720 * 1280);
  };
  engine::GameObject& mute = Obj("MuteButton");  // a button on the first screen
  frame("first");
  frame("nothing moved");
  for (int i = 0; i < 12; ++i) {  // taps: money, floating texts, sparks, the strike
    Press();
    Step(1.f / 60.f, 3);
    frame("tapping");
  }
  for (int i = 0; i < 40; ++i) {
    Step(1.f / 60.f, 2);
    frame("after the taps");
  }
  frame("hover", {.hovered = &mute});
  frame("pressed", {.hovered = &mute, .pressed = &mute});
  frame("let go");
  Obj("Anvil").transform.position.x += 0.5f;
  frame("anvil moved");
  Obj("ButtonClicker.MachineScore").SetActive(false);
  frame("money hidden");
  Obj("ButtonClicker.MachineScore").SetActive(true);
  frame("money shown");
  // The shop slides in over the smith, who goes on moving under it, and its
  // cards pulse: what moves under the panel is left unpainted.
  Press("MarketButton");
  for (int i = 0; i < 50; ++i) {
    Step(1.f / 60.f, 2);
    frame("the shop open");
  }
  EXPECT_GT(partial, 80);  // most frames took the partial path
}

TEST_F(RendererTest, HorizontalFillDrawsTheLeftPartOnly) {
  engine::GameObject& bar = Bar({1.f, 0.f, 0.f, 1.f});
  bar.image()->fillMethod = engine::FillMethod::Horizontal;
  bar.image()->fillAmount = 0.25f;
  Draw();
  // The bar spans x 160..560 at y 610..670; a quarter reaches x 260.
  EXPECT_GT(Pixel(200, 640).r, 200);
  EXPECT_LT(Pixel(400, 640).r, Pixel(200, 640).r / 2);
  bar.image()->fillAmount = 1.f;
  Draw();
  EXPECT_GT(Pixel(400, 640).r, 200);
}

TEST_F(RendererTest, SmallerTargetsGetTheSamePictureScaledDown) {
  Bar({1.f, 0.f, 0.f, 1.f});
  Draw({}, 0.5f);
  // The bar, 160..560 x 610..670 on the logical canvas, lands at half the place.
  EXPECT_GT(Pixel(180, 320).r, 200);
  EXPECT_LT(Pixel(180, 280).r, 200);  // the wall above it
  // Nothing is drawn past the scaled canvas.
  EXPECT_LT(Pixel(360, 640).r, 200);
}

TEST_F(RendererTest, ButtonsShowHoverPressAndDisabledStates) {
  engine::GameObject& bar = Bar({0.2f, 0.4f, 0.8f, 1.f});
  bar.AddButton();
  auto brightness = [&] {
    const SDL_Color c = Pixel(360, 630);
    return c.r + c.g + c.b;
  };
  Draw();
  const int normal = brightness();
  Draw({&bar, nullptr});
  EXPECT_GT(brightness(), normal);
  Draw({&bar, &bar});
  EXPECT_LT(brightness(), normal);
  bar.button()->interactable = false;
  Draw();
  const SDL_Color dim = Pixel(360, 630);
  EXPECT_LT(dim.r + dim.g + dim.b, normal);
  EXPECT_LT(dim.b - dim.r, 0.4f * 255.f * 0.6f);  // greyed: blue no longer dominates as much
  bar.button()->greyWhenDisabled = false;         // the game shows it on its own
  Draw();
  const SDL_Color kept = Pixel(360, 630);
  EXPECT_EQ(kept.r + kept.g + kept.b, normal);
}

// A shop card the player cannot pay is dimmed to half alpha by the game and
// keeps its colours: it looks like the same card at half alpha that could be
// clicked, not greyed on top.
TEST_F(RendererTest, UnaffordableShopCardsAreOnlyHalfTransparent) {
  ASSERT_TRUE(scene().Call("ShopPanel.Open"));
  Step();
  engine::GameObject& card = Obj("UpgradeClick.CurrObj1");
  ASSERT_FALSE(card.button()->interactable);
  ASSERT_EQ(card.alpha, 0.5f);
  const int x = 360 + 120, y = 640 - (static_cast<int>(card.transform.position.y) - 80);
  Draw();
  const SDL_Color dimmed = Pixel(x, y);
  card.button()->interactable = true;
  Draw();
  const SDL_Color plain = Pixel(x, y);
  EXPECT_EQ(dimmed.r, plain.r);
  EXPECT_EQ(dimmed.g, plain.g);
  EXPECT_EQ(dimmed.b, plain.b);
}

TEST_F(RendererTest, GroupAlphaZeroHidesAnObjectAndItsChildren) {
  engine::GameObject& bar = Bar({1.f, 1.f, 1.f, 1.f});
  Draw();
  EXPECT_GT(Pixel(360, 640).r, 200);
  bar.parent()->alpha = 0.f;
  Draw();
  EXPECT_LT(Pixel(360, 640).r, 200);
}

// The smith's hammer and the anvil follow the forge's state: the omega hammer,
// the fully upgraded and the golden anvil against a new game. The pictures
// are written for people to look at (tmp/screenshots/forge_*.png).
TEST_F(RendererTest, TheHammerAndTheAnvilAreDrawnFromTheForgeState) {
  auto shoot = [this](const std::string& object, const char* file = nullptr) {
    Step();
    Draw();
    const auto items = platform::BuildDrawList(scene());
    const platform::DrawItem* item = platform::FindItem(items, &Obj(object));
    std::vector<Uint32> pixels;
    if (!item) return pixels;
    for (int y = static_cast<int>(item->top()); y < static_cast<int>(item->top() + item->h); ++y) {
      for (int x = static_cast<int>(item->left()); x < static_cast<int>(item->left() + item->w);
           ++x) {
        const SDL_Color c = Pixel(x, y);
        pixels.push_back(static_cast<Uint32>(c.r << 16 | c.g << 8 | c.b));
      }
    }
    if (file) {
      const std::filesystem::path dir = std::filesystem::path(TAPFORGE_TEST_TMP) / "screenshots";
      std::filesystem::create_directories(dir);
      EXPECT_EQ(IMG_SavePNG(surface, (dir / file).c_str()), 0);
    }
    return pixels;
  };
  auto differing = [](const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
  };
  auto setParts = [this](int waist, int others) {
    c().WAIST->SpriteRenderInt = waist;
    c().BASE->SpriteRenderInt = others;
    c().HORN->SpriteRenderInt = others;
    c().HEEL->SpriteRenderInt = others;
  };
  // Held as earned, so the golden-anvil achievement does not gild the full anvil at once.
  c().Achivements->Achivement.fill(true);
  const auto newHammer = shoot("Ham1.HamSprite");
  const auto newAnvil = shoot("Anvil");
  ASSERT_FALSE(newHammer.empty());
  ASSERT_FALSE(newAnvil.empty());

  c().Ham1->SpriteRenderInt = 8;
  setParts(1, 4);
  const auto omega = shoot("Ham1.HamSprite");
  const auto full = shoot("Anvil", "forge_full.png");
  EXPECT_GT(differing(newHammer, omega), newHammer.size() / 10);
  EXPECT_GT(differing(newAnvil, full), newAnvil.size() / 10);

  setParts(2, 5);  // past the top: the golden pictures
  const auto golden = shoot("Anvil", "forge_golden.png");
  EXPECT_GT(differing(full, golden), newAnvil.size() / 10);
}

}  // namespace
