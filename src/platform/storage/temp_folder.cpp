/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction, ignoring errors.
 */
#include "platform/storage/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace windup {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "windup-XXXXXX";
  // mkdtemp replaces the Xs in place, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace windup
