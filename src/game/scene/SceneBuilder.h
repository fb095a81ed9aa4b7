#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/Scene.h"
#include "game/CanvasSize.h"

// Small helpers the Workshop's screen builders share to lay out objects.
// Positions are canvas pixels relative to the parent, y up, (0, 0) the middle.
namespace game::build {

struct Rect {
  float x = 0.f;
  float y = 0.f;
  float w = 100.f;
  float h = 100.f;
};

// Where the camera stands for each screen, in world units along x. The
// screens sit side by side, a canvas width (72 units) or more apart.
inline constexpr float kWorkshopX = 70.f;
inline constexpr float kOrdersX = kWorkshopX + 72.f;
inline constexpr float kSetupX = 700.f;

// The whole canvas.
inline constexpr Rect kFullCanvas{0.f, 0.f, kCanvasWidth, kCanvasHeight};

// The smallest caption: about 8 pt on a phone held at arm's length.
inline constexpr float kSmallText = 22.f;

// Palette of the workshop: warm wood, iron and ember tones.
namespace palette {
inline constexpr engine::Color kText{0.98f, 0.95f, 0.88f, 1.f};
inline constexpr engine::Color kGold{1.f, 0.84f, 0.36f, 1.f};
inline constexpr engine::Color kKarma{0.972549f, 0.57254905f, 0.85882354f, 1.f};
inline constexpr engine::Color kAP{0.55f, 0.85f, 1.f, 1.f};
inline constexpr engine::Color kEmerald{0.35f, 0.95f, 0.55f, 1.f};
inline constexpr engine::Color kPanel{0.16f, 0.11f, 0.08f, 0.92f};
inline constexpr engine::Color kCard{0.29f, 0.2f, 0.14f, 1.f};
inline constexpr engine::Color kButton{0.86f, 0.45f, 0.16f, 1.f};
inline constexpr engine::Color kButtonAlt{0.3f, 0.5f, 0.75f, 1.f};
inline constexpr engine::Color kMuted{0.36f, 0.37f, 0.4f, 1.f};
inline constexpr engine::Color kDark{0.08f, 0.06f, 0.05f, 0.75f};
inline constexpr engine::Color kField{0.07f, 0.05f, 0.04f, 1.f};
inline constexpr engine::Color kHint{0.85f, 0.78f, 0.68f, 1.f};      // captions under titles
inline constexpr engine::Color kBackdrop{0.13f, 0.09f, 0.07f, 1.f};  // hides the main screen
inline constexpr engine::Color kWhite{1.f, 1.f, 1.f, 1.f};           // a picture as drawn
inline constexpr engine::Color kDanger{0.72f, 0.18f, 0.14f, 1.f};    // a button that wipes
}  // namespace palette

// A root canvas; it stands on the workshop screen unless moved.
engine::GameObject& Canvas(engine::Scene& scene, const std::string& name, int sortOrder);
// A root canvas carried by `camera`, over whatever screen the camera shows.
engine::GameObject& CameraCanvas(engine::Scene& scene, const std::string& name, int sortOrder,
                                 engine::GameObject& camera);
engine::GameObject& Panel(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                          Rect rect, engine::Color color, const std::string& sprite = "");
engine::GameObject& Text(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                         Rect rect, const std::string& text, float fontSize,
                         engine::Color color = palette::kText,
                         engine::TextAlign align = engine::TextAlign::Center, bool bold = false);
// A button with a caption child named "<name>.Caption"; bound to `operation`
// when one is given.
engine::GameObject& ButtonObject(engine::Scene& scene, const std::string& name,
                                 engine::GameObject* parent, Rect rect, const std::string& caption,
                                 const std::string& operation = "",
                                 engine::Color color = palette::kButton, float fontSize = 30.f);
// Turns an existing object (for example a component's host) into a button.
void MakeButton(engine::GameObject& object, engine::GameObject* parent, Rect rect,
                engine::Color color, const std::string& sprite = "");
void Place(engine::GameObject& object, Rect rect);
// A section's heading across a panel, at height `y`.
void Heading(engine::Scene& scene, const std::string& name, engine::GameObject& parent, float y,
             const std::string& text);

// A text input: a dark field showing the typed text (with a caret while it
// has the keyboard) or, while empty, a placeholder line named
// `placeholderName`. The typed text's label is "<name>.Text".
struct TextInputParts {
  engine::GameObject* field;
  engine::GameObject* placeholder;
};
TextInputParts TextInput(engine::Scene& scene, const std::string& name,
                         const std::string& placeholderName, engine::GameObject* parent, Rect rect,
                         const std::string& placeholder, int characterLimit);

// A component's widget field and the name its object gets, "Component.Field".
// Passed to a builder in place of the name, the builder also fills the field,
// so a widget is named and wired in one expression:
//   build::Text(s, TF_FIELD(ex, RemainTime), &panel, rect, "", 30.f);
template <class W>
struct Field {
  std::string name;
  W*& target;

  engine::GameObject& Fill(engine::GameObject& object) const {
    if constexpr (std::is_same_v<W, engine::GameObject>) {
      target = &object;
    } else if constexpr (std::is_same_v<W, engine::Label>) {
      target = object.label();
    } else if constexpr (std::is_same_v<W, engine::Button>) {
      target = object.button();
    } else if constexpr (std::is_same_v<W, engine::Image>) {
      target = object.image();
    } else {
      static_assert(std::is_same_v<W, engine::RawImage>, "no such widget");
      target = object.rawImage();
    }
    return object;
  }
};

#define TF_FIELD(component, field)                                           \
  ::game::build::Field<std::remove_pointer_t<decltype((component).field)>> { \
    std::string((component).TypeName()) + "." #field, (component).field      \
  }

template <class W, class... A>
engine::GameObject& Panel(engine::Scene& scene, const Field<W>& field, A&&... a) {
  return field.Fill(Panel(scene, field.name, std::forward<A>(a)...));
}
template <class W, class... A>
engine::GameObject& Text(engine::Scene& scene, const Field<W>& field, A&&... a) {
  return field.Fill(Text(scene, field.name, std::forward<A>(a)...));
}
template <class W, class... A>
engine::GameObject& ButtonObject(engine::Scene& scene, const Field<W>& field, A&&... a) {
  return field.Fill(ButtonObject(scene, field.name, std::forward<A>(a)...));
}
}  // namespace game::build
