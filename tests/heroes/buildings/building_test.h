#pragma once

#include "heroes/buildings/blueprint_controller.h"
#include "heroes/buildings/dispenser_controller.h"
#include "heroes/buildings/function_panel_controller.h"
#include "heroes/buildings/sentry_controller.h"
#include "heroes/buildings/staged_health.h"
#include "heroes/buildings/teleport_controller.h"
#include "heroes/classes/engineer_controller.h"
#include "platform/realtime/realtime.h"
#include "support/hands.h"
#include "support/match_test.h"

namespace windup::test {

// Player 0 is an Engineer at the start of an open lane, player 1 an enemy Scout, and player 2, if asked for, a friend.
class BuildingTest : public MatchTest {
 protected:
  static constexpr float kBuildTime = 4.3f;  // seconds
  static constexpr float kUpgradeTime = 2.3f;
  static constexpr float kLag = 0.4f;

  void Begin(bool withFriend = false, int team = kRedTeam) {
    std::vector<Playground::Seat> seats = {{kEngineer, team}, {kScout, EnemyOf(team)}};
    if (withFriend) seats.emplace_back(kScout, team);
    Fight(seats);
    lane = FindOpenLane(26);
    hands.emplace(game[0].runtime, [this] { game.Step(); });
    StandAt(0);
  }

  Vec3 Along(float distance) const { return lane.start + lane.direction * distance; }
  static EngineerController& Engineer() { return *Hero(0).object->Get<EngineerController>(); }

  void StandAt(float distance) {
    Place(0, Along(distance));
    AimAt(0, Along(distance + 6) + kUp * 1.8f);
    game.Run(kLag);
  }

  // Through the menu. Returns the id of its view.
  int Build(const char* choice) {
    As(0).characterController->Ultimate();
    game.Run(kLag);
    hands->Tap(fmt::format("BuildMenu/{}", choice));
    game.Run(kLag);
    hands->Tap("BuildMenu/Build");
    game.Run(kLag);
    const EngineerController& engineer = Engineer();
    int newest = 0;
    for (const Building* each :
         std::initializer_list<const Building*>{engineer.sentry.Get(), engineer.teleportEnter.Get(),
                                                engineer.teleportExit.Get(), engineer.dispenserController.Get()}) {
      if (each) newest = std::max(newest, each->netView->Id());
    }
    return newest;
  }

  // That client's copy, or null; the client becomes the current one.
  template <class T = Building>
  Ref<T> Copy(int player, int view) {
    As(player);
    const NetView* found = Current<Realtime>().FindView(view);
    return found ? found->object->Get<T>() : nullptr;
  }

  // Swings the wrench until an upgrade begins.
  void WrenchToUpgrade(int view) {
    const Ref<Building> building = Copy(0, view);
    Engineer().UITouchFireDown();
    EXPECT_TRUE(game.RunUntil([&] { return building->building; }, 12));
    Engineer().UITouchFireUp();
  }

  // The enemy shoots at it from so far along the lane, and is kept alive meanwhile.
  void ShootDown(int view, float from) {
    const Ref<Building> building = Copy(1, view);
    Place(1, Along(from));
    AimAt(1, building->object->Position() + kUp * 0.3f);
    Hero(1).characterController->UITouchFireDown();
    const auto fell = [&] { return Hero(1).healthController->currentHealth = 100, building->death; };
    EXPECT_TRUE(game.RunUntil(fell, 12));
    Hero(1).characterController->UITouchFireUp();
  }

  Lane lane{};
  std::optional<Hands> hands;
};

}  // namespace windup::test
