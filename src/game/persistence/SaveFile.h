#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/PrefsStore.h"
#include "game/persistence/SaveKeys.h"

// The save as a text file the player can keep or move: "key=value" lines in
// table order, the stored texts unchanged. An import checks every line
// before it replaces anything.
namespace game::SaveFile {

// The stored entries; keys not in the store are left out.
std::string Export(const engine::PrefsStore& store, const std::vector<SaveKey>& keys);

struct Checked {
  std::vector<std::pair<const SaveKey*, std::string>> entries;
  std::string error;  // the first bad line; empty when every line is good
};
Checked Check(const std::string& text, const std::vector<SaveKey>& keys);

// Why `value` cannot be stored under `key`; empty when it can.
std::string CheckEntry(const std::vector<SaveKey>& keys, const std::string& key,
                       const std::string& value);

// Writes the export to `file`. Returns an error message, or empty.
std::string ExportFile(const std::filesystem::path& file, const engine::PrefsStore& store,
                       const std::vector<SaveKey>& keys);
// Checks `file`, keeps the store's entries as an export in `backupDir`
// (named after `unixSeconds`), then replaces every entry and commits.
// Returns an error message, or empty; `backup` names the kept copy.
std::string ImportFile(const std::filesystem::path& file, engine::PrefsStore& store,
                       const std::vector<SaveKey>& keys, const std::filesystem::path& backupDir,
                       double unixSeconds, std::filesystem::path* backup = nullptr);

}  // namespace game::SaveFile
