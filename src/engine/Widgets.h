#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Types.h"

// User-interface widgets and scene renderables as plain state. The game
// writes them; the client reads them to draw; tests read them to check.
namespace engine {

// A picture loaded by the resource store. Lives for the whole run.
struct Sprite {
  std::string path;      // file path below the assets' Sprites folder
  std::string name;      // file name without extension
  bool missing = false;  // no such file: the client draws a placeholder in its place
};

struct RenderTexture {
  int width = 256;
  int height = 256;
  int depthBits = 0;
};

enum class TextAlign { Left, Center, Right };

struct Label {
  std::string text;
  Color color{1.f, 1.f, 1.f, 1.f};
  float fontSize = 32.f;
  std::string font = "DejaVuSans";  // "DejaVuSans" or "DejaVuSans-Bold"
  TextAlign align = TextAlign::Center;
  bool outline = false;  // dark rim for text over busy pictures
};

struct Button {
  bool interactable = true;
  std::string operation;  // bound operation name, for listings and the runner
  std::function<void()> onClick;
  // Drawn grey while not interactable; off for buttons the game dims itself.
  bool greyWhenDisabled = true;
  // A key that clicks the button while it is drawn and clickable ('h', '+'); 0 none.
  char hotkey = 0;
  // Held down, the client clicks it again and again, faster and faster.
  bool repeatWhileHeld = false;
};

enum class FillMethod { None, Horizontal };

// An image with no sprite is drawn as a rounded panel in its colour.
struct Image {
  const Sprite* sprite = nullptr;
  Color color{1.f, 1.f, 1.f, 1.f};
  float fillAmount = 1.f;
  FillMethod fillMethod = FillMethod::None;
  float cornerRadius = 12.f;
  bool preserveAspect = true;
  bool raycastTarget = true;  // false: clicks pass through to what lies below
};

struct RawImage {
  const RenderTexture* texture = nullptr;
  Color color{1.f, 1.f, 1.f, 1.f};
};

struct InputField {
  std::string text;
  std::string placeholder;
  int characterLimit = 0;  // 0: no limit
  std::function<void(const std::string&)> onSubmit;
  bool focused = false;  // takes the keyboard (set by the client)
};

// A canvas groups interface objects; children place themselves in canvas
// pixels. `worldScale` is world units per canvas pixel.
struct Canvas {
  bool enabled = true;
  int sortOrder = 0;
  float worldScale = 1.f;
};

// Receives presses only while enabled and its object is active.
struct Collider2D {
  bool enabled = true;
  // Scene operations run after the object's components have seen the press.
  std::vector<std::string> onPressOperations;
};

// A world-space picture (background, anvil, smith).
struct SpriteRenderer {
  const Sprite* sprite = nullptr;
  Color color{1.f, 1.f, 1.f, 1.f};
  int order = 0;
};

struct Camera {
  RenderTexture* targetTexture = nullptr;
  float pixelsPerUnit = 1.f;
};

// A particle template: copies are spawned from it and drawn by the client
// from their age; the engine only ages them.
struct ParticleSystem {
  int count = 16;
  float lifetime = 0.8f;
  float speed = 260.f;     // pixels per second at birth
  float gravity = -520.f;  // pixels per second squared
  float size = 10.f;
  Color startColor{1.f, 0.78f, 0.3f, 1.f};
  Color endColor{1.f, 0.3f, 0.05f, 0.f};
  unsigned seed = 0;
  float age = 0.f;
  bool playing = false;
};

}  // namespace engine
