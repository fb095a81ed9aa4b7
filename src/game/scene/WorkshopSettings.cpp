// The player's settings box (the gear in the workshop's lower left corner)
// and the statistics page it opens: sound levels, the buzz on tap, the
// header's notation, the save's export and import, and a new game.
#include <fmt/format.h>

#include <string>

#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/Workshop.h"

namespace game {
namespace {

using build::Rect;
namespace palette = build::palette;

// Serves both as the segments' starting colour and as PlayerSettings' offColor, so a fresh bar
// looks the same as one painted unlit.
constexpr engine::Color kBarOff{0.22f, 0.17f, 0.13f, 1.f};
// As in every Rect here, x and y give the centre, not a corner, and y grows upwards.
constexpr Rect kGear{-290.f, -588.f, 88.f, 88.f};
constexpr float kLeft = -320.f;  // the captions' left edge
constexpr float kSegmentW = 40.f;
constexpr float kSegmentGap = 6.f;

// A caption at the left edge of a row.
void Caption(engine::Scene& s, const std::string& name, engine::GameObject& parent, float y,
             const std::string& text, float w = 400.f) {
  // The text's rectangle is centred on x, so half the width is added to keep the left edge at
  // kLeft: w = 400 gives x = -120, starting at -320.
  build::Text(s, name, &parent, {kLeft + w / 2.f, y, w, 44.f}, text, 30.f, palette::kText,
              engine::TextAlign::Left, true);
}

// A dimmed screen with a box, a question, a reminder and YES / NO.
engine::GameObject& Confirm(engine::Scene& s, const std::string& name, engine::GameObject& parent,
                            const std::string& question, const std::string& reminder,
                            const std::string& yes, const std::string& no) {
  // Returns the dialog's root so the caller can hand it to the component that shows and hides it;
  // yes and no are names of bound operations, not captions.
  engine::GameObject& dialog = s.CreateObject(name, &parent);
  build::Place(dialog, build::kFullCanvas);
  // Hidden at the root, so one SetActive call brings up or removes the dim, the box, the texts and
  // both buttons together.
  dialog.SetActive(false);
  // Covers the full canvas, so it also takes the taps meant for the page's buttons underneath
  // while the question is up.
  build::Panel(s, name + ".Dim", &dialog, build::kFullCanvas, palette::kDark);
  build::Panel(s, name + ".Box", &dialog, {0.f, 0.f, 620.f, 480.f}, palette::kPanel);
  build::Text(s, name + ".Question", &dialog, {0.f, 170.f, 560.f, 60.f}, question, 34.f,
              palette::kText, engine::TextAlign::Center, true);
  build::Text(s, name + ".Reminder", &dialog, {0.f, 30.f, 560.f, 200.f}, reminder, 26.f,
              palette::kHint);
  build::ButtonObject(s, name + ".YesButton", &dialog, {-140.f, -160.f, 220.f, 80.f}, "YES", yes,
                      palette::kDanger);
  build::ButtonObject(s, name + ".NoButton", &dialog, {140.f, -160.f, 220.f, 80.f}, "NO", no,
                      palette::kButtonAlt);
  return dialog;
}

}  // namespace

// Hands PlayerSettings its fellow components and the main screen's objects, then lays out the box
// from top to bottom. The anvil and effects objects are dereferenced at once, so the main screen
// has to be built before this runs.
void Workshop::BuildSettings(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  PlayerSettings& ps = *c_.PlayerSettings;
  ps.ButtonClicker = c_.ButtonClicker;
  ps.KarmaScript = c_.KarmaScript;
  ps.AnvilPointsScript = c_.AnvilPointsScript;
  ps.OfflineScript = c_.OfflineScript;
  ps.MoneyText = screen.machineScore;
  ps.KarmaText = screen.karmaText;
  ps.APText = screen.totalAPText;
  ps.Anvil = screen.anvil->collider();
  ps.Effects = screen.effects->audioSource();
  ps.onColor = palette::kGold;
  ps.offColor = kBarOff;
  // Written as they change, not by the save.
  c_.OfflineScript->table().Supply({PlayerSettings::kPrefix, {}, [&ps] { return ps.Entries(); }});

  engine::GameObject& gear = s.CreateObject("SettingsGear", screen.mainCanvas);
  build::MakeButton(gear, nullptr, kGear, palette::kWhite, "UI/gear.svg");
  gear.button()->greyWhenDisabled = false;
  s.Bind(gear, "PlayerSettings.Open");

  // Order 45 keeps the box just below the statistics page at 46, which opens from it.
  engine::GameObject& box = build::Canvas(s, "PlayerSettingsCanvas", 45);
  // Closing switches off the canvas, not the object, so the box starts shut while everything on it
  // already exists.
  box.canvas()->enabled = false;
  ps.Box = box.canvas();
  build::Panel(s, "PlayerSettingsBackdrop", &box, build::kFullCanvas, palette::kBackdrop);
  build::Text(s, "PlayerSettingsTitle", &box, {0.f, 596.f, 460.f, 56.f}, "SETTINGS", 40.f,
              palette::kGold, engine::TextAlign::Center, true);

  build::Heading(s, "PlayerSettings.SoundHeading", box, 520.f, "SOUND");
  // One volume row. down, up and set are operation names; bar and percent are addresses of
  // PlayerSettings' own fields, so the loop below stores the widgets it builds straight into the
  // component.
  struct Level {
    const char* name;
    const char* caption;
    float y;
    const char* down;
    const char* up;
    const char* set;
    std::array<engine::Image*, PlayerSettings::kSteps>* bar;
    engine::Label** percent;
  };
  const Level levels[] = {
      {"Music", "Music", 450.f, "PlayerSettings.MusicDown", "PlayerSettings.MusicUp",
       "PlayerSettings.SetMusicVolume", &ps.MusicBar, &ps.MusicPercent},
      {"Effects", "Effects", 305.f, "PlayerSettings.EffectsDown", "PlayerSettings.EffectsUp",
       "PlayerSettings.SetEffectsVolume", &ps.EffectsBar, &ps.EffectsPercent},
  };
  for (const Level& l : levels) {
    const std::string base = std::string("PlayerSettings.") + l.name;
    Caption(s, base + "Caption", box, l.y, l.caption);
    *l.percent = build::Text(s, base + "Percent", &box, {220.f, l.y, 200.f, 44.f}, "", 30.f,
                             palette::kGold, engine::TextAlign::Right, true)
                     .label();
    // The bar sits 66 below its caption. For Music that is 450 - 66 = 384, so the 64-high buttons
    // reach up to 416 and clear the caption, which ends at 428.
    const float barY = l.y - 66.f;
    build::ButtonObject(s, base + "Down", &box, {-290.f, barY, 64.f, 64.f}, "\u2212", l.down,
                        palette::kButtonAlt, 36.f);
    build::ButtonObject(s, base + "Up", &box, {290.f, barY, 64.f, 64.f}, "+", l.up,
                        palette::kButtonAlt, 36.f);
    for (int i = 0; i < PlayerSettings::kSteps; ++i) {
      // 4.5 is the middle of the indices 0 to 9, so the row is centred for ten steps; another
      // kSteps needs another middle. The pitch is 46: centres run from -207 to 207 and edges reach
      // 227, short of the step buttons, which begin at 258.
      const float x = (static_cast<float>(i) - 4.5f) * (kSegmentW + kSegmentGap);
      // Taller towards the loud end, as a level meter.
      const float h = 30.f + 3.f * static_cast<float>(i);
      engine::GameObject& segment = s.CreateObject(base + "Bar" + std::to_string(i + 1), &box);
      // Lowering the centre by half of what is missing from 60 gives all segments one bottom line.
      // At h = 30 the centre drops 15 and the bottom is barY - 30; at h = 57 it drops 1.5 and the
      // bottom is again barY - 30.
      build::MakeButton(segment, nullptr, {x, barY - (60.f - h) / 2.f, kSegmentW, h}, kBarOff);
      segment.button()->greyWhenDisabled = false;
      segment.image()->cornerRadius = 6.f;
      // The argument is the volume in percent: the first segment passes 10, the tenth 100, and
      // none passes 0.
      s.Bind(segment, l.set, 10 * (i + 1));
      (*l.bar)[static_cast<std::size_t>(i)] = segment.image();
    }
  }

  build::Heading(s, "PlayerSettings.TapHeading", box, 165.f, "TAPPING");
  Caption(s, "PlayerSettings.VibrationCaption", box, 105.f, "Vibration on tap");
  engine::GameObject& buzz =
      build::ButtonObject(s, "PlayerSettings.VibrationButton", &box, {250.f, 105.f, 140.f, 64.f},
                          "ON", "PlayerSettings.ToggleVibration", palette::kButtonAlt, 28.f);
  ps.VibrationButton = buzz.button();
  // Relies on the caption being the first child that ButtonObject gives a button; an object placed
  // before it would be picked up instead.
  ps.VibrationCaption = buzz.children().front()->label();
  // Starts empty for PlayerSettings to fill. Its centre is kLeft plus half its width, which lines
  // the note up with the caption above it.
  ps.VibrationNote =
      build::Text(s, "PlayerSettings.VibrationNote", &box, {kLeft + 200.f, 59.f, 400.f, 30.f}, "",
                  build::kSmallText, palette::kHint, engine::TextAlign::Left)
          .label();

  build::Heading(s, "PlayerSettings.NumbersHeading", box, 0.f, "NUMBERS");
  Caption(s, "PlayerSettings.NotationCaption", box, -60.f, "Money, karma and AP");
  engine::GameObject& notation =
      build::ButtonObject(s, "PlayerSettings.NotationButton", &box, {250.f, -60.f, 140.f, 64.f},
                          "1.23q", "PlayerSettings.ToggleNotation", palette::kButtonAlt, 28.f);
  ps.NotationCaption = notation.children().front()->label();
  build::Text(s, "PlayerSettings.NotationNote", &box, {kLeft + 200.f, -106.f, 400.f, 30.f},
              "how the header writes big amounts", build::kSmallText, palette::kHint,
              engine::TextAlign::Left);

  build::Heading(s, "PlayerSettings.GameHeading", box, -190.f, "YOUR GAME");
  BuildSaveTransfer(box);
  build::ButtonObject(s, "PlayerSettings.StatisticsButton", &box, {-165.f, -430.f, 300.f, 76.f},
                      "STATISTICS", "Statistics.Open", palette::kButton, 28.f);
  // This button is bound to the question; the wipe itself, PlayerSettings.NewGame, is bound to the
  // dialog's YES.
  build::ButtonObject(s, "PlayerSettings.NewGameButton", &box, {165.f, -430.f, 300.f, 76.f},
                      "NEW GAME", "PlayerSettings.AskNewGame", palette::kDanger, 28.f);
  build::ButtonObject(s, "PlayerSettings.CloseButton", &box, {0.f, -590.f, 210.f, 80.f}, "CLOSE",
                      "PlayerSettings.Close", palette::kButton);
  // Made after the box's other widgets, in the same back-to-front order that Confirm follows
  // inside.
  ps.NewGameDialog = &Confirm(
      s, "PlayerSettings.NewGameDialog", box, "Start a new game?",
      "A new game wipes your money, AP, karma, emeralds, upgrades, hammers, anvil parts, orders, "
      "rating and trophies.\nIt keeps your name and look, these settings and your statistics.",
      "PlayerSettings.NewGame", "PlayerSettings.KeepGame");

  BuildStatistics();
  // Over everything else: the statistics page, then the box it opens from.
  Statistics& stats = *c_.Statistics;
  // Both lambdas pass on what Close returns. They refer to the components themselves, not to this
  // function's locals, so the components must live as long as ShopMenu's list.
  c_.ShopMenu->Overlays.push_back([&stats] { return stats.Close(); });
  c_.ShopMenu->Overlays.push_back([&ps] { return ps.Close(); });
}

// Fills the page from Statistics::Rows(), one card for each entry, so a new statistic gets its
// card without a change here as long as there is room.
void Workshop::BuildStatistics() {
  engine::Scene& s = *scene_;
  Statistics& st = *c_.Statistics;
  st.ButtonClicker = c_.ButtonClicker;
  st.KarmaScript = c_.KarmaScript;
  st.AnvilPointsScript = c_.AnvilPointsScript;
  st.LevelsSwordGenerator = c_.LevelsSwordGenerator;
  st.OfflineScript = c_.OfflineScript;
  // Unlike the settings, which pass an empty writer, the statistics supply one along with their
  // list of entries.
  c_.OfflineScript->table().Supply({Statistics::kPrefix,
                                    [&st](engine::PrefsStore& store) { st.Write(store); },
                                    [&st] { return st.Entries(); }});

  engine::GameObject& page = build::Canvas(s, "StatisticsCanvas", 46);
  page.canvas()->enabled = false;
  st.Page = page.canvas();
  build::Panel(s, "StatisticsBackdrop", &page, build::kFullCanvas, palette::kBackdrop);
  build::Text(s, "StatisticsTitle", &page, {0.f, 596.f, 460.f, 56.f}, "STATISTICS", 40.f,
              palette::kGold, engine::TextAlign::Center, true);
  const auto& rows = Statistics::Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string name = std::string("Statistics.") + rows[i].key;
    // A pitch of 88 leaves 12 between the 76-high cards. Index 9 lies at -292 and ends at -330,
    // above the buttons' top edge at -412; an index 10 would end at -418 and run into them.
    const float y = 500.f - 88.f * static_cast<float>(i);
    engine::GameObject& card = build::Panel(s, name, &page, {0.f, y, 660.f, 76.f}, palette::kCard);
    build::Text(s, name + ".Caption", &card, {-150.f, 0.f, 320.f, 44.f}, rows[i].caption, 28.f,
                palette::kText, engine::TextAlign::Left);
    // Appended in the order of Rows(), so Values[i] belongs to rows[i]. A second call would append
    // another set behind the first.
    st.Values.push_back(build::Text(s, name + ".Value", &card, {150.f, 0.f, 320.f, 44.f}, "", 30.f,
                                    palette::kGold, engine::TextAlign::Right, true)
                            .label());
  }
  build::ButtonObject(s, "Statistics.ResetButton", &page, {-165.f, -450.f, 300.f, 76.f},
                      "RESET STATISTICS", "Statistics.AskReset", palette::kDanger, 24.f);
  build::ButtonObject(s, "Statistics.BackButton", &page, {165.f, -450.f, 300.f, 76.f}, "BACK",
                      "Statistics.Close", palette::kButton, 28.f);
  st.ResetDialog = &Confirm(s, "Statistics.ResetDialog", page, "Reset the statistics?",
                            "Every count goes back to 0 and the record starts again today.\nThe "
                            "game itself is not touched.",
                            "Statistics.Reset", "Statistics.KeepStatistics");
}

// Adds the export, import and paste row to the settings box, between the YOUR GAME heading and the
// statistics and new game buttons.
void Workshop::BuildSaveTransfer(engine::GameObject& box) {
  engine::Scene& s = *scene_;
  SaveBox& sb = *c_.SaveBox;
  sb.OfflineScript = c_.OfflineScript;
  build::ButtonObject(s, "SaveBox.ExportButton", &box, {-220.f, -250.f, 200.f, 72.f}, "EXPORT",
                      "SaveBox.Export", palette::kButtonAlt, 26.f);
  build::ButtonObject(s, "SaveBox.ImportButton", &box, {0.f, -250.f, 200.f, 72.f}, "IMPORT",
                      "SaveBox.ChooseFile", palette::kButtonAlt, 26.f);
  // SaveBox keeps this button's whole object, while the other two are reached through their bound
  // operations alone.
  sb.PasteButton =
      &build::ButtonObject(s, "SaveBox.PasteButton", &box, {220.f, -250.f, 200.f, 72.f}, "PASTE",
                           "SaveBox.Paste", palette::kButtonAlt, 26.f);
  build::Text(s, TF_FIELD(sb, Note), &box, Rect{0.f, -330.f, 660.f, 70.f}, "", build::kSmallText,
              palette::kHint);
}

}  // namespace game
