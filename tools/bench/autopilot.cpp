/*
 * Steers the local hero through the same keys, look and fire calls that a player's input uses.
 * Each update picks the nearest living enemy, tests whether it is in sight, turns the view, and
 * then sets the movement keys and the trigger. The route is kept between updates and planned again
 * twice a second.
 */
#include "bench/autopilot.h"

#include <cmath>

#include "core/layers.h"
#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "heroes/hero.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"

namespace windup::bench {
namespace {

constexpr Vec3 kChest{0, 2, 0};
constexpr float kSight = 35;          // units
constexpr float kCloseEnough = 10;    // units from the enemy
constexpr float kCornerReach = 1;     // units
constexpr float kPlanInterval = 0.5;  // seconds
constexpr float kWeavePeriod = 1.6f;  // seconds
constexpr int kReserve = 100;         // rounds

// Null if no living enemy is left. The hero is passed over too, being of its own team.
const Character* NearestEnemy(const Character& hero) {
  const auto distanceTo = [&](const Character& other) {
    return Distance(hero.object->Position(), other.object->Position());
  };
  const Character* nearest = nullptr;
  for (const Ref<Character>& other : MatchProperties::instance->characters) {
    if (!other || other->death || other->team == hero.team) continue;
    if (!nearest || distanceTo(*other) < distanceTo(*nearest)) nearest = &*other;
  }
  return nearest;
}

void AimAt(const Character& hero, Vec3 point) {
  const Vec3 now = EulerAngles(hero.camFPSPos->Rotation());
  const Vec3 wanted = EulerAngles(LookRotation(point - hero.camFPSPos->Position()));
  // Yaw is taken from now to wanted but pitch from wanted to now, as Look gets the two with
  // opposite signs.
  const Vec2 turn(DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x));
  hero.characterMovement->Look(turn / hero.characterMovement->rotationSpeed);
}

// Pushes an event only on a change, so a held key is not pressed again each frame.
void Hold(Key key, bool down) {
  if (Current<Input>().IsHeld(key) != down) Current<Input>().Push(KeyEvent{key, down});
}

void HoldFire(CharacterControllerM& controller, bool down) {
  if (controller.isShoting != down) down ? controller.UITouchFireDown() : controller.UITouchFireUp();
}

}  // namespace

void Autopilot::OnUpdate() {
  const Character& hero = *ArenaManager::instan->playerCharacter;
  const Character* enemy = NearestEnemy(hero);
  // Cleared before the early return, so that a dead hero or an empty field never reports an old
  // sighting.
  seesEnemy = false;
  if (hero.death || !enemy) return;
  // Topped up on every update, so that neither damage nor firing ends the run early.
  hero.healthController->currentHealth = static_cast<float>(hero.healthController->maxHealth);
  hero.characterController->inventorySize = kReserve;

  const Vec3 eye = hero.camFPSPos->Position();
  const Vec3 target = enemy->object->Position() + kChest;
  // The distance is tested first, which spares the cast for enemies too far away.
  seesEnemy = Distance(eye, target) < kSight && !Physics::CastLine(eye, target, kSceneryMask);
  const bool isClose = seesEnemy && Distance(eye, target) < kCloseEnough;
  const Vec3 corner = NextCorner(hero, enemy->object->Position());
  // Without an enemy in sight it looks along its route, at eye height to keep the view level.
  AimAt(hero, seesEnemy ? target : Vec3(corner.x, eye.y, corner.z));

  // Whatever it looks at, it keeps to its route.
  const Vec3 way = Normalized(hero.object->ToLocal(corner));
  // Changes sides every 0.8 seconds.
  const float weave = std::fmod(Time::Now(), kWeavePeriod) < kWeavePeriod / 2 ? 1 : -1;
  // Rounding turns a direction into keys: (0.6, 0.8) holds D and W, (0.3, 0.95) only W. Up close
  // it just sidesteps.
  const Vec2 steer = isClose ? Vec2(weave, 0) : glm::round(Vec2(way.x, way.z));
  Hold(Key::W, steer.y > 0);
  Hold(Key::S, steer.y < 0);
  Hold(Key::D, steer.x > 0);
  Hold(Key::A, steer.x < 0);
  HoldFire(*hero.characterController, seesEnemy || alwaysFires);
}

Vec3 Autopilot::NextCorner(const Character& hero, Vec3 goal) {
  const Vec3 feet = hero.object->Position();
  if (Time::Now() >= nextPlan) {
    nextPlan = Time::Now() + kPlanInterval;
    // Asked for from the goal back to the feet, so the next corner is at the end, where it is
    // cheap to remove.
    route = Current<Navigation>().Mesh()->FindPath(goal, feet);
  }
  // Height is left out, so a corner above or below the feet still counts as reached.
  const auto isReached = [&](Vec3 corner) { return Distance(Vec3(corner.x, feet.y, corner.z), feet) < kCornerReach; };
  while (!route.empty() && isReached(route.back())) route.pop_back();
  return route.empty() ? goal : route.back();
}

}  // namespace windup::bench
