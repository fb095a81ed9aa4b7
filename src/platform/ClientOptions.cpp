/*
 * Turns the command line into options or one error text, picks the data folder from the
 * environment and checks the folders the game needs. Arguments are read once from left to right: a
 * repeated option replaces its earlier value, while --click and --type add up. Conflicts between
 * options are judged after the loop, so their order does not matter.
 */
#include "platform/ClientOptions.h"

#include <charconv>

#include "engine/DebugLog.h"

namespace platform {
namespace {

// The whole text must be the number: "12x" fails because parsing stops before its end, and an
// empty or overflowing text fails too. `value` may hold a refused number such as -1, so read it
// only after true.
bool ParseCount(const std::string& text, long long max, long long& value) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size() && value >= 0 && value <= max;
}

}  // namespace

// With XDG_DATA_HOME "/data" this gives "/data/tapforge"; with "data" it goes on to HOME, and to
// /tmp when HOME is unset or empty.
std::filesystem::path DefaultDataDir(const EnvLookup& env) {
  if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
    return std::filesystem::path(*xdg) / "tapforge";
  }
  std::filesystem::path home = "/tmp";
  if (auto h = env("HOME"); h && !h->empty()) home = *h;
  return home / ".local" / "share" / "tapforge";
}

ParseResult ParseClientArgs(const std::vector<std::string>& args, const EnvLookup& env) {
  ClientOptions options;
  options.dataDir = DefaultDataDir(env);
  bool framesGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps `i` past the value, so the loop does not read it as an option: "--click --type" clicks
    // an object named "--type". Null at the end of the list.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    long long n = 0;
    if (a == "--data-dir") {
      const std::string* v = value();
      if (!v || v->empty()) return {{}, "--data-dir needs a directory"};
      options.dataDir = *v;
    } else if (a == "--screenshot") {
      const std::string* v = value();
      if (!v || v->empty()) return {{}, "--screenshot needs a file name"};
      options.screenshot = *v;
    } else if (a == "--frames") {
      const std::string* v = value();
      if (!v || !ParseCount(*v, 1000000, n) || n < 1)
        return {{}, "--frames needs a count of 1 or more"};
      options.frames = static_cast<int>(n);
      // frames has a default, so its value alone cannot tell whether the option was given.
      framesGiven = true;
    } else if (a == "--press-anvil") {
      const std::string* v = value();
      if (!v || !ParseCount(*v, 1000000, n)) return {{}, "--press-anvil needs a count"};
      options.pressAnvil = static_cast<int>(n);
    } else if (a == "--click") {
      const std::string* v = value();
      if (!v || v->empty()) return {{}, "--click needs an object name"};
      options.clicks.push_back(*v);
    } else if (a == "--type") {
      const std::string* v = value();
      if (!v) return {{}, "--type needs a text"};
      // The number of clicks so far keeps the text's place among them: "--click A --type x --click
      // B --type y" stores 1 and 2. An empty text is allowed.
      options.typing.push_back({options.clicks.size(), *v});
    } else if (a == "--bench-frames") {
      const std::string* v = value();
      if (!v || !ParseCount(*v, 1000000, n) || n < 1)
        return {{}, "--bench-frames needs a count of 1 or more"};
      options.benchFrames = static_cast<int>(n);
    } else if (a == "--seed") {
      const std::string* v = value();
      // A seed of 0 equals the default, so it means the same as leaving the option out.
      if (!v || !ParseCount(*v, (1LL << 62), n)) return {{}, "--seed needs a number"};
      options.seed = static_cast<std::uint64_t>(n);
    } else if (a == "--export-save" || a == "--import-save") {
      const std::string* v = value();
      if (!v || v->empty()) return {{}, a + " needs a file name"};
      (a == "--export-save" ? options.exportSave : options.importSave) = *v;
    } else {
      return {{}, "unknown argument " + a};
    }
  }
  if ((framesGiven || options.pressAnvil > 0 || !options.clicks.empty() ||
       !options.typing.empty()) &&
      !options.screenshot) {
    return {{}, "--frames, --press-anvil, --click and --type work with --screenshot"};
  }
  // "--bench-frames 10 --screenshot a.png" counts 2 and is refused; --data-dir and --seed do not
  // count as modes.
  const int modes = (options.benchFrames > 0 ? 1 : 0) + (options.screenshot ? 1 : 0) +
                    (options.exportSave ? 1 : 0) + (options.importSave ? 1 : 0);
  if (modes > 1) {
    return {{}, "--screenshot, --bench-frames, --export-save and --import-save go alone"};
  }
  return {options, {}};
}

// The error_code overloads report failure instead of throwing, and a folder that is already there
// is no error.
bool EnsureDataDir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    engine::DebugLog::Error("cannot create the data directory " + dir.string());
    return false;
  }
  return true;
}

// The folder is checked first, so the message names the outermost thing missing. A path that
// cannot be examined counts as missing too.
std::string MissingAssets(const std::filesystem::path& assets) {
  std::error_code ec;
  if (!std::filesystem::is_directory(assets, ec)) return "no assets folder at " + assets.string();
  const auto settings = assets / "settings.toml";
  if (!std::filesystem::is_regular_file(settings, ec)) {
    return "no settings file at " + settings.string();
  }
  return {};
}

std::string ClientUsage() {
  return "usage: tapforge [--data-dir DIR] [--seed N]\n"
         "       tapforge --screenshot FILE.png [--frames N] [--press-anvil K]\n"
         "                  [--click OBJECT | --type TEXT]... [--seed N]\n"
         "       tapforge [--data-dir DIR] --export-save FILE | --import-save FILE\n"
         "       tapforge [--data-dir DIR] --bench-frames N\n";
}

}  // namespace platform
