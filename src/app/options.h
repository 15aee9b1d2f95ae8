#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/client.h"
#include "protocol/backend/server_address.h"

namespace windup {

// The game's command line.
struct Options {
  // Throws std::invalid_argument, with one line for the player.
  static Options Parse(int argc, const char* const* argv);

  // Each server has its own, so that a saved password is never sent to another.
  std::filesystem::path ProfileFolder() const;

  std::string help;  // if it was asked for
  std::filesystem::path dataFolder;
  std::optional<glm::ivec2> size;
  bool touch = false;
  bool developer = false;
  std::optional<std::uint64_t> seed;
  std::optional<protocol::ServerAddress> server;
  Launch launch;
};

}  // namespace windup
