#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/GameComponent.h"
#include "game/persistence/OfflineScript.h"

namespace game {

class Tutorial;

// Runs the first start and dresses the smith. On a first start the camera
// goes to the setup screen, where a name is typed and one of four looks is
// picked; confirming begins a new game in the workshop. Later starts skip the
// setup and put the saved look on the workshop's smith. A look is one index,
// the same in all eight part sheets.
class NastrokiaPers : public engine::Component {
  TF_COMPONENT(NastrokiaPers)
 public:
  using Sheet = std::vector<const engine::Sprite*>;

  game::Tutorial* Tutorial = nullptr;  // its player record takes the name on confirm
  engine::InputField* NameField = nullptr;
  game::OfflineScript* OfflineScript = nullptr;
  engine::GameObject* DefaultCanvas = nullptr;   // the main screen's interface
  engine::GameObject* SwordCanvas = nullptr;     // only ever disabled here
  engine::GameObject* SettingsCanvas = nullptr;  // the setup screen's interface
  std::string PlayerName = "00";
  int SkinInt = 0;
  bool FirstStart = false;  // a missing store entry counts as true
  std::string abc;          // the name field's text at the last look choice
  engine::Vec3 TestPos;
  Sheet Ear, Head, LeftFing, RightFing, LeftFoot, RightFoot, LeftH, RightH;
  // The smith on the setup screen.
  engine::GameObject *EarObj = nullptr, *HeadObj = nullptr, *LeftFingObj = nullptr,
                     *RightFingObj = nullptr, *LeftFootObj = nullptr, *RightFootObj = nullptr,
                     *LeftHObj = nullptr, *RightHObj = nullptr;
  // The smith in the workshop.
  engine::GameObject *EarObj1 = nullptr, *HeadObj1 = nullptr, *LeftFingObj1 = nullptr,
                     *RightFingObj1 = nullptr, *LeftFootObj1 = nullptr, *RightFootObj1 = nullptr,
                     *LeftHObj1 = nullptr, *RightHObj1 = nullptr;
  engine::GameObject* MainCamera = nullptr;
  engine::Button* ConfirmBut = nullptr;

  static constexpr float kSetupCameraX = 700.f;
  static constexpr float kWorkshopCameraX = 70.f;
  static constexpr int kLooks = 4;
  // Characters the name field takes.
  static constexpr int kNameLimit = 16;

  // The body parts; part P's sheet is kSheetFolder + P, its objects are
  // named "NastrokiaPers.<P>Obj" (setup) and "NastrokiaPers.<P>Obj1" (workshop).
  static constexpr const char* kSheetFolder = "Sprites/VeskSprites/";
  static constexpr std::array<const char*, 8> kPartNames = {
      "Ear", "Head", "LeftFing", "RightFing", "LeftFoot", "RightFoot", "LeftH", "RightH"};
  // One body part: its name, the sheet, and its object on each smith.
  struct Part {
    const char* name;
    Sheet* sheet;
    engine::GameObject** setup;
    engine::GameObject** workshop;
  };
  std::array<Part, 8> Parts();

  // The sheets are loaded, then the saved game; the setup follows 0.2 s later.
  void Start() override;
  void StartNastroika();
  void SetSkin(int spritenumb);
  void Skin1() { SetSkin(0); }
  void Skin2() { SetSkin(1); }
  void Skin3() { SetSkin(2); }
  void Skin4() { SetSkin(3); }
  void Confirm();

 protected:
  void RegisterOperations() override;

 private:
  void ShowScreen(bool setup);
};

// Puts picture `look` of `sheet` on `part` (its sprite renderer, else its
// image). A look the sheet does not hold leaves the part as it was.
void ShowLook(engine::GameObject* part, const NastrokiaPers::Sheet& sheet, int look);

}  // namespace game
