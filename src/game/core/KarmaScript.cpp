/*
 * Rolls for karma, credits a win at once and floats a text for it. TotalKarmaPlus creates the text
 * and puts it in Placeholder; from then on Update moves and fades whatever Placeholder holds, so a
 * newer win takes over the animation. The handles are weak, because the scene owns the texts and
 * may remove them first.
 */
#include "game/core/KarmaScript.h"

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "game/core/Amounts.h"
#include "game/core/ArrayToText.h"
#include "game/ui/FloatingTextDrift.h"

namespace game {
namespace {

engine::GameObject& CreateText(engine::GameObject& canvas, float x, float y,
                               const std::string& text, float fontSize, engine::Color color) {
  engine::Scene& scene = canvas.scene();
  engine::GameObject& obj = scene.CreateObject("Text2");
  obj.SetParent(&canvas, true);
  obj.transform.position.x = x;
  obj.transform.position.y = y;
  obj.transform.size = {320.f, 60.f};  // one line for "+{0} Karma"
  engine::Label& label = obj.AddLabel();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return obj;
}

}  // namespace

void KarmaScript::TotalKarmaPlus() {
  engine::Random& random = scene().random();
  const float p = random.Range(0.1f, 100.f);
  // The roll is at least 0.1, so a chance of 0 never wins; with PlusKarma at 5, rolls up to 5 win.
  if (PlusKarma < p) return;
  amounts::Add(TotalKarma, UpgradedKarma);
  const std::string text = fmt::format("+{0} Karma", ArrayToText::TextInArrays(UpgradedKarma, 63));
  const float X = random.Range(-100.f, 100.f);
  const float Y = random.Range(350.f, 400.f);
  // Tested after the payout and both position draws, so a missing canvas costs only the text and
  // leaves the random sequence unchanged.
  if (!Canvas1) return;
  engine::GameObject& obj =
      CreateText(*Canvas1, -X, -Y, text, kFloatingTextSize, kFloatingTextColor);
  obj.label()->font = Sec;
  obj.label()->outline = true;  // reads on the grey anvil
  obj.AddComponent<FloatingTextDrift>().lead = &Placeholder;
  _TextObj = scene().Handle(obj);
  Placeholder = _TextObj;
}

void KarmaScript::Update(float) {
  const double shown = engine::RoundHalfEven(TotalKarma, 2);
  if (KarmaTextMarket) karmaTextMarket_.Show(KarmaTextMarket, "{0}", shown, 27);
  if (KarmaText) karmaText_.Show(KarmaText, "Karma:{0}", shown, 28);
  SetTextUnVis(Placeholder);
}

void KarmaScript::SetTextUnVis(const std::weak_ptr<engine::GameObject>& _TextObj1) {
  auto obj = _TextObj1.lock();
  if (!obj || !obj->label()) return;
  obj->MoveWorld({0.f, 0.2f, 0.f});
  // A fixed step per call, not scaled by time: from alpha 1 the fade takes about 100 frames,
  // whatever their length.
  obj->label()->color.a -= 0.01f;
  if (obj->label()->color.a > 0.f) {
    destObj(obj);
  } else {
    // An empty handle makes destObj do nothing; the removal asked for in earlier frames still
    // stands.
    destObj({});
  }
}

// The timed removal as the scene's own destroy-after: due in the same frame
// step as a delayed call would be; asked every frame, the first one stands.
void KarmaScript::destObj(std::weak_ptr<engine::GameObject> RotObj) {
  if (auto obj = RotObj.lock()) scene().Destroy(*obj, 2.f);
}

}  // namespace game
