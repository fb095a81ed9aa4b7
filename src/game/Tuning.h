#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace game {

// A number of the settings file with its valid range; a value outside it, of
// another kind, or missing leaves the built-in value, with one log line.
struct NumberSetting {
  std::string key;  // "section.Name"
  double lo;
  double hi;
  std::variant<float*, double*> field;
};

// Scene values and deployment settings, read from assets/settings.toml. A
// missing or damaged file is logged and the built-in values are used.
struct Tuning {
  float SecondsToCPS = 1.f;
  float RateWindowSeconds = 1.f;
  float ParticleDestroyTime = 0.9f;
  // Emeralds asked by DnUpg1 to DnUpg6.
  std::array<double, 6> DnUpgEmeralds{5, 15, 25, 30, 40, 50};
  // The entry codes: developer, gift, order, AP. None is built in: without
  // the file no code is accepted.
  std::array<std::string, 4> Codes;
  // Prices in AP of the hammers Ham1..Ham8 and of the anvil parts (the
  // waist's fixed price, the first price of base, horn and heel), and the
  // emerald hammer's price in emeralds.
  std::array<float, 8> HammerAPToBuy{300.f, 2500.f, 25000.f, 5e7f, 1e10f, 4e12f, 1.5e15f, 8e16f};
  float WaistAPToBuy = 4e5f;
  float BaseAPToBuy = 1e9f;
  float HornAPToBuy = 5e11f;
  float HeelAPToBuy = 2e14f;
  float EmeraldHammerPrice = 100.f;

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

  static Tuning Load(const std::filesystem::path& file);
  // Every number of the file, with its range, pointing into `s`.
  static std::vector<NumberSetting> Numbers(Tuning& s);
  static std::filesystem::path DefaultAssetsDir();
};

}  // namespace game
