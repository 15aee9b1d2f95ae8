/*
 * Starts matches between simulated clients and puts their heroes where a test needs them. Gather
 * goes up to the countdown, and Fight goes on into the battle. As keeps a scope in `current`,
 * through which Arena and Hero look, while Place, AimAt and HoldFire open a scope of their own for
 * one call. What one client does reaches the others only as the game runs, so Gather and FaceOff
 * run it for kSpreadTime before they return.
 */
#include "support/match_test.h"

#include <map>
#include <stdexcept>

#include "core/layers.h"
#include "platform/physics/physics.h"
#include "platform/realtime/realtime.h"
#include "platform/world/template.h"

namespace windup::test {
namespace {

constexpr Vec3 kChest{0, 2, 0};
constexpr float kSpreadTime = 0.6f;  // seconds in which a change reaches every client

// Checks a point at every unit from 2 behind the start to 2 past the end, so a length of 10 takes
// 15 points, from -2 to 12.
bool IsOpen(const Lane& lane, float length) {
  for (float along = -2; along <= length + 2; ++along) {
    const Vec3 chest = lane.start + lane.direction * along + kChest;
    // The ray starts 2 above the lane and is 3 long, so a drop of more than 1 counts as no ground.
    const auto ground = Physics::CastRay(chest, kDown, 3, kSceneryMask);
    if (!ground || std::abs(ground->point.y - lane.start.y) > 0.2f) return false;
    // The sphere's lowest point is 2 - 1.7 = 0.3 above the lane, which clears a floor that is up
    // to 0.2 higher.
    if (Physics::AnyInSphere(chest, 1.7f, kSceneryMask | MaskOf(kFenceLayer))) return false;
  }
  return true;
}

}  // namespace

AssetLibrary::Arrivals LateMaps(int questions) {
  // Each client's library has its own copy, and so its own count.
  return [questions, asked = std::map<std::string, int>()](const std::string& bundle) mutable {
    if (!bundle.starts_with("map_")) return BundleArrival{};
    const int question = ++asked[bundle];
    // With 3 questions, the first three answers are on their way at 1/3, 2/3 and 3/3, and the
    // fourth has arrived.
    return BundleArrival{.onItsWay = question <= questions, .progress = static_cast<float>(question) / questions};
  };
}

// Tries 24 directions from each path point, 15 degrees apart, and takes the first that is open.
// Needs a current client whose arena exists.
Lane FindOpenLane(float length) {
  for (const Object* point : ArenaManager::instan->pathPoint->Children()) {
    for (int yaw = 0; yaw < 360; yaw += 15) {
      const Lane lane{point->Position(), Euler(0, yaw, 0) * kForward};
      if (IsOpen(lane, length)) return lane;
    }
  }
  throw std::runtime_error("the map has no open lane of that length");
}

void MatchTest::Gather(const std::vector<Playground::Seat>& seats, int scene, bool bots) {
  game.StartMatch(scene, seats, bots);
  game.Run(kSpreadTime);
  As(0);
}

void MatchTest::Fight(const std::vector<Playground::Seat>& seats, int scene, bool bots) {
  Gather(seats, scene, bots);
  // Ends the countdown's wait, so that the battle can begin at once.
  Arena().timeWaitBattle = 0;
  ASSERT_TRUE(game.RunUntilBattle());
}

Character& MatchTest::As(int player) {
  current.reset();
  current.emplace(game[player].runtime);
  return *Arena().playerCharacter;
}

Character& MatchTest::Hero(int playerID) { return *Ref(MatchProperties::instance->getCharacter(playerID)); }

// Moves the hero on its own client; the others see it there once the game has run on.
void Place(Playground& game, int player, Vec3 position) {
  const Runtime::Scope scope(game[player].runtime);
  ArenaManager::instan->playerCharacter->object->SetPosition(position);
}

void AimAt(Playground& game, int player, Vec3 point) {
  const Runtime::Scope scope(game[player].runtime);
  const Character& hero = *ArenaManager::instan->playerCharacter;
  const Vec3 now = EulerAngles(hero.camFPSPos->Rotation());
  const Vec3 wanted = EulerAngles(LookRotation(point - hero.camFPSPos->Position()));
  // DeltaAngle takes the short way round: from 350 to 10 degrees is 20, not -340. The turn is
  // handed over in units of rotationSpeed, so at a speed of 4 those 20 degrees are passed as 5.
  hero.characterMovement->Look(Vec2(DeltaAngle(now.y, wanted.y), now.x - wanted.x) /
                               hero.characterMovement->rotationSpeed);
}

void FaceOff(Playground& game, int first, int second, float distance) {
  const Lane lane = [&] {
    const Runtime::Scope scope(game[first].runtime);
    return FindOpenLane(distance);
  }();
  const Vec3 end = lane.start + lane.direction * distance;
  Place(game, first, lane.start);
  Place(game, second, end);
  // Both heroes are in place before this, as each aim is measured from where the hero's camera is
  // now.
  AimAt(game, first, end + kChest);
  AimAt(game, second, lane.start + kChest);
  game.Run(kSpreadTime);
}

std::pair<Object&, Object&> MatchTest::CreateForBoth(const std::function<void(Object&)>& build, Vec3 position,
                                                     Quat rotation) {
  // Both clients must know the template before the object is created, or the second couldn't build
  // its copy. Client 0 comes last, so it is the current one when Create runs.
  for (const int client : {1, 0}) {
    As(client);
    Current<Templates>().Register({"Extra", build});
  }
  Object& own = Current<Realtime>().Create("Extra", position, rotation);
  game.Run(0.4f);
  // The copy is found by the network id that it shares with the original, and must have arrived in
  // the run above.
  return {own, *game[1].runtime.Get<Realtime>().FindView(own.Get<NetView>()->Id())->object};
}

void MatchTest::HoldFire(int player, float seconds) {
  // Arena() looks through the current client, so this scope has to come first, and it lasts until
  // fire is released.
  const Runtime::Scope scope(game[player].runtime);
  Arena().playerCharacter->characterController->UITouchFireDown();
  game.Run(seconds);
  Arena().playerCharacter->characterController->UITouchFireUp();
}

}  // namespace windup::test
