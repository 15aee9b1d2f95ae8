#include "support/server_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "support/folders.h"

namespace windup::test {

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options) {
  options.insert(options.begin(), {(BuildFolder() / "windup-server").string(), "--data-dir=" + dataFolder.string(),
                                   "--backend-port=0", "--relay-port=0", "--hash-passes=1", "--hash-memory=8"});
  std::vector<char*> arguments;
  for (std::string& option : options) arguments.push_back(option.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (error != 0) throw std::system_error(error, std::generic_category(), options[0]);
  pipe = fdopen(ends[0], "r");

  constexpr std::string_view kInvitation = "./play --server ";
  while (const std::optional<std::string> line = ReadLine()) {
    if (!line->starts_with(kInvitation)) continue;
    address = protocol::ServerAddress::Parse(line->substr(kInvitation.size()));
    break;
  }
}

ServerProcess::~ServerProcess() {
  if (process != 0) Stop(SIGKILL);
  std::fclose(pipe);
}

const protocol::ServerAddress& ServerProcess::Address() const {
  if (!address) throw std::runtime_error("The server did not start:\n" + output);
  return *address;
}

int ServerProcess::Stop(int signal) {
  if (process == 0) throw std::logic_error("The server has been stopped already");
  kill(process, signal);
  while (ReadLine()) continue;
  int status = 0;
  waitpid(std::exchange(process, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::string> ServerProcess::ReadLine() {
  char line[1024];
  if (!std::fgets(line, sizeof line, pipe)) return std::nullopt;
  const std::string text = line;
  output += text;
  return text.substr(0, text.find('\n'));
}

}  // namespace windup::test
