/*
 * Carries a whole save out of the game as key=value lines and back in, checking the store, the
 * backup and the refusal message on the way. A test changes game fields, calls Save so that they
 * reach prefs_, then takes the text with Export, which fills in keys the store lacks, or
 * ExportStored, which lists only those it has. With, Without and FirstLines damage that text, and
 * Write puts it in the temporary folder for ImportFile. Backups land in the same folder, so
 * counting its files shows whether an import got as far as replacing the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/persistence/OfflineScript.h"
#include "game/persistence/SaveFile.h"
#include "support/TempDir.h"
#include "support/WorkshopFixture.h"

namespace {

namespace fs = std::filesystem;
using game::SaveFile::Export;
using game::SaveFile::ExportStored;
using game::SaveFile::ImportFile;

int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// `whole` with the line of `key` holding `value`.
std::string With(const std::string& whole, const std::string& key, const std::string& value) {
  // The first key has no newline before it, so it is matched as a prefix instead. For the others
  // the leading newline stops a longer key with the same ending from matching. The key must be
  // present: a failed search gives npos, and npos + 1 wraps to 0, which would overwrite the first
  // line.
  const std::size_t at = whole.rfind(key + "=", 0) == 0 ? 0 : whole.find("\n" + key + "=") + 1;
  const std::size_t end = whole.find('\n', at);
  return whole.substr(0, at) + key + "=" + value + whole.substr(end);
}
std::string Without(const std::string& whole, const std::string& key) {
  // The first line is missed by this search, but npos + 1 wraps to 0, which is where that line
  // starts. An absent key ends up there too, so pass only keys the text holds.
  const std::size_t at = whole.find("\n" + key + "=") + 1;
  return whole.substr(0, at) + whole.substr(whole.find('\n', at) + 1);
}
std::string FirstLines(const std::string& whole, int lines) {
  std::size_t at = 0;
  // Each round moves just past the next newline, so the cut keeps whole lines. The text needs at
  // least `lines` of them, or the search wraps round to the top.
  for (int i = 0; i < lines; ++i) at = whole.find('\n', at) + 1;
  return whole.substr(0, at);
}

struct SaveFileTest : testing_support::WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    firstStart = true;  // from an empty store
    Build();
  }
  game::OfflineScript& off() { return *c().OfflineScript; }
  const std::vector<game::SaveKey>& keys() { return off().keys(); }
  // The unnamed stream closes at the end of its statement, so the text is on disk before the path
  // is returned. Binary mode keeps control bytes and line ends as given. Each call overwrites the
  // same in.txt, which is why Backups subtracts exactly one file.
  fs::path Write(const std::string& text) {
    const auto file = dir / "in.txt";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Files in the folder besides the one imported: the backups made.
  long Backups() { return std::distance(fs::directory_iterator(dir.path()), {}) - 1; }
  testing_support::TempDir dir{"tapforge-savefile"};
};

TEST_F(SaveFileTest, AnExportImportsBackAndTheReplacedStoreIsKept) {
  c().ButtonClicker->TotalClicks = 321;
  c().UpgradeClick->PlaceUpgrade = 3;
  // Export reads the store and not the live fields, so without this Save the 321 and the 3 would
  // not be in the text.
  off().Save();
  const std::string exported = Export(prefs_, keys());
  EXPECT_EQ(exported, ExportStored(prefs_, keys()));  // a save writes every key
  EXPECT_EQ(exported.rfind("PlayerRating=0\n", 0), 0u);
  EXPECT_NE(exported.find("\nUpdateMoney=3\nOfflineProgressCheck=True\nOfflineTime=-"),
            std::string::npos);
  const auto file = Write(exported);

  c().ButtonClicker->TotalClicks = 5;
  off().Save();
  // Set after Save, because Save writes playername from the game's own field and would put "00"
  // over it.
  prefs_.SetString("playername", "Before");
  fs::path kept;
  // `kept` receives the path of the backup, which is read below to prove that it holds the store
  // as it was just before the import.
  EXPECT_EQ(ImportFile(file, prefs_, keys(), dir.path(), 0, &kept), "");
  EXPECT_EQ(prefs_.GetString("CurrentMoney", ""), "321");
  // UpdateMoney is stored as an integer entry, hence GetInt where the other keys are read as
  // strings.
  EXPECT_EQ(prefs_.GetInt("UpdateMoney", 0), 3);
  EXPECT_EQ(prefs_.GetString("playername", ""), "00");
  const std::string old = Read(kept);
  EXPECT_NE(old.find("CurrentMoney=5\n"), std::string::npos);
  EXPECT_NE(old.find("playername=Before\n"), std::string::npos);
}

// A game not saved yet exports every key as a load would take it, and that
// file imports back to the same game.
TEST_F(SaveFileTest, AnExportOfAStoreNotSavedYetHoldsEveryKey) {
  // Goes straight into the store with no Save, so one key is stored and the other 126 have to be
  // filled in by Export.
  prefs_.SetString("CurrentMoney", "42");
  const std::string exported = Export(prefs_, keys());
  EXPECT_EQ(ExportStored(prefs_, keys()), "CurrentMoney=42\n");
  EXPECT_EQ(LineCount(exported), 127);
  for (const char* line : {"CurrentMoney=42\n", "FirstStart=true\n", "UpdateMoney=1\n",
                           "ReqMoney=50000\n", "SwordSpec14=1\n", "playername=00\n"}) {
    EXPECT_NE(exported.find(line), std::string::npos) << line;
  }
  // The tail is 14 characters: two newlines, the 11 letters of OfflineTime and the equals sign.
  // Comparing the very end also proves that this key comes last.
  EXPECT_EQ(exported.substr(exported.size() - 14), "\nOfflineTime=\n");  // no save, no moment
  const std::string apToBuy = "AptoBuy1=" + game::TextForms::Float(c().HEEL->StartAPToBuy) + "\n";
  EXPECT_NE(exported.find(apToBuy), std::string::npos);

  engine::MemoryPrefsStore other;
  // The empty OfflineTime is accepted here because no save is claimed. The table in the next test
  // has the same empty value refused once OfflineProgressCheck is True.
  ASSERT_EQ(ImportFile(Write(exported), other, keys(), dir.path(), 0), "");
  EXPECT_FALSE(other.HasKey("OfflineTime"));
  EXPECT_EQ(Export(other, keys()), exported);
}

// Every refusal names the first bad line or missing key, quotes at most a
// short escaped piece of what it met, and changes nothing.
TEST_F(SaveFileTest, ABadFileIsRefusedNamingWhyAndNothingChanges) {
  c().NastrokiaPers->FirstStart = false;
  // The save sets OfflineProgressCheck to True, which the case with the empty time stamp relies
  // on.
  off().Save();
  const std::string good = Export(prefs_, keys());
  ASSERT_EQ(LineCount(good), 127);
  // Taken with ExportStored so that a key added to the store or dropped from it would show, as
  // well as a changed value.
  const std::string before = ExportStored(prefs_, keys());
  const std::string huge(5'000'000, 'x');

  const struct {
    const char* name;
    std::string text;
    std::string error;
  } cases[] = {
      {"a NUL in the name", With(good, "playername", std::string("Jo\0n", 4)),
       "playername: \"Jo\\x00n\" holds a control character"},
      {"a vertical tab in the name", With(good, "playername", "a\vb"),
       "playername: \"a\\x0Bb\" holds a control character"},
      {"an escape sequence in the name", With(good, "playername", "\x1B[31mred"),
       "playername: \"\\x1B[31mred\" holds a control character"},
      {"a DEL in the name", With(good, "playername", "a\x7F"), "holds a control character"},
      {"a C1 control in the name", With(good, "playername", "a\xC2\x85"),
       "holds a control character"},
      {"a name that is not UTF-8", With(good, "playername", "Jo\xFF"),
       "playername: \"Jo\\xFF\" is not UTF-8 text"},
      {"an overlong UTF-8 form in the name", With(good, "playername", "\xC0\xAF"),
       "is not UTF-8 text"},
      {"a five-byte UTF-8 lead in the name", With(good, "playername", "\xF8\x90\x80\x80"),
       "is not UTF-8 text"},
      {"a UTF-16 surrogate in the name", With(good, "playername", "\xED\xA0\x80"),
       "is not UTF-8 text"},
      {"a name longer than the field takes", With(good, "playername", "Seventeen letters"),
       "playername: \"Seventeen letters\" is longer than 16 characters"},
      {"an empty name", With(good, "playername", ""), "playername: \"\" is empty"},
      {"negative money", With(good, "CurrentMoney", "-5"), "CurrentMoney: \"-5\" is below 0"},
      {"negative karma", With(good, "CurKarma", "-1E-300"), "CurKarma: \"-1E-300\" is below 0"},
      {"negative bad karma", With(good, "TotalBadKarma", "-2"), "TotalBadKarma: \"-2\" is below 0"},
      {"negative AP", With(good, "CurAP", "-0.5"), "CurAP: \"-0.5\" is below 0"},
      {"negative emeralds", With(good, "TotalEmeralds", "-3"), "TotalEmeralds: \"-3\" is below 0"},
      {"a negative income", With(good, "PlusTotalClicks", "-1"), "PlusTotalClicks: \"-1\""},
      {"NaN money", With(good, "CurrentMoney", "NaN"), "CurrentMoney: \"NaN\" is not a number"},
      {"infinite money", With(good, "CurrentMoney", "Infinity"), "is not a number"},
      {"money past the range", With(good, "CurrentMoney", "1E+309"), "is not a number"},
      {"emeralds past the float range", With(good, "TotalEmeralds", "1E+39"), "is not a number"},
      {"a missing key", Without(good, "CurKarma"),
       "CurKarma is missing (126 of the 127 keys are there)"},
      {"a cut-off paste", FirstLines(good, 60),
       keys()[60].key + " is missing (60 of the 127 keys are there)"},
      {"an empty file", "", "PlayerRating is missing (0 of the 127 keys are there)"},
      {"a 5 MB line", good + huge, "line 128: no key=value in \"xxxxxxxx"},
      {"a binary file", std::string("\0\x01\xFF\xFE", 4) + good,
       "line 1: unknown key \"\\x00\\x01\\xFF\\xFEPlayerRating\""},
      {"a line break inside a value", With(good, "playername", "a\rb"), "holds a line break"},
      {"a key twice", good + "CurAP=2\n", "line 128: CurAP appears twice"},
      {"an empty time stamp after a save", With(good, "OfflineTime", ""),
       "OfflineTime is empty, but OfflineProgressCheck says a save was made"},
      {"a word for a flag", With(good, "FirstStart", "maybe"),
       "FirstStart: \"maybe\" is not a True or False"},
      {"a fraction of a second count", With(good, "Button5TempTime", "12.5"),
       "Button5TempTime: \"12.5\" is not a whole number"},
      {"a word for the time stamp", With(good, "OfflineTime", "yesterday"),
       "OfflineTime: \"yesterday\" is not a time stamp"},
  };
  // All cases share one store and one folder with no reset between them, so a refusal that changed
  // something would also fail the cases after it.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string why = ImportFile(Write(k.text), prefs_, keys(), dir.path(), 0);
    EXPECT_NE(why.find(k.error), std::string::npos) << why;
    EXPECT_NE(why.find("nothing was changed"), std::string::npos) << why;
    // Short and printable whatever the file held.
    EXPECT_LT(why.size(), 300u);
    // The cast matters where char is signed: a byte of 0x80 or above would be negative there and
    // be taken for a control character.
    EXPECT_TRUE(std::none_of(why.begin(), why.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    })) << why;
    EXPECT_EQ(ExportStored(prefs_, keys()), before);
    EXPECT_EQ(Backups(), 0);
  }
  // The same file with what a save can hold goes in.
  const std::string name = "Ünïcødé Smith 16";  // 16 characters, more bytes
  // The name has 16 characters but 20 bytes in UTF-8, so it passes only if the limit counts
  // characters. "-0" is not below 0 and passes, unlike "-1E-300" above.
  ASSERT_EQ(ImportFile(Write(With(With(good, "playername", name), "CurrentMoney", "-0")), prefs_,
                       keys(), dir.path(), 0),
            "");
  EXPECT_EQ(prefs_.GetString("playername", ""), name);
  EXPECT_EQ(Backups(), 1);
}

}  // namespace
