#include "tools/headless/HeadlessRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "game/Settings.h"
#include "game/core/ArrayToText.h"
#include "game/persistence/SaveKeys.h"

namespace tools {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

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
  std::size_t at = 0;
  for (int word = 0; word < 2; ++word) {
    at = line.find_first_not_of(blanks, at);
    at = line.find_first_of(blanks, at);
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
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// A whole number of frames from 0 to kMaxFrames ("1e3" is fine, "1.5" is not).
bool ParseFrames(const std::string& text, long& frames) {
  double value = 0;
  if (!ParseNumber(text, value) || value < 0 || value > HeadlessRunner::kMaxFrames ||
      value != std::floor(value)) {
    return false;
  }
  frames = static_cast<long>(value);
  return true;
}

}  // namespace

HeadlessRunner::HeadlessRunner(std::uint64_t seed) : seed_(seed) {
  resources_ = std::make_unique<engine::Resources>(game::Settings::DefaultAssetsDir());
  Start();
}

HeadlessRunner::~HeadlessRunner() = default;

void HeadlessRunner::Start() {
  workshop_.reset();
  game::ArrayToText::Reset();
  const auto settings = game::Settings::Load(game::Settings::DefaultAssetsDir() / "settings.toml");
  workshop_ = std::make_unique<game::Workshop>(engine::Services{resources_.get(), &prefs_, &clock_},
                                               settings, seed_);
  workshop_->scene().Begin();
}

engine::GameObject* HeadlessRunner::Object(const std::string& name, std::ostream& err) {
  engine::GameObject* o = workshop_->scene().Find(name);
  if (!o) {
    err << "error: no object named " << name << "\n";
    failed_ = true;
  }
  return o;
}

bool HeadlessRunner::Execute(const std::string& line, std::ostream& out, std::ostream& err) {
  const auto words = Words(line);
  if (words.empty() || words[0][0] == '#') return true;
  const std::string& cmd = words[0];
  engine::Scene& scene = workshop_->scene();
  auto fail = [&](const std::string& message) {
    err << "error: " << message << "\n";
    failed_ = true;
    return true;
  };
  // Exactly n arguments after the command word.
  auto takes = [&](std::size_t n) { return words.size() == n + 1; };

  if ((cmd == "quit" || cmd == "list" || cmd == "state" || cmd == "restart") && !takes(0)) {
    return fail("usage: " + cmd + " (no arguments)");
  }
  if (cmd == "quit") return false;
  if (cmd == "step") {
    double dt = 0;
    long n = 1;
    if (!takes(1) && !takes(2)) return fail("usage: step DT [N]");
    if (!ParseNumber(words[1], dt) || dt < 0 || dt > kMaxFrameSeconds) {
      return fail("step: DT must be a number from 0 to " +
                  std::to_string(static_cast<int>(kMaxFrameSeconds)) + " seconds, not " + words[1]);
    }
    if (words.size() > 2 && !ParseFrames(words[2], n)) {
      return fail("step: N must be a whole number of frames from 0 to " +
                  std::to_string(kMaxFrames) + ", not " + words[2]);
    }
    for (long i = 0; i < n; ++i) scene.Frame(static_cast<float>(dt));
    return true;
  }
  if (cmd == "press" || cmd == "click" || cmd == "text" || cmd == "interactable" || cmd == "type") {
    if (cmd == "type" ? words.size() < 2 : !takes(1)) {
      return fail("usage: " + cmd + (cmd == "type" ? " OBJECT TEXT..." : " OBJECT"));
    }
    engine::GameObject* o = Object(words[1], err);
    if (!o) return true;
    if (cmd == "press") {
      if (!o->collider()) return fail(words[1] + " has no collider");
      scene.QueuePress(*o);
    } else if (cmd == "click") {
      if (!o->button()) return fail(words[1] + " has no button");
      scene.QueueClick(*o);
    } else if (cmd == "type") {
      if (!o->inputField()) return fail(words[1] + " has no input field");
      scene.QueueSubmit(*o, TextAfterTwoWords(line));
    } else if (cmd == "text") {
      if (!o->label()) return fail(words[1] + " has no label");
      out << OneLine(o->label()->text) << "\n";
    } else {
      if (!o->button()) return fail(words[1] + " has no button");
      out << (engine::Scene::Clickable(*o) ? "true" : "false") << "\n";
    }
    return true;
  }
  if (cmd == "call") {
    if (!takes(1)) return fail("usage: call OPERATION");
    if (!scene.Call(words[1])) return fail("no operation named " + words[1]);
    return true;
  }
  if (cmd == "list") {
    for (const auto& o : scene.objects()) out << "object " << o->name() << "\n";
    for (const auto& op : scene.OperationNames()) out << "operation " << op << "\n";
    return true;
  }
  if (cmd == "state") {
    for (const auto& key : game::SaveKeys(workshop_->components())) {
      if (auto text = key.text()) out << key.key << "=" << *text << "\n";
    }
    return true;
  }
  if (cmd == "clock") {
    double seconds = 0;
    if (!takes(1) || !ParseNumber(words[1], seconds)) {
      return fail("usage: clock +SECONDS");
    }
    const double to = clock_.NowUtcSeconds() + seconds;
    if (to < kFirstClockSecond || to > kLastClockSecond) {
      return fail("clock: the device clock must stay between the years 1 and 9999");
    }
    clock_.Advance(seconds);
    return true;
  }
  if (cmd == "restart") {
    Start();
    return true;
  }
  return fail("unknown command: " + cmd);
}

void HeadlessRunner::Run(std::istream& in, std::ostream& out, std::ostream& err) {
  for (std::string line; std::getline(in, line);) {
    if (!Execute(line, out, err)) break;
    out.flush();
  }
}

}  // namespace tools
