#pragma once

#include "engine/PrefsStore.h"

namespace platform {

// The preferences in the browser's localStorage, one entry a key: the key is
// "tapforge.int.<key>" or "tapforge.text.<key>" and the value the same text
// the desktop store keeps. Reads and writes go to a memory copy; Commit()
// sends the entries changed since the last commit in one call, and none at
// all when nothing changed. Entries the game cannot read are kept as
// key=value lines under "tapforge.unreadable".
class LocalStoragePrefsStore final : public engine::MemoryPrefsStore {
 public:
  LocalStoragePrefsStore();

  void Commit() override;
  void KeepUnreadable(const std::vector<Entry>& entries) override;
};

}  // namespace platform
