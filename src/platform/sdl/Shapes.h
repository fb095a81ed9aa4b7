#pragma once

#include <SDL.h>

#include "engine/Types.h"
#include "platform/ButtonLook.h"
#include "platform/SceneLayout.h"

namespace platform {

SDL_Color ToSdl(const engine::Color& c, float alpha = 1.f);
using engine::Mixed;

// Filled rounded rectangle, colour running from `top` to `bottom`.
void FillRoundedRect(SDL_Renderer* r, const DrawItem& frame, LocalRect rect, float radius,
                     SDL_Color top, SDL_Color bottom);
// A rim of `thickness` along the inside of a rounded rectangle.
void StrokeRoundedRect(SDL_Renderer* r, const DrawItem& frame, LocalRect rect, float radius,
                       float thickness, SDL_Color color);
// The upright box around a local rectangle turned with the item.
SDL_FRect Extent(const DrawItem& frame, LocalRect rect);
// Copies (part of) a texture onto a local rectangle, turned with the item.
void DrawTexture(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect* source,
                 const DrawItem& frame, LocalRect rect, SDL_Color mod);

}  // namespace platform
