#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "core/teams.h"
#include "core/text.h"
#include "heroes/hero_id.h"
#include "platform/audio/sound.h"
#include "platform/ui/sprite.h"

namespace windup {

// What a hero's assets are called: "scout" gives "heroes/scout", "motion/scout" and "sounds/scout_step".
inline std::string AssetNameOf(HeroId hero) { return LowerCase(kHeroNamesById.at(hero)); }

inline Sound SoundNamed(std::string_view name) { return Sound(fmt::format("sounds/{}", name)); }

// `kind` is "avatar" or "portrait".
inline PerTeam<Sprite> TeamPictures(HeroId hero, std::string_view kind) {
  const std::string stem = fmt::format("heroes/{}_{}", AssetNameOf(hero), kind);
  return {Sprite(stem + "_red"), Sprite(stem + "_blue")};
}

}  // namespace windup
