#include "game/persistence/SaveFile.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/DeviceClock.h"

namespace game::SaveFile {
namespace {

using TextForms::Form;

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

std::string WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) return "cannot write " + file.string();
  return "";
}

}  // namespace

std::string Export(const engine::PrefsStore& store, const std::vector<SaveKey>& keys) {
  std::string text;
  for (const SaveKey& k : keys) {
    if (!store.HasKey(k.key)) continue;
    text += k.key + "=" + k.Stored(store, "") + "\n";
  }
  return text;
}

std::string CheckEntry(const std::vector<SaveKey>& keys, const std::string& key,
                       const std::string& value) {
  const SaveKey* k = FindKey(keys, key);
  if (!k) return "unknown key " + key;
  if (value.find_first_of("\r\n") != std::string::npos) return key + " holds a line break";
  if (!TextForms::Parses(k->readForm, value)) {
    return fmt::format("{0}: \"{1}\" is not a {2}", key, value, FormName(k->readForm));
  }
  return "";
}

Checked Check(const std::string& text, const std::vector<SaveKey>& keys) {
  Checked checked;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::size_t eq = line.find('=');
    std::string why;
    if (eq == std::string::npos) {
      why = "no key=value";
    } else {
      const std::string key = line.substr(0, eq);
      const std::string value = line.substr(eq + 1);
      why = CheckEntry(keys, key, value);
      for (const auto& [seen, v] : checked.entries) {
        if (why.empty() && seen->key == key) why = key + " appears twice";
      }
      if (why.empty()) checked.entries.emplace_back(FindKey(keys, key), value);
    }
    if (!why.empty()) {
      checked.entries.clear();
      checked.error = fmt::format("line {0}: {1}", number, why);
      return checked;
    }
  }
  return checked;
}

std::string ExportFile(const std::filesystem::path& file, const engine::PrefsStore& store,
                       const std::vector<SaveKey>& keys) {
  return WriteText(file, Export(store, keys));
}

std::string ImportFile(const std::filesystem::path& file, engine::PrefsStore& store,
                       const std::vector<SaveKey>& keys, const std::filesystem::path& backupDir,
                       double unixSeconds, std::filesystem::path* backup) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read " + file.string();
  std::ostringstream text;
  text << in.rdbuf();
  const Checked checked = Check(text.str(), keys);
  if (!checked.error.empty()) return file.string() + ", " + checked.error + "; nothing was changed";

  std::filesystem::path kept =
      backupDir / ("prefs.before-import-" + engine::UtcStampText(unixSeconds) + ".txt");
  for (int n = 2; std::filesystem::exists(kept); ++n) {
    kept = backupDir /
           fmt::format("prefs.before-import-{0}-{1}.txt", engine::UtcStampText(unixSeconds), n);
  }
  if (std::string why = WriteText(kept, Export(store, keys)); !why.empty()) {
    return why + "; nothing was changed";
  }
  if (backup) *backup = kept;
  store.DeleteAll();
  for (const auto& [key, value] : checked.entries) key->Store(store, value);
  store.Commit();
  return "";
}

}  // namespace game::SaveFile
