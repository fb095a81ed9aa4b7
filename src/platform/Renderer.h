#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "platform/ButtonLook.h"
#include "platform/DrawSignature.h"
#include "platform/SceneLayout.h"
#include "platform/Shapes.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"

namespace platform {

// Draws whatever the scene holds, from its widgets' state alone: sprites,
// images and panels, buttons, labels and particle copies, in draw-list order.
// It knows no game object by name.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, const engine::Resources& resources,
           std::filesystem::path fontDir);

  // Draws onto the current render target, the logical canvas at `scale`
  // target pixels per logical pixel.
  void Draw(const std::vector<DrawItem>& items, const PointerLook& pointer, float scale = 1.f);
  // A whole frame over `background`; with clips, only what lies within them
  // is painted again and the rest of the target stays as it was.
  void Paint(const std::vector<DrawItem>& items, const PointerLook& pointer, float scale,
             SDL_Color background, const std::vector<SDL_Rect>* clips = nullptr);

  // The pictures Draw(items, ..., scale) draws, at the sizes it draws them.
  static void SpriteRequests(const std::vector<DrawItem>& items, float scale,
                             std::vector<SpriteCache::Request>& out);

  // The upright box on the target that Draw paints `item` within, at most
  // (its picture or panel, a pressed button's drop, its text, its sparks);
  // empty when it paints nothing.
  SDL_FRect Bounds(const DrawItem& item, const PointerLook& pointer, float scale);

  // Where Draw puts the lines of `item`'s label on the target, as laid out
  // (the outline's rim left out), and the box they were laid out in; both
  // upright. Nothing when the item shows no text.
  struct TextPlace {
    SDL_FRect lines;
    SDL_FRect box;
  };
  std::optional<TextPlace> PlaceText(const DrawItem& item, const PointerLook& pointer, float scale);

  TextCache& text() { return text_; }
  SpriteCache& sprites() { return sprites_; }

 private:
  using Look = ButtonLook;
  // The items as they are, into the current clip.
  void DrawItems(const std::vector<DrawItem>& items, const PointerLook& pointer, float scale);
  void DrawSprite(const DrawItem& item, const engine::Sprite& sprite, engine::Color color,
                  bool preserveAspect, float fill, const Look& look);
  void DrawImage(const DrawItem& item, const engine::Image& image, const Look& look);
  void DrawLabel(const DrawItem& item, const engine::Label& label, const Look& look);
  // Where DrawLabel puts the text's texture, in the item's own frame.
  const TextCache::Entry* PlaceLabel(const DrawItem& item, const engine::Label& label,
                                     const Look& look, LocalRect& rect);
  void DrawSparks(const DrawItem& item, const engine::ParticleSystem& system);

  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  TextCache text_;
  float scale_ = 1.f;
  std::vector<SpriteCache::Request> requests_;  // kept: no allocation a frame
};

// The whole target pixels a box touches.
SDL_Rect ClipOf(const DrawSignature::Box& box);

}  // namespace platform
