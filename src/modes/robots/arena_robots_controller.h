#pragma once

#include <vector>

#include "modes/deploy_rules.h"

namespace windup {

class AIRobotController;
class Animator;
class BombRobotsController;
class TankController;

// The rules of the co-op mode. The players (red) lose when the robots' bomb or, later, their tank reaches the target,
// and win by destroying the tank. Whichever end comes first stands.
//
// Every client runs the timeline, so that any can carry on as the master client; but only the master takes its steps.
class ArenaRobotsController : public DeployRules {
 public:
  static inline Instance<ArenaRobotsController> instan;
  static constexpr char kRobotBrain[] = "AIControllerMachine";

  void OnCreate() override;
  std::optional<int> WinningTeam() const override;
  void OnBattleOrdered() override { StartBattle(); }

  // On the master client: creates the bomb's carrier, and starts the timeline for all.
  void StartBattle();
  // Starts this client's timeline.
  void StartBoom();

  // The last two steps of the timeline, on every client.
  void StartTank();
  void TankGo();

  // The two ends.
  void DeployToEndGame(float timeWait);
  void Win();

  std::vector<Template> allRobots;
  Ref<TankController> tank;
  Ref<Animator> doorTank;

  Ref<BombRobotsController> bombController;
  bool startBomb = false;    // the bots on both sides go for the bomb
  bool startedTank = false;  // its door is open, and the bomb is out of play
  bool spawnRobot = false;   // dead robots come back
  bool win = false;

 private:
  Routine WaitStartBomb();
  Routine SendOffCarrier();
  void OrderRespawns(bool allowed);
  void OrderWarning(int clip);

  bool timelineStarted = false;
};

}  // namespace windup
