// The preferences file as it may be found on a device: the input is its whole text. Whatever it holds, the game must
// start with what it can read, and what it saves after a change must read back.

#include <cstdlib>

#include "fuzz/fuzz_runtime.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temp_folder.h"
#include "platform/world/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace windup;
  static const TempFolder folder;
  const Runtime::Scope scope(fuzz::QuietRuntime());
  std::filesystem::remove_all(folder.Path());
  std::filesystem::create_directories(folder.Path());
  const std::filesystem::path file = folder / "preferences.json";
  fuzz::WriteInput(file, data, size);

  int volume = 0;
  {
    Preferences preferences(file);
    volume = preferences.GetInt("volume", 3) + 1;
    preferences.GetFloat("sensitivity");
    preferences.SetInt("volume", volume);
    preferences.SetString("name", preferences.GetString("name") + "!");
  }
  const Preferences again(file);
  if (again.GetInt("volume") != volume || again.GetString("name").empty()) std::abort();
  return 0;
}
