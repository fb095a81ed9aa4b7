#pragma once

#include <filesystem>
#include <memory>

#include "engine/PrefsStore.h"

namespace platform {

// The client's preferences store for a data directory. In memory for now:
// the on-disk store slots in here without the client changing.
std::unique_ptr<engine::PrefsStore> OpenPrefsStore(const std::filesystem::path& dataDir);

}  // namespace platform
