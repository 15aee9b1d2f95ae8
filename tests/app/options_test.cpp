/*
 * Checks how command-line arguments become Options: good values are read, bad ones are refused
 * with a one-line exception, and different servers get different profile folders.
 */
#include "app/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace windup::test {
namespace {

Options Parse(std::vector<const char*> arguments) {
  // The program's name comes first, as in main's argv, and has to be in before the size is taken.
  arguments.insert(arguments.begin(), "windup");
  return Options::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, ReadsWhatIsGiven) {
  const Options options = Parse({"--size", "800x600", "--seed", "7", "--touch", "--data-dir", "here"});
  EXPECT_EQ(options.size, glm::ivec2(800, 600));
  EXPECT_EQ(options.seed, 7u);
  EXPECT_TRUE(options.touch);
  EXPECT_EQ(options.ProfileFolder(), "here");
  EXPECT_THAT(Parse({"--help"}).help, testing::HasSubstr("--data-dir"));
}

TEST(OptionsTest, ABadOptionIsRefusedInOneLine) {
  // Some cases begin with a valid value, such as 1x and 800x600x2, so a parser that stopped at the
  // first odd character would wrongly accept them.
  const std::vector<std::vector<const char*>> cases = {
      {"--sise", "1"},  {"--size"},       {"--size", "800"},        {"--size", "0x0"},   {"--size", "800x600x2"},
      {"--seed", "-1"}, {"--seed", "1x"}, {"--server", "nonsense"}, {"--hero", "Scout"}, {"stray"}};
  for (const auto& arguments : cases) {
    EXPECT_THAT([&] { Parse(arguments); },
                testing::ThrowsMessage<std::invalid_argument>(testing::Not(testing::HasSubstr("\n"))))
        << arguments.back();
  }
}

TEST(OptionsTest, NoTwoServersShareSavedPasswords) {
  const std::string pinned = "https://example.org:7350/key/" + std::string(64, 'a');
  // Starts with the folder used when no server is given. Insertion reports false for a repeat, so
  // each address must differ from that folder and from those before it, even where only the port
  // or the key differs.
  std::set folders{Parse({}).ProfileFolder()};
  for (const char* address : {"https://example.org:7350", "https://example.org:7351", pinned.c_str()}) {
    EXPECT_TRUE(folders.insert(Parse({"--server", address}).ProfileFolder()).second) << address;
  }
}

}  // namespace
}  // namespace windup::test
