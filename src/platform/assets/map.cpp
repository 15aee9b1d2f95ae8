/*
 * Packs a baked map into one run of bytes and unpacks it again. Writer and Reader mirror each
 * other: plain values are copied as they lie in memory, and a list is a 32-bit count followed by
 * its elements. Nothing in the bytes names a field, so Encode and Decode, with the Read functions,
 * must agree on the order and the type of each value. Reader throws when the bytes run out.
 */
#include "platform/assets/map.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/assets/asset_error.h"

namespace windup {
namespace {

// Decode compares this before it reads on, so a change to the layout, or to a struct that is
// copied whole, needs a new signature.
constexpr std::array<char, 8> kSignature = {'W', 'U', 'M', 'A', 'P', '0', '0', '1'};

class Writer {
 public:
  template <class... T>
  void Values(const T&... values) {
    // Strings and vectors are kept out, since their own bytes hold pointers; they go through
    // Array.
    static_assert((std::is_trivially_copyable_v<T> && ...));
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }
  // Three 16-bit indices take 4 + 3 * 2 = 10 bytes.
  template <class List>
  void Array(const List& list) {
    Values(static_cast<uint32_t>(list.size()));
    for (const auto& value : list) Values(value);
  }

  std::string bytes;
};

// Reads from the front of bytes that it does not own, which must outlive it.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest(bytes) {}

  template <class T>
  T Value() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }
  template <class List>
  List Array() {
    const size_t count = Value<uint32_t>();
    // Take comes before the list is made, so a count beyond the remaining bytes throws instead of
    // allocating memory for it.
    const std::string_view bytes = Take(count * sizeof(typename List::value_type));
    // The fill value is given because a string has no constructor from a count alone.
    List list(count, typename List::value_type{});
    std::ranges::copy(bytes, reinterpret_cast<char*>(list.data()));
    return list;
  }

 private:
  std::string_view Take(size_t size) {
    if (size > rest.size()) throw AssetError("the map is cut short");
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
  }

  std::string_view rest;
};

MapChunk ReadChunk(Reader& in) {
  // The values in braces are evaluated from left to right, so the reads follow the order in which
  // Encode writes. As arguments in parentheses they would have no fixed order.
  MapChunk chunk{in.Array<std::vector<MapVertex>>(), in.Array<std::vector<uint16_t>>(), in.Value<Vec3>(),
                 in.Value<Vec3>()};
  if (std::ranges::any_of(chunk.indices, [&](uint16_t index) { return index >= chunk.vertices.size(); })) {
    throw AssetError("a triangle of the map names a missing vertex");
  }
  return chunk;
}

MapCollider ReadCollider(Reader& in) {
  const auto shape = in.Value<uint8_t>();
  // Triangles must stay the last of the shapes for this test to hold.
  if (shape > static_cast<uint8_t>(MapCollider::Shape::Triangles)) throw AssetError("a collider has no known shape");
  // The fence is read as a number and compared, because a byte other than 0 or 1 copied into a
  // bool would be undefined.
  return {static_cast<MapCollider::Shape>(shape), in.Value<Vec3>(),        in.Value<Quat>(), in.Value<Vec3>(),
          in.Array<std::vector<Vec3>>(),          in.Value<uint8_t>() != 0};
}

ShadowMap ReadShadows(Reader& in) {
  ShadowMap shadows{in.Value<Mat4>(), in.Array<std::vector<float>>()};
  // An empty list passes; otherwise there must be a height for each cell of the square.
  if (!shadows.heights.empty() && shadows.heights.size() != ShadowMap::kSide * ShadowMap::kSide) {
    throw AssetError("the map's shadows have the wrong size");
  }
  return shadows;
}

}  // namespace

std::shared_ptr<const Map> Map::Decode(std::string_view bytes) {
  Reader in(bytes);
  if (in.Value<std::array<char, 8>>() != kSignature) throw AssetError("not a map of this version");

  auto map = std::make_shared<Map>();
  map->lightmap = Picture::Decode(in.Array<std::string>());
  map->shadows = ReadShadows(in);
  map->atmosphere = in.Value<MapAtmosphere>();
  map->navigation = in.Array<std::string>();
  // Nothing is reserved from the counts, so one that is too high ends in Take's error once the
  // bytes run out.
  for (auto left = in.Value<uint32_t>(); left > 0; --left) map->chunks.push_back(ReadChunk(in));
  for (auto left = in.Value<uint32_t>(); left > 0; --left) map->colliders.push_back(ReadCollider(in));
  for (auto left = in.Value<uint32_t>(); left > 0; --left) {
    const auto name = in.Array<std::string>();
    map->markers[name] = in.Array<std::vector<MapMarker>>();
  }
  return map;
}

// The lightmap must be set, even for a map without chunks.
std::string Map::Encode() const {
  Writer out;
  out.Values(kSignature);
  out.Array(lightmap->Encode());
  out.Values(shadows.toGrid);
  out.Array(shadows.heights);
  // Written as a whole struct, so a new or moved field in MapAtmosphere changes the format.
  out.Values(atmosphere);
  out.Array(navigation);

  out.Values(static_cast<uint32_t>(chunks.size()));
  for (const MapChunk& chunk : chunks) {
    out.Array(chunk.vertices);
    out.Array(chunk.indices);
    out.Values(chunk.boundsMin, chunk.boundsMax);
  }
  out.Values(static_cast<uint32_t>(colliders.size()));
  for (const MapCollider& collider : colliders) {
    out.Values(static_cast<uint8_t>(collider.shape), collider.center, collider.rotation, collider.size);
    out.Array(collider.points);
    out.Values(static_cast<uint8_t>(collider.fence));
  }
  out.Values(static_cast<uint32_t>(markers.size()));
  for (const auto& [name, group] : markers) {
    out.Array(name);
    out.Array(group);
  }
  // A member of a local is not moved on return unless told to.
  return std::move(out.bytes);
}

// The span points into the map, so it must not outlive it.
std::span<const MapMarker> Map::Markers(std::string_view name) const {
  const auto found = markers.find(name);
  return found == markers.end() ? std::span<const MapMarker>() : found->second;
}

int Map::TriangleCount() const {
  size_t indices = 0;
  for (const MapChunk& chunk : chunks) indices += chunk.indices.size();
  return static_cast<int>(indices / 3);
}

}  // namespace windup
