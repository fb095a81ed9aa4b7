// The smith's hammer and the anvil drawn from the forge's state: the omega
// hammer and the fully upgraded anvil against a new game, on a software
// renderer. The picture is written for people to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/Renderer.h"
#include "platform/SceneLayout.h"
#include "support/WorkshopFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WorkshopFixture;

// Drives the workshop scene on an in-memory 720 by 1280 surface, so no window or display is
// needed. The test takes a shot of an object, changes sprite numbers in the game state, takes
// another and counts the pixels that differ. The shots share one surface that is cleared and
// redrawn each time, so the returned pixel copies are what survive for comparing, while a saved
// PNG shows the whole of the latest frame.
struct ForgeLookTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    Build();
    renderer =
        std::make_unique<platform::Renderer>(sdl, resources(), "/usr/share/fonts/truetype/dejavu");
  }
  void TearDown() override {
    // Teardown runs against the order of creation: the renderer draws through sdl, and sdl draws
    // into the surface.
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
    WorkshopFixture::TearDown();
  }
  // Draws the scene and keeps the pixels of `object`'s rectangle.
  std::vector<Uint32> Shoot(const std::string& object) {
    // One frame runs first so that state the test has just set can reach the scene before it is
    // drawn.
    Step();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    const auto items = platform::BuildDrawList(scene());
    renderer->Draw(items, {}, 1.f);
    // SDL may queue drawing commands; presenting flushes them, so the surface holds the frame
    // before it is read.
    SDL_RenderPresent(sdl);
    const platform::DrawItem* item = platform::FindItem(items, &Obj(object));
    std::vector<Uint32> pixels;
    // An object missing from the draw list gives an empty result.
    if (!item) return pixels;
    // Both bounds are cut to whole pixels: a left edge of 700.5 and a width of 40 give x from 700
    // to 739, of which the screen check keeps 700 to 719.
    for (int y = static_cast<int>(item->top()); y < static_cast<int>(item->top() + item->h); ++y) {
      for (int x = static_cast<int>(item->left()); x < static_cast<int>(item->left() + item->w);
           ++x) {
        if (x < 0 || y < 0 || x >= 720 || y >= 1280) continue;
        // The pitch counts bytes, so the row is found through a byte pointer before its 32-bit
        // pixels are read.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        pixels.push_back(reinterpret_cast<const Uint32*>(row)[x]);
      }
    }
    return pixels;
  }
  static int Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int n = 0;
    // Compares by position up to the shorter list, so pixels line up only while the rectangle
    // keeps its place and size.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(ForgeLookTest, TheOmegaHammerAndTheFullAnvilChangeTheWorkshop) {
  const auto newHammer = Shoot("Ham1.HamSprite");
  const auto newAnvil = Shoot("Anvil");
  ASSERT_FALSE(newHammer.empty());

  c().Ham1->SpriteRenderInt = 8;
  c().WAIST->SpriteRenderInt = 1;
  // The casts give the list one element type, which the loop needs to deduce it.
  for (game::AnvilPart* p :
       {static_cast<game::AnvilPart*>(c().BASE), static_cast<game::AnvilPart*>(c().HORN),
        static_cast<game::AnvilPart*>(c().HEEL)}) {
    p->SpriteRenderInt = 4;
  }
  const auto omega = Shoot("Ham1.HamSprite");
  const auto fullAnvil = Shoot("Anvil");
  const fs::path dir = fs::path(TAPFORGE_TEST_TMP) / "screenshots";
  fs::create_directories(dir);
  EXPECT_EQ(IMG_SavePNG(surface, (dir / "forge_full.png").c_str()), 0);

  // More than a tenth must change: of 5000 pixels, at least 501.
  EXPECT_GT(Differing(newHammer, omega), static_cast<int>(newHammer.size() / 10));
  EXPECT_GT(Differing(newAnvil, fullAnvil), static_cast<int>(newAnvil.size() / 10));

  // The golden anvil: past the top levels, drawn again differently.
  c().WAIST->SpriteRenderInt = 2;
  for (game::AnvilPart* p :
       {static_cast<game::AnvilPart*>(c().BASE), static_cast<game::AnvilPart*>(c().HORN),
        static_cast<game::AnvilPart*>(c().HEEL)}) {
    p->SpriteRenderInt = 5;
  }
  const auto golden = Shoot("Anvil");
  EXPECT_EQ(IMG_SavePNG(surface, (dir / "forge_golden.png").c_str()), 0);
  EXPECT_GT(Differing(fullAnvil, golden), static_cast<int>(newAnvil.size() / 10));
}

}  // namespace
