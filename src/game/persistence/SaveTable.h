#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/persistence/SaveKeys.h"

namespace engine {
class DeviceClock;
class PrefsStore;
}  // namespace engine

namespace game {

struct WorkshopComponents;

// The save in one place: its keys in their order and form, what is written
// beside them in the same commit, and the loops that save, load and reset
// them for a new game. The player's settings and statistics supply entries
// of their own, each under its own prefix; a new game does not touch them.
class SaveTable {
 public:
  // The prefs entry of the paid purchase transactions (not a save key: a new
  // game keeps it).
  static constexpr const char* kGrantedKey = "PurchasesGranted";

  // Entries kept beside the save's keys, all starting with `prefix`.
  struct Supplier {
    std::string prefix;
    // Written by every save after the keys, in its commit; empty when the
    // owner writes its entries itself as they change.
    std::function<void(engine::PrefsStore&)> save;
    // Every entry as a "key=value" line.
    std::function<std::vector<std::string>()> entries;
  };

  // Builds the rows on every component, fixed when the scene is built.
  void Wire(WorkshopComponents& components);
  // Throws std::logic_error when the prefix would reach a save key.
  void Supply(Supplier supplier);

  const std::vector<SaveKey>& keys() const { return keys_; }
  // Every supplied entry, in the order of the suppliers.
  std::vector<std::string> SuppliedEntries() const;

  void Save(engine::PrefsStore& store, const engine::DeviceClock& clock) const;
  // The rows in the load's own order, then the granted transactions.
  void Load(engine::PrefsStore& store) const;
  // The rows the delayed player record restore reads.
  void LoadPlayerStats(engine::PrefsStore& store) const;
  // Every row's new-game value; the supplied entries are left alone.
  void NewGame() const;
  // Keeps the whole save as it stands aside, the unreadable texts raw, before
  // a save replaces them: repaired, the file imports as an export does.
  void KeepUnreadable(engine::PrefsStore& store) const;

 private:
  // False when the store holds a text for the row that does not read back.
  bool ReadRow(const engine::PrefsStore& store, const SaveKey& row) const;

  WorkshopComponents* c_ = nullptr;
  std::vector<SaveKey> keys_;
  std::vector<Supplier> suppliers_;
};

}  // namespace game
