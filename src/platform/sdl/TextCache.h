#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "platform/DrawOps.h"

namespace platform {

// Textures of laid-out label texts, rendered white (the label colour is
// applied when drawing) and kept while they are in use, so a label whose
// layout stays the same is rendered once, and a fading text is not rendered
// again.
// Textures unused for a second go, and the oldest go sooner when the cache
// outgrows its budget: a label that changes every frame, or a window being
// resized, cannot pile up textures.
class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int margin = 0;  // outline width around the text block
    std::uint64_t lastUsed = 0;
  };

  static constexpr std::size_t kBudgetBytes = 48u << 20;

  TextCache(SDL_Renderer* renderer, std::filesystem::path fontDir,
            std::size_t budgetBytes = kBudgetBytes);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The texture of a laid-out text.
  const Entry* Get(const TextBlock& block);
  // Counts the block's texture as in use this frame, if there is one.
  void Keep(const TextBlock& block);
  // The font's measures, for laying texts out.
  int Width(const std::string& font, int px, const std::string& text);
  int LineSkip(const std::string& font, int px);
  // Drops textures unused for a while; call once per frame.
  void EndFrame();

  int renders() const { return renders_; }
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  using Key = std::uint64_t;  // the block's id
  TTF_Font* Font(const std::string& name, int px, int outline);
  std::map<Key, Entry>::iterator Drop(std::map<Key, Entry>::iterator it);

  SDL_Renderer* renderer_;
  std::filesystem::path fontDir_;
  struct OpenFont {
    TTF_Font* font = nullptr;
    int px = 0;
  };
  std::map<std::pair<std::string, int>, OpenFont> fonts_;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::size_t budget_;
  std::size_t bytes_ = 0;  // 4 bytes a texel of every texture kept
  int renders_ = 0;
  bool toldFallback_ = false;
  bool toldNoFont_ = false;
};

}  // namespace platform
