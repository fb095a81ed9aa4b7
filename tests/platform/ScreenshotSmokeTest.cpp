// The real client in a virtual X display: renders frames, presses the anvil
// through its pointer path and writes the picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/SceneLayout.h"
#include "support/TempDir.h"
#include "support/WorkshopFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WorkshopFixture;

struct Picture {
  SDL_Surface* surface = nullptr;
  explicit Picture(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded) {
      surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (surface) SDL_FreeSurface(surface);
  }
  Uint32 At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0x00ffffffu;
  }
};

// A returning player with every level unlocked, through the client's
// export of the new store and its import.
int SeedReturningPlayer(const fs::path& dataDir) {
  const fs::path save = dataDir.parent_path() / "returning.txt";
  const std::string client =
      std::string("'") + TAPFORGE_CLIENT_BINARY + "' --data-dir '" + dataDir.string() + "' ";
  if (const int status =
          std::system((client + "--export-save '" + save.string() + "' > /dev/null").c_str());
      status != 0) {
    return status;
  }
  std::ifstream in(save);
  std::string text;
  for (std::string line; std::getline(in, line);) {
    const std::string key = line.substr(0, line.find('='));
    if (key == "FirstStart") line = "FirstStart=False";
    if (key.size() == 8 && key.starts_with("lvl") && key.ends_with("anim")) line = key + "=True";
    if (key == "playerlevel") line = "playerlevel=5";
    text += line + "\n";
  }
  in.close();
  std::ofstream(save) << text;
  return std::system((client + "--import-save '" + save.string() + "' > /dev/null").c_str());
}

struct ScreenshotSmokeTest : WorkshopFixture {
  // The pictures stay for people to look at; other suites write there too,
  // so only this test's own files are replaced.
  static void SetUpTestSuite() {
    dir = fs::path(TAPFORGE_TEST_TMP) / "screenshots";
    fs::create_directories(dir);
  }
  // Runs the client; returns its exit status.
  static int Shoot(const std::string& name, int presses, const fs::path& dataDir) {
    fs::remove(dir / name);
    const bool display = std::getenv("DISPLAY") != nullptr;
    // Libraries behind the X connection leak a little at exit; the leak check
    // of our own drawing code is in the in-process renderer tests.
    std::string cmd = "ASAN_OPTIONS=detect_leaks=0 ";
    if (!display) cmd += "xvfb-run -a ";
    cmd += std::string("'") + TAPFORGE_CLIENT_BINARY + "' --seed 4 --frames 40 --press-anvil " +
           std::to_string(presses) + " --screenshot '" + (dir / name).string() + "' --data-dir '" +
           dataDir.string() + "' > '" + (dir / (name + ".log")).string() + "' 2>&1";
    return std::system(cmd.c_str());
  }
  static inline fs::path dir;
};

// The client's flags and signals, each test in a folder of its own.
struct ClientFlagsTest : ::testing::Test {
  // Runs the client with `args` (and `wrap` in front of it, inside the X
  // display); returns its exit status, the log in `log`.
  int Client(const std::string& args, const std::string& name, std::string& log,
             const std::string& wrap = "") {
    std::string cmd = "ASAN_OPTIONS=detect_leaks=0 ";
    if (std::getenv("DISPLAY") == nullptr) cmd += "xvfb-run -a ";
    const fs::path logFile = dir / (name + ".log");
    cmd += wrap + " '" + TAPFORGE_CLIENT_BINARY + "' " + args + " --data-dir '" +
           (dir / "data").string() + "' > '" + logFile.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(logFile);
    log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  testing_support::TempDir tmp{"client_flags", TAPFORGE_TEST_TMP};
  const fs::path& dir = tmp.path();
};

TEST_F(ClientFlagsTest, AClickOnNothingDrawnEndsTheRunWithItsName) {
  // Unknown, and hidden until the orders panel opens.
  for (const std::string name : {"NoSuchObject", "LevelsSwordGenerator.AcceptButton"}) {
    std::string log;
    const int status = Client(
        "--frames 5 --click " + name + " --screenshot '" + (dir / "click.png").string() + "'",
        "click", log);
    EXPECT_NE(status, 0) << name;
    EXPECT_NE(log.find("nothing drawn is named " + name), std::string::npos) << log;
  }
}

// Enter submits the focused field and lets it go, as a click on its OK
// button takes the focus: the answer shown in its place can be read, and a
// second text typed finds no field.
TEST_F(ClientFlagsTest, EnterSubmitsTheFieldAndLetsItGo) {
  ASSERT_EQ(SeedReturningPlayer(dir / "data"), 0);
  std::string log;
  const int status = Client(
      "--frames 30 --click EmeraldWallet --click Passwords.PassField --type WRONG "
      "--type AGAIN --screenshot '" +
          (dir / "enter.png").string() + "'",
      "enter", log);
  EXPECT_EQ(status, 0) << log;
  const std::string warning = "--type: no input field has the focus";
  const std::size_t at = log.find(warning);
  EXPECT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find(warning, at + 1), std::string::npos) << log;  // only the second
}

TEST_F(ClientFlagsTest, SigtermEndsAScreenshotRun) {
  std::string log;
  // A million frames would take many minutes; TERM after 3 s, KILL 30 s later.
  const int status = Client("--frames 1000000 --screenshot '" + (dir / "term.png").string() + "'",
                            "term", log, "timeout --preserve-status -k 30 3");
  EXPECT_NE(status, 128 + SIGKILL) << "the client ignored SIGTERM\n" << log;
  // 1: the quit event ended the loop; 128 + SIGTERM: it came before SDL started.
  EXPECT_TRUE(status == 1 || status == 128 + SIGTERM) << status << "\n" << log;
}

TEST_F(ScreenshotSmokeTest, PressingTheAnvilChangesTheMoneyShown) {
  const testing_support::TempDir work("screenshot_smoke", TAPFORGE_TEST_TMP);
  const fs::path dataDir = work / "data" / "tapforge";
  fs::create_directories(dataDir);
  ASSERT_EQ(SeedReturningPlayer(dataDir), 0);
  ASSERT_EQ(Shoot("idle.png", 0, dataDir), 0) << "see " << (dir / "idle.png.log");
  ASSERT_EQ(Shoot("pressed.png", 20, dataDir), 0) << "see " << (dir / "pressed.png.log");
  EXPECT_TRUE(fs::is_directory(dataDir));

  Picture idle(dir / "idle.png");
  Picture pressed(dir / "pressed.png");
  ASSERT_NE(idle.surface, nullptr);
  ASSERT_NE(pressed.surface, nullptr);
  ASSERT_EQ(idle.surface->w, 720);
  ASSERT_EQ(idle.surface->h, 1280);

  // Not blank: a drawn scene has many colours all over the picture.
  std::set<Uint32> colours;
  for (int y = 0; y < 1280; y += 8) {
    for (int x = 0; x < 720; x += 8) colours.insert(idle.At(x, y));
  }
  EXPECT_GT(colours.size(), 200u);

  // The money label's rectangle, found the way the client lays the scene out.
  Build();
  const auto items = platform::BuildDrawList(scene());
  const platform::DrawItem* money = platform::FindItem(items, &Obj("ButtonClicker.MachineScore"));
  ASSERT_NE(money, nullptr);
  int differing = 0;
  for (int y = static_cast<int>(money->top()); y < static_cast<int>(money->top() + money->h); ++y) {
    for (int x = static_cast<int>(money->left()); x < static_cast<int>(money->left() + money->w);
         ++x) {
      if (idle.At(x, y) != pressed.At(x, y)) ++differing;
    }
  }
  EXPECT_GT(differing, 100);

  // Far from the label, on the wall above the forge, the two pictures agree.
  EXPECT_EQ(idle.At(600, 420), pressed.At(600, 420));
}

}  // namespace
