/*
 * Moves a whole save between the prefs store and a text of key=value lines. An import reads the
 * file, has Check test each line and the set of keys as a whole, writes the current store to a
 * backup, and only then lets Replace touch the store. A refused file or a failed backup therefore
 * leaves the store as it was. Problems travel as strings, where an empty one means success.
 */
#include "game/persistence/SaveFile.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/DeviceClock.h"
#include "engine/LogQuote.h"
#include "engine/Utf8.h"
#include "game/ui/NastrokiaPers.h"

namespace game::SaveFile {
namespace {

using TextForms::Form;

// These words complete the "is not a ..." message of CheckEntry.
const char* FormName(Form form) {
  switch (form) {
    case Form::Int:
    case Form::IntEntry:
      return "whole number";
    case Form::Bool:
      return "True or False";
    case Form::Double:
    case Form::Float:
      return "number";
    case Form::Text:
      return "text";
    case Form::TimeStamp:
      return "time stamp";
  }
  return "value";
}

// The code points of `text`, or nothing when it is not well-formed UTF-8
// (overlong forms, surrogates and values past U+10FFFF are not).
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      points.push_back(lead);
      ++i;
      continue;
    }
    const std::size_t length = engine::Utf8Length(text, i);
    // A length of 0 marks a malformed sequence. The loop below reads `length` bytes without a
    // bounds check of its own, so the length must never run past the end of the text.
    if (length == 0) return std::nullopt;
    // The mask is 0x1F for two bytes, 0x0F for three and 0x07 for four. For the bytes C3 A9 the
    // lead leaves 3, and 3 << 6 | 0x29 gives U+00E9.
    char32_t point = lead & (0x7F >> length);  // the lead's payload bits
    for (std::size_t k = 1; k < length; ++k) {
      point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

// Why `name` is not a name the character setup could have taken.
std::string NameProblem(const std::string& name) {
  const auto points = CodePoints(name);
  if (!points) return "is not UTF-8 text";
  if (points->empty()) return "is empty";
  for (char32_t p : *points) {
    if (p < 0x20 || (p >= 0x7F && p < 0xA0)) return "holds a control character";
  }
  // The limit counts code points, not bytes: ten two-byte letters count as 10, not 20.
  if (points->size() > static_cast<std::size_t>(NastrokiaPers::kNameLimit)) {
    return fmt::format("is longer than {} characters", NastrokiaPers::kNameLimit);
  }
  return "";
}

// Balances and the gains that only ever add to them: the game never makes
// them negative, so an import must not.
bool IsAmount(const std::string& key) {
  // A new balance key has to be added here too, or CheckEntry will accept a negative value for it.
  static const std::set<std::string> kAmounts = {
      "CurrentMoney", "PlusTotalClicks", "ClicksPerUpgrade", "CPSOffline", "THumanC",
      "CurKarma",     "PlusKarma",       "TotalBadKarma",    "CurAP",      "PlusAP",
      "DeltaAP",      "ReqAPLevelUp",    "TotalEmeralds"};
  return kAmounts.count(key) != 0;
}

std::string Line(const SaveKey* key, const std::string& value) {
  return key->key + "=" + value + "\n";
}

}  // namespace

std::string WriteText(const std::filesystem::path& file, const std::string& text) {
  // Binary mode keeps each "\n" as a single byte on every platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closed before the test below, so that a failure while flushing the last bytes is reported as
  // well.
  out.close();
  if (!out) return "cannot write " + file.string();
  return "";
}

std::string Export(const engine::PrefsStore& store, const std::vector<SaveKey>& keys) {
  std::string text;
  // Keys the store lacks are written with their fallback, because Check refuses a text in which
  // any key is missing.
  for (const SaveKey& k : keys) text += Line(&k, k.Stored(store, k.fallback()));
  return text;
}

std::string ExportStored(const engine::PrefsStore& store, const std::vector<SaveKey>& keys) {
  std::string text;
  for (const SaveKey& k : keys) {
    // Leaves absent keys out, so the result passes Check only if the store holds every key.
    if (store.HasKey(k.key)) text += Line(&k, k.Stored(store, ""));
  }
  return text;
}

std::string CheckEntry(const std::vector<SaveKey>& keys, const std::string& key,
                       const std::string& value) {
  const SaveKey* k = FindKey(keys, key);
  if (!k) return "unknown key " + engine::Quoted(key);
  // The format has no escapes, so a line break would split the entry. Check cuts lines at "\n" and
  // drops one trailing "\r", but a "\r" inside a value still gets this far.
  if (value.find_first_of("\r\n") != std::string::npos) return key + " holds a line break";
  if (!TextForms::Parses(k->readForm, value)) {
    return fmt::format("{0}: {1} is not a {2}", key, engine::Quoted(value), FormName(k->readForm));
  }
  // Only a text that is read back with the player stats is held to the rules for names; other
  // texts pass as they are.
  if (k->form == Form::Text && k->readBack == ReadBack::PlayerStats) {
    if (std::string why = NameProblem(value); !why.empty()) {
      return fmt::format("{0}: {1} {2}", key, engine::Quoted(value), why);
    }
  }
  // The value may have a whole-number form, yet it is compared as a double: "-5" for CurrentMoney
  // is refused, "0" is accepted.
  if (IsAmount(key) && TextForms::ParseDouble(value).value_or(0) < 0) {
    return fmt::format("{0}: {1} is below 0", key, engine::Quoted(value));
  }
  return "";
}

Checked Check(const std::string& text, const std::vector<SaveKey>& keys) {
  Checked checked;
  // Clearing the entries means that a result with an error never carries a partly read save.
  const auto refuse = [&checked](std::string why) {
    checked.entries.clear();
    checked.error = std::move(why);
    return checked;
  };
  std::set<std::string> seen;
  std::istringstream in(text);
  int number = 0;
  bool noTimeStamp = false;
  for (std::string line; std::getline(in, line);) {
    // Blank lines are counted too, so the number in a message matches what an editor shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // The first "=" divides the line, so a value may hold more of them: "a=b=c" is key a with
    // value b=c.
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) {
      return refuse(fmt::format("line {0}: no key=value in {1}", number, engine::Quoted(line)));
    }
    const std::string key = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    const SaveKey* k = FindKey(keys, key);
    // A save not made yet has no time stamp; its export says so with an
    // empty one.
    const bool emptyStamp = k && k->form == Form::TimeStamp && value.empty();
    std::string why = emptyStamp ? "" : CheckEntry(keys, key, value);
    // A key given twice is refused even when both values agree, so no entry can silently override
    // another.
    if (why.empty() && !seen.insert(key).second) why = key + " appears twice";
    if (!why.empty()) return refuse(fmt::format("line {0}: {1}", number, why));
    noTimeStamp = noTimeStamp || emptyStamp;
    // k is not null here, as an unknown key has been refused above. The entry keeps a pointer to
    // the key's description, so `keys` must outlive the result.
    checked.entries.emplace_back(k, value);
  }
  for (const SaveKey& k : keys) {
    // The message names the first absent key in table order, with how many distinct keys were
    // found.
    if (seen.count(k.key) == 0) {
      return refuse(fmt::format("{0} is missing ({1} of the {2} keys are there)", k.key,
                                seen.size(), keys.size()));
    }
  }
  // Tested after the loop because the two keys may come in either order in the file.
  if (noTimeStamp) {
    for (const auto& [k, value] : checked.entries) {
      if (k->key == "OfflineProgressCheck" && TextForms::ParseBool(value).value_or(false)) {
        return refuse("OfflineTime is empty, but OfflineProgressCheck says a save was made");
      }
    }
  }
  return checked;
}

std::string ExportFile(const std::filesystem::path& file, const engine::PrefsStore& store,
                       const std::vector<SaveKey>& keys, Entries entries) {
  return WriteText(file, entries == Entries::All ? Export(store, keys) : ExportStored(store, keys));
}

std::filesystem::path BackupName(const std::filesystem::path& dir, double unixSeconds) {
  std::filesystem::path kept =
      dir / ("prefs.before-import-" + engine::UtcStampText(unixSeconds) + ".txt");
  // Two imports within one second get the same stamp, so the second backup ends in -2 and the next
  // in -3 rather than replacing the first.
  for (int n = 2; std::filesystem::exists(kept); ++n) {
    kept =
        dir / fmt::format("prefs.before-import-{0}-{1}.txt", engine::UtcStampText(unixSeconds), n);
  }
  return kept;
}

void Replace(const Checked& checked, engine::PrefsStore& store,
             const std::vector<std::string>& keep) {
  // Read out before DeleteAll, which would take these values along with the rest.
  std::vector<std::pair<std::string, std::string>> kept;
  for (const std::string& key : keep) {
    if (store.HasKey(key)) kept.emplace_back(key, store.GetString(key, ""));
  }
  store.DeleteAll();
  for (const auto& [key, value] : checked.entries) {
    if (key->form == Form::TimeStamp && value.empty()) continue;  // no save made yet
    key->Store(store, value);
  }
  // Written after the entries, so a kept key wins over the value the import brought for it.
  for (const auto& [key, value] : kept) store.SetString(key, value);
  store.Commit();
}

std::string ImportFile(const std::filesystem::path& file, engine::PrefsStore& store,
                       const std::vector<SaveKey>& keys, const std::filesystem::path& backupDir,
                       double unixSeconds, std::filesystem::path* backup,
                       const std::vector<std::string>& keep) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read " + file.string();
  std::ostringstream text;
  text << in.rdbuf();
  const Checked checked = Check(text.str(), keys);
  // Checking comes before the backup, so a refused file does not leave a backup behind.
  if (!checked.error.empty()) return file.string() + ", " + checked.error + "; nothing was changed";

  const std::filesystem::path kept = BackupName(backupDir, unixSeconds);
  if (std::string why = WriteText(kept, Export(store, keys)); !why.empty()) {
    return why + "; nothing was changed";
  }
  // Filled in only once the backup has been written; on an earlier return the caller's path keeps
  // its value.
  if (backup) *backup = kept;
  Replace(checked, store, keep);
  return "";
}

}  // namespace game::SaveFile
