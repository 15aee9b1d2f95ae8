/*
 * Writes preferences to a file in a temporary folder and reads them back through a second
 * Preferences object, as a later start of the game would.
 */
#include "platform/storage/preferences.h"

#include <fstream>

#include "support/folders.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

struct PreferenceFiles : WorldTest {
  TempFolder folder;
  std::filesystem::path file = folder / "preferences.json";
};

TEST_F(PreferenceFiles, AreOnDiskByTheEndOfTheFrame) {
  auto& preferences = runtime.Install<Preferences>(file);
  preferences.SetInt("hero", 7);
  preferences.SetFloat("drag", 1);
  preferences.SetString("Scout", "hat,,,");
  Step();

  const Preferences reread(file);
  EXPECT_EQ(reread.GetInt("hero"), 7);
  EXPECT_EQ(reread.GetFloat("drag"), 1);
  EXPECT_EQ(reread.GetString("Scout"), "hat,,,");
  EXPECT_EQ(reread.GetInt("Scout", -1), -1);
}

TEST_F(PreferenceFiles, ThatAreDamagedGiveTheDefaultsAndAreKept) {
  // Cut-off text, a list instead of an object, and a number too large for an int: even the sound
  // "hero" in the last is given up.
  for (const std::string content : {R"({"hero": 7, "dr)", "[7]", R"({"hero": 7, "z": 99999999999})"}) {
    std::ofstream(file) << content;
    {
      Preferences preferences(file);
      EXPECT_FALSE(preferences.Has("hero")) << content;
      preferences.SetInt("hero", 1);
    }
    // The count of expected errors also numbers the kept copies: 1, 2, then 3.
    EXPECT_EQ(std::filesystem::file_size(fmt::format("{}.damaged-{}", file.string(), ++expectedErrors)),
              content.size());
    EXPECT_EQ(Preferences(file).GetInt("hero"), 1);
  }
}

}  // namespace
}  // namespace windup::test
