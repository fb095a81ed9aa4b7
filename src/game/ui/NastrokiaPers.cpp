#include "game/ui/NastrokiaPers.h"

#include "engine/DebugLog.h"
#include "game/ui/Tutorial.h"

namespace game {

std::array<NastrokiaPers::Part, 8> NastrokiaPers::Parts() {
  return {{
      {kPartNames[0], &Ear, &EarObj, &EarObj1},
      {kPartNames[1], &Head, &HeadObj, &HeadObj1},
      {kPartNames[2], &LeftFing, &LeftFingObj, &LeftFingObj1},
      {kPartNames[3], &RightFing, &RightFingObj, &RightFingObj1},
      {kPartNames[4], &LeftFoot, &LeftFootObj, &LeftFootObj1},
      {kPartNames[5], &RightFoot, &RightFootObj, &RightFootObj1},
      {kPartNames[6], &LeftH, &LeftHObj, &LeftHObj1},
      {kPartNames[7], &RightH, &RightHObj, &RightHObj1},
  }};
}

namespace {

// A part is drawn by its sprite renderer in the world, by its image on a canvas.
const engine::Sprite* SpriteOf(const engine::GameObject& part) {
  if (const engine::SpriteRenderer* r = part.spriteRenderer()) return r->sprite;
  if (const engine::Image* i = part.image()) return i->sprite;
  return nullptr;
}

void SetSprite(engine::GameObject& part, const engine::Sprite* sprite) {
  if (engine::SpriteRenderer* r = part.spriteRenderer()) r->sprite = sprite;
  if (engine::Image* i = part.image()) i->sprite = sprite;
}

}  // namespace

void ShowLook(engine::GameObject* part, const NastrokiaPers::Sheet& sheet, int look) {
  if (!part) return;
  // A damaged save may hold any number; the smith keeps the look he has.
  if (look < 0 || static_cast<std::size_t>(look) >= sheet.size()) {
    engine::DebugLog::Warning("smith: no look " + std::to_string(look) + " for " + part->name());
    return;
  }
  SetSprite(*part, sheet[static_cast<std::size_t>(look)]);
}

void NastrokiaPers::RegisterOperations() {
  Operation("Skin1", [this] { Skin1(); });
  Operation("Skin2", [this] { Skin2(); });
  Operation("Skin3", [this] { Skin3(); });
  Operation("Skin4", [this] { Skin4(); });
  Operation("Confirm", [this] { Confirm(); });
  Operation("StartNastroika", [this] { StartNastroika(); });
}

void NastrokiaPers::Start() {
  if (engine::Resources* res = scene().services().resources) {
    for (const Part& p : Parts()) *p.sheet = res->LoadAll(std::string(kSheetFolder) + p.name);
  }
  // The second of the two loads at start (the anvil's is the first).
  if (OfflineScript) OfflineScript->Load();
  Invoke("StartNastroika", 0.2f);
}

void NastrokiaPers::ShowScreen(bool setup) {
  if (DefaultCanvas) DefaultCanvas->canvas()->enabled = !setup;
  if (SwordCanvas) SwordCanvas->canvas()->enabled = false;
  if (SettingsCanvas) SettingsCanvas->canvas()->enabled = setup;
  if (MainCamera) MainCamera->transform.position.x = setup ? kSetupCameraX : kWorkshopCameraX;
}

void NastrokiaPers::StartNastroika() {
  if (FirstStart) {
    ShowScreen(true);
    return;
  }
  ShowScreen(false);
  FirstStart = false;
  for (const Part& p : Parts()) ShowLook(*p.workshop, *p.sheet, SkinInt);
}

void NastrokiaPers::SetSkin(int spritenumb) {
  for (const Part& p : Parts()) ShowLook(*p.setup, *p.sheet, spritenumb);
  SkinInt = spritenumb;
  abc = NameField ? NameField->text : std::string();
  if (!abc.empty()) {
    PlayerName = abc;
    if (ConfirmBut) ConfirmBut->interactable = true;
  }
}

void NastrokiaPers::Confirm() {
  ShowScreen(false);
  FirstStart = false;
  // The workshop's smith wears what the preview shows.
  for (const Part& p : Parts()) {
    if (*p.setup && *p.workshop) SetSprite(**p.workshop, SpriteOf(**p.setup));
  }
  // The player record takes the chosen name, so the new game's save keeps it.
  if (Tutorial) Tutorial->player.name = PlayerName;
  if (OfflineScript) OfflineScript->LoadNull();
}

}  // namespace game
