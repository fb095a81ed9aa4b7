/*
 * Returns a new in-memory store on each call, whatever the path.
 */
#include "platform/PrefsStoreFactory.h"

namespace platform {

std::unique_ptr<engine::PrefsStore> OpenPrefsStore(const std::filesystem::path&) {
  return std::make_unique<engine::MemoryPrefsStore>();
}

}  // namespace platform
