#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/TextForms.h"

namespace game {

struct WorkshopComponents;

// One entry of the save: its key, its text form, the default the load passes
// to the store, and the text of the current value (nothing when the value
// does not exist, such as an order list right after a new game).
struct SaveKey {
  std::string key;
  TextForms::Form form;
  std::string fallback;
  std::function<std::optional<std::string>()> text;
};

// Every saved entry in save order. The time stamp comes last and is written by
// the save itself, so it is not listed here.
std::vector<SaveKey> SaveKeys(WorkshopComponents& c);

}  // namespace game
