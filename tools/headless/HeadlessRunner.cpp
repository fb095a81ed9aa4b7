/*
 * Turns lines of text into actions on a running game and writes the answers back as text. Each
 * line is split into words and matched against one command table, which checks the argument count
 * and picks the handler. Handlers work on the scene, the simulated store and ads, the device clock
 * or the stored entries, all owned by or lent to one runner for its whole life. Game frames are
 * run by the step command, so queued input and clock changes are usually followed by one. Errors
 * pass through one function that marks the run as failed but lets reading go on.
 */
#include "tools/headless/HeadlessRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/Animation.h"
#include "engine/NumberText.h"
#include "game/AllComponents.h"
#include "game/CanvasSize.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveKeys.h"
#include "platform/services/StoreLedger.h"

namespace tools {
namespace {

// Stream extraction drops every run of whitespace, so tabs, repeated blanks and the carriage
// return of a CRLF line never end up in a word. A blank line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Keeps an answer to one output line: a label holding A, a line end and B comes out as A\nB with a
// visible backslash and n. Without it a script could not tell where one answer ends.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\n')
      out += "\\n";
    else
      out += ch;
  }
  return out;
}

// What follows the command word, the object name and one separator, without
// a line end's carriage return: the text of "type OBJECT TEXT...".
std::string TextAfterTwoWords(const std::string& line) {
  const char* blanks = " \t\r";
  // For "type Box  hi" the first pass stops at index 4 and the second at index 8, the blank after
  // Box. The text then starts at 9 and is " hi": one blank is the separator and the second belongs
  // to the text.
  std::size_t at = 0;
  for (int word = 0; word < 2; ++word) {
    at = line.find_first_not_of(blanks, at);
    at = line.find_first_of(blanks, at);
    // No blank after the second word means no text at all, so "type Box" submits an empty string.
    if (at == std::string::npos) return "";
  }
  std::string text = line.substr(at + 1);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

// A finite decimal number; "nan", "inf" and hexadecimal forms are refused.
bool ParseNumber(const std::string& text, double& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes a minus sign but no plus sign, and "clock +60" has to work, so the plus is
  // stepped over first.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  // All three tests are needed: the error code catches text that is no number or is out of range,
  // such as 1e999, the pointer test catches trailing characters as in "12x", and isfinite catches
  // nan and inf, which from_chars accepts.
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// A whole number of frames from 0 to kMaxFrames ("1e3" is fine, "1.5" is not).
bool ParseFrames(const std::string& text, long& frames) {
  double value = 0;
  // The range is tested while the value is still a double, so the cast below cannot overflow. On
  // refusal the caller's count is left as it was.
  if (!ParseNumber(text, value) || value < 0 || value > HeadlessRunner::kMaxFrames ||
      value != std::floor(value)) {
    return false;
  }
  frames = static_cast<long>(value);
  return true;
}

// The value named by `word` in a table of (name, value) rows.
template <class T, std::size_t N>
std::optional<T> Pick(const std::string& word, const std::pair<const char*, T> (&rows)[N]) {
  // The word is a std::string, so this compares characters and not pointers. Matching is exact and
  // case-sensitive, and the first matching row wins.
  for (const auto& [name, value] : rows) {
    if (word == name) return value;
  }
  return std::nullopt;
}

}  // namespace

// Members are built in the order the class declares them, not the order written here: prefs_,
// dataDir_, clock_ and tuning_ must exist before services_, and services_ before host_. Reordering
// the declarations would hand unbuilt objects to later ones. A given store is not owned and must
// outlive the runner. An empty dataDir passes an empty ledger path, since joining it would name
// store.sqlite3 in the working directory.
HeadlessRunner::HeadlessRunner(std::uint64_t seed, engine::PrefsStore* store,
                               std::filesystem::path dataDir, const std::filesystem::path& settings)
    : prefs_(store ? store : &memory_),
      dataDir_(std::move(dataDir)),
      tuning_(game::Tuning::Load(
          settings.empty() ? game::Tuning::DefaultAssetsDir() / "settings.toml" : settings)),
      services_(std::make_unique<platform::StoreLedger>(
                    dataDir_.empty() ? std::filesystem::path() : dataDir_ / "store.sqlite3"),
                tuning_.AdFillRate, tuning_.Prices, seed),
      host_(services_.Into({.prefs = prefs_, .clock = &clock_}), tuning_, seed) {
  // Set before Begin, so the services already have their answering mode when the game starts using
  // them.
  services_.AnswerAtOnce();
  host_.Begin();
}

std::span<const HeadlessRunner::Command> HeadlessRunner::Commands() {
  // The two numbers are the least and most arguments, not counting the command word. Handlers
  // index the word list relying on the minimum, so lowering it here means adding a size check
  // there. A trailing true marks a command whose errors are copied to the output. Names must
  // differ, as the first match is taken.
  static constexpr Command kCommands[] = {
      {"step", 1, 2, "step DT [N]", "run N frames (default 1) of DT seconds",
       &HeadlessRunner::Step},
      {"press", 1, 1, "press OBJECT", "press the collider of a scene object",
       &HeadlessRunner::Press},
      {"click", 1, 1, "click OBJECT", "click the button on a scene object", &HeadlessRunner::Click},
      {"tap", 1, 1, "tap OBJECT",
       "press and let go where the object is drawn, as a player would (what is on top there "
       "takes it; a hidden object gets nothing)",
       &HeadlessRunner::Tap},
      {"call", 1, 2, "call OPERATION [N]",
       "call a bound operation by name (N: its whole-number argument)", &HeadlessRunner::Call},
      {"type", 1, kAnyCount, "type OBJECT TEXT...", "set an input field's text and submit it",
       &HeadlessRunner::Type},
      {"text", 1, 1, "text OBJECT", "print a label's text on one line", &HeadlessRunner::Text,
       true},
      {"labels", 0, 0, "labels", "print every label as OBJECT=text, in scene order",
       &HeadlessRunner::Labels, true},
      {"interactable", 1, 1, "interactable OBJECT", "print whether a click would be taken",
       &HeadlessRunner::Interactable, true},
      {"quote", 1, 1, "quote OBJECT",
       "print what the shop item on an object asks now: level, price, affordable, finished",
       &HeadlessRunner::Quote, true},
      {"look", 1, 1, "look OBJECT",
       "print how it is drawn: shown, alpha, sprite, clip and rect (left,top,width,height)",
       &HeadlessRunner::Look, true},
      {"list", 0, 0, "list", "print every object and operation", &HeadlessRunner::List, true},
      {"state", 0, 0, "state", "print every saved key as key=value, in save order",
       &HeadlessRunner::State, true},
      {"clock", 1, 1, "clock +SECONDS|-SECONDS",
       "move the device clock (forward: an absence; back: a clock set back)",
       &HeadlessRunner::Clock},
      {"restart", 0, 0, "restart", "save-less quit and start again on the same prefs store",
       &HeadlessRunner::Restart},
      {"pref", 2, kAnyCount, "pref KEY VALUE",
       "write a stored entry (then restart to begin from it)", &HeadlessRunner::Pref},
      {"settings", 0, 2, "settings [KEY VALUE]",
       "print the player's settings and statistics (entries beside the save) / set one setting "
       "as the settings box does",
       &HeadlessRunner::Settings},
      {"export", 1, 1, "export FILE", "write the stored entries as key=value lines",
       &HeadlessRunner::Export},
      {"import", 1, 1, "import FILE",
       "check FILE, keep the stored entries beside it, replace them and restart",
       &HeadlessRunner::Import, true},
      {"quit", 0, 0, "quit", "save and stop reading commands (a clean quit)",
       &HeadlessRunner::Quit},
      {"ad", 2, 3, "ad ready PLACEMENT yes|no / ad next finished|skipped|failed",
       "set a placement's readiness / how the next video ends (default: watched to the end)",
       &HeadlessRunner::Ad},
      {"store", 1, 2, "store next buy|cancel|fail / store pending / store crash-after-grant",
       "answer the next purchase (default: buy) / list unfinished transactions / end the "
       "process after the next grant is saved, before it is completed",
       &HeadlessRunner::Store},
      {"help", 0, 0, "help",
       "print this list (a command that prints an answer prints its error there too, on one "
       "line)",
       &HeadlessRunner::Help, true},
  };
  return kCommands;
}

// Returns true, meaning "keep reading", so a handler can report and leave in one statement. The
// failed flag is never cleared again: one error anywhere makes the exit code 1, even if later
// commands succeed.
bool HeadlessRunner::Fail(const Line& l, const std::string& message) {
  l.err << "error: " << message << "\n";
  if (l.answers) l.out << "error: " << message << "\n";
  failed_ = true;
  return true;
}

// Reports a missing object itself. Callers just return true on null; calling Fail again would
// print a second error line.
engine::GameObject* HeadlessRunner::Object(const std::string& name, const Line& l) {
  engine::GameObject* o = host_.scene().Find(name);
  if (!o) Fail(l, "no object named " + name);
  return o;
}

bool HeadlessRunner::Execute(const std::string& line, std::ostream& out, std::ostream& err) {
  const auto words = Words(line);
  // Words are never empty, so looking at the first character is fine once the list is known to
  // have one. Blank lines and # lines print nothing and are no error.
  if (words.empty() || words[0][0] == '#') return true;
  const auto commands = Commands();
  const auto command = std::find_if(commands.begin(), commands.end(),
                                    [&](const Command& c) { return c.name == words[0]; });
  // Not known, so not known to answer: the error goes to the error stream only.
  if (command == commands.end()) {
    return Fail(Line{words, line, out, err, false}, "unknown command: " + words[0]);
  }
  // Line holds references to the local word list and the caller's string, so it is valid only
  // while the handler runs. A handler must copy what it wants to keep.
  const Line l{words, line, out, err, command->answers};
  const std::size_t args = words.size() - 1;
  // The command word is not counted: "step 0.5 4" has three words and two arguments, which fits
  // the 1 to 2 of its row.
  if (args < command->minArgs || args > command->maxArgs) {
    return Fail(l, "usage: " + std::string(command->usage) +
                       (command->maxArgs == 0 ? " (no arguments)" : ""));
  }
  return (this->*command->run)(l);
}

bool HeadlessRunner::Step(const Line& l) {
  double dt = 0;
  long n = 1;
  // Zero is allowed and runs frames in which no time passes. Both arguments are checked before the
  // first frame, so a refused step leaves the scene untouched.
  if (!ParseNumber(l.words[1], dt) || dt < 0 || dt > kMaxFrameSeconds) {
    return Fail(l, "step: DT must be a number from 0 to " +
                       std::to_string(static_cast<int>(kMaxFrameSeconds)) + " seconds, not " +
                       l.words[1]);
  }
  if (l.words.size() > 2 && !ParseFrames(l.words[2], n)) {
    return Fail(l, "step: N must be a whole number of frames from 0 to " +
                       std::to_string(kMaxFrames) + ", not " + l.words[2]);
  }
  // "step 0.5 4" runs four frames of half a second, two seconds of game time, and not one frame of
  // two seconds. With N as 0 nothing runs.
  for (long i = 0; i < n; ++i) host_.Frame(static_cast<float>(dt));
  return true;
}

bool HeadlessRunner::Press(const Line& l) {
  engine::GameObject* o = Object(l.words[1], l);
  if (!o) return true;
  if (!o->collider()) return Fail(l, l.words[1] + " has no collider");
  // Queues the press on the object itself without asking what is drawn above it, unlike Tap. No
  // frame is run here, so a script steps afterwards.
  host_.scene().QueuePress(*o);
  return true;
}

bool HeadlessRunner::Click(const Line& l) {
  engine::GameObject* o = Object(l.words[1], l);
  if (!o) return true;
  if (!o->button()) return Fail(l, l.words[1] + " has no button");
  // Only the presence of a button is checked here, not whether it would take the click;
  // Interactable answers that.
  host_.scene().QueueClick(*o);
  return true;
}

bool HeadlessRunner::TapPoint(const std::vector<engine::DrawItem>& items,
                              const engine::GameObject& object, float& x, float& y) {
  const engine::DrawItem* item = engine::FindItem(items, &object);
  if (!item) return false;  // not drawn: nothing to put a finger on
  // Parked off the screen (a card of another page): no finger gets there.
  x = item->centerX(), y = item->centerY();
  return x >= 0 && y >= 0 && x <= game::kCanvasWidth && y <= game::kCanvasHeight;
}

// Shares TapPoint with Tap, so both aim at the same spot, but it sends no input. The hit may be
// another object lying on top.
engine::Hit HeadlessRunner::Reach(const engine::GameObject& object) {
  const auto items =
      engine::BuildDrawList(host_.scene(), {game::kCanvasWidth, game::kCanvasHeight});
  float x = 0, y = 0;
  if (!TapPoint(items, object, x, y)) return {};
  return engine::HitTest(items, x, y);
}

bool HeadlessRunner::Tap(const Line& l) {
  engine::GameObject* o = Object(l.words[1], l);
  if (!o) return true;
  engine::Scene& scene = host_.scene();
  const auto items = engine::BuildDrawList(scene, {game::kCanvasWidth, game::kCanvasHeight});
  float x = 0, y = 0;
  // An object that is not drawn or is off the canvas is not an error: nothing is sent, nothing
  // printed, and the exit code stays as it was.
  if (!TapPoint(items, *o, x, y)) return true;
  // Down and Up get the same draw list and the same point. No frame runs between them, so the
  // scene has no chance to move under the finger.
  pointer_.Down(scene, items, 0, x, y);
  pointer_.Up(scene, items, 0, x, y);
  return true;
}

bool HeadlessRunner::Call(const Line& l) {
  // The form without a number and the form with one are separate lookups in the scene, which is
  // why their error texts differ.
  if (l.words.size() == 2) {
    if (!host_.scene().Call(l.words[1])) return Fail(l, "no operation named " + l.words[1]);
    return true;
  }
  double n = 0;
  // The limit of 1e9 keeps the value inside a 32-bit int, so the cast below is exact.
  if (!ParseNumber(l.words[2], n) || n != std::floor(n) || std::fabs(n) > 1e9) {
    return Fail(l, "call: N must be a whole number, not " + l.words[2]);
  }
  if (!host_.scene().Call(l.words[1], static_cast<int>(n))) {
    return Fail(l, "no operation taking a number named " + l.words[1]);
  }
  return true;
}

bool HeadlessRunner::Ad(const Line& l) {
  const auto& w = l.words;
  // The size test stands before w[3] on purpose: "ad ready NAME" has three words and passes the
  // table's minimum, so reading w[3] first would run past the end.
  if (w[1] == "ready" && w.size() == 4 && (w[3] == "yes" || w[3] == "no")) {
    services_.ads().SetReady(w[2], w[3] == "yes");
    return true;
  }
  static constexpr std::pair<const char*, engine::AdResult> kOutcomes[] = {
      {"finished", engine::AdResult::Finished},
      {"skipped", engine::AdResult::Skipped},
      {"failed", engine::AdResult::Failed}};
  // The last word is looked up first and the shape of the command checked after it. "ad next now
  // finished" finds an outcome but has four words, so it falls through to the usage error.
  if (const auto result = Pick(w.back(), kOutcomes); result && w[1] == "next" && w.size() == 3) {
    services_.ads().SetNextOutcome(*result);
    return true;
  }
  return Fail(l, "usage: ad ready PLACEMENT yes|no / ad next finished|skipped|failed");
}

bool HeadlessRunner::Store(const Line& l) {
  using Answer = platform::SimulatedStore::Answer;
  const auto& w = l.words;
  if (w[1] == "pending" && w.size() == 2) {
    for (const auto& t : services_.ledger().Pending()) l.out << t.id << " " << t.product << "\n";
    return true;
  }
  if (w[1] == "crash-after-grant" && w.size() == 2) {
    // As a crash would: nothing saved after the grant, nothing completed.
    services_.store().CrashBeforeNextCompletion([] { std::raise(SIGKILL); });
    return true;
  }
  static constexpr std::pair<const char*, Answer> kAnswers[] = {
      {"buy", Answer::Buy}, {"cancel", Answer::Cancel}, {"fail", Answer::Fail}};
  // "store next" alone gets this far, because the table allows one argument. Its last word is then
  // "next", which names no answer, so it ends in the usage error.
  if (const auto answer = Pick(w.back(), kAnswers); answer && w[1] == "next" && w.size() == 3) {
    services_.store().SetNextAnswer(*answer);
    return true;
  }
  return Fail(l, "usage: store next buy|cancel|fail / store pending / store crash-after-grant");
}

bool HeadlessRunner::Type(const Line& l) {
  engine::GameObject* o = Object(l.words[1], l);
  if (!o) return true;
  if (!o->inputField()) return Fail(l, l.words[1] + " has no input field");
  // Taken from the raw line and not from the words, so that blanks inside the text survive.
  host_.scene().QueueSubmit(*o, TextAfterTwoWords(l.line));
  return true;
}

bool HeadlessRunner::Text(const Line& l) {
  engine::GameObject* o = Object(l.words[1], l);
  if (!o) return true;
  if (!o->label()) return Fail(l, l.words[1] + " has no label");
  l.out << OneLine(o->label()->text) << "\n";
  return true;
}

bool HeadlessRunner::Labels(const Line& l) {
  for (const auto& o : host_.scene().objects()) {
    if (o->label()) l.out << o->name() << "=" << OneLine(o->label()->text) << "\n";
  }
  return true;
}

bool HeadlessRunner::Interactable(const Line& l) {
  engine::GameObject* o = Object(l.words[1], l);
  if (!o) return true;
  if (!o->button()) return Fail(l, l.words[1] + " has no button");
  l.out << (engine::Scene::Clickable(*o) ? "true" : "false") << "\n";
  return true;
}

// From the item's quote, never from its labels.
bool HeadlessRunner::Quote(const Line& l) {
  engine::GameObject* o = Object(l.words[1], l);
  if (!o) return true;
  const game::ShopItem* item = o->GetComponent<game::ShopItem>();
  if (!item) return Fail(l, l.words[1] + " sells nothing");
  const game::ShopQuote& q = item->Quote();
  // Four name=value fields in a fixed order on one line, so a script can split on blanks.
  l.out << "level=" << q.level << " price=" << engine::GeneralDouble(q.price)
        << " affordable=" << (q.affordable ? "true" : "false")
        << " finished=" << (q.finished ? "true" : "false") << "\n";
  return true;
}

// One line: whether it is drawn, its alpha as drawn (its own and its parents'
// group alpha times its picture's or text's colour), its sprite (the path
// below Sprites), its animation's current clip and the drawn rectangle in
// canvas pixels; "-" for what it has not.
bool HeadlessRunner::Look(const Line& l) {
  engine::GameObject* o = Object(l.words[1], l);
  if (!o) return true;
  const auto items =
      engine::BuildDrawList(host_.scene(), {game::kCanvasWidth, game::kCanvasHeight});
  const engine::DrawItem* item = engine::FindItem(items, o);
  float alpha = 1.f;
  // Starts at the object itself and climbs to the root. An object at 0.5 under a parent at 0.5
  // with a colour alpha of 0.8 prints 0.2.
  for (const engine::GameObject* p = o; p; p = p->parent()) alpha *= p->alpha;
  const engine::Sprite* sprite = nullptr;
  // The first part found decides: image, sprite renderer, raw image, then label. Only the first
  // two have a sprite to name. An object with none of the four keeps the group alpha alone.
  if (const engine::Image* i = o->image()) {
    alpha *= i->color.a;
    sprite = i->sprite;
  } else if (const engine::SpriteRenderer* r = o->spriteRenderer()) {
    alpha *= r->color.a;
    sprite = r->sprite;
  } else if (const engine::RawImage* r = o->rawImage()) {
    alpha *= r->color.a;
  } else if (const engine::Label* t = o->label()) {
    alpha *= t->color.a;
  }
  const engine::AnimationPlayer* anim = o->animation();
  const std::string clip = anim && !anim->current().empty() ? anim->current() : "-";
  // Canvas pixels to a tenth: what a test can compare.
  const auto px = [](float v) { return engine::GeneralFloat(std::round(v * 10.f) / 10.f); };
  const std::string rect =
      item ? fmt::format("{},{},{},{}", px(item->left()), px(item->top()), px(item->w), px(item->h))
           : "-";
  // Alpha, sprite and clip come from the object and not from the draw list, so they are printed
  // for a hidden object too; only shown and rect depend on the drawn item.
  l.out << "shown=" << (item ? "true" : "false") << " alpha=" << engine::GeneralFloat(alpha)
        << " sprite=" << (sprite ? sprite->path : "-") << " clip=" << clip << " rect=" << rect
        << "\n";
  return true;
}

bool HeadlessRunner::List(const Line& l) {
  engine::Scene& scene = host_.scene();
  for (const auto& o : scene.objects()) l.out << "object " << o->name() << "\n";
  for (const auto& op : scene.OperationNames()) l.out << "operation " << op << "\n";
  return true;
}

bool HeadlessRunner::State(const Line& l) {
  for (const auto& key : game::SaveKeys(host_.workshop().components())) {
    // A key that has no text is left out of the answer altogether, so a script must not count on a
    // fixed number of lines.
    if (auto text = key.text()) l.out << key.key << "=" << *text << "\n";
  }
  return true;
}

bool HeadlessRunner::Clock(const Line& l) {
  double seconds = 0;
  if (!ParseNumber(l.words[1], seconds)) return Fail(l, "usage: clock +SECONDS|-SECONDS");
  // The target time is worked out and checked before the clock moves, so a refused command leaves
  // it where it was. Moving the clock runs no frame.
  const double to = clock_.NowUtcSeconds() + seconds;
  if (to < kFirstClockSecond || to > kLastClockSecond) {
    return Fail(l, "clock: the device clock must stay between the years 1 and 9999");
  }
  clock_.Advance(seconds);
  return true;
}

// Does not call Save, unlike Quit, so progress that never reached the store is lost. The store,
// the clock, the simulated services and the failed flag belong to the runner and carry over.
bool HeadlessRunner::Restart(const Line&) {
  host_.Restart();
  host_.Begin();
  return true;
}

bool HeadlessRunner::Pref(const Line& l) {
  const std::string value = TextAfterTwoWords(l.line);
  const auto& keys = host_.workshop().components().OfflineScript->keys();
  // The SaveFile calls return the reason for a refusal, and an empty string means success. This
  // check must stay ahead of the FindKey below, whose result is used without a null test.
  if (std::string why = game::SaveFile::CheckEntry(keys, l.words[1], value); !why.empty()) {
    return Fail(l, "pref: " + why);
  }
  game::FindKey(keys, l.words[1])->Store(*prefs_, value);
  // Written outside any frame, so on the file at once.
  prefs_->Commit();
  return true;
}

bool HeadlessRunner::Settings(const Line& l) {
  game::WorkshopComponents& c = host_.workshop().components();
  if (l.words.size() == 1) {
    for (const std::string& line : c.OfflineScript->table().SuppliedEntries()) {
      l.out << line << "\n";
    }
    return true;
  }
  // Two words pass the table's range of 0 to 2 arguments, but a key without a value is neither
  // form of the command.
  if (l.words.size() != 3) return Fail(l, "usage: settings [KEY VALUE]");
  std::string why;
  if (!c.PlayerSettings->Set(l.words[1], l.words[2], why)) return Fail(l, "settings: " + why);
  return true;
}

bool HeadlessRunner::Export(const Line& l) {
  const auto& keys = host_.workshop().components().OfflineScript->keys();
  if (std::string why =
          game::SaveFile::ExportFile(l.words[1], *prefs_, keys, game::SaveFile::Entries::Stored);
      !why.empty()) {
    return Fail(l, "export: " + why);
  }
  return true;
}

bool HeadlessRunner::Import(const Line& l) {
  const std::filesystem::path file = l.words[1];
  // Beside the file store, or beside the imported file for the memory store.
  const std::filesystem::path backupDir =
      dataDir_.empty() ? std::filesystem::absolute(file).parent_path() : dataDir_;
  const auto& keys = host_.workshop().components().OfflineScript->keys();
  std::filesystem::path kept;
  // A refusal returns before the restart below, so the running game simply goes on. On success the
  // path of the backup comes back through kept, for the message.
  if (std::string why = game::SaveFile::ImportFile(
          file, *prefs_, keys, backupDir, clock_.NowUtcSeconds(), &kept, game::SaveBox::KeptKeys());
      !why.empty()) {
    return Fail(l, "import: " + why);
  }
  l.out << "imported " << file.string() << "; the replaced entries are in " << kept.string()
        << "\n";
  // The running scene would save over the import: start again on it.
  host_.Restart();
  host_.Begin();
  return true;
}

bool HeadlessRunner::Quit(const Line&) {
  // Save must come before Commit, so that the commit takes in what was just saved. Input that ends
  // without "quit" does not pass through here, so nothing is saved for it.
  host_.workshop().components().OfflineScript->Save();
  prefs_->Commit();
  return false;
}

bool HeadlessRunner::Help(const Line& l) {
  std::size_t width = 0;
  // The widest usage has to be known before the first row is printed. Each row is then padded to
  // two blanks past it, so the padding length cannot go below zero.
  for (const Command& c : Commands()) width = std::max(width, c.usage.size());
  for (const Command& c : Commands()) {
    l.out << c.usage << std::string(width + 2 - c.usage.size(), ' ') << c.summary << "\n";
  }
  return true;
}

void HeadlessRunner::Run(std::istream& in, std::ostream& out, std::ostream& err) {
  for (std::string line; std::getline(in, line);) {
    if (!Execute(line, out, err)) break;
    // Flushed after each command, so that a script talking through a pipe gets its answer before
    // it sends the next line.
    out.flush();
  }
}

}  // namespace tools
