#include "tools/headless/HeadlessRunner.h"

#include <charconv>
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

bool ParseNumber(const std::string& text, double& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr == end;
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
  auto needs = [&](std::size_t n) { return words.size() >= n + 1; };

  if (cmd == "quit") return false;
  if (cmd == "step") {
    double dt = 0, n = 1;
    if (!needs(1) || !ParseNumber(words[1], dt) || dt < 0) return fail("usage: step DT [N]");
    if (words.size() > 2 && (!ParseNumber(words[2], n) || n < 0)) return fail("usage: step DT [N]");
    for (long i = 0; i < static_cast<long>(n); ++i) scene.Frame(static_cast<float>(dt));
    return true;
  }
  if (cmd == "press" || cmd == "click" || cmd == "text" || cmd == "interactable" || cmd == "type") {
    if (!needs(1)) return fail("usage: " + cmd + " OBJECT");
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
      const auto at = line.find(words[1]) + words[1].size();
      std::string text = at < line.size() ? line.substr(at + 1) : "";
      scene.QueueSubmit(*o, text);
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
    if (!needs(1)) return fail("usage: call OPERATION");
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
    if (!needs(1) || !ParseNumber(words[1], seconds)) return fail("usage: clock +SECONDS");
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
