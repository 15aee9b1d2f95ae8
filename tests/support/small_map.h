#pragma once

#include <string>

#include "bake/map/map_baker.h"
#include "bake/text/parser.h"

namespace windup::test {

// Bakes the lines onto a bare floor of 40 x 40 at height 0, with a spawn at (-15, 0, -15) and the sun high in the +x.
// The colours are white, sun, shade and team.
inline Map BakeSmallMap(const std::string& lines) {
  const bake::Palette palette(bake::Parse(
      "white ffffff\nsun 606060\nshade a0a0a0\nteam ffffff\nteam_red ff0000\nteam_blue 0000ff\n", "palette"));
  const std::string floor = R"(arena -20,-5,-20 20,20,20
sun sun shade=shade yaw=90 height=45
solid box white 40,1,40 at=0,-.5,0 bevel=0
marker spawn_0 at=-15,0,-15
)";
  return bake::BuildMap(bake::MapSource(bake::Parse(floor + lines, "small.map"), palette));
}

}  // namespace windup::test
