#pragma once

#include <filesystem>

namespace game {

// Scene values and deployment settings, read from assets/settings.toml. A
// missing or damaged file is logged and the built-in values are used.
struct Settings {
  float SecondsToCPS = 1.f;
  float RateWindowSeconds = 1.f;
  float ParticleDestroyTime = 0.9f;

  static Settings Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultAssetsDir();
};

}  // namespace game
