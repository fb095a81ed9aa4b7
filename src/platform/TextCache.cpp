/*
 * Renders labels to textures and keeps them while they are in use. Get looks for an entry by text,
 * font, size, box, alignment and outline; on a miss it fits the text, draws the lines onto one
 * surface and uploads that. EndFrame must run once a frame, as its counter is what ages entries
 * out. Fonts stay open until destruction, which must come before the renderer and SDL_ttf are shut
 * down.
 */
#include "platform/TextCache.h"

#include <algorithm>

#include "engine/DebugLog.h"
#include "platform/TextLayout.h"

namespace platform {
namespace {

constexpr std::uint64_t kKeepFrames = 60;
constexpr SDL_Color kWhite{255, 255, 255, 255};
// The rim stays dark whatever colour the label takes.
constexpr SDL_Color kRim{40, 28, 22, 255};

int OutlinePx(int fontPx) {
  // Whole-number division: 34 px gives a 2 px rim, and sizes below 28 get the minimum of 1.
  return std::max(1, fontPx / 14);
}

// Takes ownership of `line` and frees it; a null from a failed render is skipped.
void Blit(SDL_Surface* line, SDL_Surface* target, int x, int y) {
  if (!line) return;
  SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
  SDL_Rect dst{x, y, line->w, line->h};
  SDL_BlitSurface(line, nullptr, target, &dst);
  SDL_FreeSurface(line);
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)) {}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  for (auto& [key, f] : fonts_) {
    if (f.font) TTF_CloseFont(f.font);
  }
}

TTF_Font* TextCache::Font(const std::string& name, int px, int outline) {
  // The outline is a setting of the opened face, so rim and fill need separate faces; sharing one
  // would mean switching it for each line.
  const auto key = std::make_pair(name, outline);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    TTF_Font* font = TTF_OpenFont((fontDir_ / (name + ".ttf")).c_str(), px);
    if (!font && name != "DejaVuSans") {
      static bool told = false;
      if (!told) engine::DebugLog::Warning("font " + name + " not found, using DejaVuSans");
      told = true;
      font = TTF_OpenFont((fontDir_ / "DejaVuSans.ttf").c_str(), px);
    }
    if (!font) {
      static bool told = false;
      if (!told) engine::DebugLog::Error("no font in " + fontDir_.string() + ": " + TTF_GetError());
      told = true;
    } else if (outline > 0) {
      TTF_SetFontOutline(font, outline);
    }
    // A failed open is stored as null too, so the disk is not searched again on each call.
    it = fonts_.emplace(key, OpenFont{font, px}).first;
  }
  // One face per font, resized on demand: fitting tries many sizes.
  OpenFont& f = it->second;
  if (f.font && f.px != px) {
    TTF_SetFontSize(f.font, px);
    f.px = px;
  }
  return f.font;
}

const TextCache::Entry* TextCache::Get(const engine::Label& label, int fontPx, int boxW, int boxH) {
  if (label.text.empty() || boxW <= 0 || boxH <= 0) return nullptr;
  // Colour is not part of the key: the fill is rendered white, so one texture serves a label while
  // its colour changes.
  const Key key{label.font,   label.text, fontPx, boxW, boxH, static_cast<int>(label.align),
                label.outline};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }

  FontMetrics metrics;
  metrics.width = [this, &label](int px, const std::string& s) {
    int w = 0;
    int h = 0;
    if (TTF_Font* f = Font(label.font, px, 0)) TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
  };
  metrics.lineHeight = [this, &label](int px) {
    TTF_Font* f = Font(label.font, px, 0);
    return f ? TTF_FontLineSkip(f) : px;
  };
  // Taken from the requested size before fitting. Fitting only shrinks larger text, so the final
  // rim is never wider than this margin.
  const int margin = label.outline ? OutlinePx(fontPx) : 0;
  const TextLayout layout = FitText(label.text, boxW - 2 * margin, boxH, fontPx, metrics);
  // Measuring resizes the shared face, so it is asked for again at the size the layout settled on.
  TTF_Font* font = Font(label.font, layout.fontPx, 0);
  if (!font || layout.width <= 0) return nullptr;
  const int rim = label.outline ? OutlinePx(layout.fontPx) : 0;
  TTF_Font* rimFont = rim ? Font(label.font, layout.fontPx, rim) : nullptr;

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(
      0, layout.width + 2 * rim, layout.height + 2 * rim, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  // Transparent white, not black: blending soft glyph edges onto black would leave a grey fringe
  // around the white fill.
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  const int skip = TTF_FontLineSkip(font);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const std::string& line = layout.lines[i];
    if (line.empty()) continue;
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, line.c_str(), &w, &h);
    int x = 0;
    if (label.align == engine::TextAlign::Center) x = (layout.width - w) / 2;
    if (label.align == engine::TextAlign::Right) x = layout.width - w;
    const int y = static_cast<int>(i) * skip;
    // The rim goes first, under the fill. Its glyphs reach `rim` pixels further on each side, so
    // the fill is shifted by that much to sit centred in them.
    if (rimFont) Blit(TTF_RenderUTF8_Blended(rimFont, line.c_str(), kRim), block, x, y);
    Blit(TTF_RenderUTF8_Blended(font, line.c_str(), kWhite), block, x + rim, y + rim);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, block);
  Entry entry{texture, block->w, block->h, rim, frame_};
  SDL_FreeSurface(block);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++renders_;
  return &entries_.emplace(key, entry).first->second;
}

void TextCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 100 survives frame 160 (60 is not over 60) and is destroyed at
    // the end of frame 161.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace platform
