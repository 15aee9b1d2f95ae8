#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/picture.h"
#include "platform/assets/shadow_map.h"
#include "platform/world/math.h"

namespace windup {

// With `light` the map's lightmap at `lightUv` (filtered, without mipmaps), a surface shows
//   color.rgb * (light.rgb + sunColor * color.a * light.a)
struct MapVertex {
  Vec3 position{0};
  std::array<uint8_t, 4> color{};  // rgb as displayed (sRGB); a: how squarely the surface faces the sun
  Vec2 lightUv{0};
};

// The triangles of one part of the map, culled as a whole. They are opaque and wound like a Mesh's.
struct MapChunk {
  std::vector<MapVertex> vertices;
  std::vector<uint16_t> indices;
  Vec3 boundsMin{0};
  Vec3 boundsMax{0};
};

// A solid, in world space.
struct MapCollider {
  enum class Shape { Box, Hull, Triangles };

  Shape shape = Shape::Box;
  Vec3 center{0};             // of a box
  Quat rotation{1, 0, 0, 0};  // of a box
  Vec3 size{0};               // of a box
  std::vector<Vec3> points;   // the corners of a hull, or three for each triangle
  bool fence = false;         // unseen: it is there only to keep heroes in the world
};

struct MapMarker {
  Vec3 position{0};  // on the ground, for a place to stand and for a door; the centre of a zone
  Quat rotation{1, 0, 0, 0};
  Vec3 size{1};
};

struct MapAtmosphere {
  Vec3 toSun{0, 1, 0};  // of length 1
  Color sunColor{};     // added to the shade where the sun falls squarely
  Color shadeColor{};   // the light in open shade
  Color skyColor{};     // straight up
  Color fogColor{};     // also the sky at the horizon
  float fogStart = 0;   // units from the eye
  float fogEnd = 1000;  // where nothing but fog would be left
};

// A baked map: the asset "map_<name>/map". See docs/content.md for its source and for the markers that it has.
struct Map {
  static constexpr std::string_view kExtension = ".map";
  static std::shared_ptr<const Map> Decode(std::string_view bytes);
  std::string Encode() const;

  std::vector<MapChunk> chunks;
  std::shared_ptr<const Picture> lightmap;  // rgb: the light of sky and bounce; a: the share of the sun that arrives
  ShadowMap shadows;                        // for lighting figures
  MapAtmosphere atmosphere;
  std::vector<MapCollider> colliders;
  std::string navigation;  // the bytes of a NavMesh
  std::map<std::string, std::vector<MapMarker>, std::less<>> markers;

  // The markers of that name in the order of the source; none when the map has no such name.
  std::span<const MapMarker> Markers(std::string_view name) const;
  int TriangleCount() const;
};

}  // namespace windup
