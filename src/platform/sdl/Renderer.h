#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "platform/ButtonLook.h"
#include "platform/DrawOps.h"
#include "platform/SceneLayout.h"
#include "platform/sdl/Shapes.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"

namespace platform {

// Paints what the scene holds, from its widgets' state alone: the frame's
// op list (sprites, images and panels, buttons, labels and particle copies,
// in draw-list order) onto SDL's renderer. It knows no game object by name.
class Renderer : private PaintMetrics {
 public:
  Renderer(SDL_Renderer* renderer, const engine::Resources& resources,
           std::filesystem::path fontDir);

  // This frame's ops for the logical canvas at `scale` target pixels per
  // logical pixel, its pictures fetched first; kept until the next call.
  const DrawOps& Prepare(const std::vector<DrawItem>& items, const PointerLook& pointer,
                         float scale);
  const DrawOps& ops() const { return ops_; }
  // The ops over `background`; with clips, only what lies within them is
  // painted again and the rest of the target stays as it was.
  void Paint(const DrawOps& ops, SDL_Color background,
             const std::vector<SDL_Rect>* clips = nullptr);
  // Prepared and painted onto the current render target as it is.
  void Draw(const std::vector<DrawItem>& items, const PointerLook& pointer, float scale = 1.f);

  // The pictures the ops of `items` at `scale` draw, at the sizes they draw them.
  static void SpriteRequests(const std::vector<DrawItem>& items, float scale,
                             std::vector<SpriteCache::Request>& out);

  // Where the lines of `item`'s label land on the target, as laid out (the
  // outline's rim left out), and the box they were laid out in; both
  // upright. Nothing when the item shows no text.
  struct TextPlace {
    SDL_FRect lines;
    SDL_FRect box;
  };
  std::optional<TextPlace> PlaceText(const DrawItem& item, const PointerLook& pointer, float scale);

  TextCache& text() { return text_; }
  SpriteCache& sprites() { return sprites_; }

 private:
  // The ops as they are, into the current clip (those reaching into `clip` only).
  void PaintOps(const DrawOps& ops, const SDL_Rect* clip = nullptr);
  void PaintPicture(const DrawItem& frame, const DrawOp& op);
  void PaintSparks(const DrawOps& ops, const DrawOp& op);

  int TextWidth(const std::string& font, int px, const std::string& text) override;
  int LineSkip(const std::string& font, int px) override;
  float Aspect(const engine::Sprite& sprite, float w, float h) override;
  Shown ShownPart(const engine::Sprite& sprite, float w, float h) override;

  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  TextCache text_;
  DrawOps ops_;
  // Kept: no allocation a frame.
  std::vector<SpriteCache::Request> requests_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

// The whole target pixels a box touches.
SDL_Rect ClipOf(const Box& box);

}  // namespace platform
