#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/TextForms.h"

namespace engine {
class PrefsStore;
}

namespace game {

struct WorkshopComponents;

// Who reads a key back from the store.
enum class ReadBack {
  Load,                // the load, with the row's parse
  PlayerStats,         // the delayed player record restore
  OfflineComputation,  // the time stamp
  Alias,               // written only; another row reads the same field last
};

// One entry of the save, both ways: the key, its text form, who reads it back,
// the default the load passes to the store, the text of the current value, the
// parse back into the field and the new-game value. Save, Load and the new-game
// reset are loops over these rows.
struct SaveKey {
  std::string key;
  TextForms::Form form;
  ReadBack readBack = ReadBack::Load;
  // The default text passed to the store's read (for an integer entry, its
  // int form).
  std::function<std::string()> fallback;
  // The current value's text; nothing when there is none to write (an order
  // list right after a new game, the time stamp the save writes itself).
  std::function<std::optional<std::string>()> text;
  // Parses a stored text into the field; false (field kept) when it does not
  // parse. Empty for the time stamp.
  std::function<bool(const std::string&)> read;
  // Sets the new-game value; empty when the reset leaves the field alone.
  std::function<void()> newGame;
  // The form the stored text is parsed with, when it differs from `form`.
  TextForms::Form readForm = form;

  // The stored entry as text (an integer entry in its decimal form), or
  // `otherwise` when there is none of this key's kind.
  std::string Stored(const engine::PrefsStore& store, const std::string& otherwise) const;
  // Writes `text` as this key's entry (an integer entry as its number, 0 when
  // it is none).
  void Store(engine::PrefsStore& store, const std::string& text) const;
};

// Every saved entry in save order, the time stamp "OfflineTime" last.
std::vector<SaveKey> SaveKeys(WorkshopComponents& c);

// The rows the load reads, in the load's own order (not the save's): "CPSOffline"
// before "THumanC", so "ClicksPerUpgrade" sets the shared field last.
std::vector<const SaveKey*> LoadSequence(const std::vector<SaveKey>& keys);

// The row of `key`, or null.
const SaveKey* FindKey(const std::vector<SaveKey>& keys, const std::string& key);

}  // namespace game
