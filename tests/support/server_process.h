#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/server_address.h"

namespace windup::test {

// The real windup-server program, on free ports and with cheap passwords. It is killed with this object.
class ServerProcess {
 public:
  // Returns once the server has printed its line for players, or has ended.
  explicit ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Throws, with the server's output, if it did not start.
  const protocol::ServerAddress& Address() const;
  const std::string& Output() const { return output; }

  // Sends the signal and waits for the end. Returns the exit code, or -1 if a signal ended the server.
  int Stop(int signal);

 private:
  std::optional<std::string> ReadLine();

  pid_t process = 0;
  std::FILE* pipe = nullptr;
  std::string output;
  std::optional<protocol::ServerAddress> address;
};

}  // namespace windup::test
