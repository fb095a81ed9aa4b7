#pragma once

#include <filesystem>
#include <memory>

#include "platform/sqlite/SqlitePrefsStore.h"

namespace platform {

// The client's preferences store: DIR/prefs.sqlite3, the directory created if
// missing. When no file can be written the store runs in memory, Healthy()
// false and Problem() saying why; it never fails to return a store.
std::unique_ptr<SqlitePrefsStore> OpenPrefsStore(const std::filesystem::path& dataDir);

}  // namespace platform
