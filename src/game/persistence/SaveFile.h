#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/PrefsStore.h"
#include "game/persistence/SaveKeys.h"

// The save as a text file the player can keep or move: "key=value" lines in
// table order, the stored texts unchanged. An import checks every line and
// that every key is there before it replaces anything, so a cut-off file
// cannot reset the rest of a save to the defaults.
namespace game::SaveFile {

enum class Entries {
  All,     // every key; one not stored yet with the text a load would take
  Stored,  // only what the store holds (the headless runner's view)
};

// Every key's line; a key not stored has its load default, and a save that
// has no time stamp yet an empty "OfflineTime".
std::string Export(const engine::PrefsStore& store, const std::vector<SaveKey>& keys);
// The stored entries; keys not in the store are left out.
std::string ExportStored(const engine::PrefsStore& store, const std::vector<SaveKey>& keys);

struct Checked {
  std::vector<std::pair<const SaveKey*, std::string>> entries;
  std::string error;  // the first bad line or missing key; empty when the file is whole
};
Checked Check(const std::string& text, const std::vector<SaveKey>& keys);

// Why `value` cannot be stored under `key`; empty when it can. Texts are
// quoted shortened and escaped.
std::string CheckEntry(const std::vector<SaveKey>& keys, const std::string& key,
                       const std::string& value);

// Replaces every entry of the store with the checked file's and commits.
// The entries named in `keep` (what the game keeps beyond the save: the
// player's settings and statistics) stay as they are.
void Replace(const Checked& checked, engine::PrefsStore& store,
             const std::vector<std::string>& keep);

// Writes the export to `file`. Returns an error message, or empty.
std::string ExportFile(const std::filesystem::path& file, const engine::PrefsStore& store,
                       const std::vector<SaveKey>& keys, Entries entries = Entries::All);
// Checks `file`, keeps the store's entries as an export in `backupDir`
// (named after `unixSeconds`), then replaces every entry but those in `keep`
// and commits. Returns an error message, or empty; `backup` names the kept copy.
std::string ImportFile(const std::filesystem::path& file, engine::PrefsStore& store,
                       const std::vector<SaveKey>& keys, const std::filesystem::path& backupDir,
                       double unixSeconds, std::filesystem::path* backup = nullptr,
                       const std::vector<std::string>& keep = {});
// The file the replaced save is kept in, in `dir`: named after the moment,
// never one that exists.
std::filesystem::path BackupName(const std::filesystem::path& dir, double unixSeconds);
// Writes `text` to `file`. Returns an error message, or empty.
std::string WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace game::SaveFile
