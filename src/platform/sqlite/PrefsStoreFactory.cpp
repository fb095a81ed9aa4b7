#include "platform/sqlite/PrefsStoreFactory.h"

#include <system_error>

#include "engine/DebugLog.h"

namespace platform {

std::unique_ptr<SqlitePrefsStore> OpenPrefsStore(const std::filesystem::path& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    engine::DebugLog::Error("prefs store: cannot create " + dataDir.string() + " (" + ec.message() +
                            ")");
  }
  // Falls back to its memory copy by itself, logged once, when nothing can be written.
  return std::make_unique<SqlitePrefsStore>(dataDir / "prefs.sqlite3");
}

}  // namespace platform
