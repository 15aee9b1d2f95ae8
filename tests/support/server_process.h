#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/server_address.h"
#include "support/child_process.h"

namespace windup::test {

// The real windup-server program, on free ports and with cheap passwords, serving no client for browsers unless the
// options give one with --web. It is killed with this object.
class ServerProcess {
 public:
  // Returns once the server has printed its line for players, or has ended.
  explicit ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options = {});

  // Throws, with the server's output, if it did not start.
  const protocol::ServerAddress& Address() const;
  std::string Output() const { return program.Output(); }

  // Sends the signal and waits for the end. Returns the exit code, or -1 if a signal ended the server.
  int Stop(int signal) { return program.Stop(signal); }

 private:
  ChildProcess program;
  std::optional<protocol::ServerAddress> address;
};

}  // namespace windup::test
