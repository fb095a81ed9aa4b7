/*
 * Creates the canvases, panels, texts, buttons and text inputs that the screens are made of. The
 * helpers that create an object place it, add its widget and return it, so the result can be
 * passed on as the parent of the next call; a parent therefore has to exist before its children.
 * The larger pieces are made from the smaller ones: a button object is MakeButton plus a caption
 * from Text, and a text input is a Panel holding two Texts.
 */
#include "game/scene/SceneBuilder.h"

#include "game/ui/InputFieldLook.h"

namespace game::build {

// The z coordinate is reset to 0 as well, so a depth given to the object earlier is lost.
void Place(engine::GameObject& object, Rect rect) {
  object.transform.position = {rect.x, rect.y, 0.f};
  object.transform.size = {rect.w, rect.h};
}

// With a world scale of 0.1, the 72 world units of a canvas width stand for 720 canvas pixels. The
// position is in world units, while the size is in pixels.
engine::GameObject& Canvas(engine::Scene& scene, const std::string& name, int sortOrder) {
  engine::GameObject& canvas = scene.CreateObject(name);
  engine::Canvas& c = canvas.AddCanvas();
  c.sortOrder = sortOrder;
  // Ten canvas pixels to the world unit, as the main camera draws the world.
  c.worldScale = 0.1f;
  canvas.transform.size = {kCanvasWidth, kCanvasHeight};
  canvas.transform.position.x = kWorkshopX;
  return canvas;
}

engine::GameObject& CameraCanvas(engine::Scene& scene, const std::string& name, int sortOrder,
                                 engine::GameObject& camera) {
  engine::GameObject& canvas = Canvas(scene, name, sortOrder);
  canvas.SetParent(&camera);
  // Canvas left x at kWorkshopX, which is 70. Under the camera the position counts from the
  // camera, so keeping it would push the canvas 70 units off to the side.
  canvas.transform.position.x = 0.f;
  return canvas;
}

engine::GameObject& Panel(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                          Rect rect, engine::Color color, const std::string& sprite) {
  engine::GameObject& panel = scene.CreateObject(name, parent);
  Place(panel, rect);
  engine::Image& image = panel.AddImage();
  image.color = color;
  // Without a sprite name, or when the scene runs without a resource service, the panel stays a
  // plain rectangle of its colour.
  if (!sprite.empty() && scene.services().resources) {
    image.sprite = scene.services().resources->Load(sprite);
  }
  return panel;
}

engine::GameObject& Text(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                         Rect rect, const std::string& text, float fontSize, engine::Color color,
                         engine::TextAlign align, bool bold) {
  engine::GameObject& obj = scene.CreateObject(name, parent);
  Place(obj, rect);
  engine::Label& label = obj.AddLabel();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.align = align;
  if (bold) label.font = "DejaVuSans-Bold";
  return obj;
}

void Heading(engine::Scene& scene, const std::string& name, engine::GameObject& parent, float y,
             const std::string& text) {
  Text(scene, name, &parent, {0.f, y, 640.f, 34.f}, text, 26.f, palette::kHint,
       engine::TextAlign::Center, true);
}

void MakeButton(engine::GameObject& object, engine::GameObject* parent, Rect rect,
                engine::Color color, const std::string& sprite) {
  // Null means the object keeps the parent it has. ButtonObject relies on this, having already
  // passed the parent to CreateObject.
  if (parent) object.SetParent(parent);
  Place(object, rect);
  engine::Image& image = object.AddImage();
  image.color = color;
  if (!sprite.empty() && object.scene().services().resources) {
    image.sprite = object.scene().services().resources->Load(sprite);
  }
  object.AddButton();
}

engine::GameObject& ButtonObject(engine::Scene& scene, const std::string& name,
                                 engine::GameObject* parent, Rect rect, const std::string& caption,
                                 const std::string& operation, engine::Color color,
                                 float fontSize) {
  engine::GameObject& button = scene.CreateObject(name, parent);
  MakeButton(button, nullptr, rect, color);
  // Binding goes by name, and the operation may be registered later: PanelFrame binds its page
  // buttons before it registers what they do.
  if (!operation.empty()) scene.Bind(button, operation);
  // An empty caption makes no child at all, which is how the forge cards get a bare button to fill
  // with their own texts.
  if (!caption.empty()) {
    Text(scene, name + ".Caption", &button, {0.f, 0.f, rect.w, rect.h}, caption, fontSize,
         palette::kText, engine::TextAlign::Center, true);
  }
  return button;
}

TextInputParts TextInput(engine::Scene& scene, const std::string& name,
                         const std::string& placeholderName, engine::GameObject* parent, Rect rect,
                         const std::string& placeholder, int characterLimit) {
  engine::GameObject& field = Panel(scene, name, parent, rect, palette::kField);
  field.AddInputField().characterLimit = characterLimit;
  // Leaves a margin of 20 pixels left and right and 6 above and below, so a 400 by 60 field has
  // 360 by 48 for text. The field must be larger than 40 by 12.
  const Rect inside{0.f, 0.f, rect.w - 40.f, rect.h - 12.f};
  const float fontSize = 28.f;
  // The placeholder and the typed text share rectangle, font size and alignment, so the first
  // typed letter appears where the hint began.
  engine::GameObject& hint = Text(scene, placeholderName, &field, inside, placeholder, fontSize,
                                  palette::kMuted, engine::TextAlign::Left);
  InputFieldLook& look = field.AddComponent<InputFieldLook>();
  look.placeholder = &hint;
  look.text = Text(scene, name + ".Text", &field, inside, "", fontSize, palette::kText,
                   engine::TextAlign::Left)
                  .label();
  return {&field, &hint};
}

}  // namespace game::build
