#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

// A new, empty folder that no other process has (mkdtemp), removed with the
// object. ctest runs every test in a process of its own, side by side with
// the others and with the suites of other build trees sharing the machine's
// temporary folder, so a name made from the clock or the test's name is not
// enough.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "tapforge",
                   const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    std::filesystem::create_directories(base);
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
