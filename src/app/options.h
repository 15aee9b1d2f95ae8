#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "heroes/hero_id.h"
#include "protocol/backend/server_address.h"

namespace windup {

// The values of --match and --hero. Both throw std::invalid_argument, with one line for the player.
int ParseMatchScene(std::string_view text);
HeroId ParseHero(std::string_view text);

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
  std::optional<int> match;  // its scene's build index
  HeroId hero = kScout;
};

}  // namespace windup
