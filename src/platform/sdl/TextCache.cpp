/*
 * Turns laid-out text blocks into SDL textures, stored by block id for as long as frames keep
 * asking for them. Get returns a stored texture, or draws the lines onto one surface with SDL_ttf
 * and uploads it; Get and Keep both stamp the entry with the current frame number. EndFrame evicts
 * by comparing those stamps with the frame counter and then advances it, so it belongs after the
 * frame's Get and Keep calls.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <vector>

#include "engine/DebugLog.h"

namespace platform {
namespace {

constexpr std::uint64_t kKeepFrames = 60;
constexpr const char* kFallbackFont = "DejaVuSans";
constexpr SDL_Color kWhite{255, 255, 255, 255};
// The rim stays dark whatever colour the label takes.
constexpr SDL_Color kRim{40, 28, 22, 255};

// Widened before multiplying, so the product is not computed in int. A 200 x 50 texture counts as
// 40000 bytes.
std::size_t Bytes(const TextCache::Entry& e) {
  return static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4u;
}

// Takes ownership of `line` and frees it. A null line, from a failed render, is skipped so the
// block's other lines still appear.
void Blit(SDL_Surface* line, SDL_Surface* target, int x, int y) {
  if (!line) return;
  SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
  SDL_Rect dst{x, y, line->w, line->h};
  SDL_BlitSurface(line, nullptr, target, &dst);
  SDL_FreeSurface(line);
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontDir, std::size_t budgetBytes)
    : renderer_(renderer), fontDir_(std::move(fontDir)), budget_(budgetBytes) {}

// Needs the renderer and SDL_ttf still running, since it releases textures and fonts that belong
// to them.
TextCache::~TextCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  for (auto& [key, f] : fonts_) {
    if (f.font) TTF_CloseFont(f.font);
  }
}

// The outline is part of the key because it is set on the face itself. The face returned is
// shared: a later call with the same name and outline may change its size, so ask again before
// each use.
TTF_Font* TextCache::Font(const std::string& name, int px, int outline) {
  const auto key = std::make_pair(name, outline);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    TTF_Font* font = TTF_OpenFont((fontDir_ / (name + ".ttf")).c_str(), px);
    if (!font && name != kFallbackFont) {
      if (!toldFallback_) {
        engine::DebugLog::Warning("font " + name + " not found, using " + kFallbackFont);
      }
      toldFallback_ = true;
      font = TTF_OpenFont((fontDir_ / (std::string(kFallbackFont) + ".ttf")).c_str(), px);
    }
    if (!font) {
      if (!toldNoFont_) {
        engine::DebugLog::Error("cannot open the font " +
                                (fontDir_ / (std::string(kFallbackFont) + ".ttf")).string() + " (" +
                                TTF_GetError() + "); texts are not drawn");
      }
      toldNoFont_ = true;
    } else if (outline > 0) {
      TTF_SetFontOutline(font, outline);
    }
    // A null font is stored too, so a font that failed to open is not tried again on each call.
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

int TextCache::Width(const std::string& font, int px, const std::string& text) {
  int w = 0;
  int h = 0;
  if (TTF_Font* f = Font(font, px, 0)) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return w;
}

int TextCache::LineSkip(const std::string& font, int px) {
  TTF_Font* f = Font(font, px, 0);
  return f ? TTF_FontLineSkip(f) : px;
}

void TextCache::Keep(const TextBlock& block) {
  if (auto it = entries_.find(block.id); it != entries_.end()) it->second.lastUsed = frame_;
}

// A hit is decided by the id alone, so a block with different content needs a different id. The
// pointer stays good until EndFrame drops the entry.
const TextCache::Entry* TextCache::Get(const TextBlock& block) {
  if (auto it = entries_.find(block.id); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(block.font, block.fontPx, 0);
  if (!font || block.width <= 0) return nullptr;
  const int rim = block.rim;
  TTF_Font* rimFont = rim ? Font(block.font, block.fontPx, rim) : nullptr;

  // The rim needs room on both sides: a 100 x 20 block with a rim of 2 gets a 104 x 24 surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, block.width + 2 * rim, block.height + 2 * rim, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // Transparent white, not transparent black: the soft edges of the white glyphs would otherwise
  // darken when blended.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const std::string& line = block.lines[i];
    if (line.empty()) continue;
    const int x = static_cast<int>(block.LineX(i));  // whole pixels on the surface
    const int y = static_cast<int>(i) * block.lineSkip;
    if (rimFont) Blit(TTF_RenderUTF8_Blended(rimFont, line.c_str(), kRim), surface, x, y);
    Blit(TTF_RenderUTF8_Blended(font, line.c_str(), kWhite), surface, x + rim, y + rim);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  Entry entry{texture, surface->w, surface->h, rim, frame_};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++renders_;
  bytes_ += Bytes(entry);
  return &entries_.emplace(block.id, entry).first->second;
}

void TextCache::EndFrame() {
  std::vector<std::map<Key, Entry>::iterator> idle;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // At frame 100 an entry last used at 40 stays and one last used at 39 goes.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      it = Drop(it);
    } else {
      if (it->second.lastUsed != frame_) idle.push_back(it);
      ++it;
    }
  }
  if (bytes_ > budget_) {
    // Over budget: the longest unused go first; what this frame drew stays.
    std::sort(idle.begin(), idle.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    // Erasing from a std::map leaves the other iterators valid, so the collected ones can be
    // dropped one by one.
    for (auto it : idle) {
      if (bytes_ <= budget_) break;
      Drop(it);
    }
  }
  ++frame_;
}

std::map<TextCache::Key, TextCache::Entry>::iterator TextCache::Drop(
    std::map<Key, Entry>::iterator it) {
  SDL_DestroyTexture(it->second.texture);
  bytes_ -= Bytes(it->second);
  return entries_.erase(it);
}

}  // namespace platform
