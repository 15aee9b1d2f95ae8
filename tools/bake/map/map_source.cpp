/*
 * Reads a map script into faces, lamps, solids, markers, arena and atmosphere. The constructor
 * does all the work: it unfolds short forms, walks the statements recursively, then rejects unread
 * options and a missing arena. On the way down a Placement says where things are and a Role says
 * how they look, collide and belong to a team. Blocks hand changed copies of these to their
 * children, while the statements inside append to the shared public fields.
 */
#include "bake/map/map_source.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/kit/shapes.h"
#include "bake/map/terrain.h"
#include "bake/map/trackside.h"

namespace windup::bake {
namespace {

constexpr float kFenceThickness = 10;
constexpr float kPitDepth = 40;  // of the kill zone under the arena: too deep to fall through between two steps
// Faces no larger than this are dropped by AddFaces.
constexpr float kSmallestArea = 1e-4f;
constexpr std::string_view kTeamSuffix = "_team";

// `solid box ...` is short for a `solid` block with that one line in it.
void UnfoldShortForms(Script& script) {
  for (Statement& line : script) {
    UnfoldShortForms(line.children);
    // Left alone are lines without arguments, lines that are shapes themselves, and lines whose
    // first argument is no shape.
    if (line.args.empty() || IsShape(line) || !IsShape(Statement{line.args.front().text})) continue;
    // The shape starts as a copy of the whole line, so it keeps the options and the nested block.
    // `solid box 1 2 3` becomes `solid` holding `box 1 2 3`.
    Statement shape = line;
    shape.keyword = line.args.front().text;
    shape.args.erase(shape.args.begin());
    line = {.keyword = line.keyword, .children = {std::move(shape)}, .where = line.where};
  }
}

Placement Unmirrored(Placement placement) {
  // A negative determinant means that the placement mirrors. Flipping the first axis undoes that
  // and leaves the origin and the other two axes as they were, so lettering does not come out
  // reversed.
  if (glm::determinant(placement.matrix) < 0) placement.matrix[0] *= -1;
  return placement;
}

}  // namespace

MapSource::MapSource(Script script, const Palette& palette, TrackReader readTrack)
    : palette(palette), readTrack(std::move(readTrack)) {
  // This has to come before Read, which knows only the long forms.
  UnfoldShortForms(script);
  Read(script, {}, {});
  // Options can be judged only after Read has had its chance to look at them.
  RejectUnreadOptions(script);
  if (arena.Empty()) throw BakeError("a map needs an arena");
}

void MapSource::Read(const Script& script, const Placement& outer, const Role& role) {
  Walk(script, outer, [&](const Statement& line, const Placement& placement) { ReadLine(line, placement, role); });
}

// Statements are matched by keyword, and whatever matches nothing is taken for a shape at the end.
// A new keyword therefore needs its branch above BuildShape.
void MapSource::ReadLine(const Statement& line, const Placement& placement, const Role& role) {
  if (line.keyword == "arena") return ReadArena(line);
  if (line.keyword == "sun") return ReadSun(line);
  if (line.keyword == "sky") return ReadSky(line);
  if (line.keyword == "lamp")
    return lamps.push_back({placement.matrix[3], palette.Get(line.Arg(0)), line.Arg(1).Number()});
  if (line.keyword == "marker") return ReadMarker(line, placement, role);
  if (line.keyword == "teams") return ReadTeams(line, placement, role);
  if (line.keyword == "readable") return Read(line.children, Unmirrored(placement), role);
  if (const auto inner = RoleInside(line, role)) return Read(line.children, placement, *inner);

  if (line.keyword == "on_track") {
    Placement there = placement;
    // The track's matrix stands on the left, so the placement so far works as an offset within the
    // spot on the track.
    there.matrix = PlaceOnTrack(line, Track(line)) * placement.matrix;
    return Read(line.children, there, role);
  }
  if (line.keyword == "terrain" || line.keyword == "sweep") {
    // A sweep is built from the track alone; the placement round it is not passed on.
    const Triangles ground =
        line.keyword == "sweep" ? BuildSweep(line, Track(line), palette) : BuildTerrain(line, placement, palette);
    AddFaces(ground, role);
    return solids.AddTriangles(ground, role.collision);
  }
  AddFaces(BuildShape(line, placement, palette), role);
  solids.AddShape(line, placement, palette, role.collision);
  // What hangs on a solid is its decoration.
  Read(line.children, placement, {role.surface, Collision::None, role.team});
}

// Takes the role by value and returns the changed copy, or nothing if the block is no role block.
// Inner blocks override outer ones: `paint` inside `solid` has no collision.
std::optional<MapSource::Role> MapSource::RoleInside(const Statement& block, Role role) {
  const std::string& kind = block.keyword;
  if (kind == "solid") {
    role.collision = Collision::Solid;
  } else if (kind == "collider" || kind == "fence") {
    role.collision = kind == "fence" ? Collision::Fence : Collision::Solid;
    // Neither seen nor shading, such shapes leave no faces at all, because AddFaces returns at
    // once; they exist only in `solids`.
    role.surface.seen = role.surface.shades = false;
  } else if (kind == "paint") {
    role.collision = Collision::None;
    role.surface.painted = true;
  } else if (kind == "backdrop") {
    role.surface.shades = false;
  } else if (kind == "shadow") {
    role.surface.seen = false;
    role.surface.shades = true;
  } else if (kind == "side") {
    role.team = block.Arg(0).Integer();
    if (role.team != 0 && role.team != 1) block.Fail("a side is 0 or 1");
  } else if (kind == "mottled") {
    role.surface.mottle = block.Arg(0).Number();
  } else {
    return std::nullopt;
  }
  return role;
}

void MapSource::ReadTeams(const Statement& line, const Placement& placement, Role role) {
  const std::string& how = line.Arg(0).text;
  if (how != "turned" && how != "mirrored") line.Fail("teams are turned or mirrored");
  Placement opposite = placement;
  // Scaling x and z by -1 is a half turn about the vertical axis; x alone is a reflection. Seen
  // from the block's origin, (3, 0, 5) goes to (-3, 0, -5) when turned and to (-3, 0, 5) when
  // mirrored.
  opposite.matrix = glm::scale(placement.matrix, Vec3(-1, 1, how == "turned" ? -1 : 1));
  for (const int team : {0, 1}) {
    role.team = team;
    Read(line.children, team == 0 ? placement : opposite, role);
  }
}

void MapSource::ReadMarker(const Statement& line, const Placement& placement, const Role& role) {
  std::string name = line.Arg(0).text;
  if (name.ends_with(kTeamSuffix)) {
    if (!role.team) line.Fail(name + " belongs in a `teams` or `side` block");
    // On side 1, `spawn_team` becomes `spawn_1`.
    name.replace(name.size() - kTeamSuffix.size(), kTeamSuffix.size(), "_" + std::to_string(*role.team));
  }
  const Vec3 position(placement.matrix[3]);
  const Value* target = line.Find("look");
  // The target of `look` does not pass through the placement, so it is a point of the map itself
  // and the same for both teams. Without it the marker takes its direction from the placement's
  // own axes.
  const Quat rotation = target ? LookRotation(target->Vector3() - position)
                               : LookRotation(Vec3(placement.matrix[2]), Vec3(placement.matrix[1]));
  markers[name].push_back({position, rotation, line.Vector3("size", kOne)});
}

void MapSource::ReadArena(const Statement& line) {
  arena.Add(line.Arg(0).Vector3());
  arena.Add(line.Arg(1).Vector3());

  // The walls reach down round the pit as well. An arena 20 high with its floor at 0 gives an
  // inside 60 high, centred at -10, which spans -40 to 20.
  const Vec3 center = arena.Center() + kDown * (kPitDepth / 2);
  const Vec3 inside = arena.Size() + kUp * kPitDepth;
  // Four walls and a lid; downwards the way stays open, into the kill zone.
  for (const Vec3 side : {kRight, -kRight, kForward, -kForward, kUp}) {
    // Across its own axis a fence is 10 thick, along the others it overlaps its neighbours at the
    // corners. With an inside 100 wide, the right wall's centre lies 55 out, so it fills 50 to 60
    // and starts right at the arena's edge.
    const Vec3 size = glm::mix(inside + 2 * kFenceThickness, Vec3(kFenceThickness), glm::abs(side));
    solids.colliders.push_back(
        {.center = center + side * (inside + kFenceThickness) / 2.f, .size = size, .fence = true});
  }
  markers["kill_zone"].push_back({{center.x, arena.min.y - kPitDepth / 2, center.z},
                                  kNoRotation,
                                  {inside.x + 2 * kFenceThickness, kPitDepth, inside.z + 2 * kFenceThickness}});
}

void MapSource::ReadSun(const Statement& line) {
  atmosphere.toSun = Euler(-line.Get("height").Number(), line.Get("yaw").Number(), 0) * kForward;
  atmosphere.sunColor = palette.Get(line.Arg(0));
  atmosphere.shadeColor = palette.Get(line.Get("shade"));
}

void MapSource::ReadSky(const Statement& line) {
  atmosphere.skyColor = palette.Get(line.Arg(0));
  atmosphere.fogColor = palette.Get(line.Get("fog"));
  atmosphere.fogStart = line.Get("from").Number();
  atmosphere.fogEnd = line.Get("to").Number();
}

const RailTrack& MapSource::Track(const Statement& line) {
  if (!readTrack) line.Fail("this map has no track");
  // The track is read on first use and kept, so later statements share one copy.
  if (!track) track = readTrack();
  return *track;
}

void MapSource::AddFaces(const Triangles& triangles, const Role& role) {
  if (!role.surface.seen && !role.surface.shades) return;
  // Without a team the red colour stands in; it tints only triangles with the Team finish.
  const Color teamColor = palette.Get(role.team.value_or(0) == 0 ? "team_red" : "team_blue");
  for (const Triangle& triangle : triangles) {
    Face face{.surface = role.surface};
    face.surface.glows = triangle.finish == Finish::Glow;
    // A glowing face never shades, whatever its role says.
    face.surface.shades &= !face.surface.glows;
    for (int corner = 0; corner < 3; ++corner) {
      const Vertex& vertex = triangle.corners[corner];
      face.points[corner] = vertex.position;
      face.normals[corner] = vertex.normal;
      face.colors[corner] = triangle.finish == Finish::Team ? vertex.color * teamColor : vertex.color;
    }
    // Written as "greater than", the test also drops a face whose area is not a number.
    if (face.Area() > kSmallestArea) faces.push_back(face);
  }
}

}  // namespace windup::bake
