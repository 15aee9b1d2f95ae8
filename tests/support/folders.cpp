#include "support/folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace windup::test {

std::filesystem::path SourceFolder() { return WINDUP_SOURCE_DIR; }
std::filesystem::path BuildFolder() { return WINDUP_BUILD_DIR; }

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "windup-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace windup::test
