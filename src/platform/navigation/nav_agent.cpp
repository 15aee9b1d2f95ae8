/*
 * Walks one agent over the mesh. In each frame `Steer` takes the wanted velocity from the route,
 * adds a push away from the crowd, limits the result, moves the route's place and copies that to
 * the object. `leftAt` and `leftFacing` hold the pose after the agent's last turn at it, so a
 * difference shows that other code has moved or turned the object.
 */
#include "platform/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/navigation.h"
#include "platform/world/object.h"
#include "platform/world/runtime.h"
#include "platform/world/time.h"

namespace windup {
namespace {

constexpr float kSnapReach = 6;          // units from the mesh within which an agent is put on it
constexpr float kArrived = 0.05f;        // units
constexpr float kSameSpot = 0.01f;       // units
constexpr float kShortcutPeriod = 0.5f;  // seconds
constexpr float kStoreyHeight = 3;       // agents farther above each other than this do not meet
constexpr float kStrongestPush = 0.7f;   // of the speed: below 1, so that no crowd can hold an agent back

}  // namespace

void NavAgent::OnEnable() { Current<Navigation>().agents.Add(*this); }

void NavAgent::OnDisable() {
  Current<Navigation>().agents.Remove(*this);
  route.reset();
  goal.reset();
  mesh = nullptr;
  velocity = kZero;
  stopped = false;
}

bool NavAgent::IsOnMesh() {
  if (!IsLive()) return false;
  // An agent that found no mesh nearby does not search again until it has moved or the mesh has
  // changed.
  if (mesh != Current<Navigation>().Mesh() || Distance(object->Position(), leftAt) > kSameSpot) Relocate();
  return route.has_value();
}

void NavAgent::Relocate() {
  route.reset();
  // A goal names a polygon of its own mesh, so it means nothing on another; after a mere move it
  // stays.
  if (mesh != Current<Navigation>().Mesh()) goal.reset();
  mesh = Current<Navigation>().Mesh();
  leftAt = object->Position();

  const auto start = mesh ? mesh->Nearest(leftAt, kSnapReach) : std::nullopt;
  if (!start) return;
  route.emplace(*mesh, *start);
  if (goal) route->HeadFor(*goal);
}

bool NavAgent::SetDestination(Vec3 point) {
  if (!IsOnMesh()) return false;
  // Compared with the point asked for and not with `goal`, which may lie far from it.
  if (goal && Distance(point, askedFor) < kArrived) return true;
  const auto nearest = mesh->Nearest(point);
  if (!nearest) return false;
  askedFor = point;
  goal = nearest;
  route->HeadFor(*goal);
  return true;
}

Vec3 NavAgent::Destination() const { return goal && route ? route->End() : object->Position(); }

void NavAgent::Steer(std::span<const Vec3> crowd, size_t self) {
  if (!IsOnMesh() || stopped || speed <= 0) {
    velocity = kZero;
    return;
  }
  const float delta = Time::Delta();
  const Vec3 wanted = WantedVelocity();
  Vec3 steered = wanted + Avoidance(crowd, self, wanted);
  if (glm::length(steered) > speed) steered = Normalized(steered) * speed;
  velocity = MoveTowards(velocity, steered, acceleration * delta);

  if (velocity != kZero) route->Walk(velocity * delta);
  // `leftAt` changes along with the object, or the next `IsOnMesh` would take this step for a move
  // by game code.
  if (leftAt != route->Position()) object->SetPosition(leftAt = route->Position());
  Turn(wanted);
}

Vec3 NavAgent::WantedVelocity() {
  if (!goal) return kZero;
  const float delta = Time::Delta();
  if ((untilShortcut -= delta) <= 0) {
    untilShortcut = kShortcutPeriod;
    route->CutCorner();
  }

  // The whole way is measured only when its end may be near enough to matter.
  const Vec3 here = route->Position();
  // The way needed to stop, and one frame's walk: with the default speed and acceleration at 60
  // frames a second, 0.83 + 0.17 = 1 unit. The straight distance is never longer than the way, so
  // an end beyond this cannot matter yet.
  const float brakingDistance = speed * speed / (2 * acceleration) + speed * delta;
  const bool near = Distance(here, route->End()) < stoppingDistance + brakingDistance;
  const auto corners = route->Corners(near ? NavRoute::kMostCorners : 2);
  if (corners.empty()) return kZero;

  float pace = speed;
  if (near) {
    float left = Distance(here, corners.front()) - stoppingDistance;
    for (size_t i = 1; i < corners.size(); ++i) left += Distance(corners[i - 1], corners[i]);
    if (left < kArrived) return kZero;
    // Slows down towards the end, and never goes past it within a frame: with 0.6 units left and
    // an acceleration of 60, the pace is at most 6.
    pace = std::min({speed, std::sqrt(acceleration * left), left / delta});
  }
  return Normalized(Flattened(corners.front() - here)) * pace;
}

Vec3 NavAgent::Avoidance(std::span<const Vec3> crowd, size_t self, Vec3 wanted) const {
  const float room = 2 * radius;
  const Vec3 heading = Normalized(wanted);
  Vec3 push = kZero;
  for (size_t other = 0; other < crowd.size(); ++other) {
    const Vec3 offset = crowd[self] - crowd[other];
    const float distance = glm::length(Flattened(offset));
    if (other == self || distance > 2 * room || std::abs(offset.y) > kStoreyHeight) continue;

    // Two on the same spot have no direction between them, so their order in the crowd sends them
    // opposite ways.
    const Vec3 away = distance > kSameSpot ? Flattened(offset) / distance : kRight * (other < self ? 1.f : -1.f);
    if (distance < room) push += away * (1.2f - distance / room);
    // Someone ahead is passed on the nearer side.
    const Vec3 right = glm::cross(kUp, heading);
    const float ahead = std::max(-glm::dot(away, heading), 0.f) * (1 - distance / (2 * room));
    // Two who meet head-on both go to their own `right`, and so pass each other.
    push += right * (glm::dot(away, right) < 0 ? -ahead : ahead);
  }
  return Normalized(push) * (std::min(glm::length(push), kStrongestPush) * speed);
}

void NavAgent::Turn(Vec3 direction) {
  if (direction != kZero && object->LocalRotation() == leftFacing) {
    object->SetRotation(RotateTowards(object->Rotation(), LookRotation(direction), turnSpeed * Time::Delta()));
  }
  // Taken even when it did not turn, so that a turn by game code holds the agent back for one
  // frame only.
  leftFacing = object->LocalRotation();
}

}  // namespace windup
