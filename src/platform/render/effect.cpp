/*
 * Turns effects from JSON into shared read-only data and back, and sets them playing on objects.
 * Decode refuses particle styles that break the limits below. AddEffect loads an effect by path
 * and spreads it over components: one emitter for all its particle styles, and a trail for each
 * trail style. PlayEffect does the same on a new object with a fixed time to live.
 */
#include "platform/render/effect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/trail.h"

template <glm::length_t Length>
struct nlohmann::adl_serializer<glm::vec<Length, float>> {
  static void to_json(json& list, const glm::vec<Length, float>& vector) {
    for (int i = 0; i < Length; ++i) list.push_back(vector[i]);
  }
  static void from_json(const json& list, glm::vec<Length, float>& vector) {
    // `at` throws if the list is too short; elements beyond Length are ignored.
    for (int i = 0; i < Length; ++i) vector[i] = list.at(i);
  }
};

namespace windup {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ParticleStyle, shape, burst, rate, delay, life, offset, scatter, direction, spread,
                                   speed, drag, gravity, attached, size, growth, opacity, fade, colors, glow, roll,
                                   spin, flutter, stretch, flat)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TrailStyle, life, width, color, glow)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Effect, particles, trails)

namespace {

constexpr int kMostParticles = 1000;  // of one style at a time
constexpr float kLongestEffect = 4;   // seconds

bool IsSound(const ParticleStyle& style) {
  return style.life.x > 0 && style.life.y >= style.life.x && style.rate >= 0 && style.burst >= 0 &&
         style.burst + style.rate * style.life.y <= kMostParticles && !style.growth.empty() && !style.opacity.empty() &&
         !style.fade.empty() && !style.colors.empty();
}

}  // namespace

std::shared_ptr<const Effect> Effect::Decode(std::string_view bytes) {
  auto effect = std::make_shared<Effect>(nlohmann::json::parse(bytes).get<Effect>());
  if (!std::ranges::all_of(effect->particles, IsSound)) throw AssetError("an effect's particles are out of range");
  return effect;
}

std::string Effect::Encode() const { return nlohmann::json(*this).dump(); }

Object& AddEffect(Object& parent, std::string_view path, Color tint) {
  // Without a slash, `rfind` gives npos, and npos + 1 wraps to 0, so the whole path becomes the
  // name.
  Object& child = parent.AddChild(std::string(path.substr(path.rfind('/') + 1)));
  child.SetLayer(parent.GetLayer());
  if (const auto effect = LoadAsset<Effect>(path)) {
    if (!effect->particles.empty()) child.Add<ParticleEmitter>(effect, tint);
    for (const TrailStyle& style : effect->trails) child.Add<Trail>(style, tint);
  }
  return child;
}

Object& PlayEffect(std::string_view path, Vec3 position, Quat rotation, Color tint) {
  Object& root = NewObject("Effect", position, rotation);
  AddEffect(root, path, tint);
  // Goes by the clock alone: whatever still plays by then is cut off.
  Destroy(root, kLongestEffect);
  return root;
}

}  // namespace windup
