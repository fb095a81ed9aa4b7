/*
 * Passes a save's text between the player and the store through the scene's transfer service.
 * Export offers what SaveFile builds; choosing a file and pasting only send a request, and the
 * service's answer becomes the note. Text that arrives goes to Import, which checks it and parks
 * it in pending_ until TakePending hands it over.
 */
#include "game/settings/SaveBox.h"

#include "engine/DebugLog.h"
#include "engine/SaveTransfer.h"
#include "game/persistence/OfflineScript.h"
#include "game/persistence/SaveFile.h"
#include "game/settings/PlayerSettings.h"
#include "game/settings/Statistics.h"

namespace game {

void SaveBox::RegisterOperations() {
  Operation("Export", [this] { Export(); });
  Operation("ChooseFile", [this] { ChooseFile(); });
  Operation("Paste", [this] { Paste(); });
}

// Built from the lists the two components own, so a new setting or statistics row is kept by an
// import without a change here.
std::vector<std::string> SaveBox::KeptKeys() {
  std::vector<std::string> keys = PlayerSettings::Keys();
  for (const Statistics::Row& row : Statistics::Rows()) {
    keys.push_back(Statistics::kPrefix + std::string(row.key));
  }
  return keys;
}

void SaveBox::Start() {
  const engine::SaveTransfer* transfer = scene().services().transfer;
  if (PasteButton) PasteButton->SetActive(transfer && transfer->CanPaste());
}

void SaveBox::ShowNote(const std::string& text) {
  if (Note) Note->text = text;
}

void SaveBox::Export() {
  engine::SaveTransfer* transfer = scene().services().transfer;
  if (!transfer) return;
  // What the last save stored, as --export-save writes it: every key.
  ShowNote(transfer->Offer(SaveFile::Export(*scene().services().prefs, OfflineScript->keys())));
}

void SaveBox::ChooseFile() {
  if (engine::SaveTransfer* transfer = scene().services().transfer) {
    ShowNote(transfer->RequestFile());
  }
}

void SaveBox::Paste() {
  if (engine::SaveTransfer* transfer = scene().services().transfer) {
    ShowNote(transfer->RequestPaste());
  }
}

void SaveBox::Import(const std::string& text) {
  // Checked against the same key list that Export writes from.
  const SaveFile::Checked checked = SaveFile::Check(text, OfflineScript->keys());
  if (!checked.error.empty()) {
    engine::DebugLog::Warning("import refused: " + checked.error);
    ShowNote("Not imported, nothing changed: " + checked.error + ".");
    return;
  }
  // A later accepted text replaces one not yet taken; a refused one returns above and leaves it
  // waiting.
  pending_ = text;
  ShowNote("Importing...");
}

std::optional<std::string> SaveBox::TakePending() {
  std::optional<std::string> text;
  // The swap leaves pending_ empty, so a second call returns nothing; moving out of the optional
  // would leave it engaged.
  text.swap(pending_);
  return text;
}

}  // namespace game
