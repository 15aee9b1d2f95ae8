#include "platform/physics/character_mover.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.h"
#include "platform/world/object.h"
#include "platform/world/runtime.h"

namespace windup {
namespace {

constexpr float kSkin = 0.02f;  // it rests this far from everything, and so glides over seams
constexpr float kLeastMove = 1e-5f;
constexpr int kMostSlides = 5;
constexpr int kMostPushes = 4;
constexpr float kLedgeInset = 0.05f;  // how far behind an edge it feels for the top

// What is left of an offset along a surface; in the crease between two, what is left along both.
Vec3 Deflect(Vec3 offset, Vec3 normal, Vec3 previousNormal) {
  const Vec3 along = offset - normal * std::min(glm::dot(offset, normal), 0.f);
  if (glm::dot(along, previousNormal) >= -kLeastMove) return along;
  const Vec3 crease = Normalized(glm::cross(normal, previousNormal));
  return crease * glm::dot(offset, crease);
}

}  // namespace

CharacterMover::CharacterMover(float radius, float height)
    : Collider(CapsuleShape{radius, height, kUp * height / 2.f}),
      radius(radius),
      height(std::max(height, 2 * radius)) {}

void CharacterMover::Move(Vec3 offset) {
  if (!IsLive()) return;
  if (Distance(foot, object->Position()) > stepHeight) grounded = false;
  foot = object->Position();
  LeaveOverlaps();
  if (offset.y > 0) grounded = false;

  if (const Vec3 walk = Flattened(offset); glm::length(walk) > kLeastMove) {
    Walk(walk);
    if (grounded) KeepToGround(glm::length(walk));
  }
  if (std::abs(offset.y) > kLeastMove) MoveVertically(offset.y);
  if (foot != object->Position()) object->SetPosition(foot);
}

// The pushes are swept too, so that it is never pushed through a wall. Another mover blocks but does not push: over the
// network each of two sees the other a little behind itself, and they would drive each other on for ever.
void CharacterMover::LeaveOverlaps() {
  ColliderIndex& index = Current<PhysicsWorld>().index;
  const auto pushes = [isSolid = Solids()](const Collider& other) {
    return isSolid(other) && !dynamic_cast<const CharacterMover*>(&other);
  };
  for (int push = 0; push < kMostPushes; ++push) {
    const Probe capsule = Capsule();
    Overlap deepest{kZero, kSkin / 4};
    for (const Volume* volume : index.Around(capsule, pushes)) {
      const auto overlap = FindOverlap(capsule, *volume);
      if (overlap && overlap->depth > deepest.depth) deepest = *overlap;
    }
    if (deepest.wayOut == kZero) return;
    Slide(deepest.wayOut * (deepest.depth + kSkin));
  }
}

void CharacterMover::Slide(Vec3 offset) {
  Vec3 previousNormal = kZero;
  for (int slide = 0; slide < kMostSlides; ++slide) {
    const auto hit = Advance(offset);
    if (!hit) return;
    offset = Deflect(offset, hit->normal, std::exchange(previousNormal, hit->normal));
  }
}

// Slopes cost no speed over the ground, and whatever is too steep acts as an upright wall.
void CharacterMover::Walk(Vec3 offset) {
  const Vec3 intended = offset;
  Vec3 previousWall = kZero;
  for (int slide = 0; slide < kMostSlides && glm::dot(offset, intended) > 0; ++slide) {
    const auto hit = Advance(offset);
    if (!hit) return;
    offset = Flattened(offset);
    if (IsWalkable(hit->normal)) {
      offset.y = -glm::dot(offset, hit->normal) / hit->normal.y;
      climbedInFrame = Time::Frame();
    } else if (StepOnto(*hit, offset)) {
      if (offset == kZero) return;
    } else {
      const Vec3 wall = Normalized(Flattened(hit->normal));
      offset = Flattened(Deflect(offset, wall, std::exchange(previousWall, wall)));
    }
  }
}

// Up to the ledge's height, forward, and down again. It takes the way that it made off the offset.
bool CharacterMover::StepOnto(const Hit& hit, Vec3& offset) {
  const std::optional<float> ledge = LedgeHeightAt(hit);
  if (!ledge) return false;
  const Vec3 start = foot;
  Vec3 rise = kUp * (*ledge + kSkin - foot.y);
  Advance(rise);
  Vec3 rest = offset;
  Advance(rest);
  Vec3 drop = kUp * (start.y - foot.y);
  const auto landing = Advance(drop);
  if (Distance(rest, offset) < kLeastMove || (landing && landing->point.y > *ledge + kSkin && !Carries(*landing))) {
    foot = start;
    return false;
  }
  offset = rest;
  climbedInFrame = Time::Frame();
  return true;
}

void CharacterMover::KeepToGround(float walked) {
  const Vec3 start = foot;
  Vec3 drop = kDown * (std::min(walked * std::tan(glm::radians(slopeLimit)), height) + kSkin);
  const auto hit = Advance(drop);
  grounded = hit && Carries(*hit);
  if (!grounded) foot = start;
}

void CharacterMover::MoveVertically(float rise) {
  Vec3 offset = kUp * rise;
  Vec3 previousNormal = kZero;
  grounded = false;
  for (int slide = 0; slide < kMostSlides && offset.y * rise > 0; ++slide) {
    const auto hit = Advance(offset);
    if (!hit) return;
    grounded = rise < 0 && Carries(*hit);
    if (grounded || IsWalkable(-hit->normal)) return;
    offset = Deflect(offset, hit->normal, std::exchange(previousNormal, hit->normal));
  }
}

// Goes as far as it can, and leaves the rest in the offset. It feels its way with half its skin, so that the far side
// of a seam, a whole skin away, is no hit.
std::optional<Hit> CharacterMover::Advance(Vec3& offset) {
  const float length = glm::length(offset);
  if (length < kLeastMove) {
    offset = kZero;
    return std::nullopt;
  }
  Sweep sweep{Capsule(), offset / length, length + kSkin, Sweep::FromInside::HitIfGoingDeeper};
  sweep.probe.radius += kSkin / 2;
  std::optional<Hit> hit = FindObstacle(sweep);
  const float free = hit ? std::max(hit->distance + kSkin / 2 / glm::dot(hit->normal, sweep.direction), 0.f) : length;
  if (free > length) hit.reset();
  foot += sweep.direction * std::min(free, length);
  offset = sweep.direction * std::max(length - free, 0.f);
  return hit;
}

std::optional<Hit> CharacterMover::FindObstacle(const Sweep& sweep) const {
  ColliderIndex& index = Current<PhysicsWorld>().index;
  return FindNearestHit(sweep, index.Along(sweep, Solids()));
}

// Feels for the top of what it has hit, from the height of a step downward.
std::optional<float> CharacterMover::LedgeHeightAt(const Hit& hit) const {
  const Vec3 behind = hit.point - Normalized(Flattened(hit.normal)) * kLedgeInset;
  const Vec3 above{behind.x, foot.y + stepHeight, behind.z};
  const auto top = FindObstacle({{above}, kDown, stepHeight + kLedgeInset, Sweep::FromInside::Hit});
  if (!top || top->distance == 0 || !IsWalkable(top->normal)) return std::nullopt;
  if (top->point.y < hit.point.y - 2 * kLedgeInset) return std::nullopt;
  return std::max(top->point.y, hit.point.y);
}

// Gentle ground underfoot does, and an edge further out for as long as it is being climbed.
bool CharacterMover::Carries(const Hit& hit) const {
  if (climbedInFrame == Time::Frame()) return IsWalkable(hit.normal) || LedgeHeightAt(hit);
  if (!IsWalkable(hit.normal)) return false;
  if (Distance(hit.point, foot) <= footRadius) return true;
  const Probe sole{foot, footRadius};
  return std::ranges::any_of(Current<PhysicsWorld>().index.Around(sole, Solids()),
                             [&](const Volume* volume) { return Overlaps(sole, *volume); });
}

bool CharacterMover::IsWalkable(Vec3 normal) const { return normal.y >= std::cos(glm::radians(slopeLimit)); }

std::function<bool(const Collider&)> CharacterMover::Solids() const {
  return [this](const Collider& other) {
    return !other.IsTrigger() && !other.IsSimulated() && !other.object->IsInside(*object) && Meets(other);
  };
}

Probe CharacterMover::Capsule() const { return {foot + kUp * height / 2.f, radius, height / 2 - radius}; }

}  // namespace windup
