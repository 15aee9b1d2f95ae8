/*
 * Turns loose triangles into an indexed mesh. Weld goes through the finishes in a fixed order, so
 * that the indices of each lie in one unbroken run, which becomes a submesh. The material list
 * belongs to the caller and may be shared by several meshes: an equal material already in it is
 * reused.
 */
#include "bake/kit/weld.h"

#include <algorithm>
#include <bit>
#include <map>

namespace windup::bake {
namespace {

Material MaterialOf(Finish finish, const Palette& palette) {
  switch (finish) {
    case Finish::Team: return {.name = "team", .color = palette.Get("team_red")};
    case Finish::Glow: return {.name = "glow", .unlit = true};
    case Finish::Glass: return {.name = "glass", .blend = true};
    default: return {.name = "paint"};
  }
}

int IndexOf(const Material& material, std::vector<Material>& materials) {
  const auto index = std::find(materials.begin(), materials.end(), material) - materials.begin();
  if (index == std::ssize(materials)) materials.push_back(material);
  return static_cast<int>(index);
}

}  // namespace

std::shared_ptr<const Mesh> Weld(const Triangles& triangles, const Palette& palette, std::vector<Material>& materials) {
  using Bits = std::array<uint32_t, sizeof(Vertex) / sizeof(uint32_t)>;
  if (triangles.empty()) return nullptr;
  auto mesh = std::make_shared<Mesh>();
  for (const Finish finish : {Finish::Paint, Finish::Team, Finish::Glow, Finish::Glass}) {
    const auto first = static_cast<uint32_t>(mesh->indices.size());
    // Starts afresh for each finish, so vertices are never shared between submeshes.
    std::map<Bits, uint32_t> known;
    for (const Triangle& triangle : triangles) {
      if (triangle.finish != finish) continue;
      for (const Vertex& corner : triangle.corners) {
        // Equality is bit for bit, so 0 and -0 stay apart. The size before the push is the index
        // that a new vertex will get.
        const auto [entry, isNew] = known.try_emplace(std::bit_cast<Bits>(corner), mesh->vertices.size());
        if (isNew) mesh->vertices.push_back(corner);
        mesh->indices.push_back(entry->second);
      }
    }
    const auto count = static_cast<uint32_t>(mesh->indices.size()) - first;
    if (count > 0) mesh->submeshes.push_back({first, count, IndexOf(MaterialOf(finish, palette), materials)});
  }
  mesh->FitBounds();
  return mesh;
}

}  // namespace windup::bake
