#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {

// Scene values and deployment settings, read from assets/settings.toml. A
// missing or damaged file is logged and the built-in values are used.
struct Settings {
  float SecondsToCPS = 1.f;
  float RateWindowSeconds = 1.f;
  float ParticleDestroyTime = 0.9f;

  // [ads] the advertising service and its simulated stand-in.
  std::string GooglePlay_ID;  // the game's identifier at the service
  float AdFillRate = 1.f;     // chance that a placement has a video ready
  float AdVideoSeconds = 15.f;
  float AdSkipAfterSeconds = 5.f;  // the close button appears after this

  // [store] the product lists registered with the purchasing service, the
  // prices the (simulated) store asks, and a FAIL choice in its dialog.
  std::vector<std::string> C_PRODUCTS;
  std::vector<std::string> NC_PRODUCTS;
  std::map<std::string, std::string> Prices;       // product identifier -> price text
  std::map<std::string, std::string> StoreTitles;  // what the store's dialog calls a product
  bool StoreFailButton = false;

  static Settings Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultAssetsDir();
};

}  // namespace game
