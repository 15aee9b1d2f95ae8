/*
 * Starts windup-server as a child process and learns its address from a line that it prints. The
 * constructor waits for that line, the end of the output or the deadline, whichever comes first. A
 * failed start doesn't throw there: `address` stays empty, and Address throws with the output.
 */
#include "support/server_process.h"

#include <stdexcept>

#include "support/folders.h"

namespace windup::test {
namespace {

constexpr auto kLongestStart = std::chrono::minutes(1);

std::vector<std::string> CommandLine(const std::filesystem::path& dataFolder, std::vector<std::string> options) {
  // The build's own client for browsers is served only where a test asks for it.
  if (std::ranges::none_of(options, [](const std::string& option) { return option.starts_with("--web"); }))
    options.insert(options.end(), {"--web", ""});
  // The program's path has to be the first argument. Port 0 lets the system pick a free port, so
  // servers of several tests can run side by side.
  options.insert(options.begin(), {(BuildFolder() / "windup-server").string(), "--data-dir=" + dataFolder.string(),
                                   "--backend-port=0", "--relay-port=0", "--hash-passes=1", "--hash-memory=8"});
  return options;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options)
    : program(CommandLine(dataFolder, std::move(options)), InheritedEnvironment()) {
  constexpr std::string_view kInvitation = "./play --server ";
  const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
  while (const std::optional<std::string> line = program.ReadLine(deadline)) {
    // Other lines are skipped; they remain in Output.
    if (!line->starts_with(kInvitation)) continue;
    address = protocol::ServerAddress::Parse(line->substr(kInvitation.size()));
    break;
  }
}

const protocol::ServerAddress& ServerProcess::Address() const {
  if (!address) throw std::runtime_error("The server did not start:\n" + Output());
  return *address;
}

}  // namespace windup::test
