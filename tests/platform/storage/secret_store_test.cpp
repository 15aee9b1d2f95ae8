/*
 * Checks that a secret outlives the SecretStore that took it, whether it lies in files or in the
 * desktop's key store. Most calls make a new store, so a value can come back only from outside the
 * object. The later tests add a KeyRing and check how the two places share the work.
 */
#include "platform/storage/secret_store.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>

#include "protocol/atomic_file.h"
#include "support/folders.h"

namespace windup::test {
namespace {

namespace fs = std::filesystem;

TEST(SecretStoreTest, ASecretSurvivesARestartWithoutLyingInTheOpen) {
  const TempFolder folder;
  SecretStore(folder.Path()).Set("PASS", "first-password");
  SecretStore(folder.Path()).Set("PASS", "second-password");
  EXPECT_EQ(SecretStore(folder.Path()).Get("PASS"), "second-password");
  EXPECT_EQ(SecretStore(folder.Path()).Get("other"), std::nullopt);

  for (const fs::directory_entry& file : fs::directory_iterator(folder.Path())) {
    // Both values contain "password", so this one search would find either of them, the replaced
    // one included.
    EXPECT_THAT(ReadWholeFile(file).value(), testing::Not(testing::HasSubstr("password")));
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST(SecretStoreTest, ADamagedFileLosesTheSecretAndCanBeWrittenAgain) {
  for (const char* name : {"secrets.bin", "secrets.key"}) {
    // Lengths from empty to 80 bytes, for each of the two files, so that the other one is intact
    // every time.
    for (const std::size_t length : {0, 5, 32, 80}) {
      const TempFolder folder;
      SecretStore(folder.Path()).Set("PASS", "old");
      ASSERT_FALSE(WriteAtomically(folder / name, std::string(length, 'x')));
      EXPECT_EQ(SecretStore(folder.Path()).Get("PASS"), std::nullopt);
      SecretStore(folder.Path()).Set("PASS", "new");
      EXPECT_EQ(SecretStore(folder.Path()).Get("PASS"), "new");
    }
  }
}

// Runs where a key store answers on the session bus, as scripts/key_store.sh provides.
TEST(SecretStoreTest, TheDesktopsKeyStoreTakesOverFromTheFileAndKeepsEachFolderApart) {
  if (!std::getenv("WINDUP_TEST_KEY_STORE")) GTEST_SKIP() << "no key store to test with";
  const TempFolder folder;
  SecretStore(folder.Path()).Set("PASS", "from-the-file");
  const auto ofDesktop = [&](const fs::path& data) { return SecretStore(data, KeyRing::OfDesktop(data)); };
  // A secret that was kept before there was a key store must still be found through it.
  EXPECT_EQ(ofDesktop(folder.Path()).Get("PASS"), "from-the-file");

  ofDesktop(folder.Path()).Set("PASS", "in-the-store");
  EXPECT_EQ(ofDesktop(folder.Path()).Get("PASS"), "in-the-store");
  EXPECT_EQ(SecretStore(folder.Path()).Get("PASS"), std::nullopt) << "the file still holds it";
  // The same name in another data folder must not give this folder's secret.
  EXPECT_EQ(ofDesktop(folder / "other").Get("PASS"), std::nullopt);
}

// Exits with 0 if a secret can be kept and read back although the session bus at `address` is of no use.
void KeepASecretBesideBus(const fs::path& folder, const std::string& address) {
  // EXPECT_EXIT runs this in a child process, so neither the changed environment nor the exit
  // touches the other tests.
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  SecretStore(folder, KeyRing::OfDesktop(folder)).Set("PASS", "kept");
  _exit(SecretStore(folder, KeyRing::OfDesktop(folder)).Get("PASS") == "kept" ? 0 : 1);
}

TEST(SecretStoreDeathTest, AKeyStoreThatIsMissingOrHungGivesWayToTheFile) {
  const TempFolder folder;
  // The braces zero the rest of the struct. At most one byte less than the path's array is copied,
  // so the path stays terminated.
  sockaddr_un silent{AF_UNIX};
  (folder / "silent").string().copy(silent.sun_path, sizeof silent.sun_path - 1);
  const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(bus, reinterpret_cast<sockaddr*>(&silent), sizeof silent), 0);
  // Nothing ever accepts on this socket: a client can connect, but no answer comes, as from a bus
  // that hangs. Nothing at all listens at "missing".
  ASSERT_EQ(listen(bus, 1), 0);

  for (const std::string name : {"missing", "silent"}) {
    EXPECT_EXIT(KeepASecretBesideBus(folder / (name + "-data"), "unix:path=" + (folder / name).string()),
                testing::ExitedWithCode(0), "");
  }
  close(bus);
}

}  // namespace
}  // namespace windup::test
