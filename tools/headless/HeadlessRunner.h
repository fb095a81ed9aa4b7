#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "engine/SceneLayout.h"
#include "game/host/GameHost.h"
#include "platform/services/SimulatedServices.h"

namespace tools {

// Runs the real Workshop scene without a window, driven by one command per
// line. Time is the sum of the stepped frames; the device clock moves only on
// "clock". Errors are one line on the error stream and make exitCode() 1; a
// command that answers (a query) prints its error as its one answer line too,
// so a script reading answers line by line never waits for one.
// Videos are watched to the end and purchases bought at once unless "ad next"
// or "store next" say otherwise; the store's ledger is DIR/store.sqlite3.
class HeadlessRunner {
 public:
  // Limits of one command, so a slip of the finger cannot hang a test run:
  // a frame of at most an hour, at most a million frames per "step", and a
  // device clock within the years 1 to 9999 (the range of its tick form).
  static constexpr double kMaxFrameSeconds = 3600;
  static constexpr long kMaxFrames = 1000000;
  static constexpr double kFirstClockSecond = -62135596800.0;  // 0001-01-01 UTC
  static constexpr double kLastClockSecond = 253402300799.0;   // 9999-12-31 23:59:59 UTC

  // Runs on `store` when given (a file store; `dataDir` is where it lives and
  // where an import keeps its backup), else on a memory store. `settings`
  // replaces the shipped settings file (to try other prices).
  explicit HeadlessRunner(std::uint64_t seed = 1, engine::PrefsStore* store = nullptr,
                          std::filesystem::path dataDir = {},
                          const std::filesystem::path& settings = {});

  // Runs one command line. Returns false once "quit" was read.
  bool Execute(const std::string& line, std::ostream& out, std::ostream& err);
  // Runs every line of `in` until it ends or "quit".
  void Run(std::istream& in, std::ostream& out, std::ostream& err);

  int exitCode() const { return failed_ ? 1 : 0; }
  // What "tap" on `object` would reach: the client's hit test at the middle
  // of where it is drawn; nothing when it is not drawn or off the screen.
  engine::Hit Reach(const engine::GameObject& object);
  game::Workshop& workshop() { return host_.workshop(); }

 private:
  // One command line, split into words; `line` keeps the text as typed.
  // `answers`: the command prints an answer, so its error goes to `out` too.
  struct Line {
    const std::vector<std::string>& words;
    const std::string& line;
    std::ostream& out;
    std::ostream& err;
    bool answers;
  };
  // Returns false to stop reading (only "quit" does).
  using Handler = bool (HeadlessRunner::*)(const Line&);
  static constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();
  // One row per command: a new command is one more row and its handler.
  struct Command {
    std::string_view name;
    std::size_t minArgs;
    std::size_t maxArgs;
    std::string_view usage;    // as "help" and the arity error print it
    std::string_view summary;  // what "help" adds after the usage
    Handler run;
    bool answers = false;  // a query: prints an answer (or its error) on the output
  };
  static std::span<const Command> Commands();

  bool Fail(const Line& l, const std::string& message);
  // The middle of `object` in `items`, if a finger can get there.
  static bool TapPoint(const std::vector<engine::DrawItem>& items, const engine::GameObject& object,
                       float& x, float& y);
  engine::GameObject* Object(const std::string& name, const Line& l);

  bool Step(const Line& l);
  bool Press(const Line& l);
  bool Click(const Line& l);
  bool Tap(const Line& l);
  bool Call(const Line& l);
  bool Type(const Line& l);
  bool Text(const Line& l);
  bool Labels(const Line& l);
  bool Interactable(const Line& l);
  bool Quote(const Line& l);
  bool Look(const Line& l);
  bool List(const Line& l);
  bool State(const Line& l);
  bool Clock(const Line& l);
  bool Restart(const Line& l);
  bool Pref(const Line& l);
  bool Settings(const Line& l);
  bool Export(const Line& l);
  bool Import(const Line& l);
  bool Quit(const Line& l);
  bool Help(const Line& l);
  bool Ad(const Line& l);
  bool Store(const Line& l);

  engine::MemoryPrefsStore memory_;
  engine::PrefsStore* prefs_;
  std::filesystem::path dataDir_;
  engine::ManualClock clock_;
  game::Tuning tuning_;
  platform::SimulatedServices services_;
  game::GameHost host_;
  engine::PointerInput pointer_;
  bool failed_ = false;
};

}  // namespace tools
