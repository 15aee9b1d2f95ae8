#pragma once

#include <map>
#include <string>

#include "bake/bundle_writer.h"
#include "platform/assets/assets.h"
#include "platform/assets/files.h"
#include "support/folders.h"
#include "support/world_test.h"

namespace windup::test {

// A runtime whose streaming folder is empty until the test fills it. A bundle can be held on its way there, as a
// browser's is until the site has sent it.
class StreamingTest : public WorldTest {
 protected:
  StreamingTest() {
    runtime.Install<Assets>(
        std::make_shared<AssetLibrary>(streaming, [this](const std::string& name) { return arrivals[name]; }));
  }

  void AddBundle(const std::string& name, const std::map<std::string, std::string_view>& files) {
    bake::WriteBundle(streaming / name, files, "");
  }

  // Changes a byte of the first file's data, and leaves the bundle's directory sound.
  void DamageBundle(const std::string& name, std::string_view firstFile) {
    std::string bytes = ReadFile(streaming / name);
    bytes[bytes.find(firstFile) + firstFile.size() + 2] ^= 1;
    WriteFile(streaming / name, bytes);
  }

  TempFolder folder;
  const std::filesystem::path streaming = folder / "streaming";
  std::map<std::string, BundleArrival> arrivals;  // of those not named, all lies in the folder
};

}  // namespace windup::test
