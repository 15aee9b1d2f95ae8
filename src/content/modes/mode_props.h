#pragma once

#include "platform/render/materials.h"
#include "platform/world/object.h"

namespace windup {

class Character;

// The same list with its team paint and its glass in a colour, for good. The glass glows.
Materials Dyed(Materials materials, Color color);
// A model in a team's colour, which it keeps whoever carries it.
Object& AddDyedModel(Object& parent, std::string_view path, int team);
// A team's flag, turning and bobbing at a height above its parent.
Object& AddLunchTin(Object& parent, int team, float height, float scale);

// What a hero needs in the mode of the match: flags to carry, or a ghost to become.
void AddModeLooks(Character& hero);

}  // namespace windup
