#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "bake/kit/placement.h"
#include "bake/map/bounds.h"
#include "bake/map/face.h"
#include "bake/map/lamp.h"
#include "bake/map/solids.h"
#include "bake/text/palette.h"
#include "platform/assets/map.h"
#include "platform/rail/rail_track.h"

namespace windup::bake {

// What a .map source describes; docs/content.md lists its statements. Throws BakeError.
class MapSource {
 public:
  using TrackReader = std::function<std::shared_ptr<const RailTrack>()>;

  // The track is read only if the map builds along it.
  MapSource(Script script, const Palette& palette, TrackReader readTrack = {});

  std::vector<Face> faces;
  std::vector<Lamp> lamps;
  Solids solids;
  Bounds arena;
  MapAtmosphere atmosphere;
  decltype(Map::markers) markers;

 private:
  // What shapes inherit from the blocks round them, besides their placement.
  struct Role {
    Surface surface;
    Collision collision = Collision::None;
    std::optional<int> team;
  };

  static std::optional<Role> RoleInside(const Statement& block, Role role);

  void Read(const Script& script, const Placement& outer, const Role& role);
  void ReadLine(const Statement& line, const Placement& placement, const Role& role);
  void ReadTeams(const Statement& line, const Placement& placement, Role role);
  void ReadMarker(const Statement& line, const Placement& placement, const Role& role);
  void ReadArena(const Statement& line);
  void ReadSun(const Statement& line);
  void ReadSky(const Statement& line);
  void AddFaces(const Triangles& triangles, const Role& role);
  const RailTrack& Track(const Statement& line);

  const Palette& palette;
  TrackReader readTrack;
  std::shared_ptr<const RailTrack> track;
};

}  // namespace windup::bake
