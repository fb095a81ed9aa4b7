// Random command scripts against the headless runner, one process per script:
// a crash, a hang, a sanitizer report or a broken invariant in "state" fails.
// TAPFORGE_FUZZ_SECONDS sets the budget (default 20), TAPFORGE_FUZZ_SEED the
// first script's seed; a failing script is kept next to the test for replay.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Which saved amounts must stay at or above zero. Every numeric value must
// also be finite; that needs no row.
struct Invariant {
  const char* key;
  bool enforced;
};
const Invariant kNonNegative[] = {
    {"CurrentMoney", true},
    {"CurKarma", true},
    {"CurAP", true},
    {"DeltaAP", true},
    {"PlayerRating", true},
    {"THumanC", true},
    {"ReqMoney", true},
    {"DoAP", true},
    {"TotalEmeralds", true},
};

// Numbers a player would never type, and some they would.
const char* const kNumbers[] = {
    "0",
    "-0",
    "1",
    "0.016",
    "0.25",
    "3600",
    "3600.0001",
    "-1",
    "1e-320",
    "1e308",
    "-1e308",
    "1e400",
    "nan",
    "inf",
    "-inf",
    "0x10",
    "1000000",
    "1000001",
    "99999999999999999999999",
    "",
    "+5",
    "+1e12",
    "+86400",
    "+253402300799",
    "-62135596800",
    "2147483648",
    "1,5",
};

std::string Env(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

struct Outcome {
  int status = 0;  // exit status, or 128 + signal as timeout reports it
  std::string out, err;
};

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Outcome RunScript(const fs::path& script, std::uint64_t seed, const fs::path& dir) {
  const fs::path out = dir / "out.txt";
  const fs::path err = dir / "err.txt";
  // A script runs for a second or so; a minute is a hang.
  const std::string cmd = "timeout -k 5 60 '" + std::string(TAPFORGE_RUNNER_BINARY) + "' --seed " +
                          std::to_string(seed) + " < '" + script.string() + "' > '" + out.string() +
                          "' 2> '" + err.string() + "'";
  const int raw = std::system(cmd.c_str());
  Outcome r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  r.out = Slurp(out);
  r.err = Slurp(err);
  return r;
}

// The last lines of a long error stream, each cut short: the runner echoes
// what it refused, and a refused line may be 100 kB long.
std::string Tail(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, 160));
  std::string tail;
  for (std::size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
    tail += lines[i] + "\n";
  return tail;
}

class ScriptMaker {
 public:
  ScriptMaker(std::uint64_t seed, std::vector<std::string> commands,
              std::vector<std::string> objects, std::vector<std::string> operations)
      : rng_(seed),
        commands_(std::move(commands)),
        objects_(std::move(objects)),
        operations_(std::move(operations)) {}

  std::string Script(int lines) {
    std::string s;
    for (int i = 0; i < lines; ++i) s += Line() + "\n";
    return s + "state\n";
  }

 private:
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  template <typename T>
  const T& Pick(const std::vector<T>& v) {
    return v[Roll(static_cast<int>(v.size()))];
  }
  std::string Number() {
    if (Roll(3) == 0) return std::to_string(std::uniform_real_distribution<double>(0, 100)(rng_));
    return kNumbers[Roll(std::size(kNumbers))];
  }
  std::string Count() {
    // Mostly a few frames, so a script stays short (a million accepted frames
    // take half a minute); now and then a count the runner refuses.
    static const char* const kRefused[] = {
        "1000001", "-1", "0", "2.5", "nan", "1e3", "99999999999999999999999"};
    return Roll(8) == 0 ? kRefused[Roll(std::size(kRefused))] : std::to_string(1 + Roll(200));
  }
  std::string Line() {
    switch (Roll(20)) {
      case 0:
        return std::string(1000 + Roll(100000), "ab x"[Roll(4)]);
      case 1: {
        std::string bytes(1 + Roll(300), '\0');
        for (char& b : bytes) {
          b = static_cast<char>(Roll(256));
          if (b == '\n') b = '\r';
        }
        return bytes;
      }
      case 2:
        return Pick(objects_) + " " + Pick(operations_);  // words in the wrong place
      case 3:
      case 4:
      case 5:
        return "press Anvil";
      case 6:
      case 7:
        return "step " + (Roll(2) ? Number() : std::string("0.25")) + " " + Count();
      case 8:
        return "clock " + (Roll(2) ? "+" : std::string()) + Number();
      default:
        return Command(Pick(commands_));
    }
  }
  std::string Command(const std::string& name) {
    if (name == "quit") return "state";  // the script's end checks the state
    if (name == "step") return "step " + Number() + (Roll(2) ? " " + Count() : "");
    if (name == "clock") return "clock " + Number();
    if (name == "call") return "call " + Pick(operations_);
    if (name == "type") {
      std::string text = Roll(2) ? Number() : Pick(objects_);
      return "type " + Pick(objects_) + " " + text;
    }
    std::string line = name;
    // Object commands, and extra words for commands that take none.
    if (Roll(6) != 0) line += " " + Pick(objects_);
    if (Roll(10) == 0) line += " " + Number();
    return line;
  }

  std::mt19937_64 rng_;
  std::vector<std::string> commands_, objects_, operations_;
};

// The last value of every key=value line of a "state" answer.
std::map<std::string, std::string> LastState(const std::string& out) {
  std::map<std::string, std::string> state;
  static const std::regex kLine(R"(^([A-Za-z_][A-Za-z0-9_]*)=(.*)$)");
  std::istringstream lines(out);
  std::smatch m;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_match(line, m, kLine)) state[m[1]] = m[2];
  }
  return state;
}

// What the state breaks, one line per broken invariant.
std::string Broken(const std::map<std::string, std::string>& state) {
  std::string broken;
  static const std::regex kBad("(inf|nan)", std::regex::icase);
  for (const auto& [key, value] : state) {
    char* end = nullptr;
    const double x = std::strtod(value.c_str(), &end);
    const bool numeric = !value.empty() && end == value.c_str() + value.size();
    if ((numeric && !std::isfinite(x)) || std::regex_search(value, kBad)) {
      broken += key + "=" + value + " is not a finite amount\n";
    }
  }
  for (const Invariant& inv : kNonNegative) {
    auto it = state.find(inv.key);
    if (!inv.enforced || it == state.end()) continue;
    if (std::strtod(it->second.c_str(), nullptr) < 0)
      broken += it->first + "=" + it->second + " is negative\n";
  }
  return broken;
}

TEST(RunnerFuzz, RandomScriptsNeitherCrashNorHangNorBreakTheState) {
  const double budget = std::stod(Env("TAPFORGE_FUZZ_SECONDS", "20"));
  const std::uint64_t firstSeed = std::stoull(Env("TAPFORGE_FUZZ_SEED", "1"));
  const fs::path dir = fs::path(TAPFORGE_FUZZ_TMP);
  fs::create_directories(dir);

  // The vocabulary comes from the runner itself, so new commands and objects join in.
  std::ofstream(dir / "ask.txt") << "help\nlist\n";
  const Outcome ask = RunScript(dir / "ask.txt", 1, dir);
  ASSERT_EQ(ask.status, 0) << ask.err;
  std::vector<std::string> commands, objects, operations;
  std::istringstream lines(ask.out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first, second;
    words >> first >> second;
    if (first == "object") {
      objects.push_back(second);
    } else if (first == "operation") {
      operations.push_back(second);
    } else if (!first.empty()) {
      commands.push_back(first);
    }
  }
  ASSERT_GE(commands.size(), 10u);
  ASSERT_FALSE(objects.empty());
  ASSERT_FALSE(operations.empty());

  const auto start = std::chrono::steady_clock::now();
  int scripts = 0;
  for (std::uint64_t seed = firstSeed;; ++seed) {
    const double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (spent >= budget && scripts > 0) break;
    ScriptMaker maker(seed, commands, objects, operations);
    const fs::path script = dir / "script.txt";
    std::ofstream(script, std::ios::binary) << maker.Script(300);
    const Outcome r = RunScript(script, seed, dir);
    ++scripts;

    std::string fault;
    if (r.status == 124 || r.status == 137)
      fault = "hung";
    else if (r.status > 1)
      fault = "ended with status " + std::to_string(r.status);
    else if (r.err.find("Sanitizer") != std::string::npos ||
             r.err.find("runtime error:") != std::string::npos)
      fault = "sanitizer report";
    else
      fault = Broken(LastState(r.out));
    if (!fault.empty()) {
      const fs::path kept = dir / ("failing_script_" + std::to_string(seed) + ".txt");
      fs::copy_file(script, kept, fs::copy_options::overwrite_existing);
      FAIL() << "seed " << seed << ": " << fault << "\nreplay: " << TAPFORGE_RUNNER_BINARY
             << " --seed " << seed << " < " << kept << "\n--- stderr (last lines, cut):\n"
             << Tail(r.err);
    }
  }
  std::cout << scripts << " scripts from seed " << firstSeed << "\n";
}

}  // namespace
