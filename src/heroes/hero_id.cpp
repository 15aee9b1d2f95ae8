/*
 * Looks a hero up by name, comparing lower-cased texts in id order; an unknown name gives no
 * value.
 */
#include "heroes/hero_id.h"

#include "core/text.h"

namespace windup {

std::optional<HeroId> HeroNamed(std::string_view name) {
  for (int id = 0; id < kHeroCount; ++id) {
    if (LowerCase(kHeroNamesById[id]) == LowerCase(name)) return static_cast<HeroId>(id);
  }
  return std::nullopt;
}

}  // namespace windup
