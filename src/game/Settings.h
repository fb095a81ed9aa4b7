#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace game {

// Scene values and deployment settings, read from assets/settings.toml. A
// missing or damaged file is logged and the built-in values are used.
struct Settings {
  float SecondsToCPS = 1.f;
  float RateWindowSeconds = 1.f;
  float ParticleDestroyTime = 0.9f;
  // Emeralds asked by DnUpg1 to DnUpg6.
  std::array<double, 6> DnUpgEmeralds{5, 15, 25, 30, 40, 50};
  // The entry codes: developer, gift, order, AP. None is built in: without
  // the file no code is accepted.
  std::array<std::string, 4> Codes;

  static Settings Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultAssetsDir();
};

}  // namespace game
