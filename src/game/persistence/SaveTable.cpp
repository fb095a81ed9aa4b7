#include "game/persistence/SaveTable.h"

#include <algorithm>
#include <stdexcept>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "engine/LogQuote.h"
#include "game/AllComponents.h"

namespace game {
namespace {

using TextForms::Form;

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    if (end > from) lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

}  // namespace

void SaveTable::Wire(WorkshopComponents& components) {
  c_ = &components;
  keys_ = SaveKeys(components);
}

void SaveTable::Supply(Supplier supplier) {
  // A new game and an import would otherwise treat its entries as the save's.
  const auto reaches = [&](const std::string& key) { return key.rfind(supplier.prefix, 0) == 0; };
  bool clash = supplier.prefix.empty() || reaches(kGrantedKey);
  for (const SaveKey& row : keys_) clash = clash || reaches(row.key);
  if (clash)
    throw std::logic_error("save table: the prefix \"" + supplier.prefix +
                           "\" reaches the save's own keys");
  suppliers_.push_back(std::move(supplier));
}

std::vector<std::string> SaveTable::SuppliedEntries() const {
  std::vector<std::string> lines;
  for (const Supplier& s : suppliers_) {
    if (!s.entries) continue;
    for (std::string& line : s.entries()) lines.push_back(std::move(line));
  }
  return lines;
}

void SaveTable::Save(engine::PrefsStore& store, const engine::DeviceClock& clock) const {
  for (const SaveKey& row : keys_) {
    if (row.form == Form::TimeStamp) {
      const double now = clock.NowUtcSeconds();
      store.SetString(row.key, TextForms::TimeStamp(TextForms::UtcTicks(now)));
      continue;
    }
    // An order list emptied by a new game is written as the load's default.
    const std::string text = row.text().value_or(row.fallback());
    // NaN, infinity or a text the load could not read would lose the
    // player's progress: the last stored text stays.
    if (!TextForms::Parses(row.readForm, text)) {
      engine::DebugLog::Error("save: " + row.key + " holds " + text + "; the stored value is kept");
      continue;
    }
    row.Store(store, text);
  }
  // In the same commit as the emeralds they paid; no entry before the first.
  const auto& granted = c_->PuechaseDollares->GrantedTransactions;
  if (!granted.empty()) store.SetString(kGrantedKey, JoinLines(granted));
  for (const Supplier& s : suppliers_) {
    if (s.save) s.save(store);
  }
}

bool SaveTable::ReadRow(const engine::PrefsStore& store, const SaveKey& row) const {
  const std::string text = row.Stored(store, row.fallback());
  if (row.read(text)) return true;
  engine::DebugLog::Warning("load: " + row.key + " = " + engine::Quoted(text) +
                            " does not parse; the field keeps its value");
  // The next save writes the field's value over it.
  return !store.HasKey(row.key);
}

void SaveTable::KeepUnreadable(engine::PrefsStore& store) const {
  std::vector<engine::PrefsStore::Entry> entries;
  entries.reserve(keys_.size());
  for (const SaveKey& row : keys_) entries.emplace_back(row.key, row.Stored(store, row.fallback()));
  store.KeepUnreadable(entries);
}

void SaveTable::Load(engine::PrefsStore& store) const {
  bool readable = true;
  for (const SaveKey* row : LoadSequence(keys_)) readable &= ReadRow(store, *row);
  if (!readable) KeepUnreadable(store);
  c_->PuechaseDollares->GrantedTransactions = SplitLines(store.GetString(kGrantedKey, ""));
}

void SaveTable::LoadPlayerStats(engine::PrefsStore& store) const {
  bool readable = true;
  for (const SaveKey& row : keys_) {
    if (row.readBack == ReadBack::PlayerStats) readable &= ReadRow(store, row);
  }
  if (!readable) KeepUnreadable(store);
}

void SaveTable::NewGame() const {
  for (const SaveKey& row : keys_) {
    if (row.newGame) row.newGame();
  }
  // A new game starts the anvil parts at the scene's prices again.
  for (AnvilPart* part : {static_cast<AnvilPart*>(c_->WAIST), static_cast<AnvilPart*>(c_->HORN),
                          static_cast<AnvilPart*>(c_->HEEL), static_cast<AnvilPart*>(c_->BASE)}) {
    part->APToBuy = part->StartAPToBuy;
  }
}

}  // namespace game
