#include "game/Tuning.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/DebugLog.h"
#include "game/forge/ForgeTables.h"

namespace game {
namespace {

std::string Shown(double v) {
  return fmt::format("{}", v);
}

// A number within [lo, hi]; NaN and infinities are outside every range. The
// check is made on the double, before a float field could round or overflow.
void Read(const toml::table& table, const NumberSetting& row) {
  const double builtIn =
      std::visit([](auto* field) { return static_cast<double>(*field); }, row.field);
  const std::string range = "[" + Shown(row.lo) + ", " + Shown(row.hi) + "]";
  const auto node = table.at_path(row.key);
  const std::optional<double> v = node ? node.value<double>() : std::nullopt;
  std::string problem;
  if (!node) {
    problem = "is missing (range " + range + ")";
  } else if (!v) {
    problem = "is not a number (range " + range + ")";
  } else if (!(*v >= row.lo && *v <= row.hi)) {
    problem = "= " + Shown(*v) + " is outside " + range;
  } else {
    std::visit(
        [&](auto* field) { *field = static_cast<std::remove_pointer_t<decltype(field)>>(*v); },
        row.field);
    return;
  }
  engine::DebugLog::Warning("settings: " + row.key + " " + problem + "; using " + Shown(builtIn));
}

constexpr std::string_view kCodeKeys[] = {"codes.Developer", "codes.Gift", "codes.Order",
                                          "codes.AP"};

// A true/false or a text setting; anything else keeps the built-in value,
// with a log line.
template <class T>
void Read(const toml::table& table, std::string_view path, T& target) {
  const auto node = table.at_path(path);
  if (!node) return;
  if (auto v = node.value<T>()) {
    target = *v;
  } else {
    const char* kind = std::is_same_v<T, bool> ? "true or false" : "a text";
    engine::DebugLog::Warning("settings: " + std::string(path) + " is not " + kind +
                              "; using the built-in value");
  }
}

void Read(const toml::table& table, std::string_view path, std::vector<std::string>& target) {
  const auto node = table.at_path(path);
  if (!node) return;
  const toml::array* list = node.as_array();
  std::vector<std::string> texts;
  for (std::size_t i = 0; list && i < list->size(); ++i) {
    if (auto v = list->get(i)->value<std::string>()) texts.push_back(*v);
  }
  if (!list || texts.size() != list->size()) {
    engine::DebugLog::Warning("settings: " + std::string(path) + " is not a list of texts");
    return;
  }
  target = std::move(texts);
}

void Read(const toml::table& table, std::string_view path,
          std::map<std::string, std::string>& target) {
  const auto node = table.at_path(path);
  if (!node) return;
  const toml::table* entries = node.as_table();
  if (!entries) {
    engine::DebugLog::Warning("settings: " + std::string(path) + " is not a table");
    return;
  }
  for (const auto& [key, value] : *entries) {
    if (auto v = value.value<std::string>()) target[std::string(key.str())] = *v;
  }
}

}  // namespace

std::vector<NumberSetting> Tuning::Numbers(Tuning& s) {
  // AP prices are floats (the save keeps the parts' in float form): the
  // largest is 3.4e38, and 3e38 leaves room for rounding. A hammer's price is
  // only ever lowered by the discount.
  constexpr double kMaxPrice = 3e38;
  std::vector<NumberSetting> rows = {
      {"anvil.SecondsToCPS", 0.01, 3600, &s.SecondsToCPS},
      {"anvil.RateWindowSeconds", 0.1, 60, &s.RateWindowSeconds},
      {"particles.DestroyTime", 0.05, 10, &s.ParticleDestroyTime},
  };
  for (std::size_t i = 0; i < s.DnUpgEmeralds.size(); ++i) {
    rows.push_back({"emeralds.DnUpg" + std::to_string(i + 1), 0, 1e6, &s.DnUpgEmeralds[i]});
  }
  for (std::size_t i = 0; i < s.HammerAPToBuy.size(); ++i) {
    rows.push_back({"forge.Ham" + std::to_string(i + 1), 1, kMaxPrice, &s.HammerAPToBuy[i]});
  }
  // A part's price grows at every level bought, the last one too, and must
  // stay under that bound, so the first price leaves room for all the growth.
  auto partMax = [kMaxPrice](const forge::AnvilPartRow& row) {
    return kMaxPrice / std::pow(static_cast<double>(row.growth), row.levels);
  };
  rows.push_back({"forge.WAIST", 1, partMax(forge::kWaist), &s.WaistAPToBuy});
  rows.push_back({"forge.BASE", 1, partMax(forge::kBase), &s.BaseAPToBuy});
  rows.push_back({"forge.HORN", 1, partMax(forge::kHorn), &s.HornAPToBuy});
  rows.push_back({"forge.HEEL", 1, partMax(forge::kHeel), &s.HeelAPToBuy});
  rows.push_back({"forge.DnUpgGHam", 0, 1e6, &s.EmeraldHammerPrice});
  rows.push_back({"ads.FillRate", 0, 1, &s.AdFillRate});
  rows.push_back({"ads.VideoSeconds", 1, 120, &s.AdVideoSeconds});
  rows.push_back({"ads.SkipAfterSeconds", 0, 120, &s.AdSkipAfterSeconds});
  return rows;
}

Tuning Tuning::Load(const std::filesystem::path& file) {
  Tuning s;
  try {
    const toml::table table = toml::parse_file(file.string());
    for (const NumberSetting& row : Numbers(s)) Read(table, row);
    static_assert(std::size(kCodeKeys) == std::tuple_size_v<decltype(s.Codes)>);
    for (std::size_t i = 0; i < s.Codes.size(); ++i) Read(table, kCodeKeys[i], s.Codes[i]);
    Read(table, "ads.GooglePlay_ID", s.GooglePlay_ID);
    Read(table, "store.C_PRODUCTS", s.C_PRODUCTS);
    Read(table, "store.NC_PRODUCTS", s.NC_PRODUCTS);
    Read(table, "store.prices", s.Prices);
    Read(table, "store.titles", s.StoreTitles);
    Read(table, "store.FailButton", s.StoreFailButton);
  } catch (const toml::parse_error& e) {
    engine::DebugLog::Error("settings: cannot read " + file.string() + ": " +
                            std::string(e.description()) + "; using built-in values");
  }
  return s;
}

std::filesystem::path Tuning::DefaultAssetsDir() {
  return TAPFORGE_ASSETS_DIR;
}

}  // namespace game
