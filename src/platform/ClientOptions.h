#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the desktop client was asked to do on its command line.
struct ClientOptions {
  std::filesystem::path dataDir;
  std::optional<std::filesystem::path> screenshot;  // render, save a PNG, quit
  int frames = 60;
  int pressAnvil = 0;
  std::vector<std::string> clicks;  // objects clicked, one a frame, in screenshot mode
  // Text typed into the focused input field and submitted with Enter, in its
  // own frame after the first `afterClicks` clicks (screenshot mode).
  struct Typing {
    std::size_t afterClicks = 0;
    std::string text;
    bool operator==(const Typing&) const = default;
  };
  std::vector<Typing> typing;
  std::uint64_t seed = 0;  // 0: seeded from the clock
  // Runs this many frames with nothing changing, as many with the money
  // changing every frame, prints the CPU time per frame of each, the share of
  // frames not drawn and the time to the first frame, and quits.
  int benchFrames = 0;
  // Save transfer, done without a window: write the stored entries to a
  // file, or replace them by a checked file.
  std::optional<std::filesystem::path> exportSave;
  std::optional<std::filesystem::path> importSave;
};

struct ParseResult {
  std::optional<ClientOptions> options;
  std::string error;  // set when options is empty
};

using EnvLookup = std::function<std::optional<std::string>(const std::string&)>;

// $XDG_DATA_HOME/tapforge, else $HOME/.local/share/tapforge. Relative or
// empty XDG_DATA_HOME values are ignored, as the base-directory rules say.
std::filesystem::path DefaultDataDir(const EnvLookup& env);

ParseResult ParseClientArgs(const std::vector<std::string>& args, const EnvLookup& env);

// Creates the data directory when missing. False (and a log line) on failure.
bool EnsureDataDir(const std::filesystem::path& dir);

// What keeps the game from starting in `assets` (no folder, no settings
// file), naming the path; empty when both are there.
std::string MissingAssets(const std::filesystem::path& assets);

std::string ClientUsage();

}  // namespace platform
