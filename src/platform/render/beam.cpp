#include "platform/render/beam.h"

#include <numbers>
#include <utility>

#include "platform/render/render_queue.h"
#include "platform/world/time.h"

namespace windup {
namespace {

constexpr int kSegments = 40;
constexpr float kBend = 0.35f;      // share of its length for which it keeps to the way it left
constexpr float kTwist = 0.9f;      // radians per unit
constexpr float kTwistSpeed = 11;   // radians per second
constexpr float kCrossSpacing = 3;  // units
constexpr float kCrossSpeed = 7;    // units per second

struct Curve {
  Vec3 start;
  Vec3 handle;
  Vec3 end;

  Vec3 At(float t) const { return glm::mix(glm::mix(start, handle, t), glm::mix(handle, end, t), t); }
  // Thin at the nozzle, which in first person is right before the eye.
  float Girth(float t) const { return glm::mix(0.25f, 1.f, Clamp01(t * Length() / 4)); }
  float Length() const { return Distance(start, end); }
};

struct Strand {
  float width;
  float radius;  // of its spiral round the curve
  float phase;   // radians
  Color paint;
};

void AddStrand(RenderPass& pass, const Curve& curve, const Strand& strand) {
  const Quat frame = LookRotation(curve.end - curve.start);
  std::array<RibbonPoint, kSegments + 1> ribbon;
  for (int i = 0; i <= kSegments; ++i) {
    const float t = static_cast<float>(i) / kSegments;
    const float angle = t * std::min(curve.Length(), 14.f) * kTwist - Time::Now() * kTwistSpeed + strand.phase;
    const Vec3 offset = frame * Vec3(std::cos(angle), std::sin(angle), 0) * (strand.radius * curve.Girth(t));
    ribbon[i] = {curve.At(t) + offset, strand.width * curve.Girth(t), strand.paint * Clamp01((1 - t) * 12)};
  }
  pass.AddRibbon(ribbon);
}

void AddCrosses(RenderPass& pass, const Curve& curve, float size, Color paint) {
  for (float along = std::fmod(Time::Now() * kCrossSpeed, kCrossSpacing); along < curve.Length();
       along += kCrossSpacing) {
    const float t = along / curve.Length();
    pass.AddSprite(SpriteShape::Cross, curve.At(t), Vec2(size * Clamp01(along / 5)), along * 25, paint);
  }
}

}  // namespace

void Beam::SwitchOn() {
  hiding.Stop();
  fading = false;
  object->SetActive(true);
}

void Beam::SwitchOff() {
  if (!object->IsShown()) return object->SetActive(false);
  if (std::exchange(fading, true)) return;
  offTime = Time::Now() + offDelay;
  hiding = StartRoutine(HideAfterDelay());
}

Routine Beam::HideAfterDelay() {
  co_await Seconds(offDelay);
  fading = false;
  object->SetActive(false);
}

// Hiding what holds the beam cuts its fade short; it ends switched off, or it would come back with its holder.
void Beam::OnDisable() {
  end.reset();
  if (std::exchange(fading, false)) object->SetActive(false);
}

float Beam::Strength() const { return fading && offDelay > 0 ? Clamp01((offTime - Time::Now()) / offDelay) : 1; }

// It reaches into the world, so also in first person it is drawn with the world, and walls hide it.
void Beam::Submit(RenderQueue& queue) {
  const Vec3 start = object->Position();
  if (!end || *end == start) return;
  const Curve curve{start, start + object->Forward() * (Distance(start, *end) * kBend), *end};
  const float strength = Strength();
  const Color team = Paint(LineColor()) * strength;
  const Color pale = Paint(glm::mix(LineColor(), kWhite, 0.7f), 0.2f) * strength;
  AddStrand(queue.world, curve, {width * 1.5f, 0, 0, team * 0.75f});
  AddStrand(queue.world, curve, {width * 0.5f, 0, 0, pale});
  AddStrand(queue.world, curve, {width * 0.4f, width * 0.85f, 0, team});
  AddStrand(queue.world, curve, {width * 0.3f, width * 0.85f, std::numbers::pi_v<float>, pale});
  AddCrosses(queue.world, curve, width * 1.8f, Paint(kWhite) * strength);
}

}  // namespace windup
