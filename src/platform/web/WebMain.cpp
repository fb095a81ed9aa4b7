// The game in a browser page: the same host, scene and services as the
// desktop client, with the page's canvas, pointers, Web Audio and
// localStorage behind them. The page (page.js) calls the exported
// functions below; the frame loop runs on requestAnimationFrame.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/ClientGame.h"
#include "platform/HoldRepeat.h"
#include "platform/SceneLayout.h"
#include "platform/SystemClock.h"
#include "platform/web/LocalStorageLedger.h"
#include "platform/web/LocalStoragePrefsStore.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebRenderer.h"
#include "platform/web/WebSaveTransfer.h"

namespace platform {
namespace {

// As on the desktop: a stalled tab does not turn into one giant frame.
constexpr float kMaxFrameSeconds = 1.f / 3.f;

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
    game_.Begin();
    items_ = BuildDrawList(scene());
  }

  engine::Scene& scene() { return game_.scene(); }

  void Frame(double nowMs) {
    const float dt = last_ < 0.0
                         ? 0.f
                         : std::min(kMaxFrameSeconds, static_cast<float>((nowMs - last_) / 1000.0));
    last_ = nowMs;
    pointers_.RepeatHeld(scene(), dt, HoldRepeatsDue);
    if (game_.Frame(dt)) pointers_ = {};  // a new scene after an import
    audio_.Sync(scene());
    if (auto field = focused_.lock();
        field && !(field->ActiveInHierarchy() && field->CanvasesEnabled()))
      Focus(nullptr);
    items_ = BuildDrawList(scene());
    renderer_.SetView(theView.scale, theView.x, theView.y, theView.width, theView.height);
    if (renderer_.Draw(items_, Look())) ++drawn_;
    ++frames_;
    if (frames_ == 1) tf_first_frame();
  }

  void PointerDown(int id, float x, float y) {
    const Hit hit = pointers_.Down(scene(), items_, id, x, y);
    Focus(hit.kind == Hit::Kind::Focus ? hit.object : nullptr);
    game_.Pressed(hit, x, y);
  }
  void PointerUp(int id, float x, float y) { pointers_.Up(scene(), items_, id, x, y); }
  void Hover(float x, float y) {
    const Hit hit = HitTest(items_, x, y);
    hovered_.reset();
    if (hit.kind == Hit::Kind::Click) hovered_ = scene().Handle(*hit.object);
  }

  void Key(const std::string& key) {
    if (key == " ") {
      game_.StrikeAnvil(items_);
    } else if (key == "Escape") {
      game_.Back();
    }
  }

  // The page's text box types into the focused field: the phone's own
  // keyboard, its editing and its Enter.
  void FieldText(const std::string& text) {
    engine::InputField* field = FocusedField();
    if (!field) return;
    field->text.clear();
    int characters = 0;
    for (char c : text) {
      const bool lead = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      if (lead && field->characterLimit > 0 && characters++ >= field->characterLimit) break;
      field->text.push_back(c);
    }
  }
  // As on the desktop, a submitted field lets go (and the phone's keyboard
  // closes), so the answer it shows can be read.
  void FieldSubmit() {
    if (auto field = focused_.lock(); field && field->inputField()) {
      scene().QueueSubmit(*field, field->inputField()->text);
      Focus(nullptr);
    }
  }

  // A save's text the player picked or pasted.
  void ImportText(const std::string& text) { game_.host().ImportSave(text); }

  // Leaving the page or hiding it keeps everything, as the desktop's close does.
  void Save() { game_.Save(); }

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
    for (const DrawItem& item : items_) {
      if (item.object->name() == name) {
        x = item.centerX();
        y = item.centerY();
        return true;
      }
    }
    return false;
  }

  // The last frame painted whole over the canvas (which kept it frame by frame).
  void PaintWhole() { renderer_.DrawWhole(items_, Look()); }

  void LoadAudio() { audio_.LoadClips(); }

  int frames() const { return frames_; }
  int drawn() const { return drawn_; }

 private:
  WebRenderer::Pointer Look() const {
    WebRenderer::Pointer look;
    look.hovered = hovered_.lock().get();
    look.pressed = pointers_.HeldButton();
    return look;
  }
  engine::InputField* FocusedField() const {
    auto field = focused_.lock();
    return field ? field->inputField() : nullptr;
  }
  void Focus(engine::GameObject* field) {
    const bool had = FocusedField() != nullptr;
    if (engine::InputField* old = FocusedField()) old->focused = false;
    focused_.reset();
    if (field && field->inputField()) {
      focused_ = scene().Handle(*field);
      field->inputField()->focused = true;
      tf_focus_field(field->inputField()->text.c_str(), field->inputField()->characterLimit);
    } else if (had) {
      tf_blur_field();
    }
  }

  LocalStoragePrefsStore prefs_;
  SystemClock clock_;
  WebHaptics haptics_;
  WebSaveTransfer transfer_;
  ClientGame game_;
  WebAudio audio_;
  WebRenderer renderer_;
  std::vector<DrawItem> items_;
  engine::PointerInput pointers_;
  std::weak_ptr<engine::GameObject> hovered_;
  std::weak_ptr<engine::GameObject> focused_;
  double last_ = -1.0;
  int frames_ = 0;
  int drawn_ = 0;
};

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
  theGame->PointerDown(id, x, y);
}
EMSCRIPTEN_KEEPALIVE void tf_pointer_up(int id, float x, float y) {
  theGame->PointerUp(id, x, y);
}
EMSCRIPTEN_KEEPALIVE void tf_hover(float x, float y) {
  theGame->Hover(x, y);
}
EMSCRIPTEN_KEEPALIVE void tf_key(const char* key) {
  theGame->Key(key);
}
EMSCRIPTEN_KEEPALIVE void tf_field_text(const char* text) {
  theGame->FieldText(text);
}
EMSCRIPTEN_KEEPALIVE void tf_field_submit() {
  theGame->FieldSubmit();
}
EMSCRIPTEN_KEEPALIVE void tf_import_text(const char* text) {
  theGame->ImportText(text);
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
