#include "platform/sdl/Client.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <future>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/DebugLog.h"
#include "game/AllComponents.h"
#include "game/Tuning.h"
#include "game/host/GameHost.h"
#include "game/persistence/SaveFile.h"
#include "platform/ClientGame.h"
#include "platform/DrawSignature.h"
#include "platform/SceneLayout.h"
#include "platform/SystemClock.h"
#include "platform/Viewport.h"
#include "platform/sdl/AudioMixer.h"
#include "platform/sdl/FileSaveTransfer.h"
#include "platform/sdl/Renderer.h"
#include "platform/services/StoreLedger.h"
#include "platform/sqlite/PrefsStoreFactory.h"

namespace platform {
namespace {

constexpr float kFixedStep = 1.f / 60.f;
constexpr int kStartWidth = 450;
constexpr int kStartHeight = 800;
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu";
// What --press-anvil presses.
constexpr const char* kAnvil = "Anvil";

// Before main: the start of the process, for the time to the first frame.
const auto kProcessStart = std::chrono::steady_clock::now();

// Runs `work` on a thread of its own, or on the first thread that waits for
// it when no thread can be had.
template <class Work>
std::future<void> Beside(Work work) {
  try {
    return std::async(std::launch::async, work);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, work);
  }
}

double MillisecondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// --bench-frames: CPU time and frames not drawn over a run of frames.
struct FrameTally {
  std::clock_t cpuStart = std::clock();
  std::clock_t cpuEnd = cpuStart;
  int frames = 0;
  int skipped = 0;

  double Ms() const {
    return 1000.0 * static_cast<double>(cpuEnd - cpuStart) / CLOCKS_PER_SEC / std::max(1, frames);
  }
  double SkippedPercent() const { return 100.0 * skipped / std::max(1, frames); }
  // Frames shown a second of the wall clock.
  std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point wallEnd = wallStart;
  double PresentsPerSecond() const {
    const double s = std::chrono::duration<double>(wallEnd - wallStart).count();
    return s > 0.0 ? (frames - skipped) / s : 0.0;
  }
};

// What the window draws with: the GPU's renderer, or SDL's own on the CPU.
enum class RendererKind { Accelerated, Software };

// A GPU to draw with: a render node, or NVIDIA's device. Without one, any
// OpenGL is rasterised on the CPU, where SDL's own renderer is far cheaper
// (it blends only the damaged boxes and presents without a copy of the
// whole canvas through a second rasteriser).
bool HasGpuDevice() {
#ifdef __linux__
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", ec);
#else
  return true;
#endif
}

// The current OpenGL context's GL_RENDERER text, empty when none answers.
std::string GlRendererText() {
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// The OpenGL behind an accelerated renderer is itself a CPU rasteriser.
bool SoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
    return false;
  }
  const std::string gl = GlRendererText();
  if (gl.empty()) return false;
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"}) {
    if (gl.find(cpu) != std::string::npos) return true;
  }
  return false;
}

// SDL and its helper libraries, started and stopped in order.
struct SdlSession {
  bool ok = false;
  SdlSession() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      engine::DebugLog::Error(std::string("SDL_Init: ") + SDL_GetError());
      return;
    }
    if (TTF_Init() != 0) {
      engine::DebugLog::Error(std::string("TTF_Init: ") + TTF_GetError());
      return;
    }
    IMG_Init(IMG_INIT_PNG);
    ok = true;
  }
  ~SdlSession() {
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
  }
};

class Client {
 public:
  explicit Client(const ClientOptions& options) : options_(options) {}
  ~Client();
  int Run();

 private:
  bool OpenWindow();
  // The cheaper renderer for this machine, unless `kind` is given (or the
  // user's SDL_RENDER_DRIVER picks one).
  bool OpenRenderer(std::optional<RendererKind> kind = std::nullopt);
  // For the bench: the window draws with the other renderer from now on.
  bool SwitchRenderer(RendererKind kind);
  std::string RendererName() const;
  // Rasterises the first frame's pictures into the disk cache, at the size
  // the window will draw them, while the renderer is being made.
  void WarmRasters(float scale) const;
  bool ResizeCanvas(int w, int h);
  // The game without anything of SDL's: run beside the window's start.
  void PrepareGame();
  void StartDrawing();
  void HandleEvent(const SDL_Event& e);
  void KeyDown(const SDL_KeyboardEvent& key);
  void DrawFrame();
  // The ops of the shell's draw list as it is, for the canvas's size.
  const DrawOps& Prepare();
  // Paints the ops last prepared: within `damage` only (the canvas keeps the
  // rest from the last frame), or all of it.
  void Paint(const std::optional<std::vector<DrawSignature::Box>>& damage = std::nullopt);
  void Present();
  // --bench-frames: one renderer's run.
  struct BenchFigures {
    std::string renderer;
    double madeMs = 0.0;
    double period = kFixedStep;
    FrameTally tallies[2];
    std::size_t pixels = 0;
    std::size_t differ = 0;
    int largest = 0;  // the largest difference of a colour channel
  };
  // The paced loop of the window; `bench` frames of each kind, then a report.
  int Loop(int bench);
  BenchFigures Frames(int bench);
  void PrintBench(const std::vector<BenchFigures>& runs) const;
  bool SaveScreenshot(const std::filesystem::path& file);
  std::vector<Uint32> CanvasPixels();
  SDL_FRect Letterbox() const;
  bool ToLogical(float windowX, float windowY, float& x, float& y) const;

  ClientOptions options_;
  std::unique_ptr<SdlSession> session_;  // first in, last out
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* canvas_ = nullptr;
  std::unique_ptr<SqlitePrefsStore> prefs_;
  SystemClock clock_;
  std::unique_ptr<FileSaveTransfer> transfer_;
  std::unique_ptr<ClientGame> game_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<AudioMixer> audio_;
  DrawSignature presented_;  // of the last frame drawn
  int canvasW_ = 0;
  int canvasH_ = 0;
  bool quit_ = false;
  bool firstShown_ = false;
  RendererKind kind_ = RendererKind::Accelerated;
  double madeMs_ = 0.0;              // making the renderer took
  double framePeriod_ = kFixedStep;  // the display's
  std::uint64_t lastPresent_ = 0;
};

Client::~Client() {
  renderer_.reset();
  audio_.reset();
  game_.reset();
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Client::OpenWindow() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Touch and mouse arrive separately; do not let one pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.screenshot) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow("Tapforge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kStartWidth, kStartHeight, flags);
  if (!window_) {
    engine::DebugLog::Error(std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  SDL_StopTextInput();  // SDL starts it; off until an input field takes the keyboard
  SDL_SetWindowMinimumSize(window_, 180, 320);
  const auto icon = game::Tuning::DefaultAssetsDir() / "Sprites" / "UI" / "coin.svg";
  if (SDL_RWops* rw = SDL_RWFromFile(icon.c_str(), "rb")) {
    if (SDL_Surface* picture = IMG_LoadSizedSVG_RW(rw, 64, 64)) {
      SDL_SetWindowIcon(window_, picture);
      SDL_FreeSurface(picture);
    }
    SDL_RWclose(rw);
  }
  return true;
}

bool Client::OpenRenderer(std::optional<RendererKind> kind) {
  const auto started = std::chrono::steady_clock::now();
  // SDL_RENDER_DRIVER names the user's own choice: SDL follows it.
  const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  const bool automatic = !kind && !named;
  if (!kind) kind = named || HasGpuDevice() ? RendererKind::Accelerated : RendererKind::Software;
  if (*kind == RendererKind::Accelerated) {
    sdl_ = SDL_CreateRenderer(
        window_, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (sdl_ && automatic && SoftwareGl(sdl_)) {
      SDL_DestroyRenderer(sdl_);
      sdl_ = nullptr;
    }
  }
  if (!sdl_) {
    // Straight into the window's own pixels, not through an OpenGL texture.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!sdl_) {
    engine::DebugLog::Error(std::string("cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl_, &info);
  kind_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 ? RendererKind::Software
                                                    : RendererKind::Accelerated;
  if (!ResizeCanvas(static_cast<int>(kLogicalWidth), static_cast<int>(kLogicalHeight))) {
    return false;
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  // Presents are paced to the display, whether the renderer waits for it or not.
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    framePeriod_ = 1.0 / mode.refresh_rate;
  }
  madeMs_ = MillisecondsSince(started);
  return true;
}

bool Client::SwitchRenderer(RendererKind kind) {
  renderer_.reset();
  if (canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = nullptr;
  SDL_DestroyRenderer(sdl_);
  sdl_ = nullptr;
  if (!OpenRenderer(kind)) return false;
  renderer_ = std::make_unique<Renderer>(sdl_, game_->host().resources(), kFontDir);
  renderer_->sprites().KeepRastersIn(options_.dataDir / "rasters");
  presented_.Forget();
  return true;
}

std::string Client::RendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl_, &info) != 0) return "?";
  std::string name = info.name;
  if (name.rfind("opengl", 0) == 0) {
    if (const std::string gl = GlRendererText(); !gl.empty()) {
      name += " (" + gl.substr(0, gl.find(' ')) + ")";
    }
  }
  return name;
}

void Client::WarmRasters(float scale) const {
  std::vector<SpriteCache::Request> requests;
  Renderer::SpriteRequests(BuildDrawList(game_->workshop().scene()), scale, requests);
  SpriteCache::Warm(game_->host().resources(), options_.dataDir / "rasters", requests);
}

// Every frame is drawn on the canvas texture, then copied into the window's
// letterbox. The texture follows the letterbox's size in the live window so
// nothing is scaled twice; screenshots keep the logical size.
bool Client::ResizeCanvas(int w, int h) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (canvas_ && w == canvasW_ && h == canvasH_) return true;
  if (canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!canvas_) {
    engine::DebugLog::Error(std::string("cannot create the canvas: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
  canvasW_ = w;
  canvasH_ = h;
  return true;
}

void Client::PrepareGame() {
  prefs_ = OpenPrefsStore(options_.dataDir);
  std::uint64_t seed = options_.seed;
  if (seed == 0) {
    seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  transfer_ = std::make_unique<FileSaveTransfer>(
      options_.dataDir, [this] { return clock_.NowUtcSeconds(); },
      [this](const std::string& text) { game_->host().ImportSave(text); });
  game_ = std::make_unique<ClientGame>(
      *prefs_, clock_, std::make_unique<StoreLedger>(options_.dataDir / "store.sqlite3"), seed,
      nullptr, transfer_.get());
  // Text input (and a screen keyboard, where there is one) only while a field has the keyboard.
  game_->OnFieldFocus([](const engine::InputField* field) {
    if (field)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  });
  game_->Begin();
}

void Client::StartDrawing() {
  renderer_ = std::make_unique<Renderer>(sdl_, game_->host().resources(), kFontDir);
  renderer_->sprites().KeepRastersIn(options_.dataDir / "rasters");
  // Opened after the first frame is shown (probing a device can take a tenth
  // of a second); screenshots open it here.
  audio_ = std::make_unique<AudioMixer>(game::Tuning::DefaultAssetsDir() / "Sounds");
  if (options_.screenshot) audio_->Open();
}

SDL_FRect Client::Letterbox() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  const Viewport v =
      Viewport::Fit(static_cast<float>(w), static_cast<float>(h), kLogicalWidth, kLogicalHeight);
  return {v.x, v.y, v.w, v.h};
}

bool Client::ToLogical(float windowX, float windowY, float& x, float& y) const {
  // Window coordinates may differ from renderer pixels on high-density screens.
  int ww = 0;
  int wh = 0;
  int rw = 0;
  int rh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdl_, &rw, &rh);
  const float px = ww > 0 ? windowX * rw / ww : windowX;
  const float py = wh > 0 ? windowY * rh / wh : windowY;
  const Viewport v =
      Viewport::Fit(static_cast<float>(rw), static_cast<float>(rh), kLogicalWidth, kLogicalHeight);
  return v.ToLogical(px, py, kLogicalWidth, kLogicalHeight, x, y);
}

// The keys the game tells apart; the others by the ASCII character they
// type (their keycodes are those characters), the keypad's + and - too.
void Client::KeyDown(const SDL_KeyboardEvent& e) {
  // Chords with Ctrl, Alt or the system key are not the game's, as in the
  // browser; a focused field still takes its Enter, Escape and Backspace.
  if ((e.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0 && !game_->FocusedField()) return;
  const SDL_Keycode sym = e.keysym.sym;
  Key key = Key::Character;
  char typed = 0;
  switch (sym) {
    case SDLK_SPACE:
      key = Key::Space;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      key = Key::Enter;
      break;
    case SDLK_BACKSPACE:
      key = Key::Backspace;
      break;
    case SDLK_ESCAPE:
      key = Key::Escape;
      break;
    case SDLK_KP_PLUS:
      typed = '+';
      break;
    case SDLK_KP_MINUS:
      typed = '-';
      break;
    default:
      if (sym > 0 && sym < 128) typed = static_cast<char>(sym);
      break;
  }
  game_->KeyDown(key, e.repeat != 0, typed);
}

void Client::HandleEvent(const SDL_Event& e) {
  float x = 0.f;
  float y = 0.f;
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      game_->Save();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      presented_.Forget();  // the canvas lost what it kept
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) game_->Unhover();
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) game_->Save();
      break;
    case SDL_MOUSEMOTION:
      if (ToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), x, y))
        game_->Hover(x, y);
      else
        game_->Unhover();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT &&
          ToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y), x, y))
        game_->PointerDown(-1, x, y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) {
        ToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y), x, y);
        game_->PointerUp(-1, x, y);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      int ww = 0;
      int wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      const bool inside = ToLogical(e.tfinger.x * ww, e.tfinger.y * wh, x, y);
      const auto id = static_cast<std::int64_t>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN && inside) game_->PointerDown(id, x, y);
      if (e.type == SDL_FINGERUP) game_->PointerUp(id, x, y);
      break;
    }
    case SDL_TEXTINPUT:
      game_->TypeText(e.text.text);
      break;
    case SDL_DROPFILE:
      // A save file dropped on the window: imported as the settings box does.
      if (e.drop.file) {
        if (const std::string why = transfer_->TakeFile(e.drop.file); !why.empty()) {
          game_->workshop().components().SaveBox->ShowNote(why);
        }
        SDL_free(e.drop.file);
      }
      break;
    case SDL_KEYDOWN:
      KeyDown(e.key);
      break;
    default:
      break;
  }
}

void Client::DrawFrame() {
  Prepare();
  Paint();
}

const DrawOps& Client::Prepare() {
  return renderer_->Prepare(game_->items(), game_->Look(),
                            static_cast<float>(canvasW_) / kLogicalWidth);
}

void Client::Paint(const std::optional<std::vector<DrawSignature::Box>>& damage) {
  if (damage && damage->empty()) return;
  std::vector<SDL_Rect> clips;
  if (damage) {
    for (const DrawSignature::Box& box : *damage) clips.push_back(ClipOf(box));
  }
  SDL_SetRenderTarget(sdl_, canvas_);
  renderer_->Paint(renderer_->ops(), {24, 16, 12, 255}, damage ? &clips : nullptr);
  SDL_SetRenderTarget(sdl_, nullptr);
}

void Client::Present() {
  // Never faster than the display: a renderer that waits for it has spent
  // the time already; one that does not (or claims to) is made to.
  if (lastPresent_ != 0) {
    const double since = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (since < framePeriod_) {
      SDL_Delay(static_cast<Uint32>(std::ceil((framePeriod_ - since) * 1000.0)));
    }
  }
  SDL_SetRenderTarget(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, 12, 8, 6, 255);
  SDL_RenderClear(sdl_);
  const SDL_FRect box = Letterbox();
  SDL_RenderCopyF(sdl_, canvas_, nullptr, &box);
  SDL_RenderPresent(sdl_);
  lastPresent_ = SDL_GetPerformanceCounter();
}

std::vector<Uint32> Client::CanvasPixels() {
  std::vector<Uint32> pixels(static_cast<std::size_t>(canvasW_) * canvasH_);
  SDL_SetRenderTarget(sdl_, canvas_);
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), canvasW_ * 4)) {
    pixels.clear();
  }
  SDL_SetRenderTarget(sdl_, nullptr);
  return pixels;
}

bool Client::SaveScreenshot(const std::filesystem::path& file) {
  SDL_SetRenderTarget(sdl_, canvas_);
  const int w = canvasW_;
  const int h = canvasH_;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = shot && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                         shot->pitch) == 0;
  SDL_SetRenderTarget(sdl_, nullptr);
  if (ok) {
    // The canvas is opaque; keep the file so whatever blending left in alpha.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    ok = IMG_SavePNG(shot, file.c_str()) == 0;
  }
  if (!ok) engine::DebugLog::Error("cannot write the screenshot " + file.string());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

int Client::Run() {
  // One clear line rather than a screen of warnings and an invisible anvil.
  if (const std::string missing = MissingAssets(game::Tuning::DefaultAssetsDir());
      !missing.empty()) {
    engine::DebugLog::Error(missing);
    return 1;
  }
  if (!EnsureDataDir(options_.dataDir)) return 1;
  // The store, the settings and the scene are made while SDL opens the
  // window and its renderer, which is most of the start.
  std::shared_future<void> game = Beside([this] { PrepareGame(); }).share();
  session_ = std::make_unique<SdlSession>();
  bool shown = session_->ok && OpenWindow();
  std::future<void> warm;
  if (shown) {
    // Screenshots keep the logical size; the window draws at its letterbox.
    float scale = 1.f;
    if (!options_.screenshot) {
      int w = 0;
      int h = 0;
      SDL_GetWindowSizeInPixels(window_, &w, &h);
      scale =
          Viewport::Fit(static_cast<float>(w), static_cast<float>(h), kLogicalWidth, kLogicalHeight)
              .w /
          kLogicalWidth;
    }
    warm = Beside([this, game, scale] {
      try {
        game.get();
      } catch (...) {
        return;  // the main thread reports it
      }
      WarmRasters(scale);
    });
  }
  shown = shown && OpenRenderer();
  if (warm.valid()) warm.get();
  game.get();
  if (!shown) return 1;
  StartDrawing();

  if (options_.screenshot) {
    // Fixed steps, presses spread over the frames, then one picture. Clicks
    // and typing take a frame each, in the order they were given.
    struct Action {
      bool typed;
      std::string text;
    };
    std::vector<Action> actions;
    auto typing = options_.typing.begin();
    for (std::size_t c = 0; c <= options_.clicks.size(); ++c) {
      for (; typing != options_.typing.end() && typing->afterClicks == c; ++typing) {
        actions.push_back({true, typing->text});
      }
      if (c < options_.clicks.size()) actions.push_back({false, options_.clicks[c]});
    }
    const int n = options_.frames;
    const long long k = options_.pressAnvil;
    for (int i = 0; i < n; ++i) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit_ = true;  // SIGTERM and SIGINT arrive as this
      }
      if (quit_) {
        engine::DebugLog::Error("quit before the screenshot was taken");
        return 1;
      }
      engine::Scene& scene = game_->workshop().scene();  // new after an import
      if (static_cast<std::size_t>(i) < actions.size()) {
        const Action& action = actions[static_cast<std::size_t>(i)];
        if (action.typed) {
          if (!game_->FocusedField())
            engine::DebugLog::Warning("--type: no input field has the focus");
          game_->TypeText(action.text);
          game_->KeyDown(Key::Enter, false);
        } else if (const DrawItem* item = FindItem(game_->items(), scene.Find(action.text))) {
          game_->PointerDown(0, item->x, item->y);
          game_->PointerUp(0, item->x, item->y);
        } else {
          engine::DebugLog::Error("--click: nothing drawn is named " + action.text);
          return 1;
        }
      }
      const long long due = (i + 1) * k / n - i * k / n;
      for (long long p = 0; p < due; ++p) {
        if (const DrawItem* anvil = FindItem(game_->items(), scene.Find(kAnvil))) {
          game_->PointerDown(0, anvil->x, anvil->y);
          game_->PointerUp(0, anvil->x, anvil->y);
        }
      }
      game_->Frame(kFixedStep);
      audio_->Sync(game_->workshop().scene());
    }
    // Only the last frame is seen: frames drawn and never presented pile up in
    // the GL driver.
    DrawFrame();
    return SaveScreenshot(*options_.screenshot) ? 0 : 1;
  }

  return Loop(options_.benchFrames);
}

int Client::Loop(int bench) {
  if (bench <= 0) {
    Frames(0);
    game_->Save();
    return 0;
  }
  // The same run on the other renderer, for the choice's figures side by side.
  std::vector<BenchFigures> runs{Frames(bench)};
  if (!quit_) {
    const RendererKind chosen = kind_;
    if (SwitchRenderer(chosen == RendererKind::Software ? RendererKind::Accelerated
                                                        : RendererKind::Software)) {
      runs.push_back(Frames(bench));
    }
  }
  PrintBench(runs);
  if (!FindItem(game_->items(), game_->workshop().scene().Find("ButtonClicker.MachineScore"))) {
    std::cout << "(the money label is not on this screen: start from a returning player's "
                 "save to see it drawn)\n";
  }
  game_->Save();
  return 0;
}

Client::BenchFigures Client::Frames(int bench) {
  std::uint64_t last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  BenchFigures figures;
  figures.renderer = RendererName();
  figures.madeMs = madeMs_;
  figures.period = framePeriod_;
  FrameTally* tallies = figures.tallies;
  long frame = 0;
  while (!quit_) {
    SDL_Event e;
    bool input = false;
    while (SDL_PollEvent(&e)) {
      HandleEvent(e);
      input = true;
    }
    if (quit_) break;
    FrameTally* tally = nullptr;
    if (bench > 0) {
      if (frame == bench || frame == 2L * bench) {
        tallies[frame / bench - 1].cpuEnd = std::clock();
        tallies[frame / bench - 1].wallEnd = std::chrono::steady_clock::now();
      }
      if (frame == 2L * bench) break;
      if (frame == bench) tallies[1] = FrameTally{};
      tally = &tallies[frame < bench ? 0 : 1];
      // The second run: the money label changes every frame (a percent
      // moves its first digits whatever the amount).
      if (frame >= bench) {
        double& money = game_->workshop().components().ButtonClicker->TotalClicks;
        money += std::max(1.0, money * 0.01);
      }
      ++tally->frames;
      ++frame;
    }
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>((now - last) / frequency);
    last = now;
    if (game_->Frame(dt)) presented_.Forget();  // a new scene under the window
    engine::Scene& scene = game_->workshop().scene();
    audio_->Sync(scene);
    const SDL_FRect box = Letterbox();
    const bool hidden = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    if (hidden || box.w < 1.f || box.h < 1.f) {
      // Minimised or shrunk to nothing: the game goes on, nothing is drawn,
      // and the loop rests instead of spinning.
      presented_.Forget();
      SDL_WaitEventTimeout(nullptr, static_cast<int>(kFixedStep * 1000.f));
      continue;
    }
    ResizeCanvas(static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h)));
    // A frame that would paint the same pixels is neither drawn nor presented.
    const bool draw = presented_.Changed(Prepare(), canvasW_, canvasH_) || input;
    if (draw) {
      // Only what moved is painted again; the canvas keeps the rest.
      Paint(presented_.Damage());
      Present();
      if (!firstShown_) {
        firstShown_ = true;
        if (bench > 0) {
          const double ms = MillisecondsSince(kProcessStart);
          std::cout << "start to first frame: " << ms << " ms (floor 150 ms, ratio " << ms / 150.0
                    << "), on " << figures.renderer << "\n";
        }
        audio_->Open();                      // its loops start at the next Sync
        tallies[0].cpuStart = std::clock();  // the start has its own figure
        tallies[0].wallStart = std::chrono::steady_clock::now();
      }
    } else {
      if (tally) ++tally->skipped;
      // Nothing to show: rest until the next frame is due, or an event comes.
      const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
      if (spent < framePeriod_) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>((framePeriod_ - spent) * 1000.0));
      }
    }
  }
  if (bench > 0) {
    // The canvas built up by repainting what moved, against one painted whole.
    const std::vector<Uint32> kept = CanvasPixels();
    Prepare();
    Paint();
    const std::vector<Uint32> whole = CanvasPixels();
    figures.pixels = whole.size();
    figures.differ = kept.size() == whole.size() ? 0 : whole.size();
    for (std::size_t i = 0; i < kept.size() && i < whole.size(); ++i) {
      if (kept[i] == whole[i]) continue;
      ++figures.differ;
      for (int shift : {0, 8, 16}) {
        const int d = std::abs(static_cast<int>((kept[i] >> shift) & 0xFF) -
                               static_cast<int>((whole[i] >> shift) & 0xFF));
        figures.largest = std::max(figures.largest, d);
      }
    }
  }
  return figures;
}

void Client::PrintBench(const std::vector<BenchFigures>& runs) const {
  auto row = [&](const char* what, auto value) {
    std::cout << std::left << std::setw(34) << what;
    for (const BenchFigures& f : runs) std::cout << std::right << std::setw(22) << value(f);
    std::cout << "\n";
  };
  auto ms = [](double v) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << v << " ms";
    return out.str();
  };
  row("renderer",
      [&](const BenchFigures& f) { return f.renderer + (&f == &runs.front() ? " (chosen)" : ""); });
  row("renderer made in", [&](const BenchFigures& f) { return ms(f.madeMs); });
  row("CPU a frame, nothing changing",
      [&](const BenchFigures& f) { return ms(f.tallies[0].Ms()); });
  row("CPU a frame, money changing", [&](const BenchFigures& f) { return ms(f.tallies[1].Ms()); });
  row("frames not drawn, nothing / money", [&](const BenchFigures& f) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(0) << f.tallies[0].SkippedPercent() << " % / "
        << f.tallies[1].SkippedPercent() << " %";
    return out.str();
  });
  row("frames shown a second, money", [&](const BenchFigures& f) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << f.tallies[1].PresentsPerSecond() << " (display "
        << std::setprecision(0) << 1.0 / f.period << ")";
    return out.str();
  });
  row("pixels unlike the whole repaint", [&](const BenchFigures& f) {
    return std::to_string(f.differ) + " (by <= " + std::to_string(f.largest) + ")";
  });
  std::cout << "(CPU a frame: floor 1 ms; pixels: of " << runs.front().pixels
            << ", the canvas built up by repainting what moved against one painted whole)\n";
}

// --export-save / --import-save: the store of the data directory, no window.
int TransferSave(const ClientOptions& options) {
  if (!EnsureDataDir(options.dataDir)) return 1;
  auto prefs = OpenPrefsStore(options.dataDir);
  SystemClock clock;
  // The scene, not begun, only lends its table of keys.
  game::GameHost host(engine::Services{.prefs = prefs.get(), .clock = &clock});
  const auto& keys = host.workshop().components().OfflineScript->keys();
  if (options.exportSave) {
    const std::string why = game::SaveFile::ExportFile(*options.exportSave, *prefs, keys);
    if (!why.empty()) std::cerr << "tapforge: " << why << "\n";
    return why.empty() ? 0 : 1;
  }
  std::filesystem::path kept;
  const std::string why =
      game::SaveFile::ImportFile(*options.importSave, *prefs, keys, options.dataDir,
                                 clock.NowUtcSeconds(), &kept, game::SaveBox::KeptKeys());
  if (why.empty() && !prefs->Healthy()) {
    std::cerr << "tapforge: " << prefs->Problem() << "\n";
    return 1;
  }
  if (!why.empty()) {
    std::cerr << "tapforge: " << why << "\n";
    return 1;
  }
  std::cout << "imported " << options.importSave->string() << "; the replaced save is kept in "
            << kept.string() << "\n";
  return 0;
}

}  // namespace

int RunClient(const ClientOptions& options) {
  if (options.exportSave || options.importSave) return TransferSave(options);
  Client client(options);
  return client.Run();
}

}  // namespace platform
