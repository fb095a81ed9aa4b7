// The game in a browser page: the same shell (ClientGame), scene and
// services as the desktop client, with the page's canvas, pointers, Web
// Audio and localStorage behind them. The page (page.js) calls the exported
// functions below; the frame loop runs on requestAnimationFrame.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/ClientGame.h"
#include "platform/SceneLayout.h"
#include "platform/SystemClock.h"
#include "platform/web/LocalStorageLedger.h"
#include "platform/web/LocalStoragePrefsStore.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebRenderer.h"
#include "platform/web/WebSaveTransfer.h"

namespace platform {
namespace {

// clang-format off
EM_JS(void, tf_first_frame, (), { Tapforge.firstFrame(); });
EM_JS(void, tf_focus_field, (const char* text, int limit), {
  Tapforge.focusField(UTF8ToString(text), limit);
});
EM_JS(void, tf_blur_field, (), { Tapforge.blurField(); });
// clang-format on

// Where the page puts the logical canvas on its own (set before the game starts, too).
struct View {
  float scale = 1.f, x = 0.f, y = 0.f;
  int width = static_cast<int>(kLogicalWidth), height = static_cast<int>(kLogicalHeight);
} theView;

class WebGame {
 public:
  WebGame()
      : game_(prefs_, clock_, std::make_unique<LocalStorageLedger>(),
              static_cast<std::uint64_t>(emscripten_get_now() * 1000.0), &haptics_, &transfer_) {
    // The page's text box under the focused field brings up the phone's keyboard.
    game_.OnFieldFocus([](const engine::InputField* field) {
      if (field)
        tf_focus_field(field->text.c_str(), field->characterLimit);
      else
        tf_blur_field();
    });
    game_.Begin();
  }

  engine::Scene& scene() { return game_.scene(); }

  void Frame(double nowMs) {
    const float dt = last_ < 0.0 ? 0.f : static_cast<float>((nowMs - last_) / 1000.0);
    last_ = nowMs;
    game_.Frame(dt);
    audio_.Sync(scene());
    renderer_.SetView(theView.scale, theView.x, theView.y, theView.width, theView.height);
    if (renderer_.Draw(game_.items(), game_.Look())) ++drawn_;
    ++frames_;
    if (frames_ == 1) tf_first_frame();
  }

  ClientGame& game() { return game_; }

  // A save's text the player picked or pasted.
  void ImportText(const std::string& text) { game_.host().ImportSave(text); }

  // Leaving the page or hiding it keeps everything, as the desktop's close does.
  void Save() { game_.Save(); }
  // Shown again: the hidden time is paid as time away, not as one long frame.
  void ComeBack() {
    game_.ComeBack();
    last_ = -1.0;
  }

  // The text of the label on `name`, or of its child's (a button's caption).
  const char* LabelText(const std::string& name) {
    const engine::GameObject* o = scene().Find(name);
    if (!o) return nullptr;
    if (o->label()) return o->label()->text.c_str();
    for (const auto& other : scene().objects()) {
      if (other->parent() == o && other->label()) return other->label()->text.c_str();
    }
    return nullptr;
  }

  // Where a drawn object's middle is, for pages and tests that tap it.
  bool Where(const std::string& name, float& x, float& y) const {
    for (const DrawItem& item : game_.items()) {
      if (item.object->name() == name) {
        x = item.centerX();
        y = item.centerY();
        return true;
      }
    }
    return false;
  }

  // The last frame painted whole over the canvas (which kept it frame by frame).
  void PaintWhole() { renderer_.DrawWhole(game_.items(), game_.Look()); }

  void LoadAudio() { audio_.LoadClips(); }

  int frames() const { return frames_; }
  int drawn() const { return drawn_; }

 private:
  LocalStoragePrefsStore prefs_;
  SystemClock clock_;
  WebHaptics haptics_;
  WebSaveTransfer transfer_;
  ClientGame game_;
  WebAudio audio_;
  WebRenderer renderer_;
  double last_ = -1.0;
  int frames_ = 0;
  int drawn_ = 0;
};

// The page names keys as KeyboardEvent.key does.
bool WebKey(ClientGame& game, const std::string& name, bool repeat) {
  static constexpr std::pair<const char*, Key> kNamed[] = {{" ", Key::Space},
                                                           {"Enter", Key::Enter},
                                                           {"Backspace", Key::Backspace},
                                                           {"Escape", Key::Escape}};
  for (const auto& [page, key] : kNamed) {
    if (name == page) return game.KeyDown(key, repeat);
  }
  if (name.size() == 1 && static_cast<unsigned char>(name[0]) < 128) {
    return game.KeyDown(Key::Character, repeat, name[0]);
  }
  return false;
}

std::unique_ptr<WebGame> theGame;
float whereX = 0.f;
float whereY = 0.f;

}  // namespace
}  // namespace platform

using platform::theGame;

extern "C" {

// The page runs the frames on requestAnimationFrame (and times them).
EMSCRIPTEN_KEEPALIVE void tf_start() {
  theGame = std::make_unique<platform::WebGame>();
}
EMSCRIPTEN_KEEPALIVE void tf_frame(double nowMs) {
  theGame->Frame(nowMs);
}
EMSCRIPTEN_KEEPALIVE void tf_paint_whole() {
  theGame->PaintWhole();
}
// The page asks for the sound once the first frame is up.
EMSCRIPTEN_KEEPALIVE void tf_audio_load() {
  theGame->LoadAudio();
}
EMSCRIPTEN_KEEPALIVE void tf_view(float scale, float x, float y, int width, int height) {
  platform::theView = {scale, x, y, width, height};
}
EMSCRIPTEN_KEEPALIVE void tf_pointer_down(int id, float x, float y) {
  theGame->game().PointerDown(id, x, y);
}
EMSCRIPTEN_KEEPALIVE void tf_pointer_up(int id, float x, float y) {
  theGame->game().PointerUp(id, x, y);
}
EMSCRIPTEN_KEEPALIVE void tf_pointer_cancel(int id) {
  theGame->game().PointerCancel(id);
}
EMSCRIPTEN_KEEPALIVE void tf_hover(float x, float y) {
  theGame->game().Hover(x, y);
}
EMSCRIPTEN_KEEPALIVE void tf_unhover() {
  theGame->game().Unhover();
}
// A key by the page's name of it: 1 when it was the game's (the page keeps
// it from the browser).
EMSCRIPTEN_KEEPALIVE int tf_key(const char* name, int repeat) {
  return platform::WebKey(theGame->game(), name, repeat != 0) ? 1 : 0;
}
// The page's text box holds the field's text: the phone's own keyboard,
// its editing and its Enter.
EMSCRIPTEN_KEEPALIVE void tf_field_text(const char* text) {
  theGame->game().SetFieldText(text);
}
EMSCRIPTEN_KEEPALIVE void tf_import_text(const char* text) {
  theGame->ImportText(text);
}
EMSCRIPTEN_KEEPALIVE void tf_come_back() {
  if (theGame) theGame->ComeBack();
}
EMSCRIPTEN_KEEPALIVE void tf_save() {
  theGame->Save();
}
EMSCRIPTEN_KEEPALIVE const char* tf_label_text(const char* name) {
  return theGame->LabelText(name);
}
EMSCRIPTEN_KEEPALIVE int tf_where(const char* name) {
  return theGame->Where(name, platform::whereX, platform::whereY) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE float tf_where_x() {
  return platform::whereX;
}
EMSCRIPTEN_KEEPALIVE float tf_where_y() {
  return platform::whereY;
}
EMSCRIPTEN_KEEPALIVE int tf_frames() {
  return theGame->frames();
}
EMSCRIPTEN_KEEPALIVE int tf_frames_drawn() {
  return theGame->drawn();
}
}
