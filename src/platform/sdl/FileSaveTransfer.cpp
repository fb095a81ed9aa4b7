/*
 * Carries a save's text out to a file and the clipboard, and back in from a file or the clipboard.
 * Imported text ends in the `take_` callback, whether TakeFile or RequestPaste read it. The
 * strings returned are messages to show, except that TakeFile answers "" on success, which
 * RequestFile turns into its own message, and KeepReplaced answers with a path.
 */
#include "platform/sdl/FileSaveTransfer.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "game/persistence/SaveFile.h"

namespace platform {
namespace {

// No save comes near this; a larger file is not one.
constexpr std::uintmax_t kLargestSave = 1 << 20;

}  // namespace

FileSaveTransfer::FileSaveTransfer(std::filesystem::path dataDir, Clock now,
                                   std::function<void(const std::string&)> take)
    : dir_(std::move(dataDir)), now_(std::move(now)), take_(std::move(take)) {}

std::string FileSaveTransfer::Offer(const std::string& text) {
  const auto file = dir_ / ("tapforge-save-" + engine::UtcStampText(now_()) + ".txt");
  // A failed write returns here, before the clipboard is touched, so it keeps what it held.
  if (std::string why = game::SaveFile::WriteText(file, text); !why.empty()) {
    engine::DebugLog::Error("export: " + why);
    return "Not exported: " + why + ".";
  }
  SDL_SetClipboardText(text.c_str());
  return "Saved as " + file.string() + " (and copied).";
}

std::string FileSaveTransfer::TakeFile(const std::filesystem::path& file) {
  std::error_code ec;
  // With `ec` given, a missing file is reported rather than thrown. The size is checked before
  // reading, so a huge file is not pulled into memory; exactly 1048576 bytes still passes.
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kLargestSave) {
    engine::DebugLog::Warning("import: " + file.string() + " is not a save file");
    return "Not imported: " + file.string() + " is not a save file.";
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A failed open shows here; an empty file passes and hands on an empty text.
  if (!in) return "Not imported: cannot read " + file.string() + ".";
  take_(text.str());
  return "";
}

std::string FileSaveTransfer::RequestFile() {
  const auto file = dir_ / "import.txt";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    return "Put the save in " + file.string() + ", or drop its file on the window.";
  }
  const std::string why = TakeFile(file);
  return why.empty() ? "Reading " + file.string() + "..." : why;
}

std::string FileSaveTransfer::RequestPaste() {
  char* text = SDL_GetClipboardText();
  const std::string pasted = text ? text : "";
  // SDL gives the caller ownership of this buffer, so it is freed once `pasted` holds its copy.
  SDL_free(text);
  if (pasted.empty()) return "The clipboard holds no text.";
  take_(pasted);
  return "Reading the clipboard...";
}

// `why` is overwritten on both outcomes: empty beside a path on success, filled beside an empty
// return on failure.
std::string FileSaveTransfer::KeepReplaced(const std::string& text, double unixSeconds,
                                           std::string& why) {
  const auto kept = game::SaveFile::BackupName(dir_, unixSeconds);
  why = game::SaveFile::WriteText(kept, text);
  return why.empty() ? kept.string() : "";
}

}  // namespace platform
